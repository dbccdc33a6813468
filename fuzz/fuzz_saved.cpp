// Fuzz target for saved games through the engine, with no window and no
// file: any bytes are a saved-game record (its first 347) and a slot
// directory (the next 750), the rest the dice. Both formats round-trip; a
// record is mended to what the game can play or refused for a fault, a
// mended one comes back on the board exactly as it reads, and the game
// plays on from it, its computer seats played, with every check holding.

#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "engine_game.h"

#include <QCoreApplication>

using namespace zv;

namespace {

// Prices are not what is fuzzed here: a table of plain prices and rents
// serves, its owners from the input.
std::vector<TelekRecord> plainTable() {
    std::vector<TelekRecord> table(TelekRecordCount);
    for (int n = 1; n <= TelekRecordCount; ++n) {
        TelekRecord& r = table[static_cast<std::size_t>(n - 1)];
        r.Name = QStringLiteral("Mező %1").arg(n);
        r.Value = 1000 + 100 * n;
        r.HousePrice = 500;
        for (int k = 0; k < 6; ++k)
            r.Rent[static_cast<std::size_t>(k)] = 50 * (n + k);
    }
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray play = bytes.left(SaveGameRecordLength);
    const QByteArray directory = bytes.mid(SaveGameRecordLength, SaveSlotRecordLength);

    // The slot directory: five entries of three texts, 750 bytes again.
    const SaveSlotRecord entries = decodeSaveSlots(directory);
    const QByteArray again = encodeSaveSlots(entries);
    ZV_CHECK(again.size() == SaveSlotRecordLength);
    ZV_CHECK(encodeSaveSlots(decodeSaveSlots(again)) == again);
    for (const SaveSlotEntry& e : entries.slot)
        ZV_CHECK(e.isFree() == e.SlotName.trimmed().isEmpty());

    // The record: decoded, mended, encoded to its 347 bytes and back.
    SaveGameRecord record = decodeSaveGame(play);
    ZV_CHECK(encodeSaveGame(record).size() == SaveGameRecordLength);
    const SaveGameRecord read = record;
    const SavedGameFault fault = mendSavedGame(record);
    if (fault != SavedGameFault::None) return 0;
    SaveGameRecord twice = record;
    ZV_CHECK(mendSavedGame(twice) == SavedGameFault::None);
    ZV_CHECK(encodeSaveGame(twice) == encodeSaveGame(record));
    ZV_CHECK(record.PlayerCount >= 2 && record.PlayerCount <= MaxPlayers);
    ZV_CHECK(record.CurrentPlayer >= 1 && record.CurrentPlayer <= record.PlayerCount);
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A seat is a person or a strength the game knows.
        ZV_CHECK(isSeatValue(record.PlayerSeat[p]));
    }
    // A length the game offers, and a round within it (one past its last
    // when the game is over); none in a game that lasts until one is left.
    ZV_CHECK(record.RoundLimit == offeredRoundLimit(record.RoundLimit));
    ZV_CHECK(record.RoundLimit > 0 ? record.Round >= 1 && record.Round <= record.RoundLimit + 1
                                   : record.Round == 0);

    // On the board: exactly the record, then a few rolls.
    std::vector<TelekRecord> table = plainTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const qsizetype at = qsizetype(i) + SaveGameRecordLength + SaveSlotRecordLength;
        const auto owner = static_cast<unsigned char>(at < bytes.size() ? bytes[at] : 0);
        table[i].Owner = field(static_cast<int>(i) + 1).ownable ? owner % 6 : 0;
    }
    fuzz::EngineGame game(table, bytes.mid(SaveGameRecordLength + SaveSlotRecordLength));
    Game& g = game.game();
    g.setSoundOn(false);
    g.applySavedGame(0, record, table);
    const GameState& s = game.state();
    ZV_CHECK(s.playerCount == record.PlayerCount && s.currentPlayer == record.CurrentPlayer);
    for (int p = 1; p <= MaxPlayers; ++p) {
        ZV_CHECK(s.players[p].cash == read.PlayerCash[p]);
        ZV_CHECK(s.players[p].name == read.PlayerName[p]);
        ZV_CHECK(s.players[p].onBoard == isTrue(record.PlayerActive[p]));
        ZV_CHECK(s.players[p].seat == record.PlayerSeat[p]);
    }
    // The length and the round as read; a game past its last round is over.
    ZV_CHECK(s.roundLimit == record.RoundLimit);
    ZV_CHECK(record.RoundLimit == 0 || s.round == record.Round);
    ZV_CHECK(!(s.running() && s.lastRoundPlayed()));
    ZV_CHECK(g.savedGameRecord().PlayerCash == record.PlayerCash);
    ZV_CHECK(g.savedGameRecord().RoundLimit == record.RoundLimit &&
             g.savedGameRecord().Round == record.Round);
    game.countFromHere();
    game.check();
    game.play(6);
    return 0;
}
