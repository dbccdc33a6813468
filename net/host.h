#pragma once
// The host of a game played across computers: it listens for joiners,
// greets them with the join code, gives each player a network seat of the
// game (or a place to watch), sends everyone everything the game does, asks
// each seat's questions of its joiner (RemoteSeat) and judges the joiners'
// requests on the host's game, the only truth. A joiner who sends what
// cannot be read, floods, or reads nothing is cut off, a seat that answers
// nothing is offered to the computer, a seat kept for a name is that
// player's only; the others' game goes on.

#include "engine/game.h"
#include "net/connection.h"
#include "net/door.h"
#include "net/remote_seat.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zv::net {

class Host : public QObject, private GameListener {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 47300;
    static constexpr int WatcherLimit = 16;
    // Wrong tries after which the host is told someone is guessing (a
    // friend mistypes once or twice).
    static constexpr int GuessingTold = 5;
    // How long a seat's question may stay unanswered: past `offerMs` the
    // host sees the seat thinking and may hand it to the computer, past
    // `handOverMs` it is handed over by itself; looked at every `tickMs`.
    struct AnswerTimes {
        int offerMs = 30000;
        int handOverMs = 120000;
        int tickMs = 1000;
    };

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
    void setClock(std::function<qint64()> clock);
    // How often a greeted joiner is pinged, and how long a silent one is
    // waited for before its seat is taken for lost (tests shorten them).
    void setKeepAlive(const KeepAlive& times) { m_keepAlive = times; }
    void setAnswerTimes(const AnswerTimes& times) { m_answerTimes = times; }
    const AnswerTimes& answerTimes() const { return m_answerTimes; }
    // Connections taken in all and from one address (tests lower them).
    void setConnectionLimits(int all, int perAddress) { m_door.setLimits(all, perAddress); }

    // Which seats are played from elsewhere, and the names some are kept for.
    void setNetworkSeats(const PerPlayer<bool>& network, const PerPlayer<QString>& reservedNames);
    // The names played at the host's own board: no joiner takes one.
    void setLocalNames(const PerPlayer<QString>& names) { m_localNames = names; }
    // Who answers for a network seat: for the caller to put into the
    // game's seats.
    Decisions& seat(int player);
    bool seatTaken(int player) const;
    bool seatConnected(int player) const;
    QString seatName(int player) const;
    // Where the seat's joiner is connected from (empty when nobody is).
    QString seatAddress(int player) const;
    // Before the first roll: the seat's joiner is sent away, told why, and
    // his address takes no part in this game any more; the seat is free
    // again. False when the seat has no joiner, or the game is under way.
    bool sendAway(int player);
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
    // The seat's oldest question has been open `seconds` (told every tick
    // past AnswerTimes::offerMs); -1: it is answered, or nobody waits.
    void thinking(int seat, int seconds);
    // The seat has answered nothing for AnswerTimes::handOverMs: whoever
    // has the computer players hands it over (handOver).
    void stalled(int seat);
    // Someone keeps trying wrong codes: `tries` so far.
    void guessing(int tries);

private:
    struct SeatInfo {
        bool network = false;
        QString reserved;
        QString name; // the joiner's, once taken
        Connection* connection = nullptr;
        bool handedOver = false;
        bool thinkingTold = false;
        bool stalledTold = false;
        QElapsedTimer connectedFor; // since its joiner was welcomed (again)
    };

    void gameEvent(const Game& game, const GameEvent& event) override;
    void accept();
    // Told of every seat whose question is open too long.
    void lookAtAnswers();
    // How long the seat has kept the game waiting: its oldest question
    // open, or its turn's roll not asked for, since its joiner is there;
    // -1 when it does not.
    qint64 keptWaitingMs(int player) const;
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
    // The next snapshot and display go to everyone whatever they hold.
    void forgetSent();

    Game& m_game;
    Door m_door;
    QSet<QString> m_sentAway;
    PerPlayer<QString> m_localNames{};
    AnswerTimes m_answerTimes;
    QTimer m_answerTimer;
    // The network seat whose roll the game waits for, and since when: a
    // turn not begun is a question unanswered too.
    int m_rollAwaited = 0;
    QElapsedTimer m_rollAwaitedFor;
    int m_wrongTries = 0;
    QString m_error;
    QString m_code;
    std::function<qint64()> m_clock;
    KeepAlive m_keepAlive;
    std::array<SeatInfo, MaxPlayers + 1> m_seats{};
    std::array<std::unique_ptr<RemoteSeat>, MaxPlayers + 1> m_remote{};
    std::vector<Connection*> m_connections;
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
};

} // namespace zv::net
