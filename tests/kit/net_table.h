#pragma once
// A game played across computers inside one process, over loopback: the
// host's headless game (shown, so the board's events flow) with its Host,
// and joiners' views, each a mirror game whose seat a computer player
// answers, so that every action of a joiner's player goes through requests.
// Every view checks, at every event, that it shows what the host showed at
// that event.

#include "net/host.h"
#include "net/joiner.h"
#include "players/headless_game.h"
#include "players/simple_player.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace zv::testing {

// One joiner's program: its mirror game, the computer player answering its
// seat, and the check of its view against the host's.
class MirrorView : public GameListener, private Surroundings {
public:
    MirrorView(const std::vector<TelekRecord>& table, QString name, net::Role role,
               const std::vector<std::uint64_t>& hostDigests);
    ~MirrorView() override;

    const QString name;
    const net::Role role;
    GameState state;
    MemoryStore store;
    Bystander people;
    Game mirror;
    SimplePlayer computer;
    net::Joiner joiner;
    // Who answers the seat's questions: the computer player unless set.
    Decisions* answers = nullptr;

    // The host's event the next one seen here stands for.
    std::size_t next = 0;
    int checked = 0;
    QString fault; // the first event at which this view differed
    // Told of every event with its index among the host's (the benchmark).
    std::function<void(std::size_t)> seen;

    void gameEvent(const Game& game, const GameEvent& event) override;

private:
    double random() override { return 0; }
    std::optional<QByteArray> deck(const QString&) override { return std::nullopt; }
    const std::vector<std::uint64_t>& m_host;
};

class NetTable : public QObject, private GameListener {
public:
    // Four players: seats 1..`networkSeats` played by joiners, the rest by
    // the host's computer; and `watchers` watchers.
    NetTable(std::uint64_t seed, int networkSeats, int watchers, int roundLimit = 50);
    ~NetTable() override;

    HeadlessGame host;
    net::Host net;
    std::vector<std::unique_ptr<MirrorView>> views; // the players', then the watchers'
    std::vector<std::uint64_t> hostDigests;         // at each event sent
    QStringList names;
    PerPlayer<bool> handedOver{};
    PerPlayer<int> bought{}; // properties each player bought

    // Every view joins and is welcomed; false after `ms` milliseconds.
    bool joinAll(int ms = 10000);
    // One view joins (again) with its name and the host's code.
    void join(MirrorView& view);
    // The new game, once everyone is in.
    void start();
    // Presses for whoever's turn it is, as their board would; false when
    // nobody can press now.
    bool pressIfDue();
    // Plays until the game is over and every view shows its end; false
    // after `ms` milliseconds.
    bool playToEnd(int ms);
    // Every view still in shows the host's game as it stands.
    bool viewsAgree() const;
    QString faults() const;

private:
    void gameEvent(const Game& game, const GameEvent& event) override;
    int m_networkSeats;
    int m_roundLimit;
};

} // namespace zv::testing
