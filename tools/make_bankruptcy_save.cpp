// Saves into the first slot of a game folder a game of one person and three
// "Mester" on the verge of a computer's bankruptcy, for scripts/look-bankruptcy
// to load and play on in the real windows:
//   make_bankruptcy_save SaveTab.dat GAME_FOLDER
// Péter, the person, owns every property, a hotel on each street; Anna, the
// first "Mester", is to roll from PARKOLÓ with 300 Ft and nothing to sell,
// so that nearly any landing bankrupts her. Béla and Csaba have a little
// more, and follow her sooner or later. Written through the game's own
// save code, as the save dialog writes a slot.

#include "engine/board.h"
#include "engine/file_io.h"
#include "engine/money.h"
#include "engine/save_files.h"
#include "engine/save_store.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"

#include <QDateTime>
#include <QDir>
#include <cstdio>

namespace {

using namespace zv;

constexpr int Slot = 0; // "1. játszma"

struct Seat {
    const char* name;
    SeatValue seat;
    std::int32_t cash;
    int field;
};
constexpr int Person = 1;
constexpr int Poor = 2;
const std::array<Seat, MaxPlayers + 1> Seats{{{"", SeatPerson, 0, 0},
                                              {"Péter", SeatPerson, 100000, 0},
                                              {"Anna", SeatMaster, 300, 20},
                                              {"Béla", SeatMaster, 6000, 0},
                                              {"Csaba", SeatMaster, 6000, 0}}};

SaveGameRecord players() {
    SaveGameRecord r;
    r.PlayerCount = MaxPlayers;
    r.CurrentPlayer = Poor;
    for (int p = 1; p <= MaxPlayers; ++p) {
        const Seat& seat = Seats[static_cast<std::size_t>(p)];
        r.PlayerName[p] = QString::fromUtf8(seat.name);
        r.PlayerSeat[p] = seat.seat;
        r.PlayerCash[p] = seat.cash;
        r.PlayerActive[p] = logical(true);
        r.PlayerPos[p] = static_cast<std::int16_t>(seat.field);
        // Each token on its own spot of its field, as a walk there leaves it.
        const Step spot = seat.field == 0 ? Step{0, startSpotLeft(p), SpotTop, false}
                                          : walkFromStart(p, seat.field);
        r.TokenLeft[p] = spot.left;
        r.TokenTop[p] = spot.top;
    }
    // The status area as the board shows it when Anna's turn comes.
    const Seat& poor = Seats[Poor];
    r.TelekNeve = statusName(poor.field);
    r.Vagyon = FormatCash(poor.cash);
    r.PlayNeve = QString::fromUtf8(poor.name);
    r.AktPlayer = QString::number(Poor);
    return r;
}

QByteArray hotelsEverywhere(std::vector<TelekRecord> table) {
    QByteArray bytes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        TelekRecord& r = table[i];
        const int fieldNo = static_cast<int>(i) + 1;
        if (r.Value > 0) r.Owner = Person;
        if (isStreet(fieldNo)) r.Houses = HotelHouses;
        bytes += encodeTelek(r);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bankruptcy_save SaveTab.dat GAME_FOLDER\n");
        return 2;
    }
    const std::vector<TelekRecord> table = TelekTable::readAll(QString::fromLocal8Bit(argv[1]));
    if (table.size() != FieldCount - 1) {
        std::fprintf(stderr, "make_bankruptcy_save: %s is not a whole property table\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The save files live in the working directory, as in the game.
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "make_bankruptcy_save: cannot work in %s\n", argv[2]);
        return 1;
    }
    std::optional<SaveSlotRecord> directory = readSaveSlots();
    if (!directory) {
        std::fprintf(stderr, "make_bankruptcy_save: %s cannot be read\n",
                     qPrintable(SlotDirectory));
        return 1;
    }
    directory->slot[Slot] = {
        QStringLiteral("Csőd a küszöbön"), savePlayPath(Slot),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd - HH:mm:ss"))};
    // The slot's table is written first and is then the table in use, which
    // the save leaves as it is.
    if (!fileio::replace(saveTabPath(Slot), hotelsEverywhere(table))) {
        std::fprintf(stderr, "make_bankruptcy_save: cannot write %s\n",
                     qPrintable(saveTabPath(Slot)));
        return 1;
    }
    const SaveOutcome saved = storeSavedGame(Slot, saveTabPath(Slot), encodeSaveGame(players()),
                                             encodeSaveSlots(*directory));
    if (!saved.ok()) {
        std::fprintf(stderr, "make_bankruptcy_save: cannot write %s\n", qPrintable(saved.file));
        return 1;
    }
    return 0;
}
