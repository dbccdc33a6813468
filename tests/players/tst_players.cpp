// The computer players' decisions at the engine's decision points, each a
// table of boards: what each strength buys, builds, chooses in jail, gives
// up to pay a debt, and accepts of an offer (a "Kezdő" sells at twice the
// price); two thinking players who swap the streets each lacks, and a
// "Mester" who buys the street another would sell to complete a group;
// what they do as a game of set length nears its end, and what one who
// keeps asking and a person are offered and sold.

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "holding.h"
#include "players/computer_players.h"
#include "players/headless_game.h"
#include "players/simple_player.h"
#include "players/thinking_player.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace zv;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<Decisions> playerOf(int seat) {
    return makeComputerPlayer(seat);
}

// The player under test at its landing, its dice 1 and 1; everything else
// of the move is answered as a bystander would.
class Steered : public Bystander {
public:
    Decisions* player = nullptr;
    std::function<void()> atVisit;

    void propertyVisit(Game& game, const PropertyVisit& visit) override {
        if (atVisit) atVisit();
        player->propertyVisit(game, visit);
    }
};

} // namespace

class TestPlayers : public QObject {
    Q_OBJECT
private slots:
    void init();

    void buying_data();
    void buying();
    void building_data();
    void building();
    void jail_data();
    void jail();
    void debt_data();
    void debt();
    void offers_data();
    void offers();
    void thinkingPlayersSwap();
    void blocking_data();
    void blocking();
    void fromBeginner_data();
    void fromBeginner();
    void refusedOfferNotRepeated();
    void endInSight_data();
    void endInSight();
    void lastRoundMortgages();
    void lastRoundForWorth_data();
    void lastRoundForWorth();
    void askingAgainCostsMore();
    void offersToAPerson();

private:
    // A game of `players` (player 1 the one asked, the others "Haladó" unless
    // `others` says otherwise), the board as `holdings` says, player 1 with
    // `cash`.
    void setUp(int seat, const Holdings& holdings, int cash, int players = 2,
               int others = SeatAdvanced) {
        const auto other = static_cast<SeatValue>(others);
        PerPlayer<SeatValue> seats{SeatPerson, static_cast<SeatValue>(seat), other, other, other};
        m_game->start(QStringList{"Egy", "Kettő", "Három", "Négy"}.mid(0, players), seats);
        for (const Holding& h : holdings)
            QVERIFY(hold(m_game->table(), h));
        m_game->state().players[1].cash = cash;
        m_game->state().currentPlayer = 1;
        m_player = playerOf(seat);
    }
    // Player 1's move ends on a field, its dice typed in (a double one from
    // two fields back), and the card of that landing is the player's, with
    // the cash as it was before the move.
    void landOn(int fieldNo) {
        GameState& s = m_game->state();
        const int from = (fieldNo + FieldCount - 2) % FieldCount;
        s.players[1].field = from;
        s.players[1].tokenLeft = walkFromStart(1, from).left;
        s.players[1].tokenTop = walkFromStart(1, from).top;
        const std::int32_t cash = s.players[1].cash;
        m_steered.player = m_player.get();
        m_steered.atVisit = [&s, cash] { s.players[1].cash = cash; };
        m_game->seats().setSeat(1, m_steered);
        m_game->game().setManualDice(true);
        m_game->press();
        m_game->game().setManualDice(false);
        m_game->seats().clearSeat(1);
        QCOMPARE(s.players[1].field, fieldNo);
    }
    TelekRecord at(int fieldNo) { return *m_game->table().read(fieldNo); }

    std::unique_ptr<HeadlessGame> m_game;
    std::unique_ptr<Decisions> m_player;
    Steered m_steered;
};

void TestPlayers::init() {
    m_game = std::make_unique<HeadlessGame>(
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
        fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
        fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), 1);
}

void TestPlayers::buying_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<Holdings>("holdings");
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("bought");
    // Player 2's hotels on "Vörösmarty tér" and "Dunakorzó" ask 14 000 Ft.
    const Holdings hotels{{37, 2, 5}, {39, 2, 5}};
    QTest::newRow("Kezdő buys with a forint to spare")
        << int(SeatBeginner) << Holdings{} << 601 << 1 << true;
    QTest::newRow("no one buys with the price exactly")
        << int(SeatMaster) << Holdings{} << 600 << 1 << false;
    QTest::newRow("Kezdő buys in the shadow of hotels")
        << int(SeatBeginner) << hotels << 7000 << 6 << true;
    QTest::newRow("Haladó keeps half the worst rent")
        << int(SeatAdvanced) << hotels << 7000 << 6 << false;
    QTest::newRow("Haladó buys what completes its group")
        << int(SeatAdvanced) << (hotels + Holdings{{6, 1}, {9, 1}}) << 7000 << 8 << true;
    QTest::newRow("Haladó buys what blocks a group")
        << int(SeatAdvanced) << (hotels + Holdings{{6, 2}, {9, 2}}) << 7000 << 8 << true;
    QTest::newRow("Haladó buys a second railway")
        << int(SeatAdvanced) << (hotels + Holdings{{5, 1}}) << 7000 << 15 << true;
    QTest::newRow("Mester keeps less back") << int(SeatMaster) << hotels << 7000 << 6 << true;
    // "Ady Endre út" (1 000 Ft) given back to the bank mortgaged: its
    // redemption (550 Ft) is part of its price.
    const Holdings mortgaged{{6, 1}, {9, 1}, {8, 0, 0, true}};
    QTest::newRow("Haladó counts the redemption of a mortgaged street")
        << int(SeatAdvanced) << mortgaged << 1500 << 8 << false;
    QTest::newRow("Mester as well") << int(SeatMaster) << mortgaged << 1500 << 8 << false;
    QTest::newRow("and buys it when both are in hand")
        << int(SeatAdvanced) << mortgaged << 1600 << 8 << true;
}

void TestPlayers::buying() {
    QFETCH(int, seat);
    QFETCH(Holdings, holdings);
    QFETCH(int, cash);
    QFETCH(int, field);
    QFETCH(bool, bought);
    setUp(seat, holdings, cash);
    landOn(field);
    QCOMPARE(at(field).Owner, bought ? 1 : 0);
}

void TestPlayers::building_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<Holdings>("holdings");
    QTest::addColumn<int>("cash");
    QTest::addColumn<QList<int>>("houses"); // on "Piac tér" and "Török udvar"
    QTest::addColumn<bool>("railwayMortgaged");
    QTest::addColumn<int>("cashAfter");
    // Group 1, houses at 500 Ft.
    const Holdings group{{1, 1}, {3, 1}};
    QTest::newRow("Kezdő builds while the cash lasts")
        << int(SeatBeginner) << group << 3600 << QList<int>{4, 3} << false << 100;
    QTest::newRow("Haladó builds three a street and keeps some back")
        << int(SeatAdvanced) << group << 3600 << QList<int>{3, 3} << false << 600;
    QTest::newRow("Haladó mortgages a lone railway for its houses")
        << int(SeatAdvanced) << (group + Holdings{{5, 1}}) << 2100 << QList<int>{2, 3} << true
        << 600;
    QTest::newRow("and hotels only with more to spare")
        << int(SeatAdvanced) << Holdings{{1, 1, 3}, {3, 1, 3}} << 1400 << QList<int>{3, 4} << false
        << 900;
    // A house on a mortgaged street earns nothing: it is redeemed first,
    // or left bare.
    const Holdings mortgaged{{1, 1, 0, true}, {3, 1}};
    QTest::newRow("Haladó redeems its mortgaged street before building")
        << int(SeatAdvanced) << mortgaged << 3600 << QList<int>{2, 3} << false << 770;
    QTest::newRow("Mester as well")
        << int(SeatMaster) << mortgaged << 3600 << QList<int>{2, 3} << false << 770;
    QTest::newRow("and builds nothing when it cannot redeem it and keep a reserve")
        << int(SeatAdvanced) << mortgaged << 700 << QList<int>{0, 0} << false << 700;
}

void TestPlayers::building() {
    QFETCH(int, seat);
    QFETCH(Holdings, holdings);
    QFETCH(int, cash);
    QFETCH(QList<int>, houses);
    QFETCH(bool, railwayMortgaged);
    QFETCH(int, cashAfter);
    setUp(seat, holdings, cash);
    landOn(1);
    QCOMPARE((QList<int>{at(1).Houses, at(3).Houses}), houses);
    QVERIFY(!at(1).Mortgaged || at(1).Houses == 0);
    QCOMPARE(at(5).Mortgaged, railwayMortgaged);
    QCOMPARE(m_game->state().players[1].cash, cashAfter);
}

void TestPlayers::jail_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<bool>("settled"); // everything sold, hotels on the board
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("choice");
    QTest::newRow("Kezdő pays when it can")
        << int(SeatBeginner) << true << 500 << 1 << int(JailPaid);
    QTest::newRow("Kezdő uses its card")
        << int(SeatBeginner) << true << 499 << 1 << int(JailUsedCard);
    QTest::newRow("Kezdő stays without either")
        << int(SeatBeginner) << true << 499 << 0 << int(JailStays);
    QTest::newRow("Haladó leaves while there is much to buy")
        << int(SeatAdvanced) << false << 5000 << 0 << int(JailPaid);
    QTest::newRow("Haladó leaves with its card first")
        << int(SeatAdvanced) << false << 5000 << 1 << int(JailUsedCard);
    QTest::newRow("Haladó sits out a dangerous board")
        << int(SeatAdvanced) << true << 50000 << 1 << int(JailStays);
    QTest::newRow("Mester too") << int(SeatMaster) << true << 50000 << 0 << int(JailStays);
}

void TestPlayers::jail() {
    QFETCH(int, seat);
    QFETCH(bool, settled);
    QFETCH(int, cash);
    QFETCH(int, cards);
    QFETCH(int, choice);
    Holdings holdings;
    if (settled) {
        // Every property sold; player 2 with hotels on two groups.
        for (int f = 1; f < FieldCount; ++f)
            if (field(f).ownable) holdings << Holding{f, f % 3 ? 2 : 1};
        for (int f : {16, 18, 19, 21, 23, 24})
            holdings << Holding{f, 2, 5};
    }
    setUp(seat, holdings, cash);
    m_game->state().players[1].freeCards = cards;
    QCOMPARE(m_player->jailChoice(m_game->game()), choice);
}

void TestPlayers::debt_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<QList<int>>("houses"); // on "Piac tér" and "Török udvar"
    QTest::addColumn<bool>("railwayMortgaged");
    QTest::addColumn<int>("cashAfter");
    // 500 Ft in debt, with two houses on each street of group 1 and a railway.
    QTest::newRow("Kezdő sells houses first")
        << int(SeatBeginner) << QList<int>{1, 2} << false << 0;
    QTest::newRow("Haladó mortgages the railway instead")
        << int(SeatAdvanced) << QList<int>{2, 2} << true << 500;
}

void TestPlayers::debt() {
    QFETCH(int, seat);
    QFETCH(QList<int>, houses);
    QFETCH(bool, railwayMortgaged);
    QFETCH(int, cashAfter);
    setUp(seat, Holdings{{1, 1, 2}, {3, 1, 2}, {5, 1}}, -500);
    m_player->raiseCash(m_game->game());
    QCOMPARE((QList<int>{at(1).Houses, at(3).Houses}), houses);
    QCOMPARE(at(5).Mortgaged, railwayMortgaged);
    QCOMPARE(m_game->state().players[1].cash, cashAfter);
}

void TestPlayers::offers_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<Holdings>("holdings");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("seller");
    QTest::addColumn<int>("buyer");
    QTest::addColumn<int>("price");
    QTest::addColumn<bool>("accepted");
    // Player 1 is asked; player 2 offers.
    const Holdings split{{1, 1}, {3, 2}, {6, 1}};
    QTest::newRow("Kezdő takes not even a gift")
        << int(SeatBeginner) << split << 3 << 2 << 1 << 0 << false;
    // Piac tér costs 600 Ft, Nagykőrösi út 1000 Ft.
    QTest::newRow("Kezdő sells its street at twice the price")
        << int(SeatBeginner) << split << 1 << 1 << 2 << 1200 << true;
    QTest::newRow("and not a forint below it")
        << int(SeatBeginner) << split << 1 << 1 << 2 << 1199 << false;
    QTest::newRow("a railway as well")
        << int(SeatBeginner) << Holdings{{5, 1}} << 5 << 1 << 2 << 4000 << true;
    QTest::newRow("nothing of a group with houses on it")
        << int(SeatBeginner) << Holdings{{1, 1, 1}, {3, 1}} << 3 << 1 << 2 << 5000 << false;
    QTest::newRow("nor what is not its own")
        << int(SeatBeginner) << split << 3 << 1 << 2 << 5000 << false;
    QTest::newRow("Haladó takes a street that completes its group")
        << int(SeatAdvanced) << split << 3 << 2 << 1 << 800 << true;
    QTest::newRow("but not at any price")
        << int(SeatAdvanced) << split << 3 << 2 << 1 << 9000 << false;
    QTest::newRow("nor more than it has")
        << int(SeatAdvanced) << split << 3 << 2 << 1 << 15001 << false;
    QTest::newRow("Haladó does not sell what completes the other's group")
        << int(SeatAdvanced) << split << 1 << 1 << 2 << 600 << false;
    QTest::newRow("Haladó sells a lone street well paid")
        << int(SeatAdvanced) << split << 6 << 1 << 2 << 5000 << true;
    QTest::newRow("Mester asks more for it")
        << int(SeatMaster) << split << 6 << 1 << 2 << 800 << false;
    // What completes the other's group is sold for what the group will
    // earn him from everyone (here the one other player): the brown
    // group's, 1 800 Ft for "Haladó", which counts ten rounds of it;
    // "Mester" counts sixty.
    QTest::newRow("Haladó sells what completes the other's group for its rent")
        << int(SeatAdvanced) << split << 1 << 1 << 2 << 1800 << true;
    QTest::newRow("and not for a hundred less")
        << int(SeatAdvanced) << split << 1 << 1 << 2 << 1700 << false;
    QTest::newRow("Mester does not hand it out for that")
        << int(SeatMaster) << split << 1 << 1 << 2 << 2400 << false;
    QTest::newRow("only for its longer game's rent")
        << int(SeatMaster) << split << 1 << 1 << 2 << 4000 << true;
}

void TestPlayers::offers() {
    QFETCH(int, seat);
    QFETCH(Holdings, holdings);
    QFETCH(int, field);
    QFETCH(int, seller);
    QFETCH(int, buyer);
    QFETCH(int, price);
    QFETCH(bool, accepted);
    setUp(seat, holdings, 15000);
    const Deal deal{2, {{field, seller, buyer, double(price)}}};
    QCOMPARE(m_player->acceptsDeal(m_game->game(), 1, deal), accepted);
}

void TestPlayers::thinkingPlayersSwap() {
    // Each holds two streets of a group and the third of the other's. A
    // swap would complete both, but each group costs the other more in
    // rent to come than its own brings in a game of three: neither hands
    // out a group for a group, nor is paid enough by the other for it.
    setUp(SeatAdvanced, Holdings{{11, 1}, {14, 1}, {9, 1}, {13, 2}, {6, 2}, {8, 2}}, 15000, 3);
    m_game->seats().setSeat(2, m_game->computer(SeatAdvanced));
    m_player->beforeRoll(m_game->game());
    QCOMPARE(at(13).Owner, 2);
    QCOMPARE(at(9).Owner, 1);
    QCOMPARE(m_game->state().players[1].cash, 15000);
}

void TestPlayers::blocking_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("holder");
    QTest::addColumn<int>("bought");
    // Player 2 holds two streets of the light blue group, player 3 (a
    // "Haladó") the third. A "Kezdő" sells its two to the "Haladó" at
    // twice their price, which completes his group; two thinking players
    // hand each other no group.
    QTest::newRow("Mester buys first what a Kezdő would sell")
        << int(SeatMaster) << int(SeatBeginner) << 2;
    QTest::newRow("Haladó does not look so far") << int(SeatAdvanced) << int(SeatBeginner) << 0;
    QTest::newRow("nor Mester at a sale that would never be")
        << int(SeatMaster) << int(SeatAdvanced) << 0;
    QTest::newRow("nor from under a person") << int(SeatMaster) << int(SeatPerson) << 0;
}

void TestPlayers::blocking() {
    QFETCH(int, seat);
    QFETCH(int, holder);
    QFETCH(int, bought);
    setUp(seat, Holdings{{6, 2}, {8, 2}, {9, 3}}, 15000, 3);
    GameState& s = m_game->state();
    s.players[2].seat = static_cast<SeatValue>(holder);
    if (holder != SeatPerson) m_game->seats().setSeat(2, m_game->computer(holder));
    m_game->seats().setSeat(3, m_game->computer(SeatAdvanced));
    s.players[2].cash = s.players[3].cash = 15000;
    m_player->beforeRoll(m_game->game());
    QList<int> mine;
    for (int f : {6, 8, 9})
        if (at(f).Owner == 1) mine.append(f);
    QCOMPARE(mine.size(), bought);
    if (bought == 0) return;
    // Paid for at least the streets' price, all of it to their seller.
    const int seller = bought == 1 ? 3 : 2;
    std::int64_t value = 0;
    for (int f : mine)
        value += at(f).Value;
    QVERIFY(s.players[1].cash <= 15000 - value);
    QCOMPARE(std::int64_t(s.players[1].cash) + s.players[seller].cash, std::int64_t(30000));
    QCOMPARE(s.players[5 - seller].cash, 15000);
    // And it does not hand on what it bought at what it paid.
    Deal deal{5 - seller, {}};
    for (int f : mine)
        deal.sales.push_back({f, 1, 5 - seller, double(15000 - s.players[1].cash) / mine.size()});
    QVERIFY(!m_player->acceptsDeal(m_game->game(), 1, deal));
}

void TestPlayers::fromBeginner_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("cash");
    QTest::addColumn<bool>("bought");
    // Player 1 holds two light blue streets, a "Kezdő" the third,
    // "Szent István körút" (1 200 Ft), which it sells for 2 400 Ft.
    QTest::newRow("Haladó buys what completes its group at the Kezdő's price")
        << int(SeatAdvanced) << 15000 << true;
    QTest::newRow("Mester as well") << int(SeatMaster) << 15000 << true;
    QTest::newRow("not with less than the price in hand") << int(SeatAdvanced) << 2399 << false;
}

void TestPlayers::fromBeginner() {
    QFETCH(int, seat);
    QFETCH(int, cash);
    QFETCH(bool, bought);
    setUp(seat, Holdings{{6, 1}, {8, 1}, {9, 2}}, cash, 2, SeatBeginner);
    m_game->seats().setSeat(2, m_game->computer(SeatBeginner));
    m_game->state().players[2].cash = 15000;
    m_player->beforeRoll(m_game->game());
    QCOMPARE(at(9).Owner, bought ? 1 : 2);
    QCOMPARE(m_game->state().players[1].cash, bought ? cash - 2400 : cash);
    QCOMPARE(m_game->state().players[2].cash, bought ? 15000 + 2400 : 15000);
}

void TestPlayers::refusedOfferNotRepeated() {
    // Player 2, who sells as a "Kezdő" would, holds the light blue street
    // player 1 lacks, and refuses every offer all the same.
    struct Refuser : Bystander {
        int asked = 0;
        bool acceptsDeal(Game&, int, const Deal&) override {
            ++asked;
            return false;
        }
    } person;
    setUp(SeatAdvanced, Holdings{{6, 1}, {8, 1}, {9, 2}, {39, 2}}, 15000, 2, SeatBeginner);
    m_game->seats().setSeat(2, person);
    m_game->state().players[2].cash = 15000;
    m_player->beforeRoll(m_game->game());
    QCOMPARE(person.asked, 1);
    // Turns later, the board as it was: not asked again.
    for (int turn = 0; turn < 3; ++turn)
        m_player->beforeRoll(m_game->game());
    QCOMPARE(person.asked, 1);
    // Once the board has changed, the offer is new.
    TelekRecord r = at(39);
    r.Mortgaged = true;
    QVERIFY(m_game->table().write(39, r));
    m_player->beforeRoll(m_game->game());
    QCOMPARE(person.asked, 2);
    QCOMPARE(at(9).Owner, 2);
}

void TestPlayers::endInSight_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("round");
    QTest::addColumn<bool>("accepted");
    // Player 2 sells player 1 the street that completes his brown group at
    // twice its price: worth it while there are rounds to build and earn
    // in, not when worth alone is counted soon.
    QTest::newRow("Mester pays for a group in an endless game")
        << int(SeatMaster) << 0 << 50 << true;
    QTest::newRow("and early in a game of set length") << int(SeatMaster) << 100 << 1 << true;
    QTest::newRow("not in its last round") << int(SeatMaster) << 100 << 100 << false;
    QTest::newRow("nor in the round before") << int(SeatMaster) << 200 << 199 << false;
    QTest::newRow("Haladó neither") << int(SeatAdvanced) << 100 << 100 << false;
}

void TestPlayers::endInSight() {
    QFETCH(int, seat);
    QFETCH(int, limit);
    QFETCH(int, round);
    QFETCH(bool, accepted);
    setUp(seat, Holdings{{1, 1}, {3, 2}, {6, 1}}, 15000);
    m_game->state().roundLimit = limit;
    m_game->state().round = round;
    const Deal deal{2, {{3, 2, 1, 2.0 * at(3).Value}}};
    QCOMPARE(m_player->acceptsDeal(m_game->game(), 1, deal), accepted);
}

void TestPlayers::lastRoundMortgages() {
    // Worth counts a mortgaged property at its price, and a house at its
    // price: in the last round a thinking player mortgages what it can
    // before it rolls, and not a round earlier; "Mester" sells its houses
    // back first to mortgage the streets they stood on.
    for (const int seat : {SeatMaster, SeatAdvanced})
        for (const int round : {99, 100}) {
            setUp(seat, Holdings{{5, 1}, {6, 1, 3}, {8, 1, 3}, {9, 1, 3}, {39, 1, 0, true}}, 3000);
            m_game->state().roundLimit = 100;
            m_game->state().round = round;
            const std::int64_t before = playerWorth(3000, *m_game->table().readAll(), 1);
            m_player->beforeRoll(m_game->game());
            const bool last = round == 100, sells = last && seat == SeatMaster;
            QCOMPARE(at(5).Mortgaged, last);
            for (const int f : {6, 8, 9}) {
                QCOMPARE(at(f).Houses, sells ? 0 : 3);
                QCOMPARE(at(f).Mortgaged, sells);
            }
            // Nor is anything redeemed there, where it would not pay back.
            QVERIFY(at(39).Mortgaged);
            const std::int64_t gained = (last ? at(5).Value / 2 : 0) +
                                        (sells ? (at(6).Value + at(8).Value + at(9).Value) / 2 : 0);
            QCOMPARE(playerWorth(m_game->state().players[1].cash, *m_game->table().readAll(), 1),
                     before + gained);
        }
}

void TestPlayers::lastRoundForWorth_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<int>("houses");
    QTest::addColumn<int>("mover");
    QTest::addColumn<double>("over");
    QTest::addColumn<bool>("bought");
    // Player 2 sells player 1 the two dark blue streets in the last round
    // of a 100-round game, `over` above what worth counts them at, houses
    // included, on the turn of `mover`. A mortgage raises half a street's
    // price, which worth does not take off: only an owner who still moves,
    // and can mortgage the street, gains it.
    QTest::newRow("Mester not dearer than their worth")
        << int(SeatMaster) << 2 << 2 << 500.0 << false;
    QTest::newRow("but cheaper") << int(SeatMaster) << 2 << 2 << -1500.0 << true;
    QTest::newRow("Haladó neither, after its last turn")
        << int(SeatAdvanced) << 2 << 2 << 500.0 << false;
    QTest::newRow("nor before it, keeping the houses")
        << int(SeatAdvanced) << 2 << 1 << 500.0 << false;
    QTest::newRow("unbuilt, for the mortgage still to take out")
        << int(SeatMaster) << 0 << 1 << 2000.0 << true;
    QTest::newRow("but not after its last turn") << int(SeatMaster) << 0 << 2 << 2000.0 << false;
}

void TestPlayers::lastRoundForWorth() {
    QFETCH(int, seat);
    QFETCH(int, houses);
    QFETCH(int, mover);
    QFETCH(double, over);
    QFETCH(bool, bought);
    setUp(seat, Holdings{{37, 2, houses}, {39, 2, houses}}, 30000);
    m_game->state().roundLimit = 100;
    m_game->state().round = 100;
    m_game->state().currentPlayer = mover;
    const double price = double(worth(at(37)) + worth(at(39))) + over;
    const Deal deal{2, {{37, 2, 1, price / 2}, {39, 2, 1, price / 2}}};
    QCOMPARE(m_player->acceptsDeal(m_game->game(), 1, deal), bought);
}

void TestPlayers::askingAgainCostsMore() {
    // Player 1 sells a lone street well paid (Haladó for 5 000 Ft). Player
    // 2, who asks for it again and again a tenth more each time from 1 000
    // Ft, is not sold it for that any more; player 3, asking once, is.
    setUp(SeatAdvanced, Holdings{{6, 1}}, 15000, 3);
    const auto offer = [&](int buyer, double price) {
        return m_player->acceptsDeal(m_game->game(), 1, Deal{buyer, {{6, 1, buyer, price}}});
    };
    double price = 1000;
    int refused = 0;
    for (; price < 5000; price = std::ceil(price * 1.1 / 10) * 10)
        refused += !offer(2, price);
    QVERIFY(refused >= 10);
    QVERIFY(!offer(2, 5000));
    QVERIFY(offer(3, 5000));
}

void TestPlayers::offersToAPerson() {
    // Player 3, a person who refuses everything, holds two light blue
    // streets, player 2, a "Mester", the third; player 4 is a "Haladó".
    // A "Mester" (player 1) would rather buy the two first than see them
    // sold to player 2, but bought, the whole group lies in computers'
    // hands, whose trades make it whole against the person: early in the
    // game that is more than any price it would pay leaves him ahead of.
    struct Refuser : Bystander {
        QList<Deal> asked;
        bool acceptsDeal(Game&, int, const Deal& deal) override {
            asked.append(deal);
            return false;
        }
    } person;
    setUp(SeatMaster, Holdings{{6, 3}, {8, 3}, {9, 2}}, 15000, 4);
    GameState& s = m_game->state();
    s.players[2].seat = SeatMaster;
    s.players[3].seat = SeatPerson;
    Bystander refuser;
    m_game->seats().setSeat(2, refuser);
    m_game->seats().setSeat(3, person);
    m_game->seats().setSeat(4, m_game->computer(SeatAdvanced));
    s.players[2].cash = 60000;
    s.players[3].cash = s.players[4].cash = 15000;
    s.round = 3;
    m_player->beforeRoll(m_game->game());
    QCOMPARE(person.asked.size(), 0);
    // Late in a game of 200 rounds, when a group has few rounds left to
    // earn in, the two are worth buying from him: asked once in a round,
    // however often player 1 rolls in it.
    s.roundLimit = 200;
    s.round = 180;
    for (int roll = 0; roll < 3; ++roll)
        m_player->beforeRoll(m_game->game());
    QCOMPARE(person.asked.size(), 1);
    // The offer leaves the person ahead as player 1 judges his side: a
    // "Mester" in his place would take it.
    const Deal offered = person.asked.front();
    QCOMPARE(offered.sales.size(), std::size_t(2));
    QCOMPARE(offered.sales.front().field, 6);
    ThinkingPlayer judge(masterStyle());
    QVERIFY(judge.acceptsDeal(m_game->game(), 3, offered));
    // Refused, it is not offered again in the rounds after while his
    // answer would be the same.
    for (int round = 181; round < 183; ++round) {
        s.round = round;
        m_player->beforeRoll(m_game->game());
    }
    QCOMPARE(person.asked.size(), 1);
    QCOMPARE(at(6).Owner, 3);
}

QTEST_MAIN(TestPlayers)
#include "tst_players.moc"
