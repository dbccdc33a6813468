// The rules of a move at the engine alone, a row a case: the rent of every
// kind of property, the START bonus and the taxes on the way, every card of
// both decks, and the jail's fee, card and rounds. The board's tests show
// the same moves as a player sees them; these pin the money and the places.

#include "engine/card_rules.h"
#include "engine/game_harness.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "holding.h"

#include <QQueue>
#include <QTest>

using namespace zv;

namespace {

// Buys nothing, builds nothing, and chooses in jail as told.
class Answers : public Bystander {
public:
    // Each ask reads this anew, so a test may set it right up to the press; the same answer is
    // then given however often the game asks.
    JailChoiceValue jail = JailStays;
    int jailAsked = 0;
    JailChoiceValue jailChoice(Game&) override {
        ++jailAsked;
        return jail;
    }
};

// The rents and START bonuses the game reports.
class Payments : public GameListener {
public:
    // A list rather than the last event, so that a rent reported twice shows as a wrong size.
    QList<ev::RentPaid> rents;
    void gameEvent(const Game&, const GameEvent& event) override {
        // get_if gives null for other kinds of event, and those are passed over.
        if (const auto* rent = std::get_if<ev::RentPaid>(&event)) rents << *rent;
    }
};

// The dice (tens and units) that walk `steps` fields without a double, or
// -1 where there are none.
int diceFor(int steps) {
    // Tries the lower first die first and takes the first pair of unlike dice: 3 steps give 1 and
    // 2, so 12; 4 steps give 1 and 3, so 13.
    for (int first = 1; first <= 6; ++first) {
        const int second = steps - first;
        if (second >= 1 && second <= 6 && second != first) return first * 10 + second;
    }
    // 2 and 12 end here, since 1+1 and 6+6 are their only throws, and so does a sum no two dice
    // can make.
    return -1;
}

} // namespace

// Qt Test runs each slot once for each row of its _data twin, with init() before and cleanup()
// after, so no row sees another's table, cash or dice. A test sets the state by hand, queues the
// values the move will draw, presses once and compares.
class TestEngineRules : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rent_data();
    void rent();
    void startAndTaxes_data();
    void startAndTaxes();
    void cards_data();
    void cards();
    void surpriseAdvance_data();
    void surpriseAdvance();
    void jailWayOut_data();
    void jailWayOut();

private:
    // These give references into the running game, so writing through them sets up a case and
    // reading after a press shows its outcome. Players are counted from 1.
    GameState& state() { return m_harness->state(); }
    PlayerState& player(int k) { return state().players[k]; }
    void own(const QList<Holding>& holdings) {
        for (const Holding& h : holdings)
            QVERIFY(hold(m_harness->table(), h));
        // The table was written behind the game's back, so the marks on the board are brought into
        // line with it here.
        m_harness->game().showOwnerMarks();
    }
    // Player 1's turn from `from`, with these dice (tens and units) queued
    // and, where the landing draws one, card `card`.
    void putOn(int from) {
        // The token's place is worked out to match the field, so the walk starts where the player
        // stands. Both are set directly, without a move: nothing is paid or charged for the
        // starting field.
        const Step place = walkFromStart(1, from);
        player(1).field = from;
        player(1).tokenLeft = place.left;
        player(1).tokenTop = place.top;
        state().currentPlayer = 1;
    }
    void queueRoll(int dice) {
        // Each value is the middle of its face's sixth of the range 0 to 1, well away from the
        // borders where rounding could give a neighbouring face. A 1 becomes 0.083, a 2 becomes
        // 0.25 and a 6 becomes 0.917. The tens die goes in first.
        m_dice.enqueue((dice / 10 - 0.5) / 6.0);
        m_dice.enqueue((dice % 10 - 0.5) / 6.0);
    }
    // The same by fifteenths: card 1 is 0.033 and card 15 is 0.967. Dice and cards share one
    // queue, so this must be called after queueRoll(), as the card is drawn on landing.
    void queueCard(int number) { m_dice.enqueue((number - 0.5) / 15.0); }
    void press() {
        // The count is taken first so that the press can be shown to have been accepted, and
        // counted once. The move must also be over by then, because the callers read the final
        // places and cash straight away.
        const int pressed = m_harness->presses();
        m_harness->press();
        QCOMPARE(m_harness->presses(), pressed + 1);
        QVERIFY(!m_harness->game().moving());
    }

    // The game's source of chance, first in, first out. It is tested for emptiness before each
    // dequeue, which an empty queue doesn't allow; a draw beyond the queued values gets 0.0.
    QQueue<double> m_dice;
    // The game works with this object and the next one while a row runs. They and the queue stand
    // before m_harness because members are destroyed in reverse order, so the harness goes first.
    Answers m_answers;
    Payments m_payments;
    std::unique_ptr<GameHarness> m_harness;
};

void TestEngineRules::init() {
    // A row that failed may have left values behind; they would become the next row's dice.
    m_dice.clear();
    // Assigned in place, which sets the answer back to staying and the count of asks to 0.
    m_answers = Answers{};
    m_payments = Payments{};
    // A new harness with the table read from disk again, so owners, houses and mortgages set by
    // the last row are gone.
    m_harness = std::make_unique<GameHarness>(
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
        [this] { return m_dice.isEmpty() ? 0.0 : m_dice.dequeue(); },
        [](const QString& fileName) { return readDeck(QStringLiteral(ZV_PROGRAM_DIR), fileName); });
    // Stops the row here if the table did not load whole. The cast gives both sides one type, as
    // QCOMPARE requires.
    QCOMPARE(m_harness->table().records().size(), std::size_t(TelekRecordCount));
    // The answers and the listener are in place before the game starts with its three players.
    m_harness->seats().setPeople(m_answers);
    m_harness->game().addListener(&m_payments);
    m_harness->start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
}

void TestEngineRules::cleanup() {
    // A value left over means the move took another course than the row meant, such as a landing
    // that drew no card, even if the money happened to agree.
    QVERIFY2(m_dice.isEmpty(), "dice or cards left unused");
    m_harness->game().removeListener(&m_payments);
    m_harness.reset();
}

void TestEngineRules::rent_data() {
    // A holding reads field, owner, houses, mortgaged; the last two may be left out. Five houses
    // stand for a hotel.
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("dice"); // tens and units; 0: any that reach the field
    QTest::addColumn<int>("cash"); // player 1's before the move, when not 0
    // Where no rent is due, this and the owner are both 0, and the test then expects no report at
    // all.
    QTest::addColumn<int>("paid");
    QTest::addColumn<int>("owner");
    using H = QList<Holding>;
    // Field 9 asks 60, 300, 900, 2400, 3300, 4200; fields 6 and 8 make its
    // group. Field 39 asks 14000 with a hotel.
    QTest::newRow("a street, its group partly owned") << H{{9, 2}} << 9 << 0 << 0 << 60 << 2;
    // 60 doubled is 120. The doubling is for the bare street alone: with one house the rent is the
    // plain 300 of the scale.
    QTest::newRow("a street, its group whole: double")
        << H{{6, 2}, {8, 2}, {9, 2}} << 9 << 0 << 0 << 120 << 2;
    QTest::newRow("a whole group, houses elsewhere: still double")
        << H{{6, 2, 3}, {8, 2}, {9, 2}} << 9 << 0 << 0 << 120 << 2;
    QTest::newRow("one house: its rent, no doubling")
        << H{{6, 3}, {8, 3}, {9, 3, 1}} << 9 << 0 << 0 << 300 << 3;
    QTest::newRow("four houses") << H{{6, 2}, {8, 2}, {9, 2, 4}} << 9 << 0 << 0 << 3300 << 2;
    QTest::newRow("a hotel") << H{{39, 3, 5}, {37, 3}} << 39 << 0 << 0 << 14000 << 3;
    // The payer goes from 1000 to -13000 and the owner still gets the full 14000.
    QTest::newRow("a hotel's rent past the payer's cash: into debt")
        << H{{39, 3, 5}, {37, 3}} << 39 << 0 << 1000 << 14000 << 3;
    QTest::newRow("a mortgaged street")
        << H{{6, 2}, {8, 2}, {9, 2, 0, true}} << 9 << 0 << 0 << 0 << 0;
    QTest::newRow("a mortgaged neighbour: still double")
        << H{{6, 2, 0, true}, {8, 2}, {9, 2}} << 9 << 0 << 0 << 120 << 2;
    QTest::newRow("one's own street") << H{{6, 1}, {8, 1}, {9, 1}} << 9 << 0 << 0 << 0 << 0;
    QTest::newRow("nobody's street") << H{} << 9 << 0 << 0 << 0 << 0;
    // Railways: 250 for one held, doubled for each more.
    QTest::newRow("one railway") << H{{15, 2}} << 15 << 0 << 0 << 250 << 2;
    // A mortgaged railway earns nothing itself but still counts towards its owner's number: 250
    // doubled once is 500. Four held make 250, 500, 1000, 2000.
    QTest::newRow("two railways, the other mortgaged")
        << H{{15, 2}, {35, 2, 0, true}} << 15 << 0 << 0 << 500 << 2;
    QTest::newRow("three railways") << H{{5, 3}, {15, 3}, {25, 3}} << 15 << 0 << 0 << 1000 << 3;
    QTest::newRow("four railways")
        << H{{5, 2}, {15, 2}, {25, 2}, {35, 2}} << 15 << 0 << 0 << 2000 << 2;
    QTest::newRow("two railways in two hands") << H{{5, 3}, {15, 2}} << 15 << 0 << 0 << 250 << 2;
    QTest::newRow("the railway landed on mortgaged")
        << H{{15, 2, 0, true}, {5, 2}} << 15 << 0 << 0 << 0 << 0;
    QTest::newRow("one's own railway") << H{{15, 1}} << 15 << 0 << 0 << 0 << 0;
    // Utilities: the dice's sum times 100 for one held, times 200 for both.
    QTest::newRow("one utility, 11 thrown") << H{{12, 2}} << 12 << 65 << 0 << 1100 << 2;
    QTest::newRow("one utility, 3 thrown") << H{{12, 2}} << 12 << 12 << 0 << 300 << 2;
    // 6 and 5 make 11, times 200 is 2200. The dice are given in the utility rows because the rent
    // depends on them.
    QTest::newRow("both utilities") << H{{12, 2}, {28, 2}} << 28 << 65 << 0 << 2200 << 2;
    QTest::newRow("both, the other mortgaged")
        << H{{12, 2, 0, true}, {28, 2}} << 28 << 65 << 0 << 2200 << 2;
    QTest::newRow("both in two hands") << H{{12, 3}, {28, 2}} << 28 << 65 << 0 << 1100 << 2;
    QTest::newRow("the utility landed on mortgaged")
        << H{{12, 2, 0, true}, {28, 2}} << 12 << 65 << 0 << 0 << 0;
    QTest::newRow("one's own utility") << H{{12, 1}} << 12 << 65 << 0 << 0 << 0;
}

void TestEngineRules::rent() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, field);
    QFETCH(int, dice);
    QFETCH(int, cash);
    QFETCH(int, paid);
    QFETCH(int, owner);
    own(holdings);
    // Always 12, that is 1 and 2, so the player starts three fields before the one under test.
    if (dice == 0) dice = diceFor(3);
    const int steps = dice / 10 + dice % 10;
    // Walking past START would add its bonus and spoil the cash compared below. Starting on START
    // itself is allowed, since leaving it pays nothing.
    QVERIFY(field >= steps); // no START on the way
    putOn(field - steps);
    if (cash) player(1).cash = cash;
    // Taken after the row's own cash is set and before the press. The zeros at the ends pad the
    // list so that the player's number is the index.
    const PerPlayer<std::int32_t> before{0, player(1).cash, player(2).cash, player(3).cash, 0};
    queueRoll(dice);
    press();
    QCOMPARE(player(1).field, field);
    // The result may be below zero; the payer owes the whole rent whatever the cash.
    QCOMPARE(player(1).cash, before[1] - paid);
    for (int k = 2; k <= 3; ++k)
        QCOMPARE(player(k).cash, before[k] + (k == owner ? paid : 0));
    if (paid) {
        QCOMPARE(m_payments.rents.size(), 1);
        // The brackets around the event keep the macro from splitting it at its commas.
        QCOMPARE(m_payments.rents[0], (ev::RentPaid{1, owner, field, paid}));
    } else {
        QVERIFY(m_payments.rents.isEmpty());
    }
    // A rent never changes the table.
    for (const Holding& h : holdings)
        QCOMPARE(m_harness->table().read(h.field)->Owner, h.owner);
}

void TestEngineRules::startAndTaxes_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("cash"); // before the move, when not 0
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("inJail");
    QTest::newRow("no START on the way") << 10 << 12 << 0 << 13 << 0 << false;
    QTest::newRow("past START") << 36 << 34 << 0 << 3 << StartBonus << false;
    // 33 and 7 make 40, which is field 0 again on the board of 40. The bonus comes twice.
    QTest::newRow("onto START: paid for the step and the landing")
        << 33 << 34 << 0 << 0 << 2 * StartBonus << false;
    QTest::newRow("leaving START pays nothing") << 0 << 12 << 0 << 3 << 0 << false;
    QTest::newRow("the income tax") << 0 << 13 << 0 << 4 << -IncomeTax << false;
    // 35 and 9 make 44, so field 4: the bonus and the tax both fall in one move.
    QTest::newRow("past START onto the income tax")
        << 35 << 54 << 0 << 4 << StartBonus - IncomeTax << false;
    QTest::newRow("the income tax into debt") << 0 << 13 << 1500 << 4 << -IncomeTax << false;
    QTest::newRow("the luxury tax") << 35 << 12 << 0 << 38 << -SuperTax << false;
    // 27 and 3 make 30, the corner, but the player ends on the jail field with the cash unchanged.
    QTest::newRow("to jail from its corner: no START") << 27 << 12 << 0 << JailField << 0 << true;
}

void TestEngineRules::startAndTaxes() {
    QFETCH(int, from);
    QFETCH(int, dice);
    QFETCH(int, cash);
    QFETCH(int, field);
    QFETCH(int, change);
    QFETCH(bool, inJail);
    putOn(from);
    if (cash) player(1).cash = cash;
    const std::int32_t before = player(1).cash;
    queueRoll(dice);
    press();
    QCOMPARE(player(1).field, field);
    QCOMPARE(player(1).cash, before + change);
    QCOMPARE(player(1).inJail, inJail);
    // The bonus and the taxes pass between the player and the bank, so the others keep what they
    // started with.
    QCOMPARE(player(2).cash, StartingCash);
    QCOMPARE(player(3).cash, StartingCash);
    // No row throws a double, so the turn goes on to the next player, from jail too.
    QCOMPARE(state().currentPlayer, 2);
}

void TestEngineRules::cards_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("card");
    // Units, with a hotel as five: at 250 each, 3 cost 750 and 5 cost 1250; at 400 each, 4 cost
    // 1600.
    QTest::addColumn<int>("houses"); // the drawer's on field 6, for the repairs
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("change");
    // Differs from 0 only for the birthday, where 100 from each of two players gives the drawer
    // 200.
    QTest::addColumn<int>("othersChange"); // each of the other two
    QTest::addColumn<int>("freeCards");
    QTest::addColumn<bool>("inJail");
    // Lucky ("Szerencse") on field 17, three players.
    const auto lucky = [](int card) {
        // Qt Test keeps the row, so the pointer stays good after the lambda returns. The lambda
        // fills the first four columns and the line that calls it the other five, in the order the
        // columns were added.
        QTestData& row = QTest::addRow("Lucky %d", card);
        row << 14 << 12 << card << 0;
        return &row;
    };
    *lucky(1) << 17 << 200 << -100 << 0 << false; // a birthday: 100 from each
    *lucky(2) << 17 << 2000 << 0 << 0 << false;
    *lucky(3) << 17 << -100 << 0 << 0 << false;
    *lucky(4) << 17 << -500 << 0 << 0 << false;
    *lucky(5) << 17 << 100 << 0 << 0 << false;
    *lucky(6) << 1 << 0 << 0 << 0 << false; // to "Piac tér", past START, paying nothing
    *lucky(7) << 17 << 500 << 0 << 0 << false;
    *lucky(8) << 17 << 1000 << 0 << 0 << false;
    *lucky(9) << 17 << 250 << 0 << 0 << false;
    *lucky(10) << 17 << -1000 << 0 << 0 << false;
    *lucky(11) << 17 << 0 << 0 << 1 << false;
    *lucky(12) << 17 << 1000 << 0 << 0 << false;
    *lucky(13) << JailField << 0 << 0 << 0 << true;
    *lucky(14) << 17 << -500 << 0 << 0 << false;
    *lucky(15) << 0 << 2 * StartBonus << 0 << 0 << false; // the card's 2000 and START's
    // Surprise ("Meglepetés") on field 22.
    const auto surprise = [](int card, int from = 19, int dice = 12, int houses = 0) {
        // The name carries the field of the draw and the houses, as one card may have several
        // rows: 19, 4 and 33 with a throw of 3 give draws on 22, 7 and 36.
        QTestData& row = QTest::addRow("Surprise %d from %d, %d house units", card,
                                       from + dice / 10 + dice % 10, houses);
        row << from << dice << card << houses;
        return &row;
    };
    *surprise(1) << 22 << 500 << 0 << 0 << false;
    *surprise(2) << 22 << 0 << 0 << 0 << false;
    *surprise(2, 19, 12, 3) << 22 << -750 << 0 << 0 << false;  // 250 a house
    *surprise(2, 19, 12, 5) << 22 << -1250 << 0 << 0 << false; // a hotel is five
    *surprise(3) << 0 << 2 * StartBonus << 0 << 0 << false;
    *surprise(4) << 22 << -1500 << 0 << 0 << false;
    *surprise(5) << 22 << -150 << 0 << 0 << false;
    *surprise(6) << 39 << 0 << 0 << 0 << false; // to "Dunakorzó"
    *surprise(7) << 22 << 0 << 0 << 1 << false;
    *surprise(8) << 11 << StartBonus << 0 << 0 << false; // back round past START
    *surprise(8, 4, 12) << 11 << 0 << 0 << 0 << false;   // from 7: ahead
    *surprise(9) << 35 << 0 << 0 << 0 << false;
    *surprise(9, 33, 12) << 35 << StartBonus << 0 << 0 << false; // from 36: round the board
    *surprise(10) << 22 << -200 << 0 << 0 << false;
    *surprise(11) << 18 << StartBonus << 0 << 0 << false;
    *surprise(12) << 22 << 0 << 0 << 0 << false;
    *surprise(12, 19, 12, 4) << 22 << -1600 << 0 << 0 << false; // 400 a house
    *surprise(13) << 22 << 1500 << 0 << 0 << false;
    *surprise(14) << 22 << 1000 << 0 << 0 << false;
    *surprise(15) << 24 << 0 << 0 << 0 << false;
    *surprise(15, 33, 12) << 24 << StartBonus << 0 << 0 << false;
}

void TestEngineRules::cards() {
    QFETCH(int, from);
    QFETCH(int, dice);
    QFETCH(int, card);
    QFETCH(int, houses);
    QFETCH(int, field);
    QFETCH(int, change);
    QFETCH(int, othersChange);
    QFETCH(int, freeCards);
    QFETCH(bool, inJail);
    // With 0 houses the table stays without owners; otherwise player 1 holds field 6, so the
    // repairs have something to charge for.
    if (houses) own({{6, 1, houses}});
    putOn(from);
    queueRoll(dice);
    queueCard(card);
    press();
    QCOMPARE(player(1).field, field);
    // putOn() leaves the cash alone, so the starting sum is the base for all three players.
    QCOMPARE(player(1).cash, StartingCash + change);
    QCOMPARE(player(2).cash, StartingCash + othersChange);
    QCOMPARE(player(3).cash, StartingCash + othersChange);
    QCOMPARE(player(1).freeCards, freeCards);
    QCOMPARE(player(1).inJail, inJail);
    // Nobody owns what a card walks to: no rent.
    QVERIFY(m_payments.rents.isEmpty());
}

// Where each walking Surprise card takes the drawer from each of its
// fields, and what it pays.
void TestEngineRules::surpriseAdvance_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("target");
    // The bonus is due where the target lies behind the drawer. Card 9 goes to 35: ahead of 7 and
    // 22, so 0, but behind 36, so 2000. Card 6 goes to 39, ahead of all three.
    QTest::addColumn<QList<int>>("cash"); // drawn on 7, 22, 36
    QTest::newRow("8") << 8 << 11 << QList<int>{0, 2000, 2000};
    QTest::newRow("9") << 9 << 35 << QList<int>{0, 0, 2000};
    QTest::newRow("11") << 11 << 18 << QList<int>{0, 2000, 2000};
    QTest::newRow("15") << 15 << 24 << QList<int>{0, 0, 2000};
    QTest::newRow("6") << 6 << 39 << QList<int>{0, 0, 0};
    // The target -1 marks a step relative to the drawer: 7, 22 and 36 lead to 4, 19 and 33.
    // queueCard() is made for 1 to 15, so this number is tried here by a direct call.
    QTest::newRow("0, three back") << 0 << -1 << QList<int>{0, 0, 0};
}

void TestEngineRules::surpriseAdvance() {
    QFETCH(int, card);
    QFETCH(int, target);
    QFETCH(QList<int>, cash);
    // The order must match the cash lists of the rows.
    const int fields[] = {7, 22, 36};
    for (int i = 0; i < 3; ++i) {
        // Asks the rule itself, with no move played, so cash and target are what the card says
        // before the game acts on them.
        const CardEffect e = surpriseEffect(card, fields[i], 0);
        QCOMPARE(e.cash, cash[i]);
        QCOMPARE(int(e.target), target < 0 ? fields[i] - 3 : target);
    }
}

void TestEngineRules::jailWayOut_data() {
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("rounds"); // left in jail before the press
    // Kept as a plain int and cast back in the test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("asked"); // how often the jail choice was asked
    QTest::addColumn<int>("cashAfter");
    QTest::addColumn<int>("cardsAfter");
    QTest::addColumn<int>("roundsAfter");
    QTest::addColumn<bool>("freed");
    QTest::newRow("the fee, exactly")
        << JailFee << 0 << 2 << int(JailPaid) << 1 << 0 << 0 << 0 << true;
    QTest::newRow("the fee, and more")
        << 15000 << 0 << 3 << int(JailPaid) << 1 << 15000 - JailFee << 0 << 0 << true;
    // A choice that can't be carried out is asked for again. After the third ask the player stays,
    // the cash is untouched and a round is used up: 2 become 1.
    QTest::newRow("one forint short: asked again, stays")
        << JailFee - 1 << 0 << 2 << int(JailPaid) << 3 << JailFee - 1 << 0 << 1 << false;
    QTest::newRow("a card") << 100 << 2 << 2 << int(JailUsedCard) << 1 << 100 << 1 << 0 << true;
    QTest::newRow("no card: asked again, stays")
        << 100 << 0 << 2 << int(JailUsedCard) << 3 << 100 << 0 << 1 << false;
    // The player has both the fee and a card, yet neither is taken when the choice is to stay.
    QTest::newRow("stays, three rounds left")
        << 15000 << 1 << 3 << int(JailStays) << 1 << 15000 << 1 << 2 << false;
    // The count reaches 0 but the player is still in jail after this press; the next row shows
    // what a count of 0 brings.
    QTest::newRow("stays, the last round")
        << 15000 << 1 << 1 << int(JailStays) << 1 << 15000 << 1 << 0 << false;
    QTest::newRow("no rounds left: out, nothing asked")
        << 15000 << 0 << 0 << int(JailStays) << 0 << 15000 << 0 << 0 << true;
}

void TestEngineRules::jailWayOut() {
    QFETCH(int, cash);
    QFETCH(int, cards);
    QFETCH(int, rounds);
    QFETCH(int, choice);
    QFETCH(int, asked);
    QFETCH(int, cashAfter);
    QFETCH(int, cardsAfter);
    QFETCH(int, roundsAfter);
    QFETCH(bool, freed);
    putOn(JailField);
    // Standing on the jail field isn't enough to be held: the flag and the rounds are set
    // separately.
    player(1).inJail = true;
    player(1).jailRounds = rounds;
    player(1).cash = cash;
    player(1).freeCards = cards;
    m_answers.jail = static_cast<JailChoiceValue>(choice);
    // Out of jail, the press rolls at once.
    if (rounds == 0) queueRoll(12);
    press();
    QCOMPARE(m_answers.jailAsked, asked);
    QCOMPARE(player(1).cash, cashAfter);
    QCOMPARE(player(1).freeCards, cardsAfter);
    QCOMPARE(player(1).jailRounds, roundsAfter);
    QCOMPARE(player(1).inJail, !freed);
    // This case has already rolled and walked within the one press, 1 and 2 from the jail field,
    // so there is no second roll to test.
    if (rounds == 0) {
        QCOMPARE(player(1).field, JailField + 3);
        return;
    }
    // A freed player rolls next, in the same turn; one who stays passes it.
    QCOMPARE(state().currentPlayer, freed ? 1 : 2);
    if (!freed) return;
    // Queued only now, since the press that frees the player draws no dice. The second press shows
    // that the freed player walks as usual.
    queueRoll(12);
    press();
    QCOMPARE(player(1).field, JailField + 3);
}

// The tests need no window, so this main runs them without a GUI application. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEngineRules)
#include "tst_engine_rules.moc"
