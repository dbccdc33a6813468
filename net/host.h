#pragma once
// The host of a game played across computers: it listens for joiners,
// greets them with the join code, gives each player a network seat of the
// game (or a place to watch), sends everyone everything the game does, asks
// each seat's questions of its joiner (RemoteSeat) and judges the joiners'
// requests on the host's game, the only truth. A joiner who sends what
// cannot be read, or floods, is cut off; the others' game goes on.

#include "engine/game.h"
#include "net/connection.h"
#include "net/remote_seat.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QWebSocketServer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace zv::net {

class Host : public QObject, private GameListener {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 47300;
    static constexpr int WatcherLimit = 16;
    // Wrong join codes one address may try within a second.
    static constexpr int WrongCodesPerSecond = 3;

    explicit Host(Game& game, QObject* parent = nullptr);
    ~Host() override;

    // Listens on every address of this machine; false with errorText()
    // when the port cannot be had. Draws a new join code.
    bool listen(quint16 port = DefaultPort);
    QString errorText() const { return m_error; }
    quint16 port() const;
    // This machine's addresses a joiner may reach it at, loopback last.
    QStringList addresses() const;
    QString code() const { return m_code; }
    void setCode(const QString& code) { m_code = code; }
    // Milliseconds, for the counts of wrong codes and of a flood (tests).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // How often a greeted joiner is pinged, and how long a silent one is
    // waited for before its seat is taken for lost (tests shorten them).
    void setKeepAlive(const KeepAlive& times) { m_keepAlive = times; }

    // Which seats are played from elsewhere, and the names some are kept for.
    void setNetworkSeats(const PerPlayer<bool>& network, const PerPlayer<QString>& reservedNames);
    // Who answers for a network seat: for the caller to put into the
    // game's seats.
    Decisions& seat(int player);
    bool seatTaken(int player) const;
    bool seatConnected(int player) const;
    QString seatName(int player) const;
    int watchers() const;
    // A seat lost for good: the computer plays it from now on, its open
    // question too.
    void handOver(int player, Decisions& computer);
    // The messages refused or out of place so far, all connections together.
    int badMessages() const { return m_badMessages; }
    // Whether the game waits for a network seat's answer (its turn's call
    // is under way, paused in an event loop of its own).
    bool anyQuestionOpen() const;

    // What the host does when the joiner of the seat whose turn it is asks
    // for the roll: the board presses its button.
    std::function<void(int player)> onRoll;

    // Bye to everyone; the seats' open questions get the safest answers.
    void close();

signals:
    void joined(int seat, const QString& name); // seat 0: a watcher
    void left(int seat, const QString& name);
    void seatLost(int seat);
    void seatBack(int seat);
    void refused(const QString& address, int reason); // a JoinRefusal
    void allSeatsTaken();

private:
    struct SeatInfo {
        bool network = false;
        QString reserved;
        QString name; // the joiner's, once taken
        Connection* connection = nullptr;
        bool handedOver = false;
    };

    void gameEvent(const Game& game, const GameEvent& event) override;
    void accept();
    void received(Connection* c, const Message& message);
    void greet(Connection* c, const Hello& hello);
    // The seat a player of this name takes; 0 with the reason when none.
    int seatFor(const QString& name, bool& back, JoinRefusal& refusal) const;
    void welcome(Connection* c, int seat, bool back);
    void request(Connection* c, const Request& request);
    Outcome carryOut(const PlayerAction& action);
    void lost(Connection* c);
    // Whether any joiner or watcher has been greeted and is still there.
    bool anyoneGreeted() const;
    void broadcast(const Message& message);
    void broadcast(const QByteArray& encoded);
    // An event's message, encoded (the same event told lately: as it was).
    QByteArray encoded(const GameEvent& event);
    // Sends what was broadcast in this pass, one frame built once.
    void flushAll();
    void ask(int player, const Question& question);
    bool wrongCodesSlowed(const QString& address);
    // The next snapshot and display go to everyone whatever they hold.
    void forgetSent();

    Game& m_game;
    QWebSocketServer m_server;
    QString m_error;
    QString m_code;
    std::function<qint64()> m_clock;
    KeepAlive m_keepAlive;
    std::array<SeatInfo, MaxPlayers + 1> m_seats{};
    std::array<std::unique_ptr<RemoteSeat>, MaxPlayers + 1> m_remote{};
    std::vector<Connection*> m_connections;
    QHash<QString, std::deque<qint64>> m_wrongCodes;
    std::optional<GameState> m_sentState;
    std::optional<std::vector<TelekRecord>> m_sentTable;
    std::optional<BoardDisplay> m_sentDisplay;
    BoardDisplay m_shownDisplay; // the board's display m_sentDisplay was made of
    int m_badMessages = 0;
    bool m_rollPending = false;
    bool m_started = false; // the first roll of the game has been made
    bool m_closed = false;
    bool m_flushQueued = false;
    std::array<std::pair<GameEvent, QByteArray>, 8> m_recentEvents{};
    std::size_t m_nextRecent = 0;
    bool m_allTakenTold = false;
};

} // namespace zv::net
