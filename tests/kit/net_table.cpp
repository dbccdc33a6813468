/*
 * Plays one hosted game over the loopback address, with mirrors of it joined as players and
 * watchers, and checks that they stay identical. The table records a digest of the host's state at
 * each event sent to joiners; a view digests its mirror at each event it receives and compares it
 * with the entry at its own position in that list. Host and views are driven from the same event
 * loop, so the waiting methods keep processing events. A run goes joinAll, start, playToEnd, then
 * faults.
 */
#include "net_table.h"

#include "engine/card_rules.h"
#include "engine/telek_table.h"
#include "net/snapshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

namespace zv::testing {

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<TelekRecord> deliveredTable() {
    return TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
}

// Host and mirrors are digested through the same snapshot, so equal digests mean equal snapshots,
// not equal objects.
std::uint64_t digestOf(const Game& game) {
    return net::stateDigest(net::snapshotOf(game));
}

} // namespace

// The host's digests are added after the view is made, so m_host has to follow the table's growing
// list and not a copy taken here.
MirrorView::MirrorView(const std::vector<TelekRecord>& table, QString name, net::Role role,
                       const std::vector<std::uint64_t>& hostDigests)
    : name(std::move(name)), role(role), store(table), mirror(state, store, *this, people),
      joiner(mirror), m_host(hostDigests) {
    mirror.addListener(this);
}

MirrorView::~MirrorView() {
    mirror.removeListener(this);
}

void MirrorView::gameEvent(const Game& game, const GameEvent&) {
    // The position advances even after a fault, so it stays in step with the events. Only the
    // first difference is kept, as later ones would mostly follow from it.
    const std::size_t at = next++;
    ++checked;
    if (seen) seen(at);
    if (!fault.isEmpty()) return;
    // A position past the end means the view has seen an event the host has not recorded, which
    // counts as a difference too.
    if (at >= m_host.size() || m_host[at] != digestOf(game))
        fault = QStringLiteral("%1 differs at the host's event %2").arg(name).arg(at);
}

NetTable::NetTable(std::uint64_t seed, int networkSeats, int watchers, int roundLimit)
    : host(deliveredTable(), fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
           fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), seed),
      net(host.game()), m_networkSeats(networkSeats), m_roundLimit(roundLimit) {
    host.game().setShown(true);
    host.game().addListener(this);
    names = {QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Csilla"),
             QStringLiteral("Dénes")};
    PerPlayer<bool> network{};
    for (int p = 1; p <= networkSeats; ++p) {
        network[p] = true;
        // Seats are numbered from 1, while names and views are indexed from 0.
        host.seats().setSeat(p, net.seat(p));
    }
    net.setNetworkSeats(network, {});
    net.onRoll = [this](int) { host.press(); };
    const auto table = deliveredTable();
    for (int p = 1; p <= networkSeats; ++p)
        views.push_back(
            std::make_unique<MirrorView>(table, names[p - 1], net::Role::Player, hostDigests));
    for (int w = 1; w <= watchers; ++w)
        views.push_back(std::make_unique<MirrorView>(table, QStringLiteral("Néző %1").arg(w),
                                                     net::Role::Watcher, hostDigests));
    for (auto& v : views)
        v->joiner.setAnswers(v->computer);
    // A view's events from now stand for the host's from the moment it is in.
    connect(&net, &net::Host::joined, this, [this](int seat, const QString& name) {
        // Seat 0 stands for a watcher, so both name and role must match. A view let in after 12
        // recorded digests gets next = 12 and compares its first event with the thirteenth.
        for (auto& v : views)
            if (v->name == name && (seat == 0) == (v->role == net::Role::Watcher))
                v->next = hostDigests.size();
    });
    // Port 0 lets the system pick a free one; join() asks the host for it afterwards.
    net.listen(0);
}

NetTable::~NetTable() {
    // Unregistered first, so that events caused by the views leaving no longer reach this table.
    host.game().removeListener(this);
    for (auto& v : views)
        v->joiner.leave();
    net.close();
}

void NetTable::gameEvent(const Game& game, const GameEvent& event) {
    // Events that are not sent must not be recorded, or every later position would be shifted
    // against the views.
    if (net::sentToJoiners(event)) hostDigests.push_back(digestOf(game));
    if (const auto* b = std::get_if<ev::PropertyBought>(&event))
        if (isPlayer(b->player)) ++bought[b->player];
}

void NetTable::join(MirrorView& view) {
    // Answers set on the view after construction replace the default ones here, before the
    // connection is made.
    if (view.answers) view.joiner.setAnswers(*view.answers);
    view.joiner.join(QStringLiteral("127.0.0.1"), net.port(), net.code(), view.name, view.role);
}

// Starts all the joins at once, then waits until every view is connected at the same moment; false
// when the time runs out.
bool NetTable::joinAll(int ms) {
    for (auto& v : views)
        join(*v);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bool all = true;
        for (auto& v : views)
            all = all && v->joiner.connected();
        if (all) return true;
    }
    return false;
}

void NetTable::start() {
    Game& g = host.game();
    g.newGame();
    g.choosePlayers(MaxPlayers);
    PerPlayer<QString> typed{};
    PerPlayer<SeatValue> seats{};
    for (int p = 1; p <= MaxPlayers; ++p) {
        typed[p] = names[p - 1];
        // With two network seats, players 1 and 2 are persons and the rest are beginners played on
        // the host's side.
        seats[p] = p <= m_networkSeats ? SeatPerson : SeatBeginner;
    }
    g.confirmNames(typed, seats, m_roundLimit);
}

bool NetTable::pressIfDue() {
    Game& g = host.game();
    if (host.over() || !g.display().rollEnabled || g.moving()) return false;
    const int p = g.state().currentPlayer;
    // The host presses for its own seats and for those handed over; any other seat has to press
    // through its view.
    if (p > m_networkSeats || handedOver[p]) {
        host.press();
        return true;
    }
    // The player views were added first, in seat order, so seat p is at p - 1 and the watchers
    // follow.
    MirrorView& v = *views[static_cast<std::size_t>(p - 1)];
    // The mirror may lag behind the host, so its own roll button must be enabled too. False just
    // means not yet, and the caller tries again after more events.
    if (!v.joiner.connected() || !v.mirror.display().rollEnabled) return false;
    v.mirror.press();
    return true;
}

bool NetTable::playToEnd(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!host.over()) {
            pressIfDue();
            continue;
        }
        // When the host is done, the last messages may still be on their way, so events go on
        // being processed until the views catch up or time runs out.
        if (viewsAgree()) return true;
    }
    return false;
}

bool NetTable::viewsAgree() const {
    const std::uint64_t digest = digestOf(const_cast<HeadlessGame&>(host).game());
    // A view that has lost its connection cannot catch up and is left out.
    for (const auto& v : views)
        if (v->joiner.connected() && digestOf(v->mirror) != digest) return false;
    return true;
}

QString NetTable::faults() const {
    QStringList all;
    for (const auto& v : views)
        if (!v->fault.isEmpty()) all << v->fault;
    return all.join(QStringLiteral("; "));
}

} // namespace zv::testing
