// How fast the game runs on this machine: start-up against a bare Qt main
// window (with the board's pictures kept from the run before, and without),
// the CPU of one press of the roll button (the board not painted,
// and painted after every tick), a repaint of the whole board, complete
// games a minute through the windows without a screen, and complete games a
// minute of the engine alone, a long computer game with the log open, the
// load of a long story, and a line told to a story at its limit. Prints its figures; asserts
// nothing.
//
//   zv_bench [ROUNDS] [startup|presses|painted|repaint|resize|firstpaint4k|answer|games|
//             engine|long|load|full|network]...
// "resize": the window grown from its own size to a maximised one on a
// 3840 x 2160 screen and back, then small steps at that size;
// "firstpaint4k": the board's first paint at that size; "answer": from a
// press of the roll button to the dice's first painted face.
// "network": the time from a host's event to its showing on a joiner over
// loopback, and the host's CPU a press with four joiners and eight watchers
// against none.
//   (run it through scripts/bench; no part named: all of them; "longclosed",
//   the long game with the log closed, only when named)

#include "engine/game_story.h"
#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "fixture.h"
#include "net_bench.h"
#include "players/headless_game.h"
#include "program/app_setup.h"
#include "robot.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/story/naplo_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace zv;

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Run {
    double wall = 0, cpu = 0, peakKib = 0;
    QByteArray output; // what the program printed
};

// Starts a program and waits for it: its wall time, CPU, peak memory and
// what it printed.
Run runProgram(const char* path, const QStringList& args = {}) {
    Run run;
    QTemporaryFile out;
    if (!out.open()) return run;
    std::vector<QByteArray> held{QByteArray(path)};
    for (const QString& arg : args)
        held.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : held)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.handle(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKib = double(usage.ru_maxrss);
    out.seek(0);
    run.output = out.readAll();
    return run;
}

// Sets an environment variable for the programs started, and puts it back.
class Environment {
public:
    void set(const char* name, const QByteArray& value) {
        m_saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value);
    }
    ~Environment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> m_saved;
};

// The game as a player starts it (its icon, its game folder, the board at
// the size its settings give: none, so the default) against a bare Qt window
// of the same size, on a screen of `screen` pixels (offscreen) or on the
// screen the display has: once with the board's pictures kept from the run
// before (every start but a player's first), once with none kept.
void startUp(int rounds, const char* title, QSize screen) {
    QTemporaryDir home;
    Environment env;
    // A player's own folders, made on the first run as on a player's first
    // start, and found ready on the others.
    env.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    env.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString cache = home.filePath(QStringLiteral("cache"));
    env.set("XDG_CACHE_HOME", cache.toLocal8Bit());
    if (screen.isValid()) {
        QFile config(home.filePath(QStringLiteral("screen.json")));
        if (!config.open(QIODevice::WriteOnly)) return;
        config.write(QStringLiteral("{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, "
                                    "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                    "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                         .arg(screen.width())
                         .arg(screen.height())
                         .toUtf8());
        config.close();
        env.set("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    // The game with its pictures kept, without, and the bare window.
    constexpr int Kinds = 3;
    std::vector<double> wall[Kinds], cpu[Kinds], peak[Kinds], wallRatio[2], cpuRatio[2],
        peakRatio[2];
    QStringList size;
    // Alternating runs, so that all see the same machine.
    for (int i = 0; i < rounds + 1; ++i) {
        const Run kept = runProgram(ZV_START_BOARD);
        if (i == 0) {
            // The first run warms the caches, seeds the game folder and keeps
            // the board's pictures.
            size = QString::fromLocal8Bit(kept.output).simplified().split(u' ');
            if (size.size() != 2) {
                std::printf("%s: the game did not start\n", title);
                return;
            }
        }
        QDir(cache).removeRecursively();
        const Run first = runProgram(ZV_START_BOARD);
        const Run bare = runProgram(ZV_START_BARE, size);
        if (i == 0) continue;
        const Run runs[Kinds] = {kept, first, bare};
        for (int k = 0; k < Kinds; ++k) {
            wall[k].push_back(runs[k].wall);
            cpu[k].push_back(runs[k].cpu);
            peak[k].push_back(runs[k].peakKib);
        }
        for (int k = 0; k < 2; ++k) {
            wallRatio[k].push_back(runs[k].wall / bare.wall);
            cpuRatio[k].push_back(runs[k].cpu / std::max(bare.cpu, 1e-6));
            peakRatio[k].push_back(runs[k].peakKib / bare.peakKib);
        }
    }
    std::printf("Start-up to the first paint, %s, window %s x %s (medians of %d alternating "
                "runs)\n",
                title, qPrintable(size[0]), qPrintable(size[1]), rounds);
    std::printf("  %-30s %10s %10s %12s\n", "", "wall ms", "CPU ms", "peak MiB");
    const char* names[Kinds] = {"the game, pictures kept", "the game, first start",
                                "bare Qt window"};
    for (int k = 0; k < Kinds; ++k)
        std::printf("  %-30s %10.1f %10.1f %12.1f\n", names[k], median(wall[k]) * 1e3,
                    median(cpu[k]) * 1e3, median(peak[k]) / 1024);
    // The targets: the start with the pictures kept, and without.
    const char* ratios[2] = {"kept / bare", "first / bare"};
    const char* targets[2] = {"at most 1.3", "at most 1.5"};
    for (int k = 0; k < 2; ++k)
        std::printf("  %-30s %10.2f %10.2f %12.2f   (target: CPU %s)\n", ratios[k],
                    median(wallRatio[k]), median(cpuRatio[k]), median(peakRatio[k]), targets[k]);
}

// Rents ten times the delivered ones, so that games end.
void harshTable() {
    for (int n = 1; n <= TelekRecordCount; ++n) {
        TelekRecord r = *TelekTable::read(NewGameTable, n);
        for (std::int32_t& rent : r.Rent)
            rent *= 10;
        TelekTable::write(NewGameTable, n, r);
    }
}

// With ZV_BENCH_PAINTS set, counts the paint events each widget gets, to
// show what a press repaints.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const QString name = o->objectName().isEmpty()
                                     ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
            ++counts[name];
        }
        return false;
    }
    void print(int presses) const {
        QList<QPair<int, QString>> all;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            all.append({it.value(), it.key()});
        std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (qsizetype i = 0; i < std::min<qsizetype>(all.size(), 25); ++i)
            std::printf("    %8.2f a press  %s\n", double(all[i].first) / presses,
                        qPrintable(all[i].second));
    }
    QHash<QString, int> counts;
};

void presses(int count, bool painted) {
    BoardFixture f;
    PaintCounter paints;
    const bool countPaints = painted && qEnvironmentVariableIsSet("ZV_BENCH_PAINTS");
    if (countPaints) qApp->installEventFilter(&paints);
    harshTable();
    if (painted) f.afterTick = [] { QCoreApplication::processEvents(); };
    std::vector<double> each;
    unsigned seed = 1;
    while (int(each.size()) < count) {
        Robot robot(f, seed++);
        robot.paintBetweenPresses = painted;
        robot.checkEveryPress = false; // the game's time, not the checks'

        robot.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
        if (painted) QCoreApplication::processEvents();
        while (!robot.over() && int(each.size()) < count) {
            const double before = cpuSeconds();
            if (!robot.press()) {
                std::printf("  (a check failed: %s)\n", qPrintable(robot.failure));
                return;
            }
            each.push_back(cpuSeconds() - before);
        }
    }
    double total = 0;
    for (double t : each)
        total += t;
    std::printf("  %-34s %8.3f ms median, %8.3f ms mean (%d presses)\n",
                painted ? "painted after every tick" : "not painted", median(each) * 1e3,
                total / double(each.size()) * 1e3, count);
    if (countPaints) {
        qApp->removeEventFilter(&paints);
        paints.print(count);
    }
}

// Every widget of the board painted, as when the window is uncovered: the
// board's surface with its centre, the 40 fields, the dice, the tokens and
// the labels (each from its kept picture where it keeps one), against an
// empty widget of the same size painted the same way.
void repaint(int count) {
    BoardFixture f;
    f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    QCoreApplication::processEvents();
    QWidget* stage = f.board->centralWidget();
    QWidget empty;
    empty.resize(stage->size());
    const auto paintAll = [](QWidget* widget) {
        const double before = cpuSeconds();
        const QPixmap painted = widget->grab();
        const double spent = cpuSeconds() - before;
        return painted.isNull() ? 0.0 : spent;
    };
    PaintCounter paints;
    stage->grab(); // the kept pictures made once, as at the first paint
    qApp->installEventFilter(&paints);
    stage->grab();
    qApp->removeEventFilter(&paints);
    int widgets = 0;
    for (const int n : std::as_const(paints.counts))
        widgets += n;
    std::vector<double> board, bare, ratio;
    for (int i = 0; i < count; ++i) {
        board.push_back(paintAll(stage));
        bare.push_back(paintAll(&empty));
        ratio.push_back(board.back() / std::max(bare.back(), 1e-9));
    }
    std::printf("Whole-board repaint (%d widgets, %d x %d): %.3f ms CPU median of %d; an empty "
                "widget of that size %.3f ms; %.1f times\n",
                widgets, stage->width(), stage->height(), median(board) * 1e3, count,
                median(bare) * 1e3, median(ratio));
}

// A player dragging the window's corner: the board window grows from its
// own size to that of a maximised window on a 3840 x 2160 screen and back,
// in steps, each laid out and painted whole; then small steps at that size,
// as a drag there makes them.
void resizes(int steps) {
    BoardFixture f;
    f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    Tabla& board = *f.board;
    QCoreApplication::processEvents();
    const QSize base = board.size();
    const QSize uhd(3840, 2160 - 40); // a maximised window: the screen less a panel
    const auto step = [&](const QSize& size) {
        const auto start = std::chrono::steady_clock::now();
        board.resize(size);
        const QImage painted = board.grab().toImage();
        if (painted.isNull()) std::printf("  (nothing painted)\n");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> each;
    for (int i = 1; i <= 2 * steps; ++i) {
        const double t = i <= steps ? double(i) / steps : double(2 * steps - i) / steps;
        each.push_back(step(QSize(int(base.width() + (uhd.width() - base.width()) * t),
                                  int(base.height() + (uhd.height() - base.height()) * t))));
    }
    std::sort(each.begin(), each.end());
    std::printf("A resize step of the window, %d x %d to %d x %d and back, laid out and painted "
                "whole: %.2f ms median, %.2f ms slowest of %d\n",
                base.width(), base.height(), uhd.width(), uhd.height(), median(each) * 1e3,
                each.back() * 1e3, int(each.size()));
    step(uhd);
    std::vector<double> at4k;
    for (int i = 1; i <= steps; ++i)
        at4k.push_back(step(uhd - QSize(6 * (i % 8), 6 * (i % 8))));
    std::sort(at4k.begin(), at4k.end());
    std::printf("A resize step at 3840 x 2160, a few pixels each: %.2f ms median, %.2f ms slowest "
                "of %d   (target: at most 16)\n",
                median(at4k) * 1e3, at4k.back() * 1e3, int(at4k.size()));
}

// The board's first paint at the size of a maximised window on a 3840 x 2160
// screen: everything drawn for that size the first time, as when the player
// maximises the window.
void firstPaintAt4k(int count) {
    std::vector<double> wall, cpu, sharpWall, sharpCpu;
    const auto timed = [](std::vector<double>& wall, std::vector<double>& cpu, auto what) {
        const double before = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        what();
        wall.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(cpuSeconds() - before);
    };
    for (int i = 0; i < count; ++i) {
        BoardFixture f;
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
        QCoreApplication::processEvents();
        // The first frame at the new size, then the board drawn sharp for it
        // once the resize has rested.
        timed(wall, cpu, [&] {
            f.board->resize(3840, 2160 - 40);
            (void)f.board->grab();
        });
        QTest::qWait(250);
        timed(sharpWall, sharpCpu, [&] { (void)f.board->grab(); });
    }
    std::printf("The board grown to 3840 x 2120 (medians of %d):\n"
                "  its first frame           %7.1f ms wall, %7.1f ms CPU\n"
                "  drawn sharp for the size  %7.1f ms wall, %7.1f ms CPU\n",
                count, median(wall) * 1e3, median(cpu) * 1e3, median(sharpWall) * 1e3,
                median(sharpCpu) * 1e3);
}

// From a press of the roll button to the first frame that answers it: the
// dice's first face painted. The event loop runs as on a screen, its timers
// with it, until one of the dice is painted.
void pressToFrame(int count) {
    BoardFixture f;
    f.checkLeftovers = false;
    harshTable();
    struct DicePainted : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted = true;
            return false;
        }
    } dice;
    std::vector<double> each;
    unsigned seed = 7;
    std::chrono::steady_clock::time_point pressed;
    bool timing = false;
    while (int(each.size()) < count) {
        Robot robot(f, seed++);
        robot.checkEveryPress = false;
        robot.paintBetweenPresses = true; // as on a screen
        robot.duringMove = [&] {
            if (!timing) return; // the walk after the dice
            timing = false;
            QElapsedTimer limit;
            limit.start();
            while (!dice.painted && limit.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            each.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count());
        };
        robot.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
        f.board->dobokocka_1->installEventFilter(&dice);
        f.board->dobokocka_2->installEventFilter(&dice);
        QCoreApplication::processEvents();
        while (!robot.over() && int(each.size()) < count) {
            QCoreApplication::processEvents();
            dice.painted = false;
            timing = true;
            pressed = std::chrono::steady_clock::now();
            if (!robot.press()) {
                std::printf("  (a check failed: %s)\n", qPrintable(robot.failure));
                return;
            }
            timing = false;
        }
    }
    std::sort(each.begin(), each.end());
    std::printf("From a press of the roll button to the dice's first painted face: %.1f ms median, "
                "%.1f ms slowest of %d   (target: within a frame, 16.7)\n",
                median(each) * 1e3, each.back() * 1e3, int(each.size()));
}

void games(double seconds) {
    BoardFixture f;
    harshTable();
    QElapsedTimer clock;
    clock.start();
    int finished = 0, unfinished = 0, presses = 0;
    unsigned seed = 1000;
    while (clock.elapsed() < seconds * 1000) {
        Robot robot(f, seed++);
        robot.checkEveryPress = false; // the soak checks every press
        robot.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
        const bool ended = robot.playToTheEnd(5000);
        presses += robot.presses;
        if (ended) {
            ++finished;
        } else if (!robot.over() && robot.failure.contains(QStringLiteral("did not end"))) {
            ++unfinished; // two rich players going round and round
        } else {
            std::printf("  (game %u: %s)\n", seed - 1, qPrintable(robot.failure));
            return;
        }
    }
    const double minutes = double(clock.elapsed()) / 60000.0;
    std::printf("Complete games without a screen: %.0f a minute (%d games ended, %d stopped "
                "after 5000 presses; %.0f presses a game)\n",
                finished / minutes, finished, unfinished,
                finished + unfinished ? double(presses) / (finished + unfinished) : 0);
}

QByteArray deliveredFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Four simple players on the delivered table in memory, its rents ten times
// the delivered ones as in the games through the windows, the engine alone,
// on this one thread.
void engineGames(double seconds) {
    std::vector<TelekRecord> table =
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
    for (TelekRecord& r : table)
        for (std::int32_t& rent : r.Rent)
            rent *= 10;
    const QByteArray lucky = deliveredFile(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt"));
    const QByteArray surprise = deliveredFile(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt"));
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Béla"),
                               QStringLiteral("Cili"), QStringLiteral("Dóra")};
    constexpr int Bound = 4000; // presses, a thousand rounds of four
    // A game stopped at the bound is no finished game, and it costs more
    // than one: its time is counted apart, so the figure of finished games
    // is not lowered by the games that never end.
    const double before = cpuSeconds();
    int finished = 0, unfinished = 0;
    long finishedPresses = 0, unfinishedPresses = 0;
    double finishedSeconds = 0, unfinishedSeconds = 0;
    std::uint64_t seed = 1;
    while (cpuSeconds() - before < seconds) {
        const double start = cpuSeconds();
        HeadlessGame game(table, lucky, surprise, seed++);
        game.start(names);
        game.play(Bound);
        const double spent = cpuSeconds() - start;
        if (game.over()) {
            ++finished;
            finishedPresses += game.presses();
            finishedSeconds += spent;
        } else {
            ++unfinished;
            unfinishedPresses += game.presses();
            unfinishedSeconds += spent;
        }
    }
    std::printf("Finished four-player games of the engine alone: %.0f a minute of CPU (%d games, "
                "%.0f presses a game)\n",
                finishedSeconds > 0 ? finished / (finishedSeconds / 60.0) : 0.0, finished,
                double(finishedPresses) / std::max(1, finished));
    std::printf("Games stopped after %d presses: %d, %.0f a minute of CPU (%.1f %% of the CPU "
                "time)\n",
                Bound, unfinished,
                unfinishedSeconds > 0 ? unfinished / (unfinishedSeconds / 60.0) : 0.0,
                100.0 * unfinishedSeconds / std::max(1e-9, finishedSeconds + unfinishedSeconds));
    std::printf("Presses of the engine alone: %.0f a second of CPU\n",
                double(finishedPresses + unfinishedPresses) /
                    std::max(1e-9, finishedSeconds + unfinishedSeconds));
}

// The memory the process holds now, in MiB.
double residentMib() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Four computer players on a table without rents, so that nobody goes
// bankrupt and the game runs on for `rounds` rounds, every turn through the
// board's timers, what changed painted after each, as on a screen. With
// `panelOpen`, the log ("Napló") is open all the while.
struct LongGame {
    double cpuEarly = 0, cpuLate = 0, mibEarly = 0, mibLate = 0;
    double linesEarly = 0, linesLate = 0; // story lines a press
    int lines = 0, roundReached = 0;
};

LongGame longGame(int rounds, bool panelOpen) {
    BoardFixture f;
    f.checkLeftovers = false;
    for (int n = 1; n <= TelekRecordCount; ++n) {
        TelekRecord r = *TelekTable::read(NewGameTable, n);
        for (std::int32_t& rent : r.Rent)
            rent = 0;
        TelekTable::write(NewGameTable, n, r);
    }
    std::mt19937 random(7);
    f.platform.moreRandom = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
    f.choosePlayers({QString(), QString(), QString(), QString()});
    PlayName& names = *f.board->playName();
    for (int k = 0; k < 4; ++k)
        names.Gep[k]->setChecked(true);
    QTest::mouseClick(names.Command1, Qt::LeftButton);
    if (panelOpen) f.board->mnu_Naplo_Click();
    LongGame out;
    const int early = std::min(25, rounds);
    std::vector<double> each;
    const auto round = [&] { return f.board->story().round(); };
    while (f.board->computerTimer.isActive() && round() <= rounds) {
        const int at = round();
        const double before = cpuSeconds();
        f.board->computerTimer.stop();
        f.board->computerTimer_Timer();
        f.runDice();
        f.runSteps();
        // As on a screen: the windows' queued events delivered, what changed
        // painted.
        QCoreApplication::processEvents();
        const double cpu = cpuSeconds() - before;
        // What the tests' seam records of every window and sound is the
        // bench's, not the game's: forgotten, so that the memory is the game's.
        f.platform.messages.clear();
        f.platform.modalsRun.clear();
        f.platform.shownFor.clear();
        f.platform.shownMs.clear();
        f.platform.sounds.clear();
        if (at <= early) out.cpuEarly += cpu;
        if (at > rounds - early) out.cpuLate += cpu;
        each.push_back(cpu);
        if (round() == early + 1 && out.mibEarly == 0) out.mibEarly = residentMib();
    }
    out.roundReached = round();
    out.mibLate = residentMib();
    out.lines = int(f.board->story().lines().size());
    // The presses of the first and the last rounds, counted by the turns
    // the game told.
    int earlyPresses = 0, latePresses = 0, earlyLines = 0, lateLines = 0;
    for (const StoryLine& line : f.board->story().lines()) {
        const bool isEarly = line.round <= early;
        const bool isLate = line.round > rounds - early && line.round <= rounds;
        earlyLines += isEarly;
        lateLines += isLate;
        if (line.text.contains(QStringLiteral(" dobott: "))) {
            earlyPresses += isEarly;
            latePresses += isLate;
        }
    }
    out.cpuEarly /= std::max(1, earlyPresses);
    out.cpuLate /= std::max(1, latePresses);
    out.linesEarly = double(earlyLines) / std::max(1, earlyPresses);
    out.linesLate = double(lateLines) / std::max(1, latePresses);
    return out;
}

void longGames(int rounds, bool open) {
    std::printf("A computer game of %d rounds, four players, no rents (CPU a press, memory)\n",
                rounds);
    std::printf("  %-12s %14s %14s %8s %10s %10s %8s %7s %8s %13s\n", "", "ms, rounds 1-25",
                "ms, last 25", "last/1st", "MiB at 25", "MiB at end", "end/25", "rounds", "lines",
                "lines a press");
    {
        const LongGame g = longGame(rounds, open);
        std::printf("  %-12s %14.3f %14.3f %8.2f %10.1f %10.1f %8.2f %7d %8d %6.1f, %4.1f\n",
                    open ? "log open" : "log closed", g.cpuEarly * 1e3, g.cpuLate * 1e3,
                    g.cpuLate / std::max(g.cpuEarly, 1e-12), g.mibEarly, g.mibLate,
                    g.mibLate / std::max(g.mibEarly, 1e-6), g.roundReached - 1, g.lines,
                    g.linesEarly, g.linesLate);
    }
}

// Loading a slot whose story is a few lines against one of `lines` lines,
// with the log closed and open: the median wall time of a load through the
// load dialog.
void storyLoads(int lines) {
    BoardFixture f;
    f.checkLeftovers = false;
    f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
    f.saveInto(1, QStringLiteral("Rövid"));
    GameStory& story = f.board->story();
    const QStringList sayings = {QStringLiteral("Anna dobott: 3 + 4"),
                                 QStringLiteral("Béla ide lépett: Török udvar"),
                                 QStringLiteral("Anna fizetett Bélának 1 200 Ft bérleti díjat "
                                                "(Nagykőrösi út)")};
    for (int i = 0; i < lines; ++i)
        story.tell(sayings[i % sayings.size()]);
    f.saveInto(2, QStringLiteral("Hosszú"));
    std::printf("Loading a saved game, wall ms (median of 7; the story file %lld and %lld "
                "bytes)\n",
                qint64(QFile(saveStoryPath(1)).size()), qint64(QFile(saveStoryPath(2)).size()));
    std::printf("  %-14s %12s %12s %12s\n", "", "short story", "long story", "long / short");
    for (const bool open : {false, true}) {
        if (open != (f.board->naploPanel() && f.board->naploPanel()->isVisible()))
            f.board->mnu_Naplo_Click();
        std::vector<double> shortLoads, longLoads;
        for (int i = 0; i < 8; ++i) {
            for (const int slot : {1, 2}) {
                QElapsedTimer clock;
                clock.start();
                f.loadFrom(slot);
                if (open) f.board->naploPanel()->txt_Naplo->grab();
                const double ms = double(clock.nsecsElapsed()) / 1e6;
                if (i > 0) (slot == 1 ? shortLoads : longLoads).push_back(ms);
            }
        }
        std::printf("  %-14s %12.1f %12.1f %12.2f\n", open ? "log open" : "log closed",
                    median(shortLoads), median(longLoads),
                    median(longLoads) / std::max(median(shortLoads), 1e-6));
    }
}

// The CPU of a line told to a story of a few lines and to one at its limit
// (StoryLineLimit), the log closed.
void fullStory() {
    GameStory story;
    QByteArray file = "Zorvanta napló 1\nkör\t1\n";
    const auto perLine = [&](int count) {
        const double before = cpuSeconds();
        for (int i = 0; i < count; ++i)
            story.tell(QStringLiteral("Gép 2 nem cserél (%1. gondolat)").arg(i));
        return (cpuSeconds() - before) / count;
    };
    story.restore(file);
    const double few = perLine(20000);
    for (std::size_t i = 0; i < StoryLineLimit; ++i)
        file += "sor\t1\tAnna dobott: 3 + 4\n";
    story.restore(file);
    const double full = perLine(20000);
    std::printf("A line told to the story, CPU: %.2f us to a short one, %.2f us to one of %zu "
                "lines (%.1f times)\n",
                few * 1e6, full * 1e6, StoryLineLimit, full / std::max(few, 1e-12));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    // zv_bench [ROUNDS] [startup|presses|painted|repaint|resize|games|engine|long|load|full|
    //          network]...
    int rounds = 15;
    QStringList parts;
    for (int i = 1; i < argc; ++i) {
        bool number = false;
        const int n = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (number)
            rounds = std::max(3, n);
        else
            parts << QString::fromLocal8Bit(argv[i]);
    }
    const auto wanted = [&](const char* part) {
        return parts.isEmpty() || parts.contains(QLatin1String(part));
    };
    if (wanted("startup")) {
        startUp(rounds, "default size on a 1920 x 1080 screen", QSize(1920, 1080));
        // A screen too small to enlarge the board on: the board as built.
        startUp(rounds, "the board's own size", QSize(800, 600));
    }
    // On the display the program runs on (scripts/bench runs this part
    // under Xvfb when it has it).
    if (parts.contains(QLatin1String("startup-display")))
        startUp(rounds, "on the display", QSize());
    if (wanted("presses") || wanted("painted")) std::printf("One press of the roll button, CPU\n");
    if (wanted("presses")) presses(400, false);
    if (wanted("painted")) presses(200, true);
    if (wanted("repaint")) repaint(300);
    if (wanted("resize")) resizes(40);
    if (wanted("firstpaint4k")) firstPaintAt4k(5);
    if (wanted("answer")) pressToFrame(60);
    if (wanted("games")) games(20);
    if (wanted("engine")) engineGames(20);
    // Each alone, so that the memory of one game is not counted in the other.
    if (wanted("long")) longGames(1000, true);
    if (parts.contains(QLatin1String("longclosed"))) longGames(1000, false);
    if (wanted("load")) storyLoads(100000);
    if (wanted("full")) fullStory();
    if (wanted("network")) bench::networkBench(std::max(3, rounds / 3));
    return 0;
}
