// A soak of play across computers: whole games of computer players spread
// over a host and three joiners (and a watcher) inside one process, over
// loopback, with joiners leaving at random moments (in the middle of a
// question too) and coming back with the same code and name. Every game
// must end with every view equal to the host's at every event.
//
//   zv_net_soak [--seed S] [--games N] [--quiet]
//
// Game i plays with seed S + i; a failing one is replayed alone with
// `zv_net_soak --seed S+i --games 1`. Exits non-zero when any game failed.

#include "net_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <random>

using namespace zv;
using namespace zv::testing;

namespace {

// Plays one game; an empty text when it ended with every view right.
QString playOne(std::uint64_t seed) {
    NetTable t(seed, 3, 1);
    std::mt19937_64 chance(seed);
    if (!t.joinAll()) return QStringLiteral("the joiners could not join");
    t.start();
    int leaves = 0;
    QElapsedTimer clock;
    clock.start();
    while (!t.host.over() && clock.elapsed() < 300000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!t.pressIfDue()) continue;
        // Now and then a joiner leaves and comes back a moment later,
        // perhaps while a question of his is open.
        if (chance() % 12 != 0) continue;
        MirrorView& v = *t.views[chance() % 3];
        if (!v.joiner.connected()) continue;
        ++leaves;
        const int delay = static_cast<int>(chance() % 40);
        QTimer::singleShot(delay, &t, [&t, &v] {
            v.joiner.leave();
            QTimer::singleShot(20, &t, [&t, &v] { t.join(v); });
        });
    }
    if (!t.host.over()) return QStringLiteral("the game did not end");
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bool all = true;
        for (const auto& v : t.views)
            all = all && v->joiner.connected();
        if (all && t.viewsAgree()) break;
    }
    if (!t.viewsAgree()) return QStringLiteral("the views differ at the end");
    for (const auto& v : t.views)
        if (!v->joiner.connected()) return QStringLiteral("%1 is not back").arg(v->name);
    if (!t.faults().isEmpty()) return t.faults();
    if (t.net.badMessages() != 0) return QStringLiteral("bad messages were counted");
    return leaves > 0 || t.host.presses() < 12 ? QString() : QStringLiteral("nobody left");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zorvanta.net.warning=false"));
    std::uint64_t seed = 1;
    int games = 10;
    bool quiet = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            seed = args[++i].toULongLong();
        else if (args[i] == QLatin1String("--games") && i + 1 < args.size())
            games = args[++i].toInt();
        else if (args[i] == QLatin1String("--quiet"))
            quiet = true;
    }
    QElapsedTimer clock;
    clock.start();
    int failed = 0;
    for (int g = 0; g < games; ++g) {
        const QString fault = playOne(seed + static_cast<std::uint64_t>(g));
        if (!fault.isEmpty()) {
            ++failed;
            std::fprintf(stderr, "game with seed %llu failed: %s\n",
                         static_cast<unsigned long long>(seed + static_cast<std::uint64_t>(g)),
                         qPrintable(fault));
        } else if (!quiet) {
            std::printf("game %d of %d ended, every view the host's\n", g + 1, games);
        }
    }
    const double minutes = static_cast<double>(clock.elapsed()) / 60000.0;
    std::printf("%d network games, %d failed, %.1f games a minute\n", games, failed,
                minutes > 0 ? games / minutes : 0.0);
    return failed == 0 ? 0 : 1;
}
