// The engine alone, with no window and no clock: what it asks the players,
// in what order, and what it reports, on a table in memory with dice and
// cards named by the test.

#include "engine/game.h"
#include "engine/game_harness.h"
#include "engine/money.h"
#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "engine/verdict.h"
#include "holding.h"

#include <QFile>
#include <QQueue>
#include <QTest>
#include <utility>

using namespace zv;

namespace {

// Dice and cards as the test queues them.
struct Queued {
    // Values from 0 to 1, drawn in the order they were queued. Dice and cards share this one
    // queue, so a test must queue them in the order the game will draw them.
    QQueue<double> randoms;
    // Each die is queued as the middle of its sixth of the range 0 to 1, well away from the edges
    // where rounding could tip it into the next face. A 4 becomes 3.5 / 6, about 0.583, between
    // 3/6 and 4/6.
    void queueRoll(int first, int second) {
        randoms.enqueue((first - 0.5) / 6.0);
        randoms.enqueue((second - 0.5) / 6.0);
    }
    // The same for fifteen equal parts: card 8 becomes 7.5 / 15 = 0.5, the middle of the eighth
    // part.
    void queueCard(int number) { randoms.enqueue((number - 0.5) / 15.0); }
    // An empty queue gives 0.0 and raises no failure here. What cleanup checks is the opposite
    // case, values queued and not drawn.
    double next() { return randoms.isEmpty() ? 0.0 : randoms.dequeue(); }
};

// Answers as queued, and writes down every question as one word.
class Recorder : public Decisions {
public:
    QStringList asked;
    // Answers to giveUp, first in first out. Once the queue is empty the answer is yes, so a
    // player in debt who can raise nothing leaves the loop at the first question instead of going
    // round without end.
    QQueue<bool> giveUps;
    JailChoiceValue jail = JailStays;
    bool acceptsDeals = true;
    // Hooks run while the question is still open, so a test can make requests of the game from
    // inside it. Left empty, they do nothing and the question is just recorded.
    std::function<void(Game&, const PropertyVisit&)> visit;
    std::function<void(Game&)> raise;
    PropertyVisit lastVisit;
    Notice lastNotice;

    std::pair<int, int> manualDice(Game&) override {
        // The pair is fixed, so a test that turns manual dice on can expect a move of 2 + 3 = 5
        // fields.
        asked << "manualDice";
        return {2, 3};
    }
    void cardDrawn(Game&, const DrawnCard& card) override {
        asked << QStringLiteral("card %1").arg(card.number);
    }
    void propertyVisit(Game& game, const PropertyVisit& v) override {
        asked << QStringLiteral("visit %1").arg(v.field);
        // Stored before the hook runs, so the hook too can read the visit it is called for.
        lastVisit = v;
        if (visit) visit(game, v);
    }
    JailChoiceValue jailChoice(Game&) override {
        asked << "jailChoice";
        return jail;
    }
    void raiseCash(Game& game) override {
        asked << "raiseCash";
        if (raise) raise(game);
    }
    void trade(Game&) override { asked << "trade"; }
    bool giveUp(Game&) override {
        asked << "giveUp";
        return giveUps.isEmpty() || giveUps.dequeue();
    }
    void notice(Game&, const Notice& n) override {
        asked << "notice";
        lastNotice = n;
    }
    void bankrupt(Game&) override { asked << "bankrupt"; }
    void gameOver(Game&) override { asked << "gameOver"; }
    bool acceptsDeal(Game&, int player, const Deal&) override {
        // The number is that of the player asked, not the proposer, so the list shows who was
        // asked and in what order.
        asked << QStringLiteral("deal %1").arg(player);
        return acceptsDeals;
    }
};

// The story, as a list of lines: what happened, not what the board redraws.
class Story : public GameListener {
public:
    QStringList lines;
    // Counts the events of every kind, also those that add no line. It is not set back between
    // tests, so a test takes a reading first and compares with that.
    int events = 0;
    void gameEvent(const Game&, const GameEvent& event) override {
        ++events;
        std::visit(
            Overloaded{
                [&](const ev::CashChanged& e) {
                    // A minus sign comes with the number itself and the plus has to be added, so
                    // 22 gives "cash 1 +22" and -22 gives "cash 1 -22".
                    lines << QStringLiteral("cash %1 %2%3")
                                 .arg(e.player)
                                 .arg(e.amount > 0 ? "+" : "")
                                 .arg(e.amount);
                },
                [&](const ev::RentPaid& e) {
                    lines << QStringLiteral("rent %1 to %2 for %3: %4")
                                 .arg(e.payer)
                                 .arg(e.owner)
                                 .arg(e.field)
                                 .arg(e.amount);
                },
                [&](const ev::PropertyBought& e) {
                    lines << QStringLiteral("bought %1 by %2").arg(e.field).arg(e.player);
                },
                [&](const ev::SentToJail& e) { lines << QStringLiteral("jail %1").arg(e.player); },
                [&](const ev::Bankrupt& e) {
                    lines << QStringLiteral("bankrupt %1").arg(e.player);
                },
                [&](const ev::PropertyReturned& e) {
                    lines << QStringLiteral("returned %1").arg(e.field);
                },
                [&](const ev::TurnPassed& e) { lines << QStringLiteral("turn %1").arg(e.player); },
                [&](const ev::GameOver& e) { lines << QStringLiteral("winner %1").arg(e.winner); },
                [](const auto&) {},
            },
            event);
    }
};

// Answers every question as a value, and keeps the last one it was given;
// its replies are never the safest (other dice, the fee paid, the other
// yes or no), so that a reply lost on the way shows.
class Echo : public Decisions {
public:
    // Empty until the first question arrives, which lets a test tell "was not asked" from "was
    // asked something else".
    std::optional<Asked> seen;
    static Reply replyTo(const Asked& asked) {
        // The kind of reply is taken from the safest reply to the same question, then given
        // another value. A Done carries nothing to change and goes back as it is. The lambdas name
        // Reply as their return type because std::visit needs one type from all of them.
        return std::visit(Overloaded{
                              [](reply::Dice) -> Reply {
                                  return reply::Dice{4, 5};
                              },
                              [](reply::Jail) -> Reply { return reply::Jail{JailPaid}; },
                              [](reply::YesNo r) -> Reply { return reply::YesNo{!r.yes}; },
                              [](reply::Done r) -> Reply { return r; },
                          },
                          safestReply(asked));
    }
    // Recorder overrides the questions one by one by name; this class overrides the single entry
    // that takes a question as a value. questionsAsValues relies on a question asked by name
    // arriving here as well.
    Reply answer(Game&, const Asked& asked) override {
        seen = asked;
        return replyTo(asked);
    }
};

// Passes every question to one Echo and an offer to another, and counts
// what it passed.
class Passes : public ForwardingDecisions {
public:
    // Two separate answerers, so that a question sent to the wrong one leaves its trace in the
    // wrong seen.
    Echo current, offered;
    int passed = 0;

protected:
    Decisions& answerer(Game&) override { return current; }
    Decisions& offerAnswerer(Game&, int) override { return offered; }
    // The question reaches its answerer when question() is called. The count is raised once per
    // passing, so a question wrapped twice on its way would show as 2.
    void pass(Game&, Passing& question) override {
        ++passed;
        question();
    }
};

// The questions that carry something, with something in every field.
std::vector<std::pair<const char*, Asked>> filledQuestions() {
    // The last member starts empty and its first line is set below, so the card carries a text, a
    // title and a line that must all survive the trip.
    DrawnCard card{false, 8, QStringLiteral("Meglepetés-kártya"), QStringLiteral("Lépj!"), {}};
    card.lines[0] = QStringLiteral("the deck's first line");
    PropertyVisit visit{37, PropertyVisit::Rent::Paid, 2, 17500, true, std::nullopt};
    // The visit is built without a table and then given a full one of TelekRecordCount records, so
    // that the comparison at the far end covers the table too.
    visit.table = std::vector<TelekRecord>(TelekRecordCount);
    return {
        {"a card", card},
        {"a visit", visit},
        {"a notice", Notice{QStringLiteral("Börtön"), QStringLiteral("Irány\na börtön!")}},
        {"an offer", ask::AcceptsDeal{3, 1, {{5, 1, 3, 2500.5}, {9, 3, 1, 0}}}},
    };
}

} // namespace

// Lets Asked be a column of test data, stored by addColumn and read back by QFETCH. The macro has
// to stand outside any namespace, hence the full name and the place after the unnamed namespace.
Q_DECLARE_METATYPE(zv::Asked)

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after every test function, and for a test with data
    // before and after every row. Each row therefore plays on a new game and a new table.
    void init();
    void cleanup();

    void rentOnALanding();
    void debtLoopAndBankruptcy();
    void jailChoices_data();
    void jailChoices();
    void thirdDouble();
    void manualDice();
    void savedSeats_data();
    void savedSeats();
    void refusals_data();
    void refusals();
    void badAnswersAskedAgain();
    void dealsAskTheOtherSide();
    void followsAJudgeElsewhere();
    void questionsAsValues_data();
    void questionsAsValues();

private:
    // Takes the game from nothing to the first turn; the three calls follow the order of the
    // set-up. Events told on the way land in m_story, so tests that compare whole lists of lines
    // clear them afterwards.
    void start(int players) {
        m_game->newGame();
        m_game->choosePlayers(players);
        // Players are numbered from 1, so the entry at 0 stays an empty name.
        PerPlayer<QString> names{};
        for (int k = 1; k <= players; ++k)
            names[k] = QStringLiteral("P%1").arg(k);
        m_game->confirmNames(names);
    }
    // A press and the whole move it starts.
    void press() {
        // The count taken before and after shows that the harness made exactly one press. A failed
        // check in here leaves this helper but not the test that called it; the test goes on with
        // the failure already recorded.
        const int pressed = m_harness->presses();
        m_harness->press();
        QCOMPARE(m_harness->presses(), pressed + 1);
        QVERIFY(!m_game->moving());
    }
    // Writes the holding straight into the table, without the game buying or building anything.
    // Tests that look at the owner marks therefore call showOwnerMarks afterwards.
    void own(int fieldNo, int owner, int houses = 0, bool mortgaged = false) {
        QVERIFY(hold(*m_store, {fieldNo, owner, houses, mortgaged}));
    }

    GameState& state() { return m_harness->state(); }

    // Declared before m_harness, as are the people and the story: members are destroyed in reverse
    // order, so the harness goes first and what it refers to is still there until then.
    Queued m_outside;
    Recorder m_people;
    Story m_story;
    // The game on the delivered table, its dice and cards as queued, every
    // seat answered by m_people.
    std::unique_ptr<GameHarness> m_harness;
    // These two are borrowed from m_harness and set again by each init. They must not be used once
    // cleanup has reset the harness.
    MemoryStore* m_store = nullptr;
    Game* m_game = nullptr;
};

void TestEngine::init() {
    // A test that failed half way may have left values in the queue, and they would become the
    // next test's dice.
    m_outside.randoms.clear();
    // Replaces answers, hooks and records in one go. This also drops hooks that refer to local
    // variables of a test that has ended.
    m_people = Recorder{};
    m_story.lines.clear();
    // The table is read from its file again for every test, so what one test does to it does not
    // reach the next. The two lambdas put the queue in place of chance and read the card decks
    // from the program's directory.
    m_harness = std::make_unique<GameHarness>(
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
        [this] { return m_outside.next(); },
        [](const QString& fileName) { return readDeck(QStringLiteral(ZV_PROGRAM_DIR), fileName); });
    m_store = &m_harness->table();
    m_game = &m_harness->game();
    // A file that is absent or short is caught here, before a test reads records by number. When
    // init fails, Qt Test does not run the test function.
    QCOMPARE(m_store->records().size(), std::size_t(TelekRecordCount));
    m_harness->seats().setPeople(m_people);
    m_game->addListener(&m_story);
}

void TestEngine::cleanup() {
    // Leftover values mean that the game drew less than the test expected. When this check fails,
    // cleanup ends here; the next init clears the queue and replaces the harness.
    QVERIFY2(m_outside.randoms.isEmpty(), "dice or cards left unused");
    m_game->removeListener(&m_story);
    m_harness.reset();
}

void TestEngine::rentOnALanding() {
    start(2);
    own(3, 2); // "Török udvar", its group not complete
    // Taken from the table rather than written out as a number, so the test holds for whatever
    // rent the table file gives the bare street.
    const std::int32_t rent = m_store->read(3)->Rent[0];
    // From the start field, 1 + 2 leads to field 3.
    m_outside.queueRoll(1, 2);
    m_story.lines.clear();
    press();
    // The rent is settled before the card of the landing opens.
    QCOMPARE(m_people.asked, QStringList{"visit 3"});
    QCOMPARE(m_people.lastVisit.rent, PropertyVisit::Rent::Paid);
    QCOMPARE(m_people.lastVisit.owner, 2);
    QCOMPARE(m_people.lastVisit.amount, rent);
    // The order matters as well as the amounts: the rent is told first, then the payer's loss, the
    // owner's gain, and the turn passes last.
    QCOMPARE(m_story.lines, (QStringList{QStringLiteral("rent 1 to 2 for 3: %1").arg(rent),
                                         QStringLiteral("cash 1 -%1").arg(rent),
                                         QStringLiteral("cash 2 +%1").arg(rent), "turn 2"}));
    QCOMPARE(state().players[1].cash, StartingCash - rent);
    // The list on the display must follow the cash in the state, so the owner's new sum is
    // compared as formatted text.
    QCOMPARE(m_game->display().listCash[2], FormatCash(StartingCash + rent));
    QVERIFY(m_game->display().rollEnabled);
}

void TestEngine::debtLoopAndBankruptcy() {
    start(3);
    own(39, 1, 2);
    // Puts the owner's mark on field 39 first; otherwise the later check that it is 0 would hold
    // without anything having been cleared.
    m_game->showOwnerMarks();
    // Cash below zero leads the press into the debt loop instead of a throw. No dice are queued,
    // and the questions recorded below contain no landing.
    state().players[1].cash = -100;
    // The mortgage window raises nothing, the trade window nothing: asked
    // whether to give up, No goes round again, Yes is bankruptcy.
    m_people.giveUps << false << true;
    m_story.lines.clear();
    press();
    QCOMPARE(m_people.asked, (QStringList{"raiseCash", "trade", "giveUp", "raiseCash", "trade",
                                          "giveUp", "bankrupt"}));
    // Bankruptcy returns the holdings to the bank: owner and houses of field 39 go back to 0, the
    // player leaves the board and the turn goes to player 2.
    QCOMPARE(m_story.lines, (QStringList{"bankrupt 1", "returned 39", "turn 2"}));
    QCOMPARE(m_store->read(39)->Owner, 0);
    QCOMPARE(m_store->read(39)->Houses, 0);
    QCOMPARE(m_game->display().ownerMark[39], 0);
    QVERIFY(!state().players[1].onBoard);
    QCOMPARE(state().currentPlayer, 2);

    // Out of debt at the mortgage window: the dice roll.
    m_people.asked.clear();
    state().players[2].cash = -100;
    own(1, 2); // worth 600: its mortgage pays off the debt
    m_people.raise = [](Game& game) { QVERIFY(game.mortgage(2, 1).done()); };
    // Paying off the debt does not use up the press: the same press then throws 5 + 6, which takes
    // player 2 from the start field to field 11.
    m_outside.queueRoll(5, 6);
    press();
    QCOMPARE(m_people.asked.first(), QString("raiseCash"));
    // The debt is looked at again straight after the mortgage window. Had the loop run to its end
    // first, the trade window would have opened.
    QVERIFY(!m_people.asked.contains("trade"));
    QCOMPARE(state().players[2].field, 11);

    // The last but one goes bankrupt: the winner is named, the roll ends.
    m_people.raise = nullptr;
    m_people.asked.clear();
    // The turn is set by hand, so this part does not depend on how the one before ended. Player 1
    // is already out, so only player 2 is left once player 3 goes bankrupt.
    state().currentPlayer = 3;
    // The smallest debt there is. The queue of answers is used up by now, so giveUp is answered
    // yes in the first round.
    state().players[3].cash = -1;
    m_story.lines.clear();
    press();
    QCOMPARE(m_people.asked, (QStringList{"raiseCash", "trade", "giveUp", "bankrupt", "gameOver"}));
    QCOMPARE(m_story.lines.last(), QString("winner 2"));
    QVERIFY(!m_game->display().rollEnabled);
}

void TestEngine::jailChoices_data() {
    // The choice travels as an int and is cast back in the test; cash and cards are what player 1
    // should hold afterwards. He starts with 15000 and one card, so paying 500 leaves 14500 and
    // the card, while using the card leaves the cash alone.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("free");
    QTest::newRow("pays 500 Ft") << int(JailPaid) << 14500 << 1 << true;
    QTest::newRow("uses a card") << int(JailUsedCard) << 15000 << 0 << true;
    QTest::newRow("stays") << int(JailStays) << 15000 << 1 << false;
}

void TestEngine::jailChoices() {
    QFETCH(int, choice);
    QFETCH(int, cash);
    QFETCH(int, cards);
    QFETCH(bool, free);
    start(2);
    state().players[1].inJail = true;
    state().players[1].jailRounds = 3;
    state().players[1].freeCards = 1;
    m_people.jail = static_cast<JailChoiceValue>(choice);
    // No dice are queued, since this press settles the jail choice and nothing more. Even a player
    // who gets free waits for the next press to throw.
    press();
    QCOMPARE(m_people.asked, QStringList{"jailChoice"});
    QCOMPARE(state().players[1].cash, cash);
    QCOMPARE(state().players[1].freeCards, cards);
    QCOMPARE(state().players[1].inJail, !free);
    // Staying takes one off the three rounds set above; getting free clears the count whatever was
    // left of it.
    QCOMPARE(state().players[1].jailRounds, free ? 0 : 2);
    // A freed player rolls next, in the same turn; one who stays passes it.
    QCOMPARE(state().currentPlayer, free ? 1 : 2);
}

void TestEngine::thirdDouble() {
    start(2);
    // Sets the state as two doubles in a row would leave it, so that the 4-4 queued next is the
    // third.
    state().doubleCount = 2;
    state().doubleRolled = true;
    m_outside.queueRoll(4, 4);
    press();
    // The notice is the one question asked: there is no visit to field 8, where the throw would
    // have led, because the player goes to jail instead of walking.
    QCOMPARE(m_people.asked, QStringList{"notice"});
    QCOMPARE(m_people.lastNotice.title, QString(" BÖRTÖN !"));
    QCOMPARE(m_people.lastNotice.text,
             QString("Sajnos a börtönbe kell vonulnia\n \nP1 barátunknak,\n "
                     "\nhárom azonos dobás miatt..."));
    QVERIFY(m_story.lines.contains("jail 1"));
    QCOMPARE(state().players[1].field, JailField);
    QCOMPARE(state().players[1].tokenLeft, jailSpotLeft(1));
    // A double would otherwise mean another throw. Here the turn passes, and the count of doubles
    // goes back to 0 so that it does not carry over to player 2.
    QCOMPARE(state().currentPlayer, 2);
    QCOMPARE(state().doubleCount, 0);
}

void TestEngine::manualDice() {
    start(2);
    // Nothing is queued in this test: the pair comes from Recorder, which answers 2 and 3, so the
    // move ends on field 5.
    m_game->setManualDice(true);
    press();
    // Asked once; the pair is the roll.
    QCOMPARE(m_people.asked, (QStringList{"manualDice", "visit 5"}));
    QCOMPARE(state().players[1].field, 5);
}

void TestEngine::savedSeats_data() {
    // Of the eight bytes the first four are the seats of players 1 to 4, in that order. The length
    // is given with each literal because the bytes contain zeros, at which a plain C string would
    // end.
    QTest::addColumn<QByteArray>("stored"); // offsets 2 to 9 of the record
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("seats");
    QTest::newRow("a save from before the computers: people")
        << QByteArray(8, '\0') << 4 << QList<int>{0, 0, 0, 0};
    QTest::newRow("a computer of each strength")
        << QByteArray("\x00\x01\x02\x03\x00\x00\x00\x00", 8) << 4 << QList<int>{0, 1, 2, 3};
    QTest::newRow("a player over the network, next to a computer")
        << QByteArray("\x04\x03\x00\x04\x00\x00\x00\x00", 8) << 4 << QList<int>{4, 3, 0, 4};
    QTest::newRow("a strength the game does not know is a person")
        << QByteArray("\x07\xFF\x02\x00\x00\x00\x00\x00", 8) << 4 << QList<int>{0, 0, 2, 0};
    QTest::newRow("no seat past the players")
        << QByteArray("\x01\x01\x03\x03\x00\x00\x00\x00", 8) << 3 << QList<int>{1, 1, 3, 0};
    QTest::newRow("a length past the longest is none")
        << QByteArray("\x02\x00\x00\x00\x09\x09\x09\x09", 8) << 2 << QList<int>{2, 0, 0, 0};
}

void TestEngine::savedSeats() {
    QFETCH(QByteArray, stored);
    QFETCH(int, players);
    QFETCH(QList<int>, seats);
    start(players);
    // Three different strengths show in the encoded bytes as 3, 2, 1, in the players' order. They
    // also differ from most of the seats expected later, so a seat that is not taken over from the
    // record shows.
    state().players[1].seat = SeatMaster;
    state().players[2].seat = SeatAdvanced;
    state().players[3].seat = SeatBeginner;
    QByteArray bytes = encodeSaveGame(m_game->savedGameRecord());
    // Expected for every row, also for the one with two players, where player 3 still has a seat
    // set. Dropping seats past the players is left to the reading side.
    QCOMPARE(bytes.mid(2, 8), QByteArray("\x03\x02\x01\x00\x00\x00\x00\x00", 8));
    // Only these eight bytes of a real record are replaced, so the rest is valid and what follows
    // depends on the seats alone.
    bytes.replace(2, 8, stored);
    SaveGameRecord record = decodeSaveGame(bytes);
    // Unknown strengths and seats too many are no fault that refuses the save; they are mended in
    // the record, as the loop below checks.
    QCOMPARE(mendSavedGame(record), SavedGameFault::None);
    for (int p = 1; p <= MaxPlayers; ++p)
        QCOMPARE(int(record.PlayerSeat[p]), seats[p - 1]);
    // Written again: the seats, then zeros; still 347 bytes.
    const QByteArray again = encodeSaveGame(record);
    QCOMPARE(again.size(), SaveGameRecordLength);
    QCOMPARE(again.mid(6, 4), QByteArray(4, '\0'));
    // The second half of the way: the mended record goes into the running game, whose seats were
    // 3, 2, 1 until now.
    m_game->applySavedGame(0, record, m_store->records());
    for (int p = 1; p <= MaxPlayers; ++p)
        QCOMPARE(int(state().players[p].seat), seats[p - 1]);
}

void TestEngine::refusals_data() {
    // Every request of a player, refused by the rules at that moment, with
    // the rows it is allowed in beside them. `landing` is where player 1's
    // move ends before the request is made while the card of that landing
    // is open (0: the request comes between two presses); `players` 0 asks
    // before any game is set up. Player 1 is the one whose turn it is.
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("landing");
    // Several rows stand one below what is needed: 499 for a house, 329 for a redemption of 330,
    // 14999 for a sale at 15000. In buying, 800 is refused as the price alone: something must be
    // left over. Since 0 means "leave the cash as it is", a row cannot ask for a player with no
    // cash.
    QTest::addColumn<int>("cash"); // player 1's, when not 0
    QTest::addColumn<QString>("action");
    // The player who makes the request; in the two kinds of sale he is the seller. The buyer is 0
    // wherever the action has none.
    QTest::addColumn<int>("actor");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("buyer");
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("refusal"); // Refusal::None: done
    using H = QList<Holding>;
    // Returns a pointer because a lambda with a deduced return type would drop the reference and
    // try to copy the row. The rows take the star in front to get the reference back.
    const auto row = [](const char* name) { return &QTest::newRow(name); };
    const int none = int(Refusal::None);
    // Buying.
    *row("buy what the move ended on") << H{} << 2 << 3 << 0 << "buy" << 1 << 3 << 0 << 0.0 << none;
    *row("buy someone else's street")
        << H{{3, 2}} << 2 << 3 << 0 << "buy" << 1 << 3 << 0 << 0.0 << int(Refusal::AlreadyOwned);
    *row("buy with the price alone in hand")
        << H{} << 2 << 3 << 800 << "buy" << 1 << 3 << 0 << 0.0 << int(Refusal::NotEnoughCash);
    *row("buy a field the move did not end on")
        << H{} << 2 << 3 << 0 << "buy" << 1 << 1 << 0 << 0.0 << int(Refusal::NotNow);
    *row("buy between two moves") << H{} << 2 << 0 << 0 << "buy" << 1 << 3 << 0 << 0.0
                                  << int(Refusal::NotNow);
    *row("buy for the other player")
        << H{} << 2 << 3 << 0 << "buy" << 2 << 3 << 0 << 0.0 << int(Refusal::NotTheirTurn);
    *row("buy a railway's neighbour, a tax")
        << H{} << 2 << 3 << 0 << "buy" << 1 << 4 << 0 << 0.0 << int(Refusal::NotOwnable);
    *row("buy with no game running")
        << H{} << 0 << 0 << 0 << "buy" << 1 << 3 << 0 << 0.0 << int(Refusal::NoGame);
    // Building.
    *row("build on a whole group")
        << H{{1, 1}, {3, 1}} << 2 << 3 << 0 << "build" << 1 << 1 << 0 << 0.0 << none;
    *row("build with the group not whole") << H{{1, 2}, {3, 1}} << 2 << 3 << 0 << "build" << 1 << 3
                                           << 0 << 0.0 << int(Refusal::GroupNotWhole);
    *row("a sixth house") << H{{1, 1, 5}, {3, 1}} << 2 << 3 << 0 << "build" << 1 << 1 << 0 << 0.0
                          << int(Refusal::HotelStands);
    *row("build without the house price") << H{{1, 1}, {3, 1}} << 2 << 3 << 499 << "build" << 1 << 1
                                          << 0 << 0.0 << int(Refusal::NotEnoughCash);
    *row("build on another group") << H{{1, 1}, {3, 1}, {37, 1}, {39, 1}} << 2 << 3 << 0 << "build"
                                   << 1 << 39 << 0 << 0.0 << int(Refusal::NotInGroup);
    *row("build between two moves") << H{{1, 1}, {3, 1}} << 2 << 0 << 0 << "build" << 1 << 1 << 0
                                    << 0.0 << int(Refusal::NotNow);
    *row("build on a railway") << H{{5, 1}} << 2 << 5 << 0 << "build" << 1 << 5 << 0 << 0.0
                               << int(Refusal::NotAStreet);
    // Houses sold, mortgages and redemptions, in the player's own turn.
    *row("sell a house") << H{{1, 1, 2}} << 2 << 0 << 0 << "sellHouse" << 1 << 1 << 0 << 0.0
                         << none;
    *row("sell a house where none stands")
        << H{{1, 1}} << 2 << 0 << 0 << "sellHouse" << 1 << 1 << 0 << 0.0 << int(Refusal::NoHouse);
    *row("sell another's house") << H{{1, 2, 2}} << 2 << 0 << 0 << "sellHouse" << 1 << 1 << 0 << 0.0
                                 << int(Refusal::NotOwner);
    *row("mortgage a street of a built group, no house on it")
        << H{{1, 1, 2}, {3, 1}} << 2 << 0 << 0 << "mortgage" << 1 << 3 << 0 << 0.0 << none;
    *row("mortgage where houses stand") << H{{1, 1, 2}, {3, 1}} << 2 << 0 << 0 << "mortgage" << 1
                                        << 1 << 0 << 0.0 << int(Refusal::HousesStand);
    *row("mortgage twice") << H{{1, 1, 0, true}} << 2 << 0 << 0 << "mortgage" << 1 << 1 << 0 << 0.0
                           << int(Refusal::Mortgaged);
    *row("mortgage another's") << H{{1, 2}} << 2 << 0 << 0 << "mortgage" << 1 << 1 << 0 << 0.0
                               << int(Refusal::NotOwner);
    *row("mortgage out of turn") << H{{1, 2}} << 2 << 0 << 0 << "mortgage" << 2 << 1 << 0 << 0.0
                                 << int(Refusal::NotTheirTurn);
    *row("redeem what is not mortgaged")
        << H{{1, 1}} << 2 << 0 << 0 << "redeem" << 1 << 1 << 0 << 0.0 << int(Refusal::NotMortgaged);
    // 600 / 2 x 1.1 is 330.
    *row("redeem without the cash") << H{{1, 1, 0, true}} << 2 << 0 << 329 << "redeem" << 1 << 1
                                    << 0 << 0.0 << int(Refusal::NotEnoughCash);
    // Sales: any two players, whoever's turn it is.
    *row("sell to a player out of turn")
        << H{{1, 2}} << 3 << 0 << 0 << "sellToPlayer" << 2 << 1 << 3 << 700.0 << none;
    *row("sell what the seller does not own") << H{{1, 2}} << 2 << 0 << 0 << "sellToPlayer" << 1
                                              << 1 << 2 << 700.0 << int(Refusal::NotOwner);
    *row("sell above the buyer's cash") << H{{1, 2}} << 2 << 0 << 14999 << "sellToPlayer" << 2 << 1
                                        << 1 << 15000.0 << int(Refusal::NotEnoughCash);
    *row("sell to oneself") << H{{1, 1}} << 2 << 0 << 0 << "sellToPlayer" << 1 << 1 << 1 << 0.0
                            << int(Refusal::SamePlayer);
    *row("sell to a player not in the game") << H{{1, 1}} << 2 << 0 << 0 << "sellToPlayer" << 1 << 1
                                             << 4 << 0.0 << int(Refusal::NoSuchPlayer);
    *row("a price past what the seller's cash holds")
        << H{{1, 2}} << 2 << 0 << 0 << "sellToPlayer" << 2 << 1 << 1 << -2147483000.0
        << int(Refusal::OutOfRange);
    *row("sell to the bank") << H{{1, 1, 2}} << 2 << 0 << 0 << "sellToBank" << 1 << 1 << 0 << 0.0
                             << none;
    *row("sell another's to the bank")
        << H{{1, 2}} << 2 << 0 << 0 << "sellToBank" << 1 << 1 << 0 << 0.0 << int(Refusal::NotOwner);
    *row("sell with no game running")
        << H{{1, 2}} << 0 << 0 << 0 << "sellToBank" << 2 << 1 << 0 << 0.0 << int(Refusal::NoGame);
}

void TestEngine::refusals() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, players);
    QFETCH(int, landing);
    QFETCH(int, cash);
    QFETCH(QString, action);
    QFETCH(int, actor);
    QFETCH(int, field);
    QFETCH(int, buyer);
    QFETCH(double, price);
    QFETCH(int, refusal);
    // With players 0 no game is set up at all, which is what the rows expecting NoGame need. The
    // holdings are written into the table even then.
    if (players) start(players);
    for (const Holding& h : holdings)
        own(h.field, h.owner, h.houses, h.mortgaged);
    m_game->showOwnerMarks();
    if (cash) state().players[1].cash = cash;
    if (players) QCOMPARE(state().currentPlayer, 1);

    // Declared outside the lambda because the request may run deep inside press(), from the hook
    // of the visit, while the result is compared after the press has ended.
    Outcome outcome;
    const auto request = [&](Game& game) {
        // A copy, not a reference: the store goes on being changed, and the comparison below needs
        // the records as they were.
        const std::vector<TelekRecord> table = m_store->records();
        const GameState before = state();
        const int events = m_story.events;
        // The question asked first gives the same answer.
        Outcome asked;
        // The question has to come before the request. Asked after a purchase, canBuy would find
        // the field already owned and disagree with a request that was done.
        if (action == "buy") asked = game.canBuy(actor, field);
        if (action == "build") asked = game.canBuild(actor, field);
        if (action == "sellHouse") asked = game.canSellHouse(actor, field);
        if (action == "mortgage") asked = game.canMortgage(actor, field);
        if (action == "redeem") asked = game.canRedeem(actor, field);
        // The sales take the field first and the seller second, while the other requests take the
        // player first. Both are ints, so the compiler does not notice an exchange.
        if (action == "sellToPlayer") asked = game.canSellToPlayer(field, actor, buyer, price);
        if (action == "sellToBank") asked = game.canSellToBank(field, actor);
        if (action == "buy") outcome = game.buy(actor, field);
        if (action == "build") outcome = game.build(actor, field);
        if (action == "sellHouse") outcome = game.sellHouse(actor, field);
        if (action == "mortgage") outcome = game.mortgage(actor, field);
        if (action == "redeem") outcome = game.redeem(actor, field);
        if (action == "sellToPlayer") outcome = game.sellToPlayer(field, actor, buyer, price);
        if (action == "sellToBank") outcome = game.sellToBank(field, actor);
        QCOMPARE(int(asked.kind), int(outcome.kind));
        QCOMPARE(int(asked.reason), int(outcome.reason));
        // A request that was done is meant to change things, so the checks below are for refusals.
        if (outcome.done()) return;
        // A refusal changes nothing and tells nothing.
        QCOMPARE(m_story.events, events);
        for (int k = 1; k <= MaxPlayers; ++k)
            QCOMPARE(state().players[k].cash, before.players[k].cash);
        const std::vector<TelekRecord>& after = m_store->records();
        // Records are compared in their encoded form, so every stored byte of every field counts
        // and not just the owner or the houses.
        for (std::size_t i = 0; i < table.size(); ++i)
            QVERIFY(encodeTelek(after[i]) == encodeTelek(table[i]));
    };
    if (landing) {
        // Stands the player three fields before the landing, so one throw of 1 + 2 serves all
        // rows: landing 3 starts from 0, landing 5 from 2. The token is moved along, so that its
        // spot agrees with the field.
        state().players[1].field = landing - 3;
        state().players[1].tokenLeft = walkFromStart(1, landing - 3).left;
        state().players[1].tokenTop = walkFromStart(1, landing - 3).top;
        // The request is made from inside the open visit, the moment at which buying and building
        // are allowed. The hook refers to local variables of this test; init replaces m_people
        // before another test presses.
        m_people.visit = [&](Game& game, const PropertyVisit&) { request(game); };
        m_outside.queueRoll(1, 2);
        press();
        QCOMPARE(state().players[1].field, landing);
    } else {
        request(*m_game);
    }
    // A failed check inside the lambda or a helper leaves just that function, so the test has to
    // stop here itself.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(int(outcome.kind),
             refusal == int(Refusal::None) ? int(Outcome::Done) : int(Outcome::Refused));
    QCOMPARE(int(outcome.reason), refusal);
    // Each refusal met here must have a text to show the player; a request that was done needs
    // none.
    QVERIFY(!refusalText(outcome.reason).isEmpty() || outcome.done());
}

void TestEngine::badAnswersAskedAgain() {
    // A jail choice the rules do not allow is asked again, and a player
    // who keeps asking for it stays.
    start(2);
    state().players[1].inJail = true;
    state().players[1].jailRounds = 3;
    // One below the 500 that getting out costs, so the choice to pay is not allowed, and Recorder
    // gives it again each time.
    state().players[1].cash = 499;
    m_people.jail = JailPaid;
    press();
    // Three askings are the limit. After the third the player is treated as one who stays: no cash
    // is taken and the turn passes.
    QCOMPARE(m_people.asked, (QStringList{"jailChoice", "jailChoice", "jailChoice"}));
    QCOMPARE(state().players[1].cash, 499);
    QVERIFY(state().players[1].inJail);
    QCOMPARE(state().currentPlayer, 2);

    // Dice that are not a die's are asked again; then the dice are thrown.
    class OffTheDie : public Recorder {
    public:
        std::pair<int, int> manualDice(Game&) override {
            asked << "manualDice";
            // Both numbers lie just outside 1 to 6, one below and one above.
            return {0, 7};
        }
    };
    OffTheDie people;
    m_harness->seats().setPeople(people);
    m_game->setManualDice(true);
    // The same values queueRoll(3, 4) would queue. They are drawn after the third bad pair, when
    // the game throws for itself.
    m_outside.randoms << (3 - 0.5) / 6.0 << (4 - 0.5) / 6.0; // the dice thrown
    // The game is pressed directly, not through the harness, which would play the whole move. The
    // loop then ticks the dice until they rest and stops before the walk; the limit of 100 keeps a
    // timer that does not end from hanging the test.
    m_game->press();
    for (int i = 0; i < 100 && m_game->timers().dice; ++i)
        m_game->diceTick();
    // Puts the usual people back before the local ones go out of scope at the end of this test.
    m_harness->seats().setPeople(m_people);
    QCOMPARE(people.asked, (QStringList{"manualDice", "manualDice", "manualDice"}));
    QCOMPARE(state().dice1, 3);
    QCOMPARE(state().dice2, 4);
    // Ends the move that was left standing after the dice.
    m_game->stopMove();
}

void TestEngine::dealsAskTheOtherSide() {
    start(3);
    own(1, 2);
    own(3, 3);
    m_game->showOwnerMarks();
    // Player 1 proposes a swap with 3 and a purchase from 2: both are asked,
    // the buyers first, and one no refuses the whole deal.
    const Deal deal{1, {{1, 2, 1, 700}, {3, 3, 1, 900}}};
    m_people.acceptsDeals = false;
    const Outcome refused = m_game->makeDeal(deal);
    QCOMPARE(int(refused.reason), int(Refusal::Declined));
    // The outcome also names who declined. Player 3 is not asked any more after the first no, and
    // nothing has changed hands.
    QCOMPARE(refused.player, 2);
    QCOMPARE(m_people.asked, QStringList{"deal 2"});
    QCOMPARE(m_store->read(1)->Owner, 2);

    m_people.asked.clear();
    m_people.acceptsDeals = true;
    QVERIFY(m_game->makeDeal(deal).done());
    QCOMPARE(m_people.asked, (QStringList{"deal 2", "deal 3"}));
    QCOMPARE(m_store->read(1)->Owner, 1);
    QCOMPARE(m_store->read(3)->Owner, 1);
    QCOMPARE(state().players[1].cash, StartingCash - 1600);
    // The cast gives both sides of the comparison the same type, which QCOMPARE needs.
    QCOMPARE(m_game->display().ownerMark[3], std::int16_t(1));

    // A player proposes only in his turn, and only what he sells or buys.
    m_people.asked.clear();
    QCOMPARE(int(m_game->makeDeal({2, {{1, 1, 2, 0}}}).reason), int(Refusal::NotTheirTurn));
    QCOMPARE(int(m_game->makeDeal({1, {{5, 2, 3, 0}}}).reason), int(Refusal::NotOwner));
    // Both proposals fail on the rules, before any other player is troubled with a question.
    QVERIFY(m_people.asked.isEmpty());
}

// A game joined over the network: every action and the roll go to the game
// that judges it, and nothing changes here but what comes back from there.
void TestEngine::followsAJudgeElsewhere() {
    start(2);
    struct Judge : RemoteJudge {
        QList<PlayerAction> asked;
        // Notes each action and refuses it, so that whatever changes in the game during these
        // calls would have been changed here and not by the judge.
        Outcome judge(const PlayerAction& action) override {
            asked << action;
            return Refusal::NotNow;
        }
    } judge;
    own(1, 1);
    const GameState before = state();
    const std::vector<TelekRecord> table = m_store->records();
    const int events = m_story.events;
    m_game->followJudge(&judge);
    QVERIFY(m_game->followsJudge());
    QVERIFY(!m_game->canSave());

    m_game->press(); // no dice thrown here
    QVERIFY(!m_game->moving());
    TelekRecord after;
    QCOMPARE(m_game->buy(1, 3), Refusal::NotNow);
    // The record is filled in although the request is refused, so the caller can show the street
    // as it stands. Field 1 is the first record, table[0].
    QCOMPARE(m_game->build(1, 1, &after), Refusal::NotNow);
    QCOMPARE(after, table[0]); // the street as the table has it
    QCOMPARE(m_game->sellHouse(1, 1), Refusal::NotNow);
    QCOMPARE(m_game->mortgage(1, 1), Refusal::NotNow);
    QCOMPARE(m_game->redeem(1, 1), Refusal::NotNow);
    QCOMPARE(m_game->sellToPlayer(1, 1, 2, 250.5, 1), Refusal::NotNow);
    QCOMPARE(m_game->sellToBank(1, 1, 1), Refusal::NotNow);
    using K = PlayerAction::Kind;
    // Each entry reads kind, player, field, deal. Both sales travel as deals, with the field left
    // at 0 and the terms inside; a sale to the bank has buyer 0 and price 0.
    const QList<PlayerAction> expected{{K::Roll, 1, 0, {}},
                                       {K::Buy, 1, 3, {}},
                                       {K::Build, 1, 1, {}},
                                       {K::SellHouse, 1, 1, {}},
                                       {K::Mortgage, 1, 1, {}},
                                       {K::Redeem, 1, 1, {}},
                                       {K::Deal, 1, 0, {1, {{1, 1, 2, 250.5}}}},
                                       {K::Deal, 1, 0, {1, {{1, 1, 0, 0}}}}};
    // Compared first, so that the loop does not read past the end of a list that is too short.
    QCOMPARE(judge.asked.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(judge.asked[i] == expected[i], qPrintable(QString::number(i)));
    QVERIFY(state() == before);
    QVERIFY(m_store->records() == table);
    QCOMPARE(m_story.events, events);

    // What the judge's game says comes here whole; the table's file and the
    // slot stay this game's.
    GameState theirs = before;
    theirs.players[1].cash = 123;
    // Path and slot are given other values on purpose; with equal ones the checks below could not
    // tell whether they were kept or overwritten.
    theirs.tablePath = QStringLiteral("elsewhere.dat");
    theirs.saveSlot = 4;
    m_game->mirrorState(theirs);
    QCOMPARE(state().players[1].cash, 123);
    QCOMPARE(state().tablePath, before.tablePath);
    QCOMPARE(state().saveSlot, before.saveSlot);
    std::vector<TelekRecord> changed = table;
    // Field 3 is found at index 2, one below its number.
    changed[2].Owner = 2;
    QVERIFY(m_game->mirrorTable(changed));
    QCOMPARE(m_store->read(3)->Owner, 2);
    // An event from the judge's game must reach the listeners here like one of the game's own.
    m_game->mirrorEvent(ev::Bankrupt{2});
    QCOMPARE(m_story.lines.last(), QString("bankrupt 2"));

    // Without a judge the game decides for itself again and may be saved. It also lets go of the
    // local judge before that goes out of scope.
    m_game->followJudge(nullptr);
    QVERIFY(m_game->canSave());
}

void TestEngine::questionsAsValues_data() {
    // The index sequence below unfolds into one row for each alternative of Asked, named by its
    // wireName and holding a value built from nothing. A new kind therefore needs a wireName and a
    // default constructor to compile here.
    QTest::addColumn<Asked>("asked");
    // Every kind there is, as it comes (a kind added is tested here too).
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((QTest::newRow(std::variant_alternative_t<I, Asked>::wireName)
          << Asked{std::variant_alternative_t<I, Asked>{}}),
         ...);
    }
    (std::make_index_sequence<std::variant_size_v<Asked>>{});
    // Values built from nothing would still compare equal if a member were lost on the way, so
    // these rows repeat the trip with members that are filled in.
    for (const auto& [name, asked] : filledQuestions())
        QTest::newRow(name) << asked;
}

// A question as a value is asked by its name and comes back the same value
// with the answerer's reply, through a wrapper too, whichever way it is
// put to it; an offer goes to the one it is made to; an answerer that
// answers nothing gives the safest reply, of the kind the question takes.
void TestEngine::questionsAsValues() {
    QFETCH(Asked, asked);
    Game& game = *m_game;
    const Reply expected = Echo::replyTo(asked);
    QVERIFY(replyFits(asked, expected));
    // Makes sure the test can tell a reply that arrived from the safest one put in its place. Done
    // has no second value, so it is exempt.
    QVERIFY(!(expected == safestReply(asked)) || std::holds_alternative<reply::Done>(expected));

    Echo echo;
    // answerAsked turns the value into the question by name, and Echo receives it as a value
    // again, so this compares a full trip there and back.
    QVERIFY(answerAsked(echo, game, asked) == expected);
    QVERIFY(echo.seen && *echo.seen == asked);

    const bool offer = std::holds_alternative<ask::AcceptsDeal>(asked);
    for (const bool byName : {true, false}) {
        // New for each of the two ways, so that seen starts empty and the count at 0.
        Passes passes;
        const Reply reply = byName ? answerAsked(passes, game, asked) : passes.answer(game, asked);
        QVERIFY(reply == expected);
        Echo& to = offer ? passes.offered : passes.current;
        const Echo& notTo = offer ? passes.current : passes.offered;
        QVERIFY(to.seen && *to.seen == asked);
        // Being answered correctly is not enough: both answerers reply alike, so a question sent
        // to the wrong one is found only by looking at what each has seen.
        QVERIFY(!notTo.seen);
        QCOMPARE(passes.passed, 1);
    }

    Bystander nobody;
    const Reply safest = answerAsked(nobody, game, asked);
    QVERIFY(safest == safestReply(asked));
    QVERIFY(replyFits(asked, safest));
}

// Starts the tests with a QCoreApplication and no windows. The include after it brings in what moc
// generates for the Q_OBJECT class, which is needed because the class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
