#pragma once
// A joiner's side of a game played across computers: it greets the host,
// keeps its mirror game (followJudge) showing the host's game as it is,
// puts the questions the host asks of its seat to whoever answers them here
// (the windows, or a computer player), and sends the mirror game's actions
// to the host as requests, each waiting for its verdict. Nothing it
// receives touches the disk: the mirror game plays on a table in memory.

#include "engine/game.h"
#include "engine/remote_judge.h"
#include "net/connection.h"
#include "net/protocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

namespace zv::net {

class Joiner : public QObject, public RemoteJudge {
    Q_OBJECT
public:
    explicit Joiner(Game& mirror, QObject* parent = nullptr);
    ~Joiner() override;

    // Who answers the questions put to this seat; called with the mirror
    // game, whose actions come back here as requests.
    void setAnswers(Decisions& answers) { m_answers = &answers; }
    void join(const QString& host, quint16 port, const QString& code, const QString& name,
              Role role);
    int seat() const { return m_seat; }
    // How long the host may stay silent before it is taken for gone (it
    // pings every few seconds; tests shorten this).
    void setSilenceLimit(int ms) { m_silenceMs = ms; }
    bool connected() const { return m_welcomed; }
    // The host as it was joined at: "host:port", an IPv6 address bracketed.
    QString where() const { return m_where; }
    // Whether a request waits for its verdict (inside an event loop of
    // its own).
    bool waitingForVerdict() const { return !m_pending.empty(); }
    void leave();

    Outcome judge(const PlayerAction& action) override;

signals:
    void welcomed(int seat);
    // The view has been put right as a whole, after a welcome: a board
    // shows it afresh (the tokens shown before it came, the owner marks).
    void viewPutRight();
    void refused(const QString& text);
    void failed(const QString& text);
    void waiting(int seat);
    void seatLost(int seat);
    void seatBack(int seat);
    // The host said goodbye: the game is over there.
    void hostGone();
    // The connection broke, or the host stayed silent too long, with no
    // goodbye: the game may be going on there, to be joined again.
    void connectionLost();

private:
    struct Pending {
        std::uint32_t id = 0;
        std::optional<Verdict> verdict;
        bool gone = false;
        QEventLoop* loop = nullptr;
    };

    void received(const QByteArray& utf8);
    void handle(const Message& message);
    void apply(const Snapshot& snapshot);
    void apply(const StateChange& change);
    void apply(const DisplayChange& change);
    void show(const BoardDisplay& display);
    // A drawn card's text from this seat's own deck; `hosts` where it has none.
    QString cardText(bool lucky, int number, const QString& hosts);
    void answer(const Question& question);
    void send(const Message& message);
    void dropped();
    // Every request waiting for its verdict is refused (the host is gone).
    void giveUpWaiting();

    Game& m_mirror;
    Decisions* m_answers = nullptr;
    Bystander m_nobody;
    std::unique_ptr<QWebSocket> m_socket;
    QString m_where; // "host:port", for the sentence when it does not answer
    Hello m_hello;
    int m_seat = -1;
    bool m_welcomed = false;
    // The view is put right as a whole once the display that follows a
    // welcome is in.
    bool m_viewFresh = false;
    bool m_ended = false; // refused, failed or left: no further signal of loss
    BoardDisplay m_hostDisplay;
    std::deque<Message> m_inbox; // read, not handled yet
    QTimer m_silence;            // looks at how long the host has been silent
    QElapsedTimer m_heard;       // since the host last sent anything
    QElapsedTimer m_looked;      // since the silence was last looked at
    int m_silenceMs = KeepAlive{}.silenceMs;
    std::uint32_t m_nextId = 1;
    std::vector<Pending*> m_pending;
};

} // namespace zv::net
