#pragma once
// One joiner's connection as the host holds it: the WebSocket, the joiner's
// messages read by the one reader and handed on from the event loop (never
// from inside the socket's own signal, so that whatever a message starts
// may wait for further messages), and the counts that cut off a joiner who
// floods the host or keeps sending what cannot be read.

#include "net/protocol.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(zvNet)

namespace zv::net {

// How much a connection may send before it is cut off.
constexpr int BadMessageLimit = 20; // messages that could not be taken, in all
constexpr int FloodLimit = 200;     // messages within one second
// How long a new connection has for its greeting (its WebSocket's opening
// handshake too).
constexpr int HelloTimeoutMs = 5000;
// A peer gone silent (a broken network, a computer put to sleep) closes no
// connection of its own: the host pings every greeted joiner this often, and
// one that has sent nothing at all for the longer time is taken for gone,
// its seat waiting for it. A joiner that hears nothing from the host for
// the longer time takes the host for gone.
struct KeepAlive {
    int pingMs = 5000;
    int silenceMs = 20000;
};

// Sends a socket's small frames at once: a board's moves are small messages
// a few tens of milliseconds apart, which waiting to gather more (Nagle's
// rule against the peer's delayed acknowledgement) would hold up by up to
// 40 ms each. For a joiner's own socket, once connected.
void sendAtOnce(QWebSocket& socket);
// The peer's address, an IPv4 one as such even when it came over IPv6.
QString addressText(const QHostAddress& peer);

class Connection : public QObject {
    Q_OBJECT
public:
    // Takes the socket over; `tcp` is the socket it was upgraded from, whose
    // reading the WebSocket's own answers (pongs) follow; `clock` gives
    // milliseconds.
    Connection(QWebSocket* socket, QTcpSocket* tcp, std::function<qint64()> clock,
               QObject* parent = nullptr);
    ~Connection() override;

    // The peer's address, an IPv4 one as such even when it came over IPv6.
    QString address() const { return m_address; }
    bool open() const { return !m_closing; }

    // Sends one encoded message (nothing once closing). The messages of one
    // pass of the event loop go in one frame (a batch), in order, once the
    // pass is over or before the connection closes.
    void send(const QByteArray& encoded);
    void send(const Message& message);
    // One frame sent to several connections: the messages of a pass that
    // went to everyone are one batch, built once.
    struct SharedFrame {
        std::vector<const char*> messages; // the encoded messages it holds
        QByteArray frame;
    };
    // The same as send, but the frame goes when the host flushes every
    // connection at once (flush(shared)), not from a pass of its own.
    void post(const QByteArray& encoded);
    // The messages waiting, in one frame; the frame of the same messages
    // sent to another connection is taken from `shared`, not built again.
    void flush(SharedFrame* shared = nullptr);
    // Pings the joiner from now on, and closes the connection when the
    // joiner stays silent too long.
    void keepAlive(const KeepAlive& times);
    // Tells the joiner why and closes.
    void bye(ByeReason reason);
    void refuse(JoinRefusal reason);
    // A message that was refused: logged (the reason and the field, never
    // the message) and counted; too many close the connection.
    void countBad(const QString& why);
    int badMessages() const { return m_bad; }
    // The host is done with the connection: deleted once no message of it
    // is being handled (one may wait deep inside the game).
    void retire();

    int seat = -1; // -1 before the greeting; 0 a watcher; 1..4 a player
    QString name;

signals:
    // A message refused or out of place was counted.
    void counted();
    // A message read, from the event loop.
    void received(const zv::net::Message& message);
    // The connection is gone (closed by either side); emitted once.
    void gone();

private:
    void arrived(const QString& text);
    void take(const QString& text);
    void close();
    // Cut off at once when more is owed than the bound: nothing sent after
    // it would reach a peer that reads nothing, not even a bye.
    bool overUnsent();

    QPointer<QWebSocket> m_socket;
    std::function<qint64()> m_clock;
    QString m_address;
    QTimer m_helloTimer;
    QTimer m_pingTimer;
    std::vector<QByteArray> m_outbox; // encoded, not sent yet
    qsizetype m_outboxBytes = 0;
    QElapsedTimer m_heard;  // since the joiner last sent anything
    QElapsedTimer m_pinged; // since the last ping was due
    int m_silenceMs = 0;
    std::uint32_t m_pingToken = 0;
    int m_bad = 0;
    qint64 m_second = 0; // the start of the second being counted
    int m_inSecond = 0;
    bool m_closing = false;
    bool m_cut = false; // past the bound of what it is owed
    bool m_gone = false;
    int m_busy = 0; // messages being handled
    bool m_retired = false;
};

} // namespace zv::net
