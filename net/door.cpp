/*
 * Lets connections in from the network up to a limit, and limits how often wrong join codes may be
 * tried. A socket the listener takes is counted in m_accepted first and then given to the
 * WebSocket upgrader, whose finished handshakes are announced by opened() and fetched with
 * nextSocket(). Wrong codes are kept as times in sliding one-second windows: slowed() is asked
 * before a code is compared, wrongCode() told when it did not match. m_closed keeps a delayed
 * retry from resuming a listener closed meanwhile.
 */
#include "net/door.h"

#include "net/connection.h"
#include "net/limits.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <sys/resource.h>

namespace zv::net {

// The soft limit counts: 1024 files give 256 connections, 400 give 100, and 40 give 16 rather than
// 10. An unlimited process is taken as 4096 files and so ends at 256 too.
int Door::connectionLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 64;
    const rlim_t soft = files.rlim_cur == RLIM_INFINITY ? 4096 : files.rlim_cur;
    return static_cast<int>(std::clamp<rlim_t>(soft / 4, 16, 256));
}

Door::Door(QObject* parent)
    : QObject(parent), m_upgrader(QStringLiteral("Zorvanta"), QWebSocketServer::NonSecureMode),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    connect(&m_listener, &QTcpServer::newConnection, this, &Door::accept);
    // Out of files for a moment (the listener stops by itself): tried again
    // shortly, the game going on meanwhile.
    connect(&m_listener, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        qCWarning(zvNet) << "a connection could not be taken:" << m_listener.errorString();
        QTimer::singleShot(200, this, [this] {
            if (!m_closed) m_listener.resumeAccepting();
        });
    });
    m_upgrader.setHandshakeTimeout(std::chrono::milliseconds(HelloTimeoutMs));
    connect(&m_upgrader, &QWebSocketServer::newConnection, this, &Door::opened);
}

bool Door::listen(quint16 port) {
    m_closed = false;
    return m_listener.listen(QHostAddress::Any, port);
}

void Door::close() {
    m_closed = true;
    m_listener.close();
}

void Door::setLimits(int all, int perAddress) {
    m_limit = all;
    m_perAddress = perAddress;
}

void Door::accept() {
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        // Closed sockets leave the count here, when the next one comes, not when they close; a
        // null pointer is a socket already deleted.
        std::erase_if(m_accepted, [](const Accepted& a) {
            return !a.socket || a.socket->state() == QAbstractSocket::UnconnectedState;
        });
        const QString address = addressText(socket->peerAddress());
        const auto fromThere =
            std::count_if(m_accepted.begin(), m_accepted.end(),
                          [&](const Accepted& a) { return a.address == address; });
        // The newcomer is not in the list yet, hence >=: with 32 allowed per address, the 33rd is
        // refused.
        if (m_closed || static_cast<int>(m_accepted.size()) >= m_limit ||
            fromThere >= m_perAddress) {
            // Refused before anything is read: the game's own files keep
            // their share of what the process may open.
            if (!m_closed && !std::exchange(m_fullTold, true))
                qCWarning(zvNet) << "too many connections (" << m_accepted.size() << "in all,"
                                 << fromThere << "from" << address << "): refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_fullTold = false;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setReadBufferSize(ReadChunk);
        // Listed before the handshake starts, so that a connection still busy with it counts too.
        m_accepted.push_back({socket, address});
        m_upgrader.handleConnection(socket);
    }
}

QWebSocket* Door::nextSocket(QTcpSocket*& tcp) {
    QWebSocket* socket = m_upgrader.nextPendingConnection();
    tcp = nullptr;
    if (!socket) return nullptr;
    // Several connections may share an address; the peer's port tells them apart.
    for (const Accepted& a : m_accepted)
        if (a.socket && a.socket->peerPort() == socket->peerPort() &&
            a.socket->peerAddress() == socket->peerAddress())
            tcp = a.socket;
    return socket;
}

// With wrong codes at 0, 300 and 600 ms an address is slowed until 1000 ms, when the first is
// forgotten and two remain.
bool Door::slowed(const QString& address) {
    const qint64 now = m_clock();
    const auto forget = [&](std::deque<qint64>& tries) {
        while (!tries.empty() && now - tries.front() >= 1000)
            tries.pop_front();
    };
    forget(m_allWrongCodes);
    if (static_cast<int>(m_allWrongCodes.size()) >= AllWrongCodesPerSecond) return true;
    const auto it = m_wrongCodes.find(address);
    if (it == m_wrongCodes.end()) return false;
    forget(*it);
    return static_cast<int>(it->size()) >= WrongCodesPerSecond;
}

// Drops no old times from the window of all addresses: it counts on slowed() having been asked
// just before.
void Door::wrongCode(const QString& address) {
    const qint64 now = m_clock();
    // The addresses tried lately only: a guesser with many addresses makes
    // the list no longer than a second's tries.
    if (m_wrongCodes.size() > 4 * AllWrongCodesPerSecond)
        m_wrongCodes.removeIf([&](const auto& entry) {
            return entry.value().empty() || now - entry.value().back() >= 1000;
        });
    m_wrongCodes[address].push_back(now);
    m_allWrongCodes.push_back(now);
    if (static_cast<int>(m_allWrongCodes.size()) >= AllWrongCodesPerSecond &&
        m_listener.isListening()) {
        // Every address together has had its tries for this second: nobody
        // new comes in until it is over.
        qCWarning(zvNet) << "wrong codes from many sides: the door stays shut for a second";
        // Connections arriving meanwhile wait in the system's queue; those already accepted go on.
        m_listener.pauseAccepting();
        QTimer::singleShot(1000, this, [this] {
            if (!m_closed) m_listener.resumeAccepting();
        });
    }
}

} // namespace zv::net
