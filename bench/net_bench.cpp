#include "net_bench.h"

#include "engine/telek_table.h"
#include "net_table.h"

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
        if (!net::sendable(event)) return;
        QMutexLocker hold(&lock);
        at.push_back(nowNs());
    }
};

struct Result {
    double cpuPerPress = 0;
    std::vector<double> latencyMs;
};

// One game of four computer players on the host, `joiners` players' and
// `watchers` watchers' views in a thread of their own.
Result playGame(std::uint64_t seed, int joiners, int watchers) {
    const auto table = TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
    HeadlessGame host(table, fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
                      fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), seed);
    host.game().setShown(true);
    net::Host net(host.game());
    PerPlayer<bool> network{};
    for (int p = 1; p <= joiners; ++p)
        network[p] = true;
    net.setNetworkSeats(network, {});
    net.listen(0);
    Stamps stamps;
    host.game().addListener(&stamps);

    QThread thread;
    QObject worker;
    worker.moveToThread(&thread);
    thread.start();
    std::vector<std::unique_ptr<MirrorView>> views;
    std::vector<std::uint64_t> noDigests;
    std::vector<std::vector<std::pair<std::size_t, qint64>>> arrivals(
        static_cast<std::size_t>(joiners + watchers));
    QMetaObject::invokeMethod(
        &worker,
        [&] {
            for (int i = 0; i < joiners + watchers; ++i) {
                const bool player = i < joiners;
                views.push_back(std::make_unique<MirrorView>(
                    table, QStringLiteral("Gép %1").arg(i + 1),
                    player ? net::Role::Player : net::Role::Watcher, noDigests));
                auto& mine = arrivals[static_cast<std::size_t>(i)];
                views.back()->seen = [&mine](std::size_t k) { mine.push_back({k, nowNs()}); };
                views.back()->joiner.join(QStringLiteral("127.0.0.1"), net.port(), net.code(),
                                          views.back()->name, views.back()->role);
            }
        },
        Qt::BlockingQueuedConnection);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bool all = net.watchers() == watchers;
        for (int p = 1; p <= joiners; ++p)
            all = all && net.seatConnected(p);
        if (all) break;
    }
    // Counted from the new game on, on both sides.
    QMetaObject::invokeMethod(
        &worker,
        [&] {
            for (auto& v : views)
                v->next = 0;
        },
        Qt::BlockingQueuedConnection);
    {
        QMutexLocker hold(&stamps.lock);
        stamps.at.clear();
    }
    PerPlayer<SeatValue> seats{};
    seats.fill(SeatBeginner);
    host.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Csilla"),
                QStringLiteral("Dénes")},
               seats);

    Result result;
    const auto caughtUp = [&] {
        std::size_t least = SIZE_MAX;
        QMetaObject::invokeMethod(
            &worker,
            [&] {
                for (auto& v : views)
                    least = std::min(least, v->next);
            },
            Qt::BlockingQueuedConnection);
        QMutexLocker hold(&stamps.lock);
        return views.empty() || least >= stamps.at.size();
    };
    const double start = threadCpu();
    int presses = 0;
    // Paced as people play: the next press once every board shows the last
    // one, so that a delay is the way's and not a queue's.
    for (; presses < Presses && host.press(); ++presses) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        for (int i = 0; i < 5000 && !caughtUp(); ++i) {
            QThread::usleep(200);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    result.cpuPerPress = (threadCpu() - start) / std::max(presses, 1);
    QThread::msleep(200);

    QMetaObject::invokeMethod(
        &worker,
        [&] {
            for (auto& v : views)
                v->joiner.leave();
            views.clear();
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    host.game().removeListener(&stamps);
    for (const auto& mine : arrivals)
        for (const auto& [k, when] : mine)
            if (k < stamps.at.size()) result.latencyMs.push_back(double(when - stamps.at[k]) / 1e6);
    return result;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

void networkBench(int pairs) {
    QLoggingCategory::setFilterRules(QStringLiteral("zorvanta.net.warning=false"));
    std::vector<double> with, without, latency;
    for (int i = 0; i < pairs; ++i) {
        const std::uint64_t seed = 500 + static_cast<std::uint64_t>(i);
        // The order alternates, so that neither always runs warm.
        const bool first = i % 2 == 0;
        const Result a = playGame(seed, first ? 4 : 0, first ? 8 : 0);
        const Result b = playGame(seed, first ? 0 : 4, first ? 0 : 8);
        const Result& loaded = first ? a : b;
        const Result& bare = first ? b : a;
        with.push_back(loaded.cpuPerPress);
        without.push_back(bare.cpuPerPress);
        latency.insert(latency.end(), loaded.latencyMs.begin(), loaded.latencyMs.end());
    }
    const double worst = latency.empty() ? 0 : *std::max_element(latency.begin(), latency.end());
    std::printf("Play across computers over loopback (%d pairs of the same game, %d presses "
                "each)\n",
                pairs, Presses);
    std::printf("  a host's event shown on a joiner: median %.2f ms, worst %.2f ms (%zu events)\n",
                median(latency), worst, latency.size());
    std::printf("  the host's CPU a press: %.3f ms with 4 joiners and 8 watchers, %.3f ms with "
                "none (%.1f times)\n",
                median(with) * 1e3, median(without) * 1e3,
                median(with) / std::max(median(without), 1e-12));
}

} // namespace zv::bench
