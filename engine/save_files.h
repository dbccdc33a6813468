#pragma once
// The files of a saved game: the players and the turn in SavePlayK.dat (one
// 347-byte record), the five slots' names and times in "SFile.dat" (one
// 750-byte record), and the slot's own copy of the property table,
// SaveTabK.dat. Slot s ("s. játszma", 1..5) uses the digit k = s - 1.

#include "engine/game_state.h"
#include "engine/record_file.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zv {

constexpr int SlotCount = 5;
constexpr int SaveGameRecordLength = 347;
constexpr int SaveSlotRecordLength = 750;
constexpr int SavedNameLength = 30;     // player names, the name and field-name labels
constexpr int SavedCashTextLength = 20; // the cash label
constexpr int SlotTextLength = 50;      // each text of a slot's entry
inline const QString SlotDirectory = QStringLiteral("SFile.dat");

// "SavePlay2.dat" and "SaveTab2.dat" for k = 2, the third slot.
QString savePlayPath(int k);
QString saveTabPath(int k);
// "SaveNaplo2.txt": the story of the game saved in the third slot, its log
// and its players' figures round by round (UTF-8 text).
QString saveStoryPath(int k);
// "3. játszma" for k = 2, in the language in use.
QString slotCaption(int k);
// The slot's ordinal with the article the grammar puts before it, for a
// sentence that names the slot ("Elmentve %1 helyre": "a 3.", "az 1."
// (első), "az 5." (ötödik); English "3.").
QString slotOrdinal(int k, bool capital);
// "a 3. játszma", "az 1. játszma"; the noun can be given inflected
// ("játszmába").
QString slotWithArticle(int k, bool capital, const QString& noun = QStringLiteral("játszma"));

// The players and the turn as a saved game keeps them. Arrays are indexed by
// player 1..4 like the game state's; index 0 is not stored, apart from the
// jail rounds, whose element 0 is stored and always 0.
struct SaveGameRecord {
    std::int16_t CurrentPlayer = 0;
    // Who plays each seat (a SeatValue), one byte each at offsets 2 to 5.
    // Saves made before there were computer players hold 0 there: every
    // seat a person.
    PerPlayer<std::int16_t> PlayerSeat{};
    // The rounds the game lasts and the round under way, 16 bits each at
    // offsets 6 and 8; both 0 in a game that lasts until one player is
    // left, as in every save made before games had a length.
    std::int16_t RoundLimit = 0;
    std::int16_t Round = 0;
    PerPlayer<std::int16_t> PlayerActive{};
    PerPlayer<std::int16_t> PlayerPos{};
    PerPlayer<std::int16_t> PlayerFreeCards{};
    std::int16_t DoubleRolled = False;
    PerPlayer<std::int16_t> PlayerInJail{};
    std::int16_t DoubleCount = 0;
    PerPlayer<std::int16_t> PlayerJailRounds{};
    PerPlayer<double> TokenTop{}; // twips, kept to four decimal places
    PerPlayer<double> TokenLeft{};
    // The board's status labels as they read; texts come back as stored,
    // filled with spaces to their length.
    QString TelekNeve; // lb_TelekNeve
    QString Vagyon;    // lb_Vagyon
    QString PlayNeve;  // lb_PlayNeve
    QString AktPlayer; // lb_akt_player(0), one character
    PerPlayer<QString> PlayerName{};
    std::int16_t PlayerCount = 0;
    PerPlayer<std::int32_t> PlayerCash{};
    PerPlayer<std::int16_t> PlayerJailVisits{};
};

QByteArray encodeSaveGame(const SaveGameRecord& record);
// A short record reads as if filled with zeros and spaces.
SaveGameRecord decodeSaveGame(const QByteArray& bytes);

// Why a saved game cannot be played as it stands.
enum class SavedGameFault { None, PlayerCount, CurrentPlayer, Position, NobodyInGame };

// Brings a saved game read from a file into what the board can cope with:
// logical values become -1 or 0, counts into their ranges, players past the
// player count out of the game, a token off the board onto its field, and a
// turn held by a player out of the game passed on. What cannot be mended
// that way (the player count, the current player, a field number) is a
// fault, and the record must not be played. A seat of no known strength is
// a person's. A length the game does not offer becomes the shortest it
// offers that is at least as long (none past the longest), its round is
// brought into 1 .. one past the last, and a game without a length keeps
// no round.
SavedGameFault mendSavedGame(SaveGameRecord& record);

// One slot of the directory; each text as stored, 50 characters.
struct SaveSlotEntry {
    QString SlotName; // blank: the slot is free
    QString SlotFile; // written, never read back
    QString SlotTime;
    bool isFree() const { return SlotName.trimmed().isEmpty(); }
};

struct SaveSlotRecord {
    std::array<SaveSlotEntry, SlotCount> slot;
    // The bytes of each entry that names a game, as read: an entry left as
    // it was read is written back byte for byte, whether or not the game
    // wrote it (a hand-edited name, one of another code page).
    std::array<QByteArray, SlotCount> asRead;
};

// Each entry as `asRead` has it while it is unchanged, else its texts.
QByteArray encodeSaveSlots(const SaveSlotRecord& record);
SaveSlotRecord decodeSaveSlots(const QByteArray& bytes);

// Record 1 of "SFile.dat" (its first 750 bytes, whatever follows them): a
// missing or empty file reads as five free slots, a torn one as what
// survived of it. A name with bytes the game never writes (control bytes)
// still names a game: they read as spaces, and the entry is kept as it was
// (see asRead); a name of nothing but those (the zeros of a damaged file)
// is a free slot. Nothing when the file is there but cannot be read (not
// an ordinary file, no permission).
std::optional<SaveSlotRecord> readSaveSlots();

} // namespace zv
