// Fuzz target for the property table through the engine, with no window
// and no file: any bytes are a table (the first 39 records' worth, read as
// the table's file is read), the rest the dice; a game of four simple
// players is set up on it and plays a few rounds. Prices, rents and house
// prices from the input meet every rule of a landing, buying and building,
// rent, debt and bankruptcy; the game's checks hold after every press.
// (Writing records back is the file-level target's, fuzz_telek.)

#include "engine/telek_table.h"
#include "engine_game.h"

#include <QCoreApplication>

using namespace zv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype tableBytes = qsizetype(TelekRecordCount) * TelekRecordLength;
    const std::vector<TelekRecord> table = decodeTable(bytes.left(tableBytes));
    ZV_CHECK(static_cast<qsizetype>(table.size()) ==
             std::min(bytes.size(), tableBytes) / TelekRecordLength);

    fuzz::EngineGame game(table, bytes.mid(tableBytes));
    Game& g = game.game();
    g.setSoundOn(false);
    g.newGame();
    g.choosePlayers(4);
    PerPlayer<QString> names{};
    for (int k = 1; k <= MaxPlayers; ++k)
        names[k] = QStringLiteral("P%1").arg(k);
    g.confirmNames(names);
    game.countFromHere();
    game.check();
    game.play(6);
    return 0;
}
