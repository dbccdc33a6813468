// The game against damaged, hand-edited, read-only and failing property
// tables, through the real windows: no money wraps, no failure is taken for
// success, nothing hangs.

#include "board_test.h"
#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/file_io.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/play_name.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_tip.h"
#include "windows/cards/frm_vasut.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;

namespace {

// Plays single landings and window actions on a three-player board while its property table holds
// extreme numbers, is torn or replaced, or fails to be read or written. A test damages the table
// first, through change(), own(), the file itself or the fault hook of fileio, then moves a token
// or clicks a button, and compares cash, marks, messages and the file's bytes with what they
// should be. The platform's scripts run while a dialog is open, which is where the cards are
// checked and clicked. The hook is shared by all file access, so each test that sets it must clear
// it. The path is relative and names the table in the working folder.
const QString Table = QStringLiteral("SaveTab.dat");
constexpr std::int32_t Max = 2147483647;
// The literal 2147483648 does not fit a 32-bit int, so the lowest value is reached by way of its
// neighbour.
constexpr std::int32_t Min = -2147483647 - 1;

// Every step of writing `file` fails, as on a read-only file or a full
// disk; reading goes on as before.
struct WritesFail {
    // Op::Read as the second argument stands for every step but reading. That is free to use as a
    // mark because the hook lets reads through in any case. With another step, only that one
    // fails.
    explicit WritesFail(const QString& file, fileio::Op only = fileio::Op::Read) {
        fileio::setFaultHook([file, only](fileio::Op op, const QString& path) {
            if (path != file || op == fileio::Op::Read) return false;
            return only == fileio::Op::Read || op == only;
        });
    }
    // Runs also when a failed QCOMPARE leaves the test early, so the fault does not reach the next
    // test.
    ~WritesFail() { fileio::setFaultHook({}); }
};

} // namespace

class TestSturdy : public BoardTest {
    Q_OBJECT
public:
    TestSturdy() : BoardTest(ThreePlayers) {}

private slots:
    void cashNeverWraps();
    void hostileRent_data();
    void hostileRent();
    void hostileBuying_data();
    void hostileBuying();
    void hostileBuilding_data();
    void hostileBuilding();
    void repairCardOnHostileHouses();
    void readOnlyTable();
    void failedWrites_data();
    void failedWrites();
    void failedReads_data();
    void failedReads();
    void notAnOrdinaryFile_data();
    void notAnOrdinaryFile();
    void oversizedTable();
    void newGameWithABadTable_data();
    void newGameWithABadTable();
    void hugeCardFile();

private:
    // Sets whose turn it is and where he stands, nothing more: the token is not moved on the board
    // and no landing takes place. Tests that roll afterwards place the token themselves.
    void land(int player, int fieldNo) {
        f->state.currentPlayer = player;
        f->state.players[player].field = fieldNo;
    }
    // Player's move ends on `fieldNo`; `atCard` runs while the card of that
    // landing is open.
    template <typename Card = CardWindow>
    void landWith(int player, int fieldNo,
                  const std::function<void(std::type_identity_t<Card>&)>& atCard) {
        const FieldKind kind = field(fieldNo).kind;
        const QString name = kind == FieldKind::Railway   ? QStringLiteral("frm_vasut")
                             : kind == FieldKind::Utility ? QStringLiteral("frm_elektro")
                                                          : QStringLiteral("frm_Telek");
        // A check inside a script that never ran would pass unnoticed, so the opening itself is
        // recorded and verified at the end.
        bool opened = false;
        f->platform.scripts[name] = [&](QDialog& d) {
            opened = true;
            // A reference cast throws when the dialog is of another type, so a wrong card cannot
            // be checked by mistake.
            atCard(dynamic_cast<Card&>(d));
        };
        f->moveTo(player, fieldNo);
        // The script refers to locals of this call and must not stay registered after it.
        f->platform.scripts.remove(name);
        QVERIFY(opened);
    }
};

void TestSturdy::cashNeverWraps() {
    std::int32_t cash = Max - 100;
    // 1900 more than fits: the excess is lost and the cash stays at the limit, with no error
    // reported.
    addCash(cash, 2000);
    QCOMPARE(cash, Max);
    addCash(cash, -std::int64_t(Max) * 3);
    QCOMPARE(cash, Min);
    // Begins at the opposite 32-bit limit with the widest amounts a caller can pass. The exact sum
    // still fits 64 bits, so the right answer is simply the limit on the other side.
    addCash(cash, std::numeric_limits<std::int64_t>::max());
    QCOMPARE(cash, Max);
    addCash(cash, std::numeric_limits<std::int64_t>::min());
    QCOMPARE(cash, Min);
    QCOMPARE(FormatCash(Min), QString("-2147 483 648,-Ft"));
    // Twice Max needs more than 32 bits and must be written in full, not cut to an int first.
    QCOMPARE(FormatCash(std::int64_t(Max) * 2), QString("4294 967 294,-Ft"));

    // START on a walk pays, held at the limit: a move from 38 onto Piac tér.
    state().players[1].cash = Max - 100;
    // land() sets only the state, so the token is put on field 38 by hand. A roll of 1 and 2 then
    // walks over 39 and START to field 1, and the bonus meets a cash only 100 below the limit.
    land(1, 38);
    state().players[1].tokenLeft = walkFromStart(1, 38).left;
    state().players[1].tokenTop = walkFromStart(1, 38).top;
    f->roll(1, 2);
    QCOMPARE(state().players[1].field, 1);
    QCOMPARE(state().players[1].cash, Max);
}

void TestSturdy::hostileRent_data() {
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<QList<int>>("alsoOwned"); // more of the owner's fields
    QTest::addColumn<int>("rent");             // Rent[0] of the field
    QTest::addColumn<int>("payerCash");
    QTest::addColumn<int>("ownerCash");
    QTest::addColumn<int>("payerAfter");
    QTest::addColumn<int>("ownerAfter");
    QTest::addColumn<QString>("line");
    // The payer may go far below zero, 15000 - 2147483647 = -2147468647, while the owner's 15000
    // plus the rent is held at Max.
    QTest::newRow("a first rent of the largest count")
        << 6 << QList<int>{} << Max << 15000 << 15000 << 15000 - Max << Max
        << "ANNA fizet 2147 483 647,-Ft-ot BÉLA tulajdonosnak";
    // With fields 1 and 3 in one hand the first rent doubles: 2400000000 is past the limit, so the
    // charge itself is held at Max and the line on the card shows that sum.
    QTest::newRow("a complete group doubles past the limit")
        << 1 << QList<int>{3} << 1200000000 << 15000 << 15000 << 15000 - Max << Max
        << "ANNA fizet 2147 483 647,-Ft-ot BÉLA tulajdonosnak";
    // The two sides are held separately: the payer would reach -4000000000 and stops at Min, yet
    // the owner receives the whole 2000000000.
    QTest::newRow("a payer deep in debt")
        << 6 << QList<int>{} << 2000000000 << -2000000000 << 0 << Min << 2000000000
        << "ANNA fizet 2000 000 000,-Ft-ot BÉLA tulajdonosnak";
    // Without a floor at zero the owner would pay his visitor. The card writes the zero sum, which
    // in this pattern has no digit.
    QTest::newRow("a negative rent pays nothing")
        << 6 << QList<int>{} << -500 << 15000 << 15000 << 15000 << 15000
        << "ANNA fizet   ,-Ft-ot BÉLA tulajdonosnak";
    QTest::newRow("a railway of the largest count")
        << 5 << QList<int>{} << Max << 0 << Max - 5 << -Max << Max
        << "ANNA fizet 2147 483 647,-Ft-ot BÉLA tulajdonosnak";
}

void TestSturdy::hostileRent() {
    QFETCH(int, fieldNo);
    QFETCH(QList<int>, alsoOwned);
    QFETCH(int, rent);
    QFETCH(int, payerCash);
    QFETCH(int, ownerCash);
    QFETCH(int, payerAfter);
    QFETCH(int, ownerAfter);
    QFETCH(QString, line);
    change(fieldNo, [&](TelekRecord& r) {
        r.Owner = 2;
        r.Rent[0] = rent;
    });
    for (int other : alsoOwned)
        own(other, 2);
    // The cash once the token stands on the field, before the landing: a
    // player in debt could not have rolled.
    bool set = false;
    // Looks at the board after each tick and sets both cashes once, at the first tick that finds
    // the token on the field. Without the flag a later tick would overwrite the result of the
    // rent.
    f->afterTick = [&] {
        if (set || state().players[1].field != fieldNo) return;
        set = true;
        state().players[1].cash = payerCash;
        state().players[2].cash = ownerCash;
    };
    landWith(1, fieldNo, [&](CardWindow& card) { QCOMPARE(card.lb_fizetendo->text(), line); });
    // The callback holds references to locals of this test and would dangle if it stayed set.
    f->afterTick = nullptr;
    QCOMPARE(state().players[1].cash, payerAfter);
    QCOMPARE(state().players[2].cash, ownerAfter);
}

void TestSturdy::hostileBuying_data() {
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<int>("price");
    QTest::addColumn<int>("cash");
    QTest::addColumn<bool>("buyable");
    QTest::newRow("the lowest price is no gift") << 3 << Min << 15000 << false;
    QTest::newRow("a negative price is no gift") << 15 << -1 << 15000 << false;
    // A price equal to the whole cash is refused: the buyer must keep something. The last two rows
    // show the other side of that edge, each leaving one forint.
    QTest::newRow("the largest price with the largest cash") << 12 << Max << Max << false;
    QTest::newRow("a price of nothing") << 3 << 0 << 1 << true;
    QTest::newRow("one forint under the largest cash") << 15 << Max - 1 << Max << true;
}

void TestSturdy::hostileBuying() {
    QFETCH(int, fieldNo);
    QFETCH(int, price);
    QFETCH(int, cash);
    QFETCH(bool, buyable);
    change(fieldNo, [&](TelekRecord& r) { r.Value = price; });
    state().players[1].cash = cash;
    landWith(1, fieldNo, [&](CardWindow& card) {
        QCOMPARE(card.cmd_Megvesz->isEnabled(), buyable);
        if (buyable) card.cmd_Megvesz->click();
    });
    // For a refused price the disabled button is the whole check.
    if (!buyable) return;
    QCOMPARE(state().players[1].cash, cash - price);
    QCOMPARE(record(fieldNo).Owner, 1);
}

void TestSturdy::hostileBuilding_data() {
    QTest::addColumn<int>("housePrice");
    QTest::addColumn<int>("cash");
    QTest::addColumn<QList<int>>("cashAfterEachHouse"); // empty: no building at all
    // Negative prices must disable building altogether, or each house would add money to the
    // builder's cash.
    QTest::newRow("a negative house price builds nothing") << -1500000000 << 15000 << QList<int>{};
    QTest::newRow("the lowest house price builds nothing") << Min << Max << QList<int>{};
    QTest::newRow("a house price past the cash builds nothing")
        << 2000000000 << 1999999999 << QList<int>{};
    // 2147483647 pays for two houses at 1000000000 each and leaves 147483647, too little for a
    // third, so the buttons must go dark after the second.
    QTest::newRow("huge house prices, paid house by house")
        << 1000000000 << Max << QList<int>{1147483647, 147483647};
}

void TestSturdy::hostileBuilding() {
    QFETCH(int, housePrice);
    QFETCH(int, cash);
    QFETCH(QList<int>, cashAfterEachHouse);
    // Both fields of the group need the same owner before the card offers building.
    for (int n : {37, 39})
        change(n, [&](TelekRecord& r) {
            r.Owner = 1;
            r.HousePrice = housePrice;
        });
    state().players[1].cash = cash;
    landWith<frm_Telek>(1, 37, [&](frm_Telek& card) {
        QCOMPARE(card.cmd_Telek[0]->isEnabled(), !cashAfterEachHouse.isEmpty());
        // Every click goes to the second button, which builds on field 39, so the houses are
        // counted there at the end though the token stands on 37.
        for (int after : cashAfterEachHouse) {
            QVERIFY(card.cmd_Telek[1]->isEnabled());
            card.cmd_Telek[1]->click();
            QCOMPARE(state().players[1].cash, after);
        }
        QVERIFY(!card.cmd_Telek[0]->isEnabled() && !card.cmd_Telek[1]->isEnabled());
    });
    QCOMPARE(int(record(39).Houses), int(cashAfterEachHouse.size()));
}

void TestSturdy::repairCardOnHostileHouses() {
    // Every street of player 1 with the most houses a record can hold.
    int units = 0;
    for (int n = 1; n <= 39; ++n)
        if (isStreet(n)) {
            own(n, 1, 32767);
            units += 32767;
        }
    QCOMPARE(houseUnits(Table, 1), units);
    // At 400 for each house, 100000000 houses come to 40000000000, far outside 32 bits.
    QCOMPARE(surpriseEffect(12, 36, 100000000).cash, Min); // held, not wrapped
    state().currentPlayer = 1;
    state().players[1].field = 31;
    // The spot that belongs to field 31. From there the queued 2 and 3 lead to 36, where the
    // queued card 12 is drawn.
    state().players[1].tokenLeft = 7440;
    state().players[1].tokenTop = 1260;
    f->queueRoll(2, 3);
    f->queueCard(12);
    // The dice and the steps are run to their end by hand, and the landing with its card comes out
    // of the last step. Checking before runSteps() would find the player still on his way.
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[1].field, 36);
    // The product stays inside an int: even 39 such fields would come to about 511 million.
    QCOMPARE(state().players[1].cash, 15000 - 400 * units);
}

void TestSturdy::readOnlyTable() {
    // The table can be read but not written: the cards show it all, and a
    // purchase is refused with a word to the players.
    const QByteArray before = BoardFixture::fileBytes(Table);
    // File permissions do not stop root, so the fault hook below makes the writes fail whoever
    // runs the test.
    if (::geteuid() != 0) QFile::setPermissions(Table, QFile::ReadOwner);
    WritesFail readOnly(Table);
    landWith<frm_Telek>(2, 39, [&](frm_Telek& card) {
        QCOMPARE(card.lb_TelekNeve->text(), QString("Dunakorzó"));
        QVERIFY(card.cmd_Megvesz->isEnabled());
        card.cmd_Megvesz->click();
        // The card must still say that the field is for sale, not show an owner who was never
        // written down.
        QCOMPARE(card.lb_Tulajdonos->text(), QString("ELADÓ"));
    });
    QCOMPARE(f->platform.messages.size(), 1);
    QCOMPARE(f->platform.lastMessage().title, QString(" Fájlhiba "));
    QCOMPARE(f->platform.lastMessage().text,
             QString("A SaveTab.dat fájlba nem sikerült írni.\n\n"
                     "Ez a lépés ezért elmaradt, a játék megy tovább."));
    // Cash, owner mark and file have to agree that nothing was bought; money taken before a failed
    // write would show here.
    QCOMPARE(state().players[2].cash, 15000);
    QCOMPARE(board().lb_Birtokos[39]->text(), QString());
    QCOMPARE(BoardFixture::fileBytes(Table), before);
}

void TestSturdy::failedWrites_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("building");
    // Opening, writing and closing each fail in turn, since a full disk may be noticed only at the
    // close.
    for (auto [step, name] : {std::pair{fileio::Op::Open, "open"},
                              {fileio::Op::Write, "write"},
                              {fileio::Op::Close, "close"}}) {
        QTest::addRow("buying, the %s fails", name) << int(step) << false;
        QTest::addRow("building, the %s fails", name) << int(step) << true;
    }
}

void TestSturdy::failedWrites() {
    QFETCH(int, step);
    QFETCH(bool, building);
    // Building on field 3 needs field 1 too. The rows for buying leave both fields without an
    // owner.
    if (building)
        for (int n : {1, 3})
            own(n, 1);
    const QByteArray before = BoardFixture::fileBytes(Table);
    // Set only after own() and the snapshot, because own() writes to the same table and would fail
    // as well.
    WritesFail fails(Table, fileio::Op(step));
    landWith<frm_Telek>(1, 3, [&](frm_Telek& card) {
        (building ? card.cmd_Telek[0] : card.cmd_Megvesz)->click();
        // Read while the card is still open: it must not show a spent sum or a new house even for
        // a moment.
        QCOMPARE(card.lb_Vagyon->text(), FormatCash(15000));
        QCOMPARE(card.lb_szomszed[0]->text(), QString("0"));
    });
    QCOMPARE(f->platform.messages.size(), 1);
    QVERIFY(f->platform.lastMessage().text.contains("SaveTab.dat"));
    // Nothing of the step happened: no money, no mark, no house, the table
    // as it was.
    QCOMPARE(state().players[1].cash, 15000);
    QCOMPARE(board().lb_Birtokos[3]->text(), QString());
    QCOMPARE(BoardFixture::fileBytes(Table), before);
}

void TestSturdy::failedReads_data() {
    QTest::addColumn<QString>("action");
    for (const char* action : {"mortgage", "house sale", "redemption", "sale to a player",
                               "sale to the bank", "building", "buying"})
        QTest::newRow(action) << action;
}

void TestSturdy::failedReads() {
    // The table was read when the window opened; at the player's action it
    // no longer can be. The player is told, and nothing changes.
    QFETCH(QString, action);
    // A sale of houses needs some to sell; the other actions start with none, so that mortgaging
    // is open to them.
    own(6, 1, action == "house sale" ? 2 : 0);
    if (action == "redemption") change(6, [](TelekRecord& r) { r.Mortgaged = true; });
    // The group of field 6 also has 8 and 9, and all three must be his before the card lets him
    // build.
    if (action == "building") own(8, 1), own(9, 1);
    const QByteArray before = BoardFixture::fileBytes(Table);
    // Called after a window has filled its lists. Set any earlier, the window would open empty and
    // the action could not be chosen.
    const auto readsFail = [] {
        fileio::setFaultHook([](fileio::Op op, const QString& path) {
            return op == fileio::Op::Read && path == Table;
        });
    };
    land(1, 6);
    if (action == "mortgage" || action == "house sale" || action == "redemption") {
        frm_Zalog window(board());
        window.show();
        // Redemption works from the second list, that of the mortgaged fields; the other two
        // actions work from the first.
        if (action == "redemption") window.op_Zalogbol->click();
        (action == "redemption" ? window.ListView2 : window.ListView1)->clickRow(1);
        readsFail();
        (action == "mortgage"     ? window.cmd_Zalogba
         : action == "house sale" ? window.cmd_HazElad
                                  : window.cmd_Kivalt)
            ->click();
    } else if (action.startsWith("sale")) {
        frm_AdVet window(board());
        window.show();
        // Seller and buyer are chosen before the row is clicked, because the list shows what the
        // chosen seller owns.
        window.Op_PlayerElado[1]->click();
        window.Op_PlayerVevo[2]->click();
        window.ListView1->clickRow(1);
        readsFail();
        (action == "sale to a player" ? window.cmd_Eladas : window.cmd_bank)->click();
    } else {
        // Building happens on his own field 6, buying on field 3, which nobody owns.
        landWith<frm_Telek>(1, action == "building" ? 6 : 3, [&](frm_Telek& card) {
            readsFail();
            (action == "building" ? card.cmd_Telek[0] : card.cmd_Megvesz)->click();
            // Reading works again before the card closes, so the rest of the turn adds no second
            // message to the one counted below.
            fileio::setFaultHook({});
        });
    }
    fileio::setFaultHook({});
    QCOMPARE(f->platform.messages.size(), 1);
    QCOMPARE(f->platform.lastMessage().title, QString(" Fájlhiba "));
    QCOMPARE(f->platform.lastMessage().text,
             QString("A SaveTab.dat fájl nem olvasható.\n\n"
                     "Ez a lépés ezért elmaradt, a játék megy tovább."));
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(state().players[p].cash, 15000);
    QCOMPARE(BoardFixture::fileBytes(Table), before);
}

void TestSturdy::notAnOrdinaryFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a link to an endless device") << "zero";
    QTest::newRow("a folder") << "folder";
}

void TestSturdy::notAnOrdinaryFile() {
    QFETCH(QString, kind);
    // The name must be free first, since a pipe, a link or a folder cannot be made over an
    // existing file.
    QFile::remove(Table);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(Table.toLocal8Bit().constData(), 0644), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", Table));
    else
        QVERIFY(QDir().mkdir(Table));
    // Opening a pipe with no writer would wait for ever, and the device never reaches its end. The
    // kind of file therefore has to be noticed before any read, and a hang here is a failure too.
    QVERIFY(!TelekTable::readable(Table));
    QCOMPARE(TelekTable::count(Table), 0);
    QVERIFY(TelekTable::readAll(Table).empty());
    // A landing on a railway opens the card, which shows nothing and sells
    // nothing, and the turn goes on.
    land(1, 0);
    state().players[1].tokenLeft = startSpotLeft(1);
    state().players[1].tokenTop = SpotTop;
    // Five steps from START to the railway on field 5. The empty table gives it no price and no
    // owner, so the cash stays as it was.
    f->roll(2, 3);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_vasut"});
    QCOMPARE(state().players[1].cash, 15000);
    QCOMPARE(state().currentPlayer, 2);
    // Buying writes nothing into it.
    TelekRecord r;
    // Writing has to refuse by its return value; a write into the device would seem to succeed and
    // lose the record.
    QVERIFY(!TelekTable::write(Table, 5, r));
    QVERIFY(!TelekTable::clearGameFields(Table));
}

void TestSturdy::oversizedTable() {
    // Ten megabytes behind the 39 records: only the records are ever read.
    for (int n : {5, 15, 25})
        own(n, 2);
    QFile file(Table);
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(10 * 1024 * 1024, 'x'));
    file.close();
    // The count stops at the 39 records of a table and does not grow with the file.
    QCOMPARE(TelekTable::count(Table), 39);
    QCOMPARE(TelekTable::readAll(Table).size(), std::size_t(39));
    landWith<frm_vasut>(
        1, 25, [](frm_vasut& card) { QCOMPARE(card.lb_NyugatiPu->text(), QString("Béla")); });
    QCOMPARE(state().players[1].cash, 15000 - record(25).Rent[2]);
}

void TestSturdy::newGameWithABadTable_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // empty: none
    const QString odd =
        "\n\nA hiányzó mezők ára és bérleti díja 0 Ft, így a játék furcsán alakulhat.";
    QTest::newRow("a whole table") << "whole"
                                   << "";
    QTest::newRow("a torn table")
        << "torn"
        << "A SaveTab.dat telektábla hiányos: a 39 mezőből csak 20 adatai vannak meg benne." + odd;
    QTest::newRow("an empty table")
        << "empty"
        << "A SaveTab.dat telektábla hiányos: a 39 mezőből csak 0 adatai vannak meg benne." + odd;
    QTest::newRow("no table")
        << "missing"
        << "A SaveTab.dat telektábla hiányos: a 39 mezőből csak 0 adatai vannak meg benne." + odd;
    // No move of a game on it could work: the game does not start, and the
    // names wait for another try.
    QTest::newRow("a table that cannot be read")
        << "pipe"
        << "A SaveTab.dat telektábla nem olvasható, így a játékban egyetlen lépés sem működne."
           "\n\nAz új játék ezért nem indul el. Tedd a helyére magát a fájlt, vagy töröld, és "
           "indítsd újra a játékot: akkor a saját táblájával kezd.";
}

void TestSturdy::newGameWithABadTable() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Taken before the file is removed, as the whole and the torn table are both made from it.
    const QByteArray whole = BoardFixture::fileBytes(Table);
    QFile::remove(Table);
    QFile file(Table);
    if (kind == "whole" || kind == "torn" || kind == "empty") {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The torn file holds twenty records of 65 bytes and 30 bytes of the next, 1330 in all.
        // The half record does not count, hence the 20 in the message.
        file.write(kind == "whole"  ? whole
                   : kind == "torn" ? whole.left(20 * 65 + 30)
                                    : QByteArray());
        file.close();
    } else if (kind == "pipe") {
        // For "missing" neither branch runs and no file is there at all.
        QCOMPARE(::mkfifo(Table.toLocal8Bit().constData(), 0644), 0);
    }
    // Drops what was said before this point, so that only the new game's messages are compared.
    f->platform.messages.clear();
    f->startGame({"Anna", "Béla"});
    QStringList shown;
    for (const auto& m : f->platform.messages)
        shown << m.text;
    // Unlike a short table, one that cannot be read keeps the game from starting: the names window
    // stays open and no phase begins. The window is closed here because nothing else in this
    // branch would do it.
    if (kind == "pipe") {
        QCOMPARE(shown, QStringList{message});
        QVERIFY(!board().Command1->isEnabled());
        QVERIFY(board().playName()->isVisible());
        QCOMPARE(state().phase, Phase::None);
        board().playName()->close();
        return;
    }
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    // The game starts all the same.
    QVERIFY(board().Command1->isEnabled());
    QCOMPARE(state().tablePath, Table);
}

void TestSturdy::hugeCardFile() {
    // A deck of endless lines is read up to a bound, and its cards are cut.
    QTemporaryDir folder;
    QFile deck(folder.filePath("Lucky.txt"));
    QVERIFY(deck.open(QIODevice::WriteOnly));
    // Forty lines of 200000 letters, about eight megabytes, each line far longer than a card's
    // text.
    for (int line = 0; line < 40; ++line)
        deck.write(QByteArray(200000, 'a' + line % 26) + "\r\n");
    deck.close();
    // Points the game to the temporary folder for its deck. The folder is deleted with its object
    // at the end of this test.
    f->platform.folder = folder.path();
    f->platform.scripts["frmTip"] = [](QDialog& w) {
        auto& card = static_cast<frmTip&>(w);
        // The first card keeps 1000 characters of its 200000.
        QCOMPARE(card.Tips[0].size(), 1000);
        QCOMPARE(card.Tips[1], QString()); // past the bound
        QCOMPARE(card.lblTipText->text(), QString());
    };
    f->moveTo(1, 17, 1, 2, 1); // a Lucky field
    // The checks above sit in a script, so this count proves that the card was really opened, and
    // only once.
    QCOMPARE(f->platform.modalsRun.count("frmTip"), 1);
}

// Real windows are opened, so this needs the full application object and not the one without a
// GUI.
QTEST_MAIN(TestSturdy)
#include "tst_damaged_tables.moc"
