// How fast the game runs on this machine: start-up against a bare Qt main
// window, the CPU of one press of the roll button (the board not painted,
// and painted after every tick), a repaint of the whole board, complete
// games a minute through the windows without a screen, and complete games a
// minute of the engine alone. Prints its figures; asserts nothing.
//
//   zv_bench [ROUNDS] [startup|presses|painted|repaint|resize|games|engine]...
//   (run it through scripts/bench; no part named: all of them)

#include "engine/telek_table.h"
#include "fixture.h"
#include "players/headless_game.h"
#include "program/app_setup.h"
#include "robot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
};

// Starts a program and waits for it: its wall time, CPU and peak memory.
Run runProgram(const char* path) {
    Run run;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(path), nullptr};
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKib = double(usage.ru_maxrss);
    return run;
}

void startUp(int rounds) {
    std::vector<double> wall[2], cpu[2], peak[2], wallRatio, cpuRatio, peakRatio;
    // Alternating runs, so both see the same machine.
    for (int i = 0; i < rounds + 1; ++i) {
        const Run board = runProgram(ZV_START_BOARD);
        const Run bare = runProgram(ZV_START_BARE);
        if (i == 0) continue; // the first pair warms the caches
        const Run runs[2] = {board, bare};
        for (int k = 0; k < 2; ++k) {
            wall[k].push_back(runs[k].wall);
            cpu[k].push_back(runs[k].cpu);
            peak[k].push_back(runs[k].peakKib);
        }
        wallRatio.push_back(board.wall / bare.wall);
        cpuRatio.push_back(board.cpu / std::max(bare.cpu, 1e-6));
        peakRatio.push_back(board.peakKib / bare.peakKib);
    }
    std::printf("Start-up to the first paint (medians of %d alternating runs)\n", rounds);
    std::printf("  %-22s %10s %10s %12s\n", "", "wall ms", "CPU ms", "peak MiB");
    const char* names[2] = {"board", "bare Qt window"};
    for (int k = 0; k < 2; ++k)
        std::printf("  %-22s %10.1f %10.1f %12.1f\n", names[k], median(wall[k]) * 1e3,
                    median(cpu[k]) * 1e3, median(peak[k]) / 1024);
    std::printf("  %-22s %10.2f %10.2f %12.2f\n", "board / bare", median(wallRatio),
                median(cpuRatio), median(peakRatio));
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

void repaint(int count) {
    BoardFixture f;
    f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    QCoreApplication::processEvents();
    std::vector<double> each;
    for (int i = 0; i < count; ++i) {
        const double before = cpuSeconds();
        f.board->repaint();
        each.push_back(cpuSeconds() - before);
    }
    std::printf("Whole-board repaint: %.3f ms CPU median of %d\n", median(each) * 1e3, count);
}

// A player dragging the window's corner: the board grows from its own size
// to twice it and back in small steps, each laid out and painted whole.
void resizes(int steps) {
    BoardFixture f;
    f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    QWidget* stage = f.board->centralWidget();
    const QSize base = stage->size();
    std::vector<double> each;
    for (int i = 0; i <= 2 * steps; ++i) {
        const double t = i <= steps ? double(i) / steps : double(2 * steps - i) / steps;
        const QSize size(int(base.width() * (1 + t)), int(base.height() * (1 + t)));
        const auto start = std::chrono::steady_clock::now();
        stage->resize(size);
        const QImage painted = f.board->grab().toImage();
        each.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (painted.isNull()) std::printf("  (nothing painted)\n");
    }
    std::sort(each.begin(), each.end());
    std::printf("A resize step, laid out and painted whole: %.2f ms median, %.2f ms slowest of %d\n",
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    // zv_bench [ROUNDS] [startup|presses|painted|repaint|resize|games|engine]...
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
    if (wanted("startup")) startUp(rounds);
    if (wanted("presses") || wanted("painted")) std::printf("One press of the roll button, CPU\n");
    if (wanted("presses")) presses(400, false);
    if (wanted("painted")) presses(200, true);
    if (wanted("repaint")) repaint(300);
    if (wanted("resize")) resizes(40);
    if (wanted("games")) games(20);
    if (wanted("engine")) engineGames(20);
    return 0;
}
