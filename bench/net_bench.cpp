#include "net_bench.h"

#include "engine/telek_table.h"
#include "fixture.h"
#include "net_table.h"
#include "robot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace zv::bench {

namespace {

using testing::MirrorView;

constexpr int Presses = 150;

double threadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

qint64 nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records when each event is told.
struct Stamps : GameListener {
    QMutex lock;
    std::vector<qint64> at;
    void gameEvent(const Game&, const GameEvent& event) override {
        if (!net::sentToJoiners(event)) return;
        QMutexLocker hold(&lock);
        at.push_back(nowNs());
    }
};

struct Result {
    double cpuPerPress = 0;
    std::vector<double> latencyMs;
};

// Every step of a game told on the host, and `joiners` players' and
// `watchers` watchers' views of it in a thread of their own, over loopback.
class Audience {
public:
    Audience(Game& game, const std::vector<TelekRecord>& table, int joiners, int watchers)
        : m_net(game), m_game(game), m_joiners(joiners), m_watchers(watchers),
          m_arrivals(static_cast<std::size_t>(joiners + watchers)) {
        PerPlayer<bool> network{};
        for (int p = 1; p <= joiners; ++p)
            network[p] = true;
        m_net.setNetworkSeats(network, {});
        m_net.listen(0);
        game.addListener(&m_stamps);
        m_worker.moveToThread(&m_thread);
        m_thread.start();
        onViews([&] {
            for (int i = 0; i < joiners + watchers; ++i) {
                const bool player = i < joiners;
                m_views.push_back(std::make_unique<MirrorView>(
                    table, QStringLiteral("Gép %1").arg(i + 1),
                    player ? net::Role::Player : net::Role::Watcher, m_noDigests));
                auto& mine = m_arrivals[static_cast<std::size_t>(i)];
                m_views.back()->seen = [&mine](std::size_t k) { mine.push_back({k, nowNs()}); };
                m_views.back()->joiner.join(QStringLiteral("127.0.0.1"), m_net.port(), m_net.code(),
                                            m_views.back()->name, m_views.back()->role);
            }
        });
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 10000 && !allIn())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    ~Audience() {
        onViews([&] {
            for (auto& v : m_views)
                v->joiner.leave();
            m_views.clear();
        });
        m_thread.quit();
        m_thread.wait();
        m_game.removeListener(&m_stamps);
    }

    // Counted from the game about to start, on both sides.
    void startCounting() {
        onViews([&] {
            for (auto& v : m_views)
                v->next = 0;
        });
        QMutexLocker hold(&m_stamps.lock);
        m_stamps.at.clear();
    }

    // Whether every view has seen every event told so far.
    bool caughtUp() {
        std::size_t least = SIZE_MAX;
        onViews([&] {
            for (auto& v : m_views)
                least = std::min(least, v->next);
        });
        QMutexLocker hold(&m_stamps.lock);
        return m_views.empty() || least >= m_stamps.at.size();
    }

    // The time from each event's telling on the host to its showing on each
    // view, after a moment for the last ones.
    std::vector<double> latenciesMs() {
        QThread::msleep(200);
        std::vector<double> out;
        onViews([&] {
            QMutexLocker hold(&m_stamps.lock);
            for (const auto& mine : m_arrivals)
                for (const auto& [k, when] : mine)
                    if (k < m_stamps.at.size()) out.push_back(double(when - m_stamps.at[k]) / 1e6);
        });
        return out;
    }

private:
    template <typename F> void onViews(F&& work) {
        QMetaObject::invokeMethod(&m_worker, std::forward<F>(work), Qt::BlockingQueuedConnection);
    }
    // Everybody in, as the host sees it and as each view does (its welcome
    // read): the game starts with no greeting still on its way.
    bool allIn() {
        bool all = m_net.watchers() == m_watchers;
        for (int p = 1; p <= m_joiners; ++p)
            all = all && m_net.seatConnected(p);
        if (!all) return false;
        onViews([&] {
            for (auto& v : m_views)
                all = all && v->joiner.connected();
        });
        return all;
    }

    net::Host m_net;
    Game& m_game;
    int m_joiners, m_watchers;
    Stamps m_stamps;
    QThread m_thread;
    QObject m_worker;
    std::vector<std::unique_ptr<MirrorView>> m_views;
    std::vector<std::uint64_t> m_noDigests;
    std::vector<std::vector<std::pair<std::size_t, qint64>>> m_arrivals;
};

// Presses `press` up to Presses times, paced as people play: the next press
// once every board shows the last one, so that a delay is the way's and not
// a queue's. The host's own work only is counted: the press and its event
// loop's passes, not the asking whether the views caught up, nor the sleeps
// between. The CPU a press.
template <typename Press> double pressPaced(Audience& audience, Press&& press) {
    double spent = 0;
    const auto hostWork = [&](const auto& work) {
        const double start = threadCpu();
        const bool done = work();
        spent += threadCpu() - start;
        return done;
    };
    const auto pass = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return true;
    };
    int presses = 0;
    for (; presses < Presses && hostWork(press); ++presses) {
        hostWork(pass);
        for (int i = 0; i < 5000 && !audience.caughtUp(); ++i) {
            QThread::usleep(200);
            hostWork(pass);
        }
    }
    return spent / std::max(presses, 1);
}

const std::vector<TelekRecord>& deliveredTable() {
    static const auto table = TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
    return table;
}

// One game of four computer players on a headless host.
Result playGame(std::uint64_t seed, int joiners, int watchers) {
    HeadlessGame host(deliveredTable(), fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
                      fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), seed);
    host.game().setShown(true);
    Audience audience(host.game(), deliveredTable(), joiners, watchers);
    audience.startCounting();
    PerPlayer<SeatValue> seats{};
    seats.fill(SeatBeginner);
    host.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Csilla"),
                QStringLiteral("Dénes")},
               seats);
    Result result;
    result.cpuPerPress = pressPaced(audience, [&] { return host.press(); });
    result.latencyMs = audience.latenciesMs();
    return result;
}

// One game of three people on the host's own board, painted after every
// tick as on a screen.
Result playOnBoard(unsigned seed, int joiners, int watchers) {
    BoardFixture f;
    f.checkLeftovers = false;
    f.afterTick = [] { QCoreApplication::processEvents(); };
    Robot robot(f, seed);
    robot.paintBetweenPresses = true;
    robot.checkEveryPress = false;
    Audience audience(f.assembly->game(), deliveredTable(), joiners, watchers);
    audience.startCounting();
    robot.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    QCoreApplication::processEvents();
    Result result;
    result.cpuPerPress = pressPaced(audience, [&] { return !robot.over() && robot.press(); });
    result.latencyMs = audience.latenciesMs();
    return result;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * double(v.size())))];
}

double median(std::vector<double> v) {
    return percentile(std::move(v), 0.5);
}

} // namespace

void networkBench(int pairs) {
    QLoggingCategory::setFilterRules(QStringLiteral("zorvanta.net.warning=false"));
    std::vector<double> with, without, latency, alone, boardWith, boardWithout;
    for (int i = 0; i < pairs; ++i) {
        const std::uint64_t seed = 500 + static_cast<std::uint64_t>(i);
        // The order alternates, so that neither always runs warm.
        const bool first = i % 2 == 0;
        for (const bool board : {false, true}) {
            const auto play = [&](int joiners, int watchers) {
                return board ? playOnBoard(unsigned(seed), joiners, watchers)
                             : playGame(seed, joiners, watchers);
            };
            const Result a = play(first ? 4 : 0, first ? 8 : 0);
            const Result b = play(first ? 0 : 4, first ? 0 : 8);
            const Result& loaded = first ? a : b;
            const Result& bare = first ? b : a;
            (board ? boardWith : with).push_back(loaded.cpuPerPress);
            (board ? boardWithout : without).push_back(bare.cpuPerPress);
            latency.insert(latency.end(), loaded.latencyMs.begin(), loaded.latencyMs.end());
        }
        // One joiner, as each person's computer has only its own view.
        const Result one = playGame(seed, 1, 0);
        alone.insert(alone.end(), one.latencyMs.begin(), one.latencyMs.end());
    }
    std::printf("Play across computers over loopback (%d pairs of each game, %d presses "
                "each)\n",
                pairs, Presses);
    const auto shownOn = [](const char* who, const std::vector<double>& times) {
        const double worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
        std::printf("  a host's event shown on %s: median %.2f ms, 99th %.2f ms, worst %.2f ms "
                    "(%zu events)\n",
                    who, median(times), percentile(times, 0.99), worst, times.size());
    };
    shownOn("one joiner alone", alone);
    shownOn("each of 12 views in one thread", latency);
    std::printf("  the host's CPU a press, 4 joiners and 8 watchers against none:\n");
    std::printf("    headless host  %8.3f ms against %8.3f ms (%.1f times)\n", median(with) * 1e3,
                median(without) * 1e3, median(with) / std::max(median(without), 1e-12));
    std::printf("    host's board   %8.3f ms against %8.3f ms (%.2f times; goal under 2)\n",
                median(boardWith) * 1e3, median(boardWithout) * 1e3,
                median(boardWith) / std::max(median(boardWithout), 1e-12));
}

} // namespace zv::bench
