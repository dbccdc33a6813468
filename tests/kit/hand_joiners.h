#pragma once
// Joiners written by hand for the hostile tests: one over Qt's WebSocket
// that sends whatever it is told, and a stranger's raw socket bound to any
// loopback address that may read nothing at all.

#include "net/protocol.h"

#include <QCoreApplication>
#include <QList>
#include <QTest>
#include <QWebSocket>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own count (its header is not installed with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace zv::testing {

using namespace zv::net;

// A joiner written by hand: it sends whatever it is told and keeps what
// the host sends.
class RawJoiner : public QObject {
public:
    QWebSocket socket;
    QList<Message> got;
    bool closed = false;
    bool answersPings = false; // else it sends nothing of its own

    RawJoiner() {
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { take(text.toUtf8()); });
        connect(&socket, &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray& bytes) { take(bytes); });
        connect(&socket, &QWebSocket::disconnected, this, [this] { closed = true; });
    }
    bool open(quint16 port) {
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; },
                               5000);
    }
    void send(const Message& m) { socket.sendTextMessage(QString::fromUtf8(encodeMessage(m))); }
    void take(const QByteArray& frame) {
        const FrameResult read = readFrame(frame, Sender::Host);
        if (const auto* messages = std::get_if<std::vector<Message>>(&read))
            for (const Message& m : *messages) {
                got << m;
                if (const auto* ping = std::get_if<Ping>(&m); ping && answersPings)
                    send(Pong{ping->token});
            }
    }
    template <typename Kind> const Kind* last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (const auto* k = std::get_if<Kind>(&*it)) return k;
        return nullptr;
    }
    template <typename Kind> bool waitFor(int ms = 5000) {
        return QTest::qWaitFor([&] { return last<Kind>() != nullptr; }, ms);
    }
    // Greets the host and waits for the welcome.
    bool enter(quint16 port, const QString& code, const QString& name, Role role) {
        return open(port) && (send(Hello{ProtocolVersion, programVersion(), code, name, role}),
                              waitFor<Welcome>());
    }
    // Everything sent before is handled once the pong of this ping is back.
    bool settled(std::uint32_t token) {
        send(Ping{token});
        return QTest::qWaitFor(
            [&] {
                const Pong* p = last<Pong>();
                return (p && p->token == token) || closed;
            },
            5000);
    }
};

// A stranger's socket, written by hand: bound to any loopback address
// (127.x.y.z), it speaks WebSocket as it is told and reads only when asked,
// so that it may also read nothing at all.
class Stranger {
public:
    int fd = -1;
    bool closed = false;
    QByteArray in; // read, not parsed yet
    QList<Message> got;

    Stranger() = default;
    Stranger(const Stranger&) = delete;
    ~Stranger() {
        if (fd >= 0) ::close(fd);
    }
    // Connects from `from`; false when the connection is not even made.
    bool open(quint16 port, const QString& from) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in self{};
        self.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.toLatin1().constData(), &self.sin_addr);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) != 0)
            return false;
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)
            return false;
        pollfd wait{fd, POLLOUT, 0};
        return ::poll(&wait, 1, 2000) == 1 && !(wait.revents & (POLLERR | POLLHUP));
    }
    // The opening handshake, answered.
    bool upgrade(quint16 port) {
        if (!write(
                "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"))
            return false;
        if (!QTest::qWaitFor([&] { return !pump() || in.contains("\r\n\r\n"); }, 5000))
            return false;
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0 || !in.startsWith("HTTP/1.1 101")) return false;
        in.remove(0, end + 4);
        return true;
    }
    bool enter(quint16 port, const QString& from, const Hello& hello) {
        if (!open(port, from) || !upgrade(port)) return false;
        frame(0x1, encodeMessage(hello));
        return QTest::qWaitFor(
            [&] {
                read();
                return closed || last<Welcome>() || last<Refused>();
            },
            5000);
    }
    // A masked frame (a mask of zeros leaves the bytes as they are).
    bool frame(int opcode, const QByteArray& payload) {
        QByteArray f(1, char(0x80 | opcode));
        if (payload.size() < 126) {
            f += char(0x80 | payload.size());
        } else {
            f += char(0x80 | 126);
            f += char(payload.size() >> 8);
            f += char(payload.size() & 0xFF);
        }
        f += QByteArray(4, '\0') + payload;
        return write(f);
    }
    // As much as the socket takes now; false once the host has cut it off.
    bool write(const QByteArray& bytes) {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.constData() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n > 0) {
                at += n;
            } else if (errno == EAGAIN) {
                pollfd wait{fd, POLLOUT, 0};
                if (::poll(&wait, 1, 50) == 0) QCoreApplication::processEvents();
            } else {
                closed = true;
                return false;
            }
        }
        return true;
    }
    // Sends a ping unless its socket is full; false once cut off.
    bool ping() {
        static const QByteArray frame = [] {
            QByteArray f("\x89\xFD\0\0\0\0", 6);
            return f + QByteArray(125, 'p');
        }();
        const ssize_t n = ::send(fd, frame.constData(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN) closed = true;
        return !closed;
    }
    // Takes what has come; false once the connection is closed.
    bool pump() {
        QCoreApplication::processEvents();
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                in.append(buffer, n);
                continue;
            }
            if (n == 0 || errno != EAGAIN) closed = true;
            return !closed;
        }
    }
    // The host's frames read so far, as messages.
    void read() {
        pump();
        for (;;) {
            if (in.size() < 2) return;
            const int opcode = in[0] & 0x0F;
            qsizetype length = in[1] & 0x7F, at = 2;
            if (length == 126) {
                if (in.size() < 4) return;
                length = (quint8(in[2]) << 8) | quint8(in[3]);
                at = 4;
            } else if (length == 127) {
                if (in.size() < 10) return;
                length = 0;
                for (int i = 2; i < 10; ++i)
                    length = (length << 8) | quint8(in[i]);
                at = 10;
            }
            if (in.size() < at + length) return;
            const QByteArray payload = in.mid(at, length);
            in.remove(0, at + length);
            if (opcode == 0x8) closed = true;
            if (opcode != 0x1 && opcode != 0x2) continue;
            const FrameResult frame = readFrame(payload, Sender::Host);
            if (const auto* m = std::get_if<std::vector<Message>>(&frame))
                got += QList<Message>(m->begin(), m->end());
        }
    }
    template <typename Kind> const Kind* last() const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (const auto* k = std::get_if<Kind>(&*it)) return k;
        return nullptr;
    }
};

// What the process holds on its heap now, in kilobytes (under the address
// sanitizer: what is in use, not what it keeps back to catch use after free).
inline long heapKb() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

inline net::Hello helloAs(const QString& code, const QString& name,
                          net::Role role = net::Role::Player) {
    return net::Hello{net::ProtocolVersion, net::programVersion(), code, name, role};
}

} // namespace zv::testing
