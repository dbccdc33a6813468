// The engine alone, with no window and no clock: what it asks the players,
// in what order, and what it reports, on a table in memory with dice and
// cards named by the test.

#include "engine/game.h"
#include "engine/money.h"
#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"

#include <QFile>
#include <QQueue>
#include <QTest>

using namespace zv;

namespace {

// Dice and cards as the test queues them; the delivered card files.
class Queued : public Surroundings {
public:
    // Numbers are handed out in the order they were queued. cleanup() demands that none remain, so
    // a test must queue exactly what its moves draw.
    QQueue<double> randoms;
    // Each tick draws two numbers, one per die, and only the last pair decides the roll; the
    // earlier ticks get fillers. A face is queued as the middle of its sixth of the range: 4 gives
    // 3.5 / 6 = 0.583, which int(r * 6) + 1 turns back into 4, well away from rounding at the
    // edges.
    void queueRoll(int first, int second) {
        for (int i = 0; i < DiceTicksPerRoll; ++i) {
            randoms.enqueue(i + 1 < DiceTicksPerRoll ? 0.0 : (first - 0.5) / 6.0);
            randoms.enqueue(i + 1 < DiceTicksPerRoll ? 0.5 : (second - 0.5) / 6.0);
        }
    }
    void queueCard(int number) { randoms.enqueue((number - 0.5) / 15.0); }
    double random() override { return randoms.isEmpty() ? 0.0 : randoms.dequeue(); }
    std::optional<QByteArray> deck(const QString& fileName) override {
        return readDeck(QStringLiteral(ZV_PROGRAM_DIR), fileName);
    }
};

// Answers as queued, and writes down every question as one word.
class Recorder : public Decisions {
public:
    QStringList asked;
    // Answers to giveUp(), first in, first out. Once the queue is empty the answer is yes, so a
    // debt that nothing settles ends in bankruptcy instead of going round for ever.
    QQueue<bool> giveUps;
    int jail = JailStays;
    // Optional hooks that let a test act in the middle of a question, such as raising money. Left
    // empty, the question is only written down.
    std::function<void(Game&, const PropertyVisit&)> visit;
    std::function<void(Game&)> raise;
    PropertyVisit lastVisit;
    Notice lastNotice;

    std::pair<int, int> manualDice(Game&) override {
        asked << "manualDice";
        return {2, 3};
    }
    void cardDrawn(Game&, const DrawnCard& card) override {
        asked << QStringLiteral("card %1").arg(card.number);
    }
    void propertyVisit(Game& game, const PropertyVisit& v) override {
        asked << QStringLiteral("visit %1").arg(v.field);
        lastVisit = v;
        if (visit) visit(game, v);
    }
    int jailChoice(Game&) override {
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
};

// The story, as a list of lines: what happened, not what the board redraws.
class Story : public GameListener {
public:
    QStringList lines;
    void gameEvent(Game&, const GameEvent& e) override {
        using K = GameEvent::Kind;
        switch (e.kind) {
        case K::CashChanged:
            // The plus sign is added by hand for gains; a loss brings its own minus, so -100 for
            // player 1 reads "cash 1 -100".
            lines << QStringLiteral("cash %1 %2%3")
                         .arg(e.player)
                         .arg(e.amount > 0 ? "+" : "")
                         .arg(e.amount);
            break;
        case K::RentPaid:
            lines << QStringLiteral("rent %1 to %2 for %3: %4")
                         .arg(e.player)
                         .arg(e.other)
                         .arg(e.field)
                         .arg(e.amount);
            break;
        case K::PropertyBought:
            lines << QStringLiteral("bought %1 by %2").arg(e.field).arg(e.player);
            break;
        case K::SentToJail:
            lines << QStringLiteral("jail %1").arg(e.player);
            break;
        case K::Bankrupt:
            lines << QStringLiteral("bankrupt %1").arg(e.player);
            break;
        case K::PropertyReturned:
            lines << QStringLiteral("returned %1").arg(e.field);
            break;
        case K::TurnPassed:
            lines << QStringLiteral("turn %1").arg(e.player);
            break;
        case K::GameOver:
            lines << QStringLiteral("winner %1").arg(e.player);
            break;
        // Other kinds of event are dropped, so the exact comparisons of lines do not depend on
        // them.
        default:
            break;
        }
    }
};

} // namespace

// Every test gets a fresh game from init(), seats its players with start(), arranges the state or
// the table directly, queues dice and answers, and calls press() to play one whole move. It then
// compares the questions kept by the Recorder, the lines kept by the Story and the state left
// behind. Nothing runs on a clock: press() ticks the game itself. cleanup() finally checks that
// every queued number was drawn.
class TestEngine : public QObject {
    Q_OBJECT
private slots:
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

private:
    void start(int players) {
        m_game->newGame();
        m_game->choosePlayers(players);
        // Players count from 1, so slot 0 stays an empty name.
        PerPlayer<QString> names{};
        for (int k = 1; k <= players; ++k)
            names[k] = QStringLiteral("P%1").arg(k);
        m_game->confirmNames(names);
    }
    // A press and the whole move it starts.
    void press() {
        // The dice are ticked to rest first, then the token's steps. Both loops stop after 100
        // rounds, so a timer that never switches off shows up as a failed moving() check and not
        // as a hanging test.
        m_game->press();
        for (int i = 0; i < 100 && m_game->timers().dice; ++i)
            m_game->diceTick();
        for (int i = 0; i < 100 && m_game->timers().steps; ++i)
            m_game->stepTick();
        QVERIFY(!m_game->moving());
    }
    // Changes only the record in the store. A test that looks at the owner mark on the board must
    // call setOwnerMark as well.
    void own(int fieldNo, int owner, int houses = 0) {
        TelekRecord r = *m_store->read(fieldNo);
        r.Owner = static_cast<std::int16_t>(owner);
        r.Houses = static_cast<std::int16_t>(houses);
        QVERIFY(m_store->write(fieldNo, r));
    }

    GameState m_state;
    std::unique_ptr<MemoryStore> m_store;
    Queued m_outside;
    Recorder m_people;
    Story m_story;
    // Declared last and so destroyed first, while the state, store, dice, answers and listener it
    // was given still exist.
    std::unique_ptr<Game> m_game;
};

void TestEngine::init() {
    m_state = GameState{};
    // The delivered table is read into memory, so what a test writes to the store does not carry
    // over into the next one.
    m_store = std::make_unique<MemoryStore>(
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")));
    QCOMPARE(m_store->records().size(), std::size_t(TelekRecordCount));
    m_outside.randoms.clear();
    // A new Recorder also drops the queued answers and the hooks of the test before.
    m_people = Recorder{};
    m_story.lines.clear();
    m_game = std::make_unique<Game>(m_state, *m_store, m_outside, m_people);
    // Added before startUp(), so the listener is in place from the game's first event.
    m_game->addListener(&m_story);
    m_game->startUp();
}

void TestEngine::cleanup() {
    // A number left over means that the move drew less than the test planned, for example because
    // a roll never took place.
    QVERIFY2(m_outside.randoms.isEmpty(), "dice or cards left unused");
    m_game.reset();
}

void TestEngine::rentOnALanding() {
    start(2);
    own(3, 2); // "Török udvar", its group not complete
    // With no houses and the group incomplete, the plain rent in slot 0 is due.
    const std::int32_t rent = m_store->read(3)->Rent[0];
    m_outside.queueRoll(1, 2);
    // Drops the lines from seating the players, so that the comparison below covers this move
    // alone.
    m_story.lines.clear();
    press();
    // The rent is settled before the card of the landing opens.
    QCOMPARE(m_people.asked, QStringList{"visit 3"});
    QCOMPARE(m_people.lastVisit.rent, PropertyVisit::Rent::Paid);
    QCOMPARE(m_people.lastVisit.owner, 2);
    QCOMPARE(m_people.lastVisit.amount, rent);
    // The order counts: the rent itself, the payer's loss, the owner's gain, and only then the
    // next turn.
    QCOMPARE(m_story.lines, (QStringList{QStringLiteral("rent 1 to 2 for 3: %1").arg(rent),
                                         QStringLiteral("cash 1 -%1").arg(rent),
                                         QStringLiteral("cash 2 +%1").arg(rent), "turn 2"}));
    QCOMPARE(m_state.players[1].cash, StartingCash - rent);
    QCOMPARE(m_game->display().listCash[2], FormatCash(StartingCash + rent));
    QVERIFY(m_game->display().rollEnabled);
}

void TestEngine::debtLoopAndBankruptcy() {
    start(3);
    own(39, 1, 2);
    // own() changed the record only; the mark is set too so that its removal can be checked after
    // the bankruptcy.
    m_game->setOwnerMark(39, 1);
    m_state.players[1].cash = -100;
    // The mortgage window raises nothing, the trade window nothing: asked
    // whether to give up, No goes round again, Yes is bankruptcy.
    m_people.giveUps << false << true;
    m_story.lines.clear();
    press();
    QCOMPARE(m_people.asked, (QStringList{"raiseCash", "trade", "giveUp", "raiseCash", "trade",
                                          "giveUp", "bankrupt"}));
    // No cash line appears: the debt was assigned straight to the state, and the bankruptcy
    // reports only the returned field.
    QCOMPARE(m_story.lines, (QStringList{"bankrupt 1", "returned 39", "turn 2"}));
    QCOMPARE(m_store->read(39)->Owner, std::int16_t(0));
    QCOMPARE(m_store->read(39)->Houses, std::int16_t(0));
    QCOMPARE(m_game->display().ownerMark[39], std::int16_t(0));
    QCOMPARE(m_state.players[1].onBoard, False);
    QCOMPARE(m_state.currentPlayer, std::int16_t(2));

    // Out of debt at the mortgage window: the dice roll.
    m_people.asked.clear();
    m_state.players[2].cash = -100;
    // -100 + 100 = 0, and a balance of exactly zero is enough to be allowed to roll.
    m_people.raise = [](Game& game) { game.addToCash(2, 100, CashCause::Mortgage); };
    m_outside.queueRoll(5, 6);
    press();
    // Only the first question is pinned down, since the landing on field 11 may ask more. The
    // trade window must not come up once the debt is gone.
    QCOMPARE(m_people.asked.first(), QString("raiseCash"));
    QVERIFY(!m_people.asked.contains("trade"));
    QCOMPARE(m_state.players[2].field, std::int16_t(11));

    // The last but one goes bankrupt: the winner is named, the roll ends.
    m_people.raise = nullptr;
    m_people.asked.clear();
    // Player 1 is already out, so when player 3 goes too, only player 2 is left. The queue of
    // answers is empty by now, and giveUp() therefore says yes.
    m_state.currentPlayer = 3;
    m_state.players[3].cash = -1;
    m_story.lines.clear();
    press();
    QCOMPARE(m_people.asked, (QStringList{"raiseCash", "trade", "giveUp", "bankrupt", "gameOver"}));
    QCOMPARE(m_story.lines.last(), QString("winner 2"));
    QVERIFY(!m_game->display().rollEnabled);
}

void TestEngine::jailChoices_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("free");
    // cash and cards are what the player has afterwards, having begun with 15000 and one free
    // card. Paying costs 500 and keeps the card; using the card keeps the money.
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
    m_state.players[1].inJail = true;
    m_state.players[1].jailRounds = 3;
    m_state.players[1].freeCards = 1;
    m_people.jail = choice;
    press();
    QCOMPARE(m_people.asked, QStringList{"jailChoice"});
    QCOMPARE(m_state.players[1].cash, cash);
    QCOMPARE(m_state.players[1].freeCards, std::int16_t(cards));
    QCOMPARE(m_state.players[1].inJail, !free);
    // Staying uses up one of the three rounds, leaving 2; leaving by either way clears the count.
    QCOMPARE(m_state.players[1].jailRounds, std::int16_t(free ? 0 : 2));
    // A freed player rolls next, in the same turn; one who stays passes it.
    QCOMPARE(m_state.currentPlayer, std::int16_t(free ? 1 : 2));
}

void TestEngine::thirdDouble() {
    start(2);
    // Two doubles already lie behind the player, so the 4 and 4 queued below make the third.
    m_state.doubleCount = 2;
    m_state.doubleRolled = true;
    m_outside.queueRoll(4, 4);
    press();
    // No visit is asked: the eight steps are not played out as a landing, and the player goes to
    // jail instead.
    QCOMPARE(m_people.asked, QStringList{"notice"});
    QCOMPARE(m_people.lastNotice.title, QString(" BÖRTÖN !"));
    QCOMPARE(m_people.lastNotice.text,
             QString("Sajnos a börtönbe kell vonulnia\n \nP1 barátunknak,\n "
                     "\nhárom azonos dobás miatt..."));
    QVERIFY(m_story.lines.contains("jail 1"));
    QCOMPARE(m_state.players[1].field, std::int16_t(JailField));
    // Each player has a spot of their own in the jail, so the token's place depends on the player
    // number.
    QCOMPARE(m_state.players[1].tokenLeft, jailSpotLeft(1));
    QCOMPARE(m_state.currentPlayer, std::int16_t(2));
    QCOMPARE(m_state.doubleCount, std::int16_t(0));
}

void TestEngine::manualDice() {
    start(2);
    m_game->setManualDice(true);
    // No roll is queued: the Recorder answers 2 and 3, which takes the token from the start to
    // field 5.
    press();
    // Asked once; the pair is the roll.
    QCOMPARE(m_people.asked, (QStringList{"manualDice", "visit 5"}));
    QCOMPARE(m_state.players[1].field, std::int16_t(5));
    // The tick counter ends where a rolled throw would leave it, although no dice were drawn.
    QCOMPARE(m_game->diceTicks(), std::int16_t(DiceTicksPerRoll));
}

void TestEngine::savedSeats_data() {
    QTest::addColumn<QByteArray>("stored"); // offsets 2 to 9 of the record
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("seats");
    QTest::newRow("a save from before the computers: people")
        << QByteArray(8, '\0') << 4 << QList<int>{0, 0, 0, 0};
    // The length is passed explicitly because the bytes contain zeros; without it the array would
    // end at the first one.
    QTest::newRow("a computer of each strength")
        << QByteArray("\x00\x01\x02\x03\x00\x00\x00\x00", 8) << 4 << QList<int>{0, 1, 2, 3};
    // 7 and 255 are outside the known strengths 1 to 3 and become 0, a person; the valid 2 beside
    // them is kept.
    QTest::newRow("a strength the game does not know is a person")
        << QByteArray("\x07\xFF\x02\x00\x00\x00\x00\x00", 8) << 4 << QList<int>{0, 0, 2, 0};
    // The fourth byte holds a valid strength, but with three players that seat is reset to 0.
    QTest::newRow("no seat past the players")
        << QByteArray("\x01\x01\x03\x03\x00\x00\x00\x00", 8) << 3 << QList<int>{1, 1, 3, 0};
    QTest::newRow("the bytes after the seats are not read")
        << QByteArray("\x02\x00\x00\x00\x09\x09\x09\x09", 8) << 2 << QList<int>{2, 0, 0, 0};
}

// Takes the seats through the whole round: state to bytes, stored bytes put in their place,
// decoded, mended, encoded again and applied to the running game.
void TestEngine::savedSeats() {
    QFETCH(QByteArray, stored);
    QFETCH(int, players);
    QFETCH(QList<int>, seats);
    start(players);
    // Slot 0 belongs to no player, so the record's bytes from offset 2 read 3, 2, 1, 0 for players
    // 1 to 4.
    m_state.PlayerSeat = {0, 3, 2, 1, 0};
    QByteArray bytes = encodeSaveGame(m_game->savedGameRecord());
    QCOMPARE(bytes.mid(2, 8), QByteArray("\x03\x02\x01\x00\x00\x00\x00\x00", 8));
    bytes.replace(2, 8, stored);
    SaveGameRecord record = decodeSaveGame(bytes);
    // Unknown strengths and seats past the players are put right in the record itself and are not
    // reported as a fault, so such a save still loads.
    QCOMPARE(mendSavedGame(record), SavedGameFault::None);
    for (int p = 1; p <= MaxPlayers; ++p)
        QCOMPARE(int(record.PlayerSeat[p]), seats[p - 1]);
    // Written again: the seats, then zeros; still 347 bytes.
    const QByteArray again = encodeSaveGame(record);
    QCOMPARE(again.size(), SaveGameRecordLength);
    // Offsets 6 to 9 come out as zeros even in the row that stored nines there, so stray bytes do
    // not survive another save.
    QCOMPARE(again.mid(6, 4), QByteArray(4, '\0'));
    m_game->applySavedGame(0, record, m_store->records());
    for (int p = 1; p <= MaxPlayers; ++p)
        QCOMPARE(int(m_state.players[p].seat), seats[p - 1]);
}

// Runs the tests without a GUI application object, so nothing here may create a window or a
// pixmap.
QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
