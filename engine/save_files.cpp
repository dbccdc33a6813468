/*
 * Turns a saved game and the directory of save slots into fixed-layout bytes and back, and brings
 * a decoded game within the rules' ranges. Decoding a game takes the numbers as they stand, so
 * mendSavedGame has to run before they are used as indexes or positions. Each encoder and its
 * decoder share one field order and must change together. Slot entries also carry the bytes they
 * were read from, so that an untouched one can be written back unchanged.
 */
#include "engine/save_files.h"

#include "engine/board.h"
#include "engine/grammar.h"
#include "engine/record_file.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// Any value but 0 becomes -1, the one form of true the game itself writes.
std::int16_t normalLogical(std::int16_t v) {
    return logical(isTrue(v));
}

// Both bounds must fit in 16 bits themselves, or the narrowing would change the result.
std::int16_t clamped(std::int16_t v, int low, int high) {
    return static_cast<std::int16_t>(std::clamp<int>(v, low, high));
}

// A token's corner that keeps the whole token on the board.
bool onBoard(double left, double top) {
    // The corner is the token's top left, so the right and lower limits are drawn in by the
    // token's own size.
    return std::isfinite(left) && std::isfinite(top) && left >= 0 && top >= 0 &&
           left <= BoardWidthTwips - TokenWidthTwips && top <= BoardHeightTwips - TokenHeightTwips;
}

// Whether a token stands where the game puts a token on its field: on the
// walk from START, or on the walk on from the jail's spot. Walking goes by
// steps from where the token stands, so a token anywhere else would walk
// on beside the fields and off the board.
bool placeOfTheGame(const SaveGameRecord& r, int p) {
    const int fieldNo = r.PlayerPos[p];
    // Positions are stored with four decimals, so a place counts as the same within half a twip
    // instead of exactly.
    const auto standsAt = [&](const Step& place) {
        return std::abs(place.left - r.TokenLeft[p]) < 0.5 &&
               std::abs(place.top - r.TokenTop[p]) < 0.5;
    };
    return standsAt(walkFromStart(p, fieldNo)) ||
           (fieldNo >= JailField &&
            standsAt(walkTo(p, JailField, jailSpotLeft(p), SpotTop, fieldNo)));
}

// Where the player's token stands on a field when it walked there from START.
void placeOnField(SaveGameRecord& r, int p) {
    const int fieldNo = r.PlayerPos[p];
    // A jailed player has a spot of his own; one merely standing on the jail's field is placed by
    // the walk, like on any other.
    if (fieldNo == JailField && isTrue(r.PlayerInJail[p])) {
        r.TokenLeft[p] = jailSpotLeft(p);
        r.TokenTop[p] = SpotTop;
        return;
    }
    const Step place = walkFromStart(p, fieldNo);
    r.TokenLeft[p] = place.left;
    r.TokenTop[p] = place.top;
}

} // namespace

// File names take k as it is, while captions and ordinals count from 1: slot 2 is kept in
// "SavePlay2.dat" and shown as "3. játszma".
QString savePlayPath(int k) {
    return QStringLiteral("SavePlay%1.dat").arg(k);
}

QString saveTabPath(int k) {
    return QStringLiteral("SaveTab%1.dat").arg(k);
}

QString saveStoryPath(int k) {
    return QStringLiteral("SaveNaplo%1.txt").arg(k);
}

QString slotCaption(int k) {
    //: The name of a save slot, k its number: "Game 3".
    return QCoreApplication::translate("zv::SaveFiles", "%1. játszma").arg(k + 1);
}

QString slotOrdinal(int k, bool capital) {
    return grammar().articled(QStringLiteral("%1.").arg(k + 1), capital);
}

QString slotWithArticle(int k, bool capital, const QString& noun) {
    return slotOrdinal(k, capital) + QLatin1Char(' ') + noun;
}

// The order of the calls is the file format. Players are numbered from 1 and element 0 of their
// arrays is not stored, except for the jail rounds, where a zero holds its place.
QByteArray encodeSaveGame(const SaveGameRecord& r) {
    RecordWriter w;
    w.i16(r.CurrentPlayer);
    // A seat takes a single byte, so it is held to 0..255 before the cast; unheld, 256 would be
    // stored as 0.
    QByteArray seats(MaxPlayers, '\0');
    for (int p = 1; p <= MaxPlayers; ++p)
        seats[p - 1] = static_cast<char>(std::clamp<int>(r.PlayerSeat[p], 0, 255));
    w.raw(seats);
    w.i16(r.RoundLimit);
    w.i16(r.Round);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerActive[p]);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerPos[p]);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerFreeCards[p]);
    w.i16(r.DoubleRolled);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerInJail[p]);
    w.i16(r.DoubleCount);
    w.i16(0); // element 0 of the jail rounds
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerJailRounds[p]);
    // All the tops come before all the lefts; swapping the two loops would exchange the
    // coordinates of every stored token.
    for (int p = 1; p <= MaxPlayers; ++p)
        w.fixed(r.TokenTop[p]);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.fixed(r.TokenLeft[p]);
    w.text(r.TelekNeve, SavedNameLength);
    w.text(r.Vagyon, SavedCashTextLength);
    w.text(r.PlayNeve, SavedNameLength);
    w.text(r.AktPlayer, 1);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.text(r.PlayerName[p], SavedNameLength);
    w.i16(r.PlayerCount);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i32(r.PlayerCash[p]);
    for (int p = 1; p <= MaxPlayers; ++p)
        w.i16(r.PlayerJailVisits[p]);
    return w.bytes();
}

// Reads in the order encodeSaveGame writes. A short record gives zeros and spaces for what it
// lacks, so one cut off before the player count reads 0 there and mendSavedGame refuses it. Names
// keep their trailing spaces.
SaveGameRecord decodeSaveGame(const QByteArray& bytes) {
    RecordReader rd(bytes);
    SaveGameRecord r;
    r.CurrentPlayer = rd.i16();
    const QByteArray seats = rd.raw(MaxPlayers);
    // Read as unsigned: where char is signed, a seat byte of 200 would otherwise come out as -56.
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerSeat[p] = static_cast<unsigned char>(seats[p - 1]);
    r.RoundLimit = rd.i16();
    r.Round = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerActive[p] = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerPos[p] = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerFreeCards[p] = rd.i16();
    r.DoubleRolled = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerInJail[p] = rd.i16();
    r.DoubleCount = rd.i16();
    // Read only to step over it; without this each player would get the jail rounds of the one
    // before.
    rd.i16(); // element 0 of the jail rounds
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerJailRounds[p] = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.TokenTop[p] = rd.fixed();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.TokenLeft[p] = rd.fixed();
    r.TelekNeve = rd.text(SavedNameLength);
    r.Vagyon = rd.text(SavedCashTextLength);
    r.PlayNeve = rd.text(SavedNameLength);
    r.AktPlayer = rd.text(1);
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerName[p] = rd.text(SavedNameLength);
    r.PlayerCount = rd.i16();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerCash[p] = rd.i32();
    for (int p = 1; p <= MaxPlayers; ++p)
        r.PlayerJailVisits[p] = rd.i16();
    return r;
}

// Refuses what cannot be mended and puts the rest in range. The first three faults are returned
// before anything is altered, but NobodyInGame comes after the players' fields have been changed,
// so a refused record is not necessarily the one that was read.
SavedGameFault mendSavedGame(SaveGameRecord& r) {
    if (r.PlayerCount < 2 || r.PlayerCount > MaxPlayers) return SavedGameFault::PlayerCount;
    if (r.CurrentPlayer < 1 || r.CurrentPlayer > r.PlayerCount)
        return SavedGameFault::CurrentPlayer;
    // Checked for every seat, used or not, because the loop below may walk any seat's token to its
    // field.
    for (int p = 1; p <= MaxPlayers; ++p)
        if (r.PlayerPos[p] < 0 || r.PlayerPos[p] >= FieldCount) return SavedGameFault::Position;

    int inGame = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A seat past the player count is never in the game, whatever the file says, so it is not
        // counted in inGame either.
        r.PlayerActive[p] = logical(p <= r.PlayerCount && isTrue(r.PlayerActive[p]));
        if (isTrue(r.PlayerActive[p])) ++inGame;
        r.PlayerInJail[p] = normalLogical(r.PlayerInJail[p]);
        r.PlayerJailRounds[p] = clamped(r.PlayerJailRounds[p], 0, JailRounds);
        r.PlayerFreeCards[p] = std::max<std::int16_t>(r.PlayerFreeCards[p], 0);
        r.PlayerJailVisits[p] = std::max<std::int16_t>(r.PlayerJailVisits[p], 0);
        if (p > r.PlayerCount || !isSeatValue(r.PlayerSeat[p])) r.PlayerSeat[p] = SeatPerson;
        // Relies on the position checked above. A token already on a place the game uses keeps its
        // exact coordinates; any other is put back by its field number.
        if (!onBoard(r.TokenLeft[p], r.TokenTop[p]) || !placeOfTheGame(r, p)) placeOnField(r, p);
    }
    if (inGame == 0) return SavedGameFault::NobodyInGame;
    r.RoundLimit = static_cast<std::int16_t>(offeredRoundLimit(r.RoundLimit));
    // The limit is settled first, as the round's range hangs on it. One round past the limit is
    // allowed: with a limit of 20, a stored 50 becomes 21. Without a limit the round is 0.
    r.Round = r.RoundLimit > 0 ? clamped(r.Round, 1, r.RoundLimit + 1) : std::int16_t(0);
    r.PlayerJailRounds[0] = 0;
    r.DoubleRolled = normalLogical(r.DoubleRolled);
    r.DoubleCount = clamped(r.DoubleCount, 0, 3);

    // A turn held by a player who is out of the game goes to the next one
    // still in it, as it would have when he left; the double is not his.
    if (!isTrue(r.PlayerActive[r.CurrentPlayer]) && inGame >= 2) {
        // Goes round the seats, from the last back to 1, skipping empty ones: with players 1 and 3
        // in the game, a turn held by 2 goes to 3. It ends because at least two seats are active.
        int p = r.CurrentPlayer;
        do
            p = p % MaxPlayers + 1;
        while (!isTrue(r.PlayerActive[p]));
        r.CurrentPlayer = static_cast<std::int16_t>(p);
        r.DoubleRolled = False;
        r.DoubleCount = 0;
    }
    return SavedGameFault::None;
}

namespace {

constexpr int SlotEntryLength = 3 * SlotTextLength;

// Bytes the game never writes in a text stand for spaces.
QString shownText(QString text) {
    // Replaced one for one, so the text keeps its length.
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c == u'\x7F') c = u' ';
    return text;
}

SaveSlotEntry decodeSlotEntry(const QByteArray& bytes) {
    RecordReader rd(bytes);
    SaveSlotEntry e;
    e.SlotName = shownText(rd.text(SlotTextLength));
    e.SlotFile = shownText(rd.text(SlotTextLength));
    e.SlotTime = shownText(rd.text(SlotTextLength));
    return e;
}

bool sameEntry(const SaveSlotEntry& a, const SaveSlotEntry& b) {
    return a.SlotName == b.SlotName && a.SlotFile == b.SlotFile && a.SlotTime == b.SlotTime;
}

} // namespace

// An entry whose texts still equal what its stored bytes decode to is written as those very bytes,
// so anything shownText turned into spaces survives saving another slot. A changed entry is
// encoded anew from its texts.
QByteArray encodeSaveSlots(const SaveSlotRecord& record) {
    RecordWriter w;
    for (int k = 0; k < SlotCount; ++k) {
        const SaveSlotEntry& e = record.slot[std::size_t(k)];
        const QByteArray& asRead = record.asRead[std::size_t(k)];
        // The length test comes first: a slot that was free when read has no stored bytes and is
        // encoded from its texts.
        if (asRead.size() == SlotEntryLength && sameEntry(decodeSlotEntry(asRead), e)) {
            w.raw(asRead);
            continue;
        }
        w.text(e.SlotName, SlotTextLength);
        w.text(e.SlotFile, SlotTextLength);
        w.text(e.SlotTime, SlotTextLength);
    }
    return w.bytes();
}

SaveSlotRecord decodeSaveSlots(const QByteArray& bytes) {
    SaveSlotRecord record;
    for (int k = 0; k < SlotCount; ++k) {
        // A torn file reads as if filled with spaces.
        QByteArray entry = bytes.mid(qsizetype(k) * SlotEntryLength, SlotEntryLength);
        // Also brings the kept bytes to the full length, without which encodeSaveSlots would not
        // take them as they are.
        entry.append(QByteArray(SlotEntryLength - entry.size(), ' '));
        SaveSlotEntry& e = record.slot[std::size_t(k)];
        e = decodeSlotEntry(entry);
        // A free slot becomes all spaces and keeps no stored bytes, so whatever stood in it is not
        // written back.
        if (e.isFree())
            e = SaveSlotEntry{QString(SlotTextLength, u' '), QString(SlotTextLength, u' '),
                              QString(SlotTextLength, u' ')};
        else
            record.asRead[std::size_t(k)] = entry;
    }
    return record;
}

// The directory is record 1 of its file. A missing file reads as empty and so gives slots of
// spaces; nothing is returned only when the file is there but is not an ordinary readable one.
std::optional<SaveSlotRecord> readSaveSlots() {
    const auto bytes = RecordFile::read(SlotDirectory, SaveSlotRecordLength, 1);
    if (!bytes) return std::nullopt;
    return decodeSaveSlots(*bytes);
}

} // namespace zv
