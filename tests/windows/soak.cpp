// A long random soak of whole games through the real windows: the robot
// players of tests/robot.* play two, three and four player games with dice
// and cards from a seeded generator, and now and then save the game into a
// slot through the save dialog (deleting a locked slot first), play on and
// load it back through the load dialog, switch the sounds and the manual
// dice, or give the game up for a new one. After every press the robot
// checks the board against its own account; after a load the game must be
// exactly as it was saved.
//
//   zv_soak [--seed S] [--games N] [--bound PRESSES] [--want-saves]
//           [--watchdog SECONDS] [--quiet] [--trace]
//
// Game i of a run plays with seed S + i, so a failing game is replayed
// alone with `zv_soak --seed S+i --games 1`. A game still running at the
// bound (two rich players going round and round) is counted, not a
// failure. Exits non-zero when any check failed.

#include "engine/board.h"
#include "engine/cp1250.h"
#include "engine/money.h"
#include "engine/save_files.h"
#include "engine/save_store.h"
#include "engine/telek_table.h"
#include "fixture.h"
#include "program/app_setup.h"
#include "robot.h"
#include "windows/common/board_widgets.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace zv;

namespace {

// ---------------------------------------------------------------------------
// Where the run is, for a crash, a sanitizer's report or a game that hangs:
// written from a signal handler, so kept in plain numbers.

volatile long g_game = -1;
// Number of the running game, from 1, and its seed. main sets both before the game is built and
// puts g_game back to -1 after the last one, which silences tellWhere outside a game.
volatile unsigned g_seed = 0;
// Points into the living SoakGame: its constructor sets it and its destructor clears it, so a
// signal between two games finds null and not a destroyed robot. The pointer itself is volatile,
// not the robot behind it.
const Robot* volatile g_robot = nullptr;

// Uses only write and strlen because it runs in signal handlers, where printf or a QString could
// deadlock on a lock held by the interrupted code. A failed write is ignored, since there is
// nowhere left to report it.
void writeText(const char* text) {
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Builds the digits from the back of the buffer: 305 stores '5', then '0', then '3', and printing
// starts at the last one stored. The do-while runs at least once, so 0 prints as "0".
void writeNumber(unsigned long n) {
    // Room for the 20 digits of the largest 64-bit number and the terminator.
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n && i > 0);
    writeText(digits + i);
}

// Called from signal handlers and the sanitizer's callback, so it may use nothing but writeText,
// writeNumber and the plain globals. Before the first game and after the last it says nothing.
void tellWhere(const char* what) {
    if (g_game < 0) return;
    writeText("\nzv_soak: ");
    writeText(what);
    writeText(" in game ");
    writeNumber(static_cast<unsigned long>(g_game));
    writeText(" (seed ");
    writeNumber(g_seed);
    writeText(")");
    // Reads the global once, so that the test and the use see the same pointer.
    if (const Robot* robot = g_robot) {
        writeText(" at press ");
        writeNumber(static_cast<unsigned long>(robot->presses));
    }
    writeText("\nzv_soak: replay it with: zv_soak --seed ");
    writeNumber(g_seed);
    writeText(" --games 1\n");
}

// Puts the default action back and raises the signal again, so the process still dies of it: the
// caller sees the true signal in the exit status, and a core dump remains possible. Without the
// reset the handler would only call itself again.
void onFatalSignal(int signal) {
    tellWhere(signal == SIGABRT ? "aborted" : "crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Leaves with _exit, which runs no destructors and flushes no streams; neither may be done from a
// handler that interrupted arbitrary code. Status 3 tells a hang from failed checks (1) and a bad
// command line (2).
void onWatchdog(int) {
    tellWhere("still running after the watchdog's time");
    _exit(3);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer calls this just before it ends the process, so the replay line also follows its
// own reports.
void onSanitizerDeath() {
    tellWhere("stopped by a sanitizer");
}
#endif

// main calls this once, after the command line has been accepted. SIGALRM comes from the alarm
// main sets for a game.
void installCrashReports() {
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(s, onFatalSignal);
    std::signal(SIGALRM, onWatchdog);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
}

// ---------------------------------------------------------------------------

struct Options {
    // Seed of the first game; the later ones count up from it.
    unsigned seed = 1;
    long games = 20;
    // Compared with the robot's count of presses before a press, so a game stops as soon as that
    // count reaches it.
    int bound = 5000;
    // 0 turns the alarm off.
    int watchdog = 600; // seconds one game may take
    // Makes the whole run fail when it made no save or no load, even if no check failed.
    bool wantSaves = false;
    bool quiet = false;
    bool trace = false; // what the players do, press by press
};

// One object for the whole run, handed by reference to one SoakGame after another. The saves,
// loads, switches and abandoned games are counted as they happen; the robot's own counts are added
// when play() finishes.
struct Totals {
    // A game that fails inside the playing loop is counted neither as ended nor as stopped at the
    // bound. An abandoned game adds nothing to games, since the new one goes on within the same
    // SoakGame.
    long games = 0, ended = 0, atBound = 0, failed = 0, abandoned = 0;
    long saves = 0, slotDeletes = 0, savesCancelled = 0, loads = 0, loadsCancelled = 0,
         loadsAfterTheEnd = 0, refusedMidMove = 0, soundSwitches = 0, manualSwitches = 0;
    long presses = 0, rolls = 0, manualRolls = 0, jailTurns = 0, mortgages = 0, houseSales = 0,
         bankSales = 0, playerSales = 0, bankruptcies = 0;
    // Indexed by the number of players, so entries 0 and 1 stay zero. Counts starts, including the
    // new game after an abandoned one, and can therefore add up to more than games.
    long byPlayers[MaxPlayers + 1] = {};
};

// What a saved file keeps of a text: code page 1250, cut to its length,
// blanks filled and trimmed away again.
QString kept(const QString& text, int length) {
    // The cut is made on the encoded bytes, one to a letter in this code page, so the length
    // counts letters. With 30, "Kovács-Szabó Terézia Margit Ilona" becomes "Kovács-Szabó Terézia
    // Margit Il", and " Kata " becomes "Kata". Applied to live and loaded texts alike, so that
    // both compare equal.
    return fromCp1250(toCp1250(text).left(length)).trimmed();
}

// Typed key by key, as a player types: letters outside ASCII too, which
// arrive as text without a key code of their own.
void type(QWidget* box, const QString& text) {
    // QTest's keyClick takes a plain char, which is enough for printable ASCII only. Anything else
    // goes as a press and a release built by hand; sendEvent delivers at once, so the events can
    // live on the stack.
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(box, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    }
}

// Titles of the message boxes that refuse a save or a load during a move; duringMove compares them
// exactly, blanks included.
const QString SaveFailed = QStringLiteral(" Mentés ");
const QString LoadFailed = QStringLiteral(" Betöltés ");

// Everything of a running game a save keeps and a load must bring back, as
// the players see it; one line each.
QStringList picture(BoardFixture& f) {
    // The comparisons before and after a save, a load or a refused command rest on this list.
    // Something left out here goes unnoticed by them, and something that may rightly differ after
    // a load must not be added raw.
    const GameState& s = f.state;
    Tabla& b = *f.board;
    QStringList lines;
    lines << QStringLiteral("table %1").arg(s.tablePath);
    lines << QStringLiteral("turn of %1 of %2 players, double %3 x%4")
                 .arg(s.currentPlayer)
                 .arg(s.playerCount)
                 .arg(s.doubleRolled)
                 .arg(s.doubleCount);
    // Runs over all the places and not just the players in the game, so that leftovers in an
    // unused place show up too.
    for (int p = 1; p <= MaxPlayers; ++p) {
        lines << QStringLiteral("player %1 \"%2\": %3 Ft on field %4, jail %5/%6, %7 visits, "
                                "%8 free cards, active %9")
                     .arg(p)
                     .arg(kept(s.players[p].name, SavedNameLength))
                     .arg(s.players[p].cash)
                     .arg(s.players[p].field)
                     .arg(s.players[p].inJail)
                     .arg(s.players[p].jailRounds)
                     .arg(s.players[p].jailVisits)
                     .arg(s.players[p].freeCards)
                     .arg(s.players[p].active);
        // Four decimals give the token's place a fixed text form, so that equality does not hang
        // on the last bits of a double.
        lines << QStringLiteral("token %1 at (%2, %3), on the board %4, %5")
                     .arg(p)
                     .arg(s.players[p].tokenLeft, 0, 'f', 4)
                     .arg(s.players[p].tokenTop, 0, 'f', 4)
                     .arg(s.players[p].onBoard)
                     .arg(b.Player[p]->isVisibleTo(&b) ? "shown" : "hidden");
        // isVisibleTo asks whether the label would show if the board did, so the answer does not
        // depend on the board window being on the screen. The cash in the next column is not part
        // of the picture; load() checks it by itself.
        lines << QStringLiteral("list row %1 \"%2\" %3")
                     .arg(p)
                     .arg(kept(b.lb_vagyon[p][0]->text(), SavedNameLength))
                     .arg(b.lb_vagyon[p][0]->isVisibleTo(&b) ? "shown" : "hidden");
    }
    lines << QStringLiteral("status %1 \"%2\" %3 \"%4\" doubles %5")
                 .arg(b.lb_akt_player[0]->text().trimmed(),
                      kept(b.lb_PlayNeve->text(), SavedNameLength), b.lb_Vagyon->text().trimmed(),
                      kept(b.lb_TelekNeve->text(), SavedNameLength),
                      b.lb_akt_player[1]->text().trimmed());
    // The properties as the table in use holds them, and the owner marks.
    QString properties = QStringLiteral("properties");
    // Read from the table's file and not from the labels. Only properties that are owned, built on
    // or mortgaged are listed, as number:owner/houses/mortgaged: record 5 of player 2 with three
    // houses gives " 5:2/3/0".
    const std::vector<TelekRecord> table = TelekTable::readAll(s.tablePath);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].Owner != 0 || table[i].Houses != 0 || table[i].Mortgaged != 0)
            properties += QStringLiteral(" %1:%2/%3/%4")
                              .arg(i + 1)
                              .arg(table[i].Owner)
                              .arg(table[i].Houses)
                              .arg(table[i].Mortgaged);
    lines << properties;
    QString marks = QStringLiteral("marks");
    // Some fields may have no owner mark, hence the test for null before the text is read.
    for (int n = 1; n < FieldCount; ++n)
        if (b.lb_Birtokos[n] && !b.lb_Birtokos[n]->text().isEmpty())
            marks += QStringLiteral(" %1:%2").arg(n).arg(b.lb_Birtokos[n]->text());
    lines << marks;
    // Whether the buttons and the menu work is part of the state too: a load in the wrong phase of
    // a turn would show here.
    lines << QStringLiteral("roll button %1, mortgage %2, trade %3, players menu %4")
                 .arg(b.Command1->isEnabled())
                 .arg(b.cmd_Zalog->isEnabled())
                 .arg(b.cmd_advet->isEnabled())
                 .arg(b.mnu_player_num->menuAction()->isEnabled());
    return lines;
}

// The first line that differs, for the report.
QString firstDifference(const QStringList& want, const QStringList& got) {
    // value() gives an empty string past the end, so lists of different lengths can be compared
    // without a test of the index.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
        if (want.value(i) != got.value(i))
            return QStringLiteral("saved \"%1\", loaded \"%2\"").arg(want.value(i), got.value(i));
    return {};
}

// Players to choose from: accents, a name past the 30 characters a save
// keeps, names with spaces, a letter code page 1250 lacks. Distinct however
// a save cuts them.
const QStringList PlayerNames = {
    QStringLiteral("Anna"),
    QStringLiteral("Béla"),
    QStringLiteral("Cili"),
    QStringLiteral("Dani"),
    QStringLiteral("Éva"),
    QStringLiteral("Ödön"),
    QStringLiteral("Zsófi"),
    QStringLiteral("Gergő"),
    QStringLiteral("Lőrinc"),
    QStringLiteral("Ürmös Ági"),
    QStringLiteral("Zoë"),
    QStringLiteral("Ørjan"),
    QStringLiteral(" Kata "),
    QStringLiteral("Nagy Jolán"),
    QStringLiteral("Kovács-Szabó Terézia Margit Ilona"),
    QStringLiteral("Tűzoltó Űrhajós Ferenc Lajos Zoltán"),
};

// Names for a saved game, typed into the slot's box: the box takes 50.
const QStringList SlotNames = {
    QStringLiteral("Vasárnapi parti"),
    QStringLiteral("Anna nyerésre áll"),
    QStringLiteral("Délutáni játszma"),
    QStringLiteral("  Szünet  "),
    QStringLiteral("Őszi kör – 2. rész"),
    QStringLiteral("Ω omega"),
    QStringLiteral("Egy nagyon hosszú név, amely nem fér bele a mentés ötven betűjébe"),
    QStringLiteral("x"),
};

// One seed's worth of play on a board of its own. play() alternates betweenPresses(), which may
// save, load, switch or abandon, with press(), which lets the robot take a turn and can come back
// into duringMove() while the turn runs. Errors do not throw: check() notes the first one and the
// loops stop when failed() says so.
class SoakGame {
public:
    SoakGame(unsigned seed, const Options& options, Totals& totals)
        : m_seed(seed), m_options(options), m_totals(totals), m_robot(m_f, seed) {
        // Mixes a constant into the seed, so this generator does not simply start from the bare
        // number handed to the robot. The choices made here still follow from the seed alone.
        std::seed_seq seq{seed, 0x50a4u};
        m_random.seed(seq);
        // The hook holds a pointer to this object, so the object must not be copied or moved, and
        // the destructor takes the hook off.
        m_robot.duringMove = [this] { duringMove(); };
        g_robot = &m_robot;
    }
    ~SoakGame() {
        // First of all, while the robot still exists: a signal during the destruction must not
        // read it.
        g_robot = nullptr;
        m_robot.duringMove = nullptr;
    }

    // Plays the game to its end or the bound; what failed, or nothing.
    QString play();

private:
    // Each chance(), below() and pick() takes numbers from m_random, so the order of the calls is
    // part of what a seed means. An added, removed or reordered call changes the games played from
    // then on, and an old failing seed no longer replays its failure.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    // Gives 0 to n - 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // The list must not be empty. The result refers into the list, so the list has to outlive its
    // use.
    template <typename T> const T& pick(const QList<T>& list) {
        return list[below(static_cast<int>(list.size()))];
    }
    // Callers build the text even when tracing is off, so they must not draw random numbers for
    // it.
    void trace(const QString& what) {
        if (m_options.trace) std::printf("  press %d: %s\n", m_robot.presses, qPrintable(what));
    }
    // Looks at the robot's failure as well as this class's own, since either ends the game.
    bool failed() const { return !m_failure.isEmpty() || !m_robot.failure.isEmpty(); }
    // Keeps only the first failure, as later ones are mostly its consequences, and does not stop
    // the caller. Code that would act on a broken state has to ask failed() or use the result. The
    // text is built even when the check passes, so it may not index into a list that can be empty.
    bool check(bool ok, const QString& what) {
        if (!ok && m_failure.isEmpty())
            m_failure = QStringLiteral("press %1: %2").arg(m_robot.presses).arg(what);
        return ok;
    }

    void setTable();
    void newGame();
    void betweenPresses();
    void press();
    // Called by the robot from within m_robot.press(), while the dice or the token may be moving.
    void duringMove();
    // "Új játék": between presses a new game follows at once; during a move
    // the press ends first.
    void abandon(bool inMove);
    void checkAbandoned();
    void save();
    void saveDialog(frm_FileMent& w, int row, bool cancel);
    void deleteLocked(frm_FileMent& w, int row);
    // True only when a game was really loaded and no check has failed; a cancelled dialog gives
    // false without a failure.
    bool load(bool afterTheEnd);
    void loadDialog(frm_FileBetolt& w, int row, bool cancel);
    void switchSound();
    void switchManualDice();
    // The messages shown since `from`, taken off the record once checked.
    QList<ScriptedPlatform::Message> takeMessages(qsizetype from);
    bool anySaved() const {
        for (const auto& slot : m_slots)
            if (slot) return true;
        return false;
    }

    // What this class remembers of a slot, independent of the program's files, to hold the dialogs
    // and a later load against.
    struct Saved {
        // Uncut; the dialogs are compared with kept() of it.
        QString name; // as typed into the slot's box
        QString time;
        // Taken after the save, so its table line already names the working copy, which is also
        // what a load plays on.
        QStringList picture;
        // The robot's own reckoning at the save; load() hands it back to the robot.
        Robot::Account account;
        QByteArray table, player; // the slot's files as the save wrote them
    };

    unsigned m_seed;
    const Options& m_options;
    Totals& m_totals;
    // Must stay before m_robot, which is built from it: members are constructed in the order of
    // declaration and destroyed in reverse.
    BoardFixture m_f;
    Robot m_robot;
    std::mt19937 m_random;
    // Index 0 is slot 1. The slots outlive an abandoned game, so a later game of the same seed can
    // load what an earlier one saved.
    std::array<std::optional<Saved>, SlotCount> m_slots;
    static constexpr int MaxLoads = 4; // in a game, "Mégsem" and a load after the end aside
    // Tested only in betweenPresses(), so the limit does not bar the load after the end of a game.
    int m_loads = 0;
    // Counted from 1, with 0 for a game that came from no slot. Set by a load, and set back to 0
    // by a new game and by a cancelled load dialog; a save leaves it alone.
    int m_loadedSlot = 0; // what saveSlot must say
    // -1 when no abandoning is planned or it has already happened. duringMove() may use the plan
    // up earlier than the press named here.
    int m_abandonAt = -1; // the press before which the game is given up
    // Like the next flag, cleared by press() before the robot moves, set by duringMove() and read
    // when the robot is back.
    bool m_abandonedInMove = false;
    bool m_soundSwitchedInMove = false;
    QString m_failure;
};

// Called once, before the first new game of the seed; games that follow an abandoned one do not
// pass through here again.
void SoakGame::setTable() {
    // The delivered table with its rents multiplied, most often ten times as
    // the full game of the tests plays it, so that games end; now and then
    // the delivered rents themselves.
    static const int factors[] = {10, 10, 10, 10, 10, 10, 5, 20, 1};
    // Six chances in nine for the factor 10, and one in nine for each of 5, 20 and 1.
    const int factor = factors[below(static_cast<int>(std::size(factors)))];
    // With a factor of 1 the loop does not run at all and the table file is not written.
    for (int n = 1; n <= TelekRecordCount && factor != 1; ++n) {
        // The record is expected to exist for each number; a failed read is not tested for here.
        // With the factor 10 a rent of 1500 is written back as 15000.
        TelekRecord r = *TelekTable::read(NewGameTable, n);
        for (std::int32_t& rent : r.Rent)
            rent *= factor;
        check(TelekTable::write(NewGameTable, n, r), QStringLiteral("the table cannot be written"));
    }
}

void SoakGame::newGame() {
    // 2, 3 or 4 players.
    const int players = 2 + below(3);
    // Names are taken out of a copy of the list, so no two players of a game share one. The save
    // checks compare names after the cut, where twins could hide a mix-up.
    QStringList pool = PlayerNames, names;
    for (int k = 0; k < players; ++k)
        names << pool.takeAt(below(static_cast<int>(pool.size())));
    ++m_totals.byPlayers[players];
    m_robot.start(names);
    // The new game belongs to no slot, so the next save dialog must show any named slot as locked.
    m_loadedSlot = 0;
    takeMessages(0); // the new game's question
    check(m_f.board->Command1->isEnabled(), QStringLiteral("a new game cannot roll"));
}

// Runs setTable() and the optional switches before the first game starts. Returns an empty text
// when nothing failed.
QString SoakGame::play() {
    setTable();
    if (chance(0.25)) switchSound();
    if (chance(0.15)) switchManualDice();
    newGame();
    // Some press from 5 to 154. A game may be over before that, and the plan then simply comes to
    // nothing.
    if (chance(0.12)) m_abandonAt = 5 + below(150);
    bool loadedAfterTheEnd = false;
    // Goes round a second time only when a load after the end has brought a game back; otherwise
    // one pass is all.
    while (!failed()) {
        while (!failed() && !m_robot.over() && m_robot.presses < m_options.bound) {
            betweenPresses();
            if (!failed()) press();
        }
        if (failed()) break;
        if (!m_robot.over()) {
            ++m_totals.atBound;
            break;
        }
        // When the robot's check of the end does not pass, the game is not counted as ended.
        if (!m_robot.checkTheEnd()) break;
        // Over, and then a saved game of it comes back and is played on.
        if (!loadedAfterTheEnd && anySaved() && chance(0.25)) {
            // Set before the attempt, so there is at most one such load in a run of play() and the
            // loop cannot go on for ever.
            loadedAfterTheEnd = true;
            if (load(true)) {
                ++m_totals.loadsAfterTheEnd;
                continue;
            }
            if (failed()) break;
        }
        ++m_totals.ended;
        break;
    }
    // Reached on each way out of the loop, so the moves of a failed game are counted too.
    m_totals.presses += m_robot.presses;
    m_totals.rolls += m_robot.rolls;
    m_totals.manualRolls += m_robot.manualRolls;
    m_totals.jailTurns += m_robot.jailTurns;
    m_totals.mortgages += m_robot.mortgages;
    m_totals.houseSales += m_robot.houseSales;
    m_totals.bankSales += m_robot.bankSales;
    m_totals.playerSales += m_robot.playerSales;
    m_totals.bankruptcies += m_robot.bankruptcies;
    // The robot's failure goes first when both are set; this class's own is reported otherwise.
    return !m_robot.failure.isEmpty() ? m_robot.failure : m_failure;
}

// Cuts the record back to `from`, so messages shown earlier in the same press stay there for
// press() to check, while those already dealt with are not taken for unexpected ones. A `from`
// past the end gives an empty list and leaves the record as it is.
QList<ScriptedPlatform::Message> SoakGame::takeMessages(qsizetype from) {
    QList<ScriptedPlatform::Message>& all = m_f.platform.messages;
    const QList<ScriptedPlatform::Message> taken = all.mid(from);
    all.resize(std::min(from, all.size()));
    return taken;
}

void SoakGame::betweenPresses() {
    m_f.platform.messages.clear(); // the last press's, checked
    // Cleared before abandon(), so the game that follows does not get abandoned by the same plan.
    if (m_robot.presses == m_abandonAt) {
        m_abandonAt = -1;
        abandon(false);
        return;
    }
    // A load takes the game back, so loads are rarer than saves and a game
    // has a few of them at most: it still comes to an end.
    const double r = std::uniform_real_distribution<double>(0, 1)(m_random);
    if (r < 0.012)
        save();
    else if (r < 0.016 && m_loads < MaxLoads && anySaved())
        load(false);
    else if (r < 0.02)
        switchSound();
    else if (r < 0.024 || (r < 0.05 && m_f.board->game().manualDice()))
        switchManualDice();
}

void SoakGame::press() {
    // The records are emptied first, so that the checks after the move see this press only.
    ScriptedPlatform& seam = m_f.platform;
    seam.messages.clear();
    seam.sounds.clear();
    seam.modalsRun.clear();
    // The sound setting and the number of rolls as they were before the move, for the comparison
    // at the end.
    const bool soundOn = m_f.board->game().soundOn();
    const int rolls = m_robot.rolls;
    m_soundSwitchedInMove = false;
    m_abandonedInMove = false;

    if (m_options.trace) {
        const GameState& g = m_f.state;
        const int p = g.currentPlayer;
        trace(QStringLiteral("player %1 presses on field %2 with %3 Ft (account %4)")
                  .arg(p)
                  .arg(g.players[p].field)
                  .arg(g.players[p].cash)
                  .arg(m_robot.expected[p]));
    }
    // The whole move runs inside this call, duringMove() included.
    const bool pressed = m_robot.press();
    if (m_options.trace) {
        const GameState& g = m_f.state;
        trace(QStringLiteral("  windows %1; dice %2+%3; now player %4, on field %5, %6 Ft")
                  .arg(seam.modalsRun.join(QLatin1Char(' ')))
                  .arg(g.dice1)
                  .arg(g.dice2)
                  .arg(g.currentPlayer)
                  .arg(g.players[g.currentPlayer].field)
                  .arg(g.players[g.currentPlayer].cash));
    }
    // Without a press there is nothing to check here, and a failure of the robot is seen by the
    // loop in play().
    if (!pressed) return;
    // The new game waits until here because duringMove() runs inside the robot's press, and the
    // robot cannot be started afresh in the middle of it. The checks below do not apply to a move
    // that was broken off.
    if (m_abandonedInMove) {
        checkAbandoned();
        newGame();
        return;
    }
    // Only the jail and the bankruptcy question speak during a move.
    for (const auto& m : seam.messages)
        check(m.title == QStringLiteral(" BÖRTÖN !") || m.title == QStringLiteral(" C S Ő D ! "),
              QStringLiteral("an unexpected message \"%1\": %2").arg(m.title, m.text));
    // A window without a script had nobody to play its part, so its name in the list means the
    // move opened something the robot did not foresee.
    for (const QString& window : seam.modalsRun)
        check(seam.scripts.contains(window), QStringLiteral("a window nobody answers: ") + window);
    // These two counters are not cleared at the start of a press, so a question left open between
    // presses is caught here as well.
    check(seam.unanswered == 0, QStringLiteral("a question was left unanswered"));
    check(seam.unscriptedRandom == 0, QStringLiteral("a random number came from nowhere"));
    // After a switch in the middle of the move soundOn describes only its first part, so neither
    // rule can be applied. Otherwise sound off means no sound at all, and sound on means at least
    // one if the robot's count of rolls went up.
    if (!m_soundSwitchedInMove) {
        check(soundOn || seam.sounds.isEmpty(),
              QStringLiteral("the sound is off and %1 was played").arg(seam.sounds.value(0)));
        check(!soundOn || m_robot.rolls == rolls || !seam.sounds.isEmpty(),
              QStringLiteral("the sound is on and the dice rolled in silence"));
    }
}

// Acts on one call in 200 on average; a single move can call it many times.
void SoakGame::duringMove() {
    if (!chance(0.005)) return;
    Tabla& b = *m_f.board;
    // Which of the two timers runs, the dice's or the token's, so that a refused command can be
    // shown to have left both alone.
    const bool dice = b.Timer1.isActive(), steps = b.lepes_timer.isActive();
    // Choice 3 exists only while an abandoning is still planned, so a game without such a plan is
    // not given up here.
    const int choice = below(m_abandonAt >= 0 ? 4 : 3);
    if (choice == 2) {
        switchSound();
        m_soundSwitchedInMove = true;
        return;
    }
    if (choice == 3) {
        // Given up while the dice roll or the token walks: nothing of the
        // move goes on.
        m_abandonAt = -1;
        m_abandonedInMove = true;
        abandon(true);
        return;
    }
    // A save or a load waits for the token to stand.
    trace(choice == 0 ? QStringLiteral("save during the move")
                      : QStringLiteral("load during the move"));
    // Positions in the records rather than a clearing of them: press() still has to check what
    // this move showed earlier.
    const qsizetype before = m_f.platform.messages.size();
    const qsizetype windows = m_f.platform.modalsRun.size();
    // A full copy, because the steps the token has left are not part of picture() and have to be
    // compared separately.
    const GameState copy = m_f.state;
    const QStringList seen = picture(m_f);
    (choice == 0 ? b.mnu_ment : b.mnu_betolt)->trigger();
    // Takes the refusal off the record; left there, press() would count it as an unexpected
    // message.
    const auto shown = takeMessages(before);
    const QString title = choice == 0 ? SaveFailed : LoadFailed;
    check(shown.size() == 1 && shown[0].title == title &&
              shown[0].text.startsWith(QStringLiteral("A bábu még úton van.")),
          QStringLiteral("\"%1\" during a move did not wait for the token").arg(title.trimmed()));
    check(m_f.platform.modalsRun.size() == windows,
          QStringLiteral("a dialog opened during a move"));
    check(b.Timer1.isActive() == dice && b.lepes_timer.isActive() == steps,
          QStringLiteral("\"%1\" during a move stopped it").arg(title.trimmed()));
    // The game must stand exactly as before the command, down to the table file in use and the
    // steps still to walk.
    check(picture(m_f) == seen && copy.tablePath == m_f.state.tablePath &&
              copy.stepsLeft == m_f.state.stepsLeft,
          QStringLiteral("\"%1\" during a move changed the game").arg(title.trimmed()));
    ++m_totals.refusedMidMove;
}

// Chooses "Új játék" and says yes. Between presses it also checks the board and starts the new
// game; during a move that is left to press().
void SoakGame::abandon(bool inMove) {
    trace(inMove ? QStringLiteral("\"Új játék\" during the move") : QStringLiteral("\"Új játék\""));
    const qsizetype before = m_f.platform.messages.size();
    // Queued before the menu is triggered, because the question is put and answered inside
    // trigger().
    m_f.platform.answers.enqueue(Answer::Yes);
    m_f.board->mnu_UjParti->trigger();
    const auto shown = takeMessages(before);
    check(shown.size() == 1 && shown[0].title == QStringLiteral(" Új játék kezdése "),
          QStringLiteral("\"Új játék\" asked no question"));
    ++m_totals.abandoned;
    if (!inMove) {
        checkAbandoned();
        newGame();
    }
}

// Must run before newGame(), which puts marks, tokens and the roll button into use again.
void SoakGame::checkAbandoned() {
    Tabla& b = *m_f.board;
    // A timer still running would walk the old token on into the new game.
    check(!b.Timer1.isActive() && !b.lepes_timer.isActive(),
          QStringLiteral("the move goes on after \"Új játék\""));
    check(!b.Command1->isEnabled(), QStringLiteral("the roll button works after \"Új játék\""));
    // The game must be back on the new game's table and not on the working copy a save or a load
    // had put it on.
    check(m_f.state.saveSlot == 0 && m_f.state.tablePath == NewGameTable,
          QStringLiteral("\"Új játék\" kept the slot or the table of the game"));
    for (int n = 1; n < FieldCount; ++n)
        if (b.lb_Birtokos[n])
            check(b.lb_Birtokos[n]->text().isEmpty(),
                  QStringLiteral("field %1 keeps its owner mark after \"Új játék\"").arg(n));
    // The table file itself is read back: an owner left in it would charge rent in the next game
    // although the board shows no mark.
    for (const TelekRecord& r : TelekTable::readAll(NewGameTable))
        check(
            r.Owner == 0 && r.Houses == 0 && r.Mortgaged == False,
            QStringLiteral("\"Új játék\" left %1 owned, built or mortgaged").arg(r.Name.trimmed()));
    for (int p = 1; p <= MaxPlayers; ++p)
        check(!b.Player[p]->isVisibleTo(&b),
              QStringLiteral("token %1 stays after \"Új játék\"").arg(p));
}

// Compares both the game's setting and the tick in the menu with the state before, so the two
// cannot drift apart unnoticed.
void SoakGame::switchSound() {
    Tabla& b = *m_f.board;
    const bool was = m_f.board->game().soundOn();
    trace(was ? QStringLiteral("sound off") : QStringLiteral("sound on"));
    b.mnu_Hangok->trigger();
    check(m_f.board->game().soundOn() == !was && b.mnu_Hangok->isChecked() == !was,
          QStringLiteral("the sound switch did not switch"));
    ++m_totals.soundSwitches;
}

void SoakGame::switchManualDice() {
    Tabla& b = *m_f.board;
    const bool was = m_f.board->game().manualDice();
    trace(was ? QStringLiteral("manual dice off") : QStringLiteral("manual dice on"));
    // Unlike the sound, this is switched only before the first game and between presses, not while
    // a move runs.
    b.mnu_KeziDobas->trigger();
    check(m_f.board->game().manualDice() == !was && b.mnu_KeziDobas->isChecked() == !was,
          QStringLiteral("the manual dice switch did not switch"));
    ++m_totals.manualSwitches;
}

// ---------------------------------------------------------------------------
// Saving.

void SoakGame::save() {
    Tabla& b = *m_f.board;
    // Any slot, free or taken; saveDialog() deals with a locked one.
    const int row = below(SlotCount);
    const bool cancel = chance(0.05);
    // A made-up time in the form "2026.03.07 - 09:05:00", set before the dialog opens and kept for
    // the check of the load dialog. Days stop at 28, so the date exists in any month.
    m_f.platform.clock = QStringLiteral("2026.%1.%2 - %3:%4:%5")
                             .arg(1 + below(12), 2, 10, QLatin1Char('0'))
                             .arg(1 + below(28), 2, 10, QLatin1Char('0'))
                             .arg(below(24), 2, 10, QLatin1Char('0'))
                             .arg(below(60), 2, 10, QLatin1Char('0'))
                             .arg(below(60), 2, 10, QLatin1Char('0'));
    const QStringList before = picture(m_f);
    const Robot::Account account = m_robot.account();
    const qsizetype messages = m_f.platform.messages.size();
    bool opened = false;
    QString typed;
    // Runs when the dialog opens, inside trigger() below. It refers to local variables, so it is
    // removed as soon as trigger() returns; left in place it would reach into a dead stack frame
    // at the next save.
    m_f.platform.scripts[QStringLiteral("frm_FileMent")] = [&](QDialog& d) {
        opened = true;
        auto& w = static_cast<frm_FileMent&>(d);
        saveDialog(w, row, cancel);
        // Read from the box and not from the name that was typed, since the box may have cut it.
        typed = w.Text1[row]->text();
    };
    b.mnu_ment->trigger();
    m_f.platform.scripts.remove(QStringLiteral("frm_FileMent"));
    // The script may have run and failed; what follows would then only describe the consequences.
    if (!check(opened, QStringLiteral("\"Mentés\" opened no dialog")) || failed()) return;
    // A save that worked says nothing, so any message left over is an error. Those shown and
    // expected inside the dialog have been taken off already.
    const auto shown = takeMessages(messages);
    check(shown.isEmpty(),
          QStringLiteral("a save said \"%1\": %2").arg(shown.value(0).title, shown.value(0).text));
    if (cancel) {
        trace(QStringLiteral("save dialog cancelled"));
        ++m_totals.savesCancelled;
        check(picture(m_f) == before, QStringLiteral("a cancelled save changed the game"));
        return;
    }
    // From here on the game plays on a copy; the slot keeps what was saved.
    check(m_f.state.tablePath == WorkingTable,
          QStringLiteral("after a save into slot %1 the game plays on %2")
              .arg(row + 1)
              .arg(m_f.state.tablePath));
    // Exact sizes show both a file cut short and one with something appended to an older save.
    check(QFileInfo(savePlayPath(row)).size() == SaveGameRecordLength &&
              QFileInfo(saveTabPath(row)).size() == TelekRecordCount * 65 &&
              QFileInfo(SlotDirectory).size() == SaveSlotRecordLength,
          QStringLiteral("the files of slot %1 have the wrong sizes").arg(row + 1));
    // Saving into another slot does not make the game belong to it; only a load does that.
    check(m_f.state.saveSlot == m_loadedSlot, QStringLiteral("a save changed the loaded slot"));
    QStringList now = picture(m_f);
    QStringList wanted = before;
    // Takes the new table's name into the expected picture, so that the comparison covers
    // everything else.
    wanted[0] = now.value(0); // the table in use, the one thing a save changes
    check(now == wanted,
          QStringLiteral("a save changed the game: ") + firstDifference(wanted, now));
    m_robot.checkAgain();
    // The picture stored is the one after the save, because a load comes back on the working copy.
    // The files' bytes are kept so that load() can show that playing on did not write into the
    // slot.
    m_slots[row] = Saved{typed,
                         m_f.platform.clock,
                         now,
                         account,
                         BoardFixture::fileBytes(saveTabPath(row)),
                         BoardFixture::fileBytes(savePlayPath(row))};
    trace(QStringLiteral("saved into slot %1 as \"%2\"").arg(row + 1).arg(typed));
    ++m_totals.saves;
}

// Plays the part of the person at the save dialog, from within its script; `row` counts from 0.
// Leaves through "Mégsem" or "Mentés" unless a check fails on the way.
void SoakGame::saveDialog(frm_FileMent& w, int row, bool cancel) {
    // The dialog as it opens: the slots' names, those of other games locked,
    // the loaded game's own chosen.
    check(m_f.state.saveSlot == m_loadedSlot,
          QStringLiteral("saveSlot is %1, the game was loaded from %2")
              .arg(m_f.state.saveSlot)
              .arg(m_loadedSlot));
    // Only a game loaded from a slot finds that slot chosen already, and the button may then be
    // enabled at once.
    check(!w.cmd_ment->isEnabled() || m_loadedSlot > 0,
          QStringLiteral("\"Mentés\" is enabled before a slot is chosen"));
    for (int i = 0; i < SlotCount; ++i) {
        const QString name = m_slots[i] ? kept(m_slots[i]->name, SlotTextLength) : QString();
        check(w.Text1[i]->text() == name, QStringLiteral("the save dialog names slot %1 \"%2\", "
                                                         "not \"%3\"")
                                              .arg(i + 1)
                                              .arg(w.Text1[i]->text(), name));
        // A named slot is locked unless it is the one this game was loaded from. With m_loadedSlot
        // 3 the row with index 2 stays open, and the other named ones do not.
        const bool locked = !name.isEmpty() && i != m_loadedSlot - 1;
        // The text names what was found, the opposite of what was expected, hence "open" where the
        // slot should be locked.
        check(w.Option1[i]->isEnabled() == !locked && w.Text1[i]->isEnabled() == !locked,
              QStringLiteral("slot %1 is %2 in the save dialog")
                  .arg(i + 1)
                  .arg(locked ? "open" : "locked"));
        if (!name.isEmpty() && i == m_loadedSlot - 1)
            check(w.Option1[i]->isChecked() && w.cmd_ment->isEnabled(),
                  QStringLiteral("the loaded game's slot %1 is not chosen").arg(i + 1));
    }
    if (failed()) return;
    if (cancel) {
        w.cmd_vissza->click();
        return;
    }
    // A locked slot cannot be chosen, so its old game has to go first. The loaded game's own slot
    // is not locked and is overwritten without that.
    if (!w.Option1[row]->isEnabled()) deleteLocked(w, row);
    if (failed()) return;

    // Only the loaded game's slot opens already chosen and named, so only there can the old name
    // be kept; half the time it is.
    const bool keepName =
        w.Option1[row]->isChecked() && !w.Text1[row]->text().isEmpty() && chance(0.5);
    if (!keepName) {
        if (chance(0.15)) {
            // The slot chosen before a name was typed: the dialog asks for one.
            w.Text1[row]->clear();
            // Blanks alone must count as no name, just like an empty box.
            if (chance(0.5)) type(w.Text1[row], QStringLiteral("   "));
            const qsizetype before = m_f.platform.messages.size();
            w.Option1[row]->click();
            const auto shown = takeMessages(before);
            check(shown.size() == 1 &&
                      shown[0].text == QStringLiteral("Nincs beírva mentés neve..."),
                  QStringLiteral("a slot chosen without a name was not refused"));
            check(!w.cmd_ment->isEnabled(),
                  QStringLiteral("\"Mentés\" is enabled for a slot without a name"));
            // The slot is not clicked again after the refusal: the check below expects typing a
            // name to be enough to make it ready for saving.
            w.Text1[row]->clear();
            type(w.Text1[row], pick(SlotNames));
        } else {
            // The usual order: the name first, then the slot.
            w.Text1[row]->clear();
            type(w.Text1[row], pick(SlotNames));
            w.Option1[row]->click();
        }
        // One of the names is longer than the box allows, so this is where its limit is put to the
        // test.
        check(w.Text1[row]->text().size() <= SlotTextLength,
              QStringLiteral("a slot's name box took more than %1 characters").arg(SlotTextLength));
    }
    check(w.Option1[row]->isChecked() && w.cmd_ment->isEnabled() && w.cmd_Delete->isEnabled(),
          QStringLiteral("slot %1 with a name cannot be saved").arg(row + 1));
    // The click saves and closes the dialog before it returns.
    w.cmd_ment->click();
    check(!w.isVisible(), QStringLiteral("the save dialog stays open after \"Mentés\""));
}

// Frees a locked slot through the dialog's "Törlés", now and then after one refused attempt. The
// dialog asks first for the slot's number and then for a confirmation; the answers to the two wait
// in separate queues and must be there before the click.
void SoakGame::deleteLocked(frm_FileMent& w, int row) {
    ScriptedPlatform& seam = m_f.platform;
    const QString number = QString::number(row + 1);
    // Now and then an answer that names no slot, or second thoughts.
    if (chance(0.2)) {
        static const QStringList wrong = {QStringLiteral("7"),   QStringLiteral("0"),
                                          QStringLiteral("abc"), QStringLiteral("2.5"),
                                          QStringLiteral("-1"),  QString()};
        const QString answer = pick(wrong);
        const qsizetype before = seam.messages.size();
        seam.inputAnswers.enqueue(answer);
        w.cmd_Delete->click();
        const auto shown = takeMessages(before);
        // An empty answer must end the matter without a word; any other wrong one must bring
        // exactly one error message.
        check(answer.isEmpty() ? shown.isEmpty()
                               : shown.size() == 1 && shown[0].title == QStringLiteral(" Hiba !"),
              QStringLiteral("\"Törlés\" with the answer \"%1\" was not refused").arg(answer));
    } else if (chance(0.15)) {
        const qsizetype before = seam.messages.size();
        seam.inputAnswers.enqueue(number);
        // The number is right but the confirmation is declined, so the slot must stay.
        seam.answers.enqueue(Answer::No);
        w.cmd_Delete->click();
        const auto shown = takeMessages(before);
        check(shown.size() == 1 && shown[0].title == QStringLiteral(" Törlés "),
              QStringLiteral("\"Törlés\" asked no confirmation"));
    }
    // After either detour the slot must still be locked and its file present. Without a detour
    // this only confirms the starting point.
    check(!w.Option1[row]->isEnabled() && QFileInfo::exists(savePlayPath(row)),
          QStringLiteral("slot %1 was deleted without a yes").arg(row + 1));

    // Four ways to write the same number: for the first slot "1", " 1", "1.0" and "1. játszma".
    // All are expected to be taken as 1.
    static const QStringList forms = {QStringLiteral("%1"), QStringLiteral(" %1"),
                                      QStringLiteral("%1.0"), QStringLiteral("%1. játszma")};
    const QString answer = pick(forms).arg(number);
    const qsizetype before = seam.messages.size();
    seam.inputAnswers.enqueue(answer);
    seam.answers.enqueue(Answer::Yes);
    w.cmd_Delete->click();
    const auto shown = takeMessages(before);
    // The confirmation must repeat the answer as it was typed, not the number read from it, so "
    // 1" keeps its blank.
    check(shown.size() == 1 && shown[0].text == QStringLiteral("Biztos hogy Törölhető\n") + answer +
                                                    QStringLiteral(". jéték mentése?\n"),
          QStringLiteral("the confirmation of \"Törlés\" %1 reads otherwise").arg(answer));
    check(w.Option1[row]->isEnabled() && w.Text1[row]->isEnabled() &&
              w.Text1[row]->text().isEmpty(),
          QStringLiteral("slot %1 is not open after \"Törlés\"").arg(row + 1));
    check(!w.cmd_ment->isEnabled(), QStringLiteral("\"Mentés\" stays enabled after \"Törlés\""));
    // Deleting removes the slot's play file but leaves its table file behind; both halves are
    // checked.
    check(!QFileInfo::exists(savePlayPath(row)) && QFileInfo::exists(saveTabPath(row)),
          QStringLiteral("\"Törlés\" of slot %1 left the wrong files").arg(row + 1));
    // The directory is read back from the disk; an unreadable one fails the check as well, before
    // the slot is looked at.
    const std::optional<SaveSlotRecord> directory = readSaveSlots();
    check(directory && directory->slot[row].isFree(),
          QStringLiteral("the directory still names slot %1 after \"Törlés\"").arg(row + 1));
    // From now on the dialogs are expected to show the slot as free, and load() no longer picks
    // it.
    m_slots[row].reset();
    trace(QStringLiteral("slot %1 deleted").arg(row + 1));
    ++m_totals.slotDeletes;
}

// ---------------------------------------------------------------------------
// Loading.

bool SoakGame::load(bool afterTheEnd) {
    QList<int> rows;
    // Only slots this class knows to be filled can be picked; with none there is nothing to load.
    for (int i = 0; i < SlotCount; ++i)
        if (m_slots[i]) rows << i;
    if (rows.isEmpty()) return false;
    const int row = pick(rows);
    // After the end of a game the dialog is not cancelled, because play() needs a loaded game to
    // go on with.
    const bool cancel = !afterTheEnd && chance(0.05);
    Tabla& b = *m_f.board;
    const QStringList before = picture(m_f);
    const QString tableBefore = m_f.state.tablePath;
    const qsizetype messages = m_f.platform.messages.size();
    bool opened = false;
    // Refers to local variables and is therefore taken off again right after trigger(), as in
    // save().
    m_f.platform.scripts[QStringLiteral("frm_FileBetolt")] = [&](QDialog& d) {
        opened = true;
        loadDialog(static_cast<frm_FileBetolt&>(d), row, cancel);
    };
    b.mnu_betolt->trigger();
    m_f.platform.scripts.remove(QStringLiteral("frm_FileBetolt"));
    if (!check(opened, QStringLiteral("\"Betöltés\" opened no dialog")) || failed()) return false;
    const auto shown = takeMessages(messages);
    check(shown.isEmpty(),
          QStringLiteral("a load said \"%1\": %2").arg(shown.value(0).title, shown.value(0).text));
    if (cancel) {
        // "Mégsem" forgets the slot the game was loaded from.
        trace(QStringLiteral("load dialog cancelled"));
        ++m_totals.loadsCancelled;
        // The slot still holds its game but no longer counts as this game's own, so the next save
        // dialog must show it locked.
        m_loadedSlot = 0;
        check(m_f.state.saveSlot == 0,
              QStringLiteral("\"Mégsem\" of the load dialog kept saveSlot"));
        check(picture(m_f) == before && m_f.state.tablePath == tableBefore,
              QStringLiteral("a cancelled load changed the game"));
        return false;
    }
    trace(QStringLiteral("loaded slot %1").arg(row + 1));
    const Saved& saved = *m_slots[row];
    // Play since the save went on in the working copy; a difference here means that it wrote into
    // the slot's own files.
    check(BoardFixture::fileBytes(saveTabPath(row)) == saved.table &&
              BoardFixture::fileBytes(savePlayPath(row)) == saved.player,
          QStringLiteral("the files of slot %1 changed after its save").arg(row + 1));
    // Compared with the picture in full, the table's line included, since both were taken on the
    // working copy.
    const QStringList now = picture(m_f);
    check(now == saved.picture, QStringLiteral("slot %1 came back otherwise: ").arg(row + 1) +
                                    firstDifference(saved.picture, now));
    check(m_f.state.saveSlot == row + 1 && m_f.state.tablePath == WorkingTable,
          QStringLiteral("after loading slot %1 saveSlot is %2 and the table %3")
              .arg(row + 1)
              .arg(m_f.state.saveSlot)
              .arg(m_f.state.tablePath));
    // From here the save dialog must open with this slot chosen.
    m_loadedSlot = row + 1;
    ++m_loads;
    // The account goes on from the save; the board must agree with it now.
    m_robot.resumeFrom(saved.account);
    // Only after resumeFrom(): until then the robot's account is that of the game just left and
    // would not agree with the board.
    m_robot.checkAgain();
    // This column is not in picture(), so it is compared here with the cash in the game's state.
    for (int p = 1; p <= m_f.state.playerCount; ++p)
        check(
            b.lb_vagyon[p][1]->text() == FormatCash(m_f.state.players[p].cash),
            QStringLiteral("the player list shows another cash for player %1 after a load").arg(p));
    ++m_totals.loads;
    return !failed();
}

// Plays the part of the person at the load dialog, from within its script. Checks the names and
// times of the slots before it touches anything.
void SoakGame::loadDialog(frm_FileBetolt& w, int row, bool cancel) {
    check(!w.cmd_Betolt->isEnabled(), QStringLiteral("\"Betöltés\" is enabled at opening"));
    QList<int> free;
    for (int i = 0; i < SlotCount; ++i) {
        const QString name = m_slots[i] ? kept(m_slots[i]->name, SlotTextLength) : QString();
        const QString time = m_slots[i] ? m_slots[i]->time : QString();
        // Both texts are empty for a free slot, the time too, although an earlier game may once
        // have been saved there.
        check(w.Text1[i]->text() == name && w.Text2[i]->text() == time,
              QStringLiteral("the load dialog shows slot %1 as \"%2\" %3, not \"%4\" %5")
                  .arg(i + 1)
                  .arg(w.Text1[i]->text(), w.Text2[i]->text(), name, time));
        if (name.isEmpty()) free << i;
    }
    if (failed()) return;
    if (cancel) {
        w.cmd_vissza->click();
        return;
    }
    // Tries a free slot first; the refusal must leave the dialog open and usable for the real
    // choice below.
    if (!free.isEmpty() && chance(0.15)) {
        // A free slot chosen first: the dialog refuses it.
        const int i = pick(free);
        const qsizetype before = m_f.platform.messages.size();
        // The option, the name and the time of a slot can each be clicked to choose it, and each
        // must refuse a free one.
        switch (below(3)) {
        case 0:
            w.Option1[i]->click();
            break;
        case 1:
            QTest::mouseClick(w.Text1[i], Qt::LeftButton);
            break;
        default:
            QTest::mouseClick(w.Text2[i], Qt::LeftButton);
            break;
        }
        const auto shown = takeMessages(before);
        check(shown.size() == 1 && shown[0].text == QStringLiteral("Nincs beírva mentés neve"),
              QStringLiteral("a free slot was not refused in the load dialog"));
        check(!w.cmd_Betolt->isEnabled(), QStringLiteral("a free slot can be loaded"));
    }
    // The same three ways, now for the slot that is to be loaded; each must mark its option and
    // enable the button.
    switch (below(3)) {
    case 0:
        w.Option1[row]->click();
        break;
    case 1:
        QTest::mouseClick(w.Text1[row], Qt::LeftButton);
        break;
    default:
        QTest::mouseClick(w.Text2[row], Qt::LeftButton);
        break;
    }
    check(w.Option1[row]->isChecked() && w.cmd_Betolt->isEnabled(),
          QStringLiteral("slot %1 cannot be loaded").arg(row + 1));
    w.cmd_Betolt->click();
}

// ---------------------------------------------------------------------------

bool parse(int argc, char** argv, Options& o) {
    // Returns false for an unknown word or a bad number, and main then prints the usage. A later
    // option overrides an earlier one of the same name.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Takes the next argument as a number between low and high. It stands after && in the
        // chain below, so it moves i on only when the name before it matched. After a missing or
        // bad value the chain goes on, matches no other name and ends in the final false.
        const auto number = [&](long low, long high, long& into) {
            bool ok = false;
            const long v = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]).toLong(&ok) : 0;
            if (!ok || v < low || v > high) return false;
            into = v;
            return true;
        };
        long v = 0;
        if (arg == QLatin1String("--seed") && number(0, 4294967295L, v))
            o.seed = static_cast<unsigned>(v);
        else if (arg == QLatin1String("--games") && number(1, 100000000L, v))
            o.games = v;
        else if (arg == QLatin1String("--bound") && number(10, 1000000L, v))
            o.bound = static_cast<int>(v);
        else if (arg == QLatin1String("--watchdog") && number(0, 86400L, v))
            o.watchdog = static_cast<int>(v);
        else if (arg == QLatin1String("--want-saves"))
            o.wantSaves = true;
        else if (arg == QLatin1String("--quiet"))
            o.quiet = true;
        else if (arg == QLatin1String("--trace"))
            o.trace = true;
        else
            return false;
    }
    return true;
}

void printTotals(const Options& o, const Totals& t, double minutes) {
    // The test for zero minutes keeps a run too short to measure from dividing by zero.
    std::printf("zv_soak: %ld games from seed %u in %.1f minutes, %.1f games a minute\n", t.games,
                o.seed, minutes, minutes > 0 ? double(t.games) / minutes : 0.0);
    std::printf("  games ended %ld, stopped at the bound of %d presses %ld, failed %ld\n", t.ended,
                o.bound, t.atBound, t.failed);
    std::printf("  games of 2, 3, 4 players: %ld, %ld, %ld; given up for a new game %ld\n",
                t.byPlayers[2], t.byPlayers[3], t.byPlayers[4], t.abandoned);
    std::printf("  saves %ld (%ld slots deleted first, %ld cancelled), loads %ld (%ld after the "
                "end, %ld cancelled), %ld refused during a move\n",
                t.saves, t.slotDeletes, t.savesCancelled, t.loads, t.loadsAfterTheEnd,
                t.loadsCancelled, t.refusedMidMove);
    std::printf("  presses %ld, rolls %ld (%ld by hand), jail turns %ld, sound switched %ld times, "
                "manual dice %ld times\n",
                t.presses, t.rolls, t.manualRolls, t.jailTurns, t.soundSwitches, t.manualSwitches);
    std::printf("  mortgages %ld, house sales %ld, sales to the bank %ld, to players %ld, "
                "bankruptcies %ld\n",
                t.mortgages, t.houseSales, t.bankSales, t.playerSales, t.bankruptcies);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    // Before QApplication is built, which reads it. A platform set by the caller is left alone, so
    // the windows can also be watched.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the options Qt itself knows out of argc and argv, so parse() sees only the rest.
    QApplication app(argc, argv);
    setUpApplication(app);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: zv_soak [--seed S] [--games N] [--bound PRESSES] "
                             "[--watchdog SECONDS] [--want-saves] [--quiet] [--trace]\n");
        return 2;
    }
    installCrashReports();

    Totals totals;
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    for (long i = 0; i < options.games; ++i) {
        // Unsigned, so the seed after 4294967295 is 0.
        const unsigned seed = options.seed + static_cast<unsigned>(i);
        g_game = i + 1;
        g_seed = seed;
        // A new alarm replaces the one still pending, so each game gets the full time.
        if (options.watchdog > 0) alarm(static_cast<unsigned>(options.watchdog));
        QString failure;
        {
            // The inner block destroys the game, its windows and its robot before the next one is
            // built; only the text of the failure goes on.
            SoakGame game(seed, options, totals);
            failure = game.play();
        }
        ++totals.games;
        // A failed game does not stop the run; the next seed starts from a new board.
        if (!failure.isEmpty()) {
            ++totals.failed;
            std::printf("FAILED game %ld (seed %u), %s\n  replay: zv_soak --seed %u --games 1\n",
                        i + 1, seed, qPrintable(failure), seed);
            std::fflush(stdout);
        }
        // At most one line a minute, and only between games, so a long game can delay it.
        if (!options.quiet && clock.elapsed() - lastReport >= 60000) {
            lastReport = clock.elapsed();
            std::printf("  %ld games, %.1f a minute, %ld ended, %ld at the bound, %ld failed\n",
                        totals.games, double(totals.games) / (double(lastReport) / 60000.0),
                        totals.ended, totals.atBound, totals.failed);
            std::fflush(stdout);
        }
    }
    // Cancels the last game's alarm, which could otherwise go off during the final report.
    alarm(0);
    g_game = -1;
    printTotals(options, totals, double(clock.elapsed()) / 60000.0);
    // Catches a run that passes only because it was too short or unlucky to try the save files at
    // all.
    if (options.wantSaves && (totals.saves == 0 || totals.loads == 0)) {
        std::printf("FAILED: the run made %ld saves and %ld loads; it was to make both\n",
                    totals.saves, totals.loads);
        return 1;
    }
    return totals.failed ? 1 : 0;
}
