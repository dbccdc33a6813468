#include "net/connection.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <algorithm>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

Q_LOGGING_CATEGORY(zvNet, "zorvanta.net")

namespace zv::net {

QString addressText(const QHostAddress& peer) {
    bool isV4 = false;
    const quint32 v4 = peer.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : peer.toString();
}

void sendAtOnce(QWebSocket& socket) {
    // The WebSocket keeps its TCP socket as a child and offers no option of
    // its own for it.
    for (QAbstractSocket* tcp : socket.findChildren<QAbstractSocket*>())
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

Connection::Connection(QWebSocket* socket, QTcpSocket* tcp, std::function<qint64()> clock,
                       QObject* parent)
    : QObject(parent), m_socket(socket), m_clock(std::move(clock)),
      m_address(addressText(socket->peerAddress())) {
    socket->setParent(this);
    // The WebSocket answers a ping frame by itself, as it reads it: looked
    // at after each read (queued behind the WebSocket's own handling), the
    // pongs owed to a peer that sends pings and reads nothing are cut off
    // within one read of the bound.
    if (tcp)
        connect(
            tcp, &QTcpSocket::readyRead, this, [this] { overUnsent(); }, Qt::QueuedConnection);
    // No longer frame is even gathered: the socket closes on one.
    socket->setMaxAllowedIncomingMessageSize(JoinerMessageLimit);
    socket->setMaxAllowedIncomingFrameSize(JoinerMessageLimit);
    socket->setReadBufferSize(ReadChunk);
    m_second = m_clock();
    connect(socket, &QWebSocket::textMessageReceived, this, &Connection::arrived);
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray&) {
        if (m_closing) return;
        QMetaObject::invokeMethod(
            this, [this] { countBad(QStringLiteral("a binary message")); }, Qt::QueuedConnection);
    });
    connect(socket, &QWebSocket::disconnected, this, [this] {
        m_closing = true;
        if (!m_gone) {
            m_gone = true;
            emit gone();
        }
    });
    m_helloTimer.setSingleShot(true);
    connect(&m_helloTimer, &QTimer::timeout, this, [this] {
        if (seat < 0) refuse(JoinRefusal::BadMessages);
    });
    m_helloTimer.start(HelloTimeoutMs);
    m_heard.start();
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        if (m_closing) return;
        // A ping long overdue means the host's program stood still (stopped,
        // its computer asleep): the joiner's answers are still to be read,
        // so he gets his full time again.
        if (m_pinged.restart() > 2 * m_pingTimer.interval() + 1000) m_heard.restart();
        if (m_heard.elapsed() > m_silenceMs) {
            qCWarning(zvNet) << "seat" << seat << "has been silent for" << m_heard.elapsed()
                             << "ms; taken for gone";
            close();
            return;
        }
        send(Ping{++m_pingToken});
    });
}

bool Connection::overUnsent() {
    if (m_cut) return true;
    if (!m_socket || m_gone || m_socket->bytesToWrite() <= UnsentLimit) return false;
    qCWarning(zvNet) << "seat" << seat << "at" << m_address
                     << "reads nothing:" << m_socket->bytesToWrite() << "bytes not sent; cut off";
    m_cut = true;
    m_outbox.clear();
    m_outboxBytes = 0;
    m_closing = true;
    m_helloTimer.stop();
    m_pingTimer.stop();
    // From the event loop: the host may be walking its connections.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_socket) m_socket->abort();
            if (!m_gone) {
                m_gone = true;
                emit gone();
            }
        },
        Qt::QueuedConnection);
    return true;
}

void Connection::keepAlive(const KeepAlive& times) {
    m_silenceMs = times.silenceMs;
    m_heard.restart();
    m_pinged.restart();
    m_pingTimer.start(times.pingMs);
}

Connection::~Connection() {
    if (m_socket) m_socket->disconnect(this);
}

void Connection::arrived(const QString& text) {
    if (m_closing) return;
    m_heard.restart();
    // Counted as it comes: a flood is cut off before it is read.
    const qint64 now = m_clock();
    if (now - m_second >= 1000) {
        m_second = now;
        m_inSecond = 0;
    }
    if (++m_inSecond > FloodLimit) {
        qCWarning(zvNet) << "seat" << seat << "sends too fast; cut off";
        bye(ByeReason::Flooding);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, text] { take(text); }, Qt::QueuedConnection);
}

void Connection::take(const QString& text) {
    if (m_closing) return;
    const ReadResult read = readMessage(text.toUtf8(), Sender::Joiner);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        countBad(readErrorText(failure->reason) + QLatin1Char(' ') + failure->field);
        return;
    }
    m_helloTimer.stop();
    ++m_busy;
    emit received(std::get<Message>(read));
    if (--m_busy == 0 && m_retired) deleteLater();
}

void Connection::retire() {
    m_retired = true;
    close();
    if (m_busy == 0) deleteLater();
}

void Connection::countBad(const QString& why) {
    if (m_closing) return;
    ++m_bad;
    emit counted();
    qCWarning(zvNet).noquote() << "a bad message from seat" << seat << "at" << m_address << ":"
                               << why;
    if (m_bad >= BadMessageLimit) {
        if (seat < 0)
            refuse(JoinRefusal::BadMessages);
        else
            bye(ByeReason::BadMessages);
    }
}

void Connection::send(const QByteArray& encoded) {
    if (m_outbox.empty() && open())
        QMetaObject::invokeMethod(
            this, [this] { flush(); }, Qt::QueuedConnection);
    post(encoded);
}

void Connection::post(const QByteArray& encoded) {
    if (m_closing || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState) return;
    // A batch stays well within what a joiner reads in one frame.
    if (m_outboxBytes + encoded.size() > HostMessageLimit / 2 || int(m_outbox.size()) >= BatchLimit)
        flush();
    m_outbox.push_back(encoded);
    m_outboxBytes += encoded.size();
}

void Connection::send(const Message& message) {
    send(encodeMessage(message));
}

void Connection::flush(SharedFrame* shared) {
    if (m_outbox.empty()) return;
    std::vector<QByteArray> out;
    out.swap(m_outbox);
    m_outboxBytes = 0;
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) return;
    // Copies of one encoded message share its bytes: the same pointers are
    // the same messages.
    std::vector<const char*> held(out.size());
    std::transform(out.begin(), out.end(), held.begin(),
                   [](const QByteArray& m) { return m.constData(); });
    QByteArray frame;
    if (shared && shared->messages == held) {
        frame = shared->frame;
    } else {
        // A lone message as itself, several as a batch; UTF-8 in a binary
        // frame, spared two conversions for every joiner (the reader takes
        // either frame).
        frame = out.size() == 1 ? out.front() : encodeBatch(out);
        if (shared) *shared = SharedFrame{std::move(held), frame};
    }
    if (overUnsent()) return;
    m_socket->sendBinaryMessage(frame);
    // Written now: the socket would otherwise wait for the next pass to be
    // told it may write, one more pass of the loop for every joiner.
    m_socket->flush();
    overUnsent();
}

void Connection::bye(ByeReason reason) {
    send(Bye{reason});
    close();
}

void Connection::refuse(JoinRefusal reason) {
    send(Refused{reason, joinRefusalText(reason)});
    close();
}

void Connection::close() {
    if (m_closing) return;
    flush(); // the bye or refusal last
    m_closing = true;
    m_helloTimer.stop();
    m_pingTimer.stop();
    if (!m_socket) return;
    m_socket->flush();
    m_socket->close();
    // A peer that does not close its side is not waited for long.
    QTimer::singleShot(2000, m_socket, [socket = m_socket] {
        if (socket) socket->abort();
    });
    // The game need not wait for the closing handshake: the seat is gone now.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_gone) {
                m_gone = true;
                emit gone();
            }
        },
        Qt::QueuedConnection);
}

} // namespace zv::net
