#pragma once
// The host's door: it listens, counts every connection from its first byte
// (in all and from each address) and closes those past what the host can
// serve before anything is read, hands the rest to the WebSocket's opening
// handshake, and slows wrong join codes, from one address and from all
// together (then taking nobody new for the rest of the second).

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <deque>
#include <functional>
#include <vector>

namespace zv::net {

class Door : public QObject {
    Q_OBJECT
public:
    // Wrong join codes one address may try within a second, and all
    // addresses together.
    static constexpr int WrongCodesPerSecond = 3;
    static constexpr int AllWrongCodesPerSecond = 10;
    // Connections from one address, greeted or not (a household behind one
    // router brings its players and watchers).
    static constexpr int ConnectionsPerAddress = 32;
    // Connections in all: a quarter of the files this process may open (the
    // game writes its table and saves through the same limit), 16 … 256.
    static int connectionLimit();

    explicit Door(QObject* parent = nullptr);

    // On every address of this machine; false with errorString().
    bool listen(quint16 port);
    QString errorString() const { return m_listener.errorString(); }
    quint16 port() const { return m_listener.serverPort(); }
    void close();
    // Milliseconds, for the wrong codes' seconds (tests).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Connections taken in all and from one address (tests lower them).
    void setLimits(int all, int perAddress);

    // The next WebSocket through the door, and the socket it was upgraded
    // from (null when not known); null when none waits.
    QWebSocket* nextSocket(QTcpSocket*& tcp);
    // Too many wrong codes lately, from this address or from all: a code is
    // not even compared.
    bool slowed(const QString& address);
    void wrongCode(const QString& address);

signals:
    // A WebSocket is through its handshake: nextSocket.
    void opened();

private:
    void accept();

    QTcpServer m_listener;
    QWebSocketServer m_upgrader; // upgrades what the listener accepted
    struct Accepted {
        QPointer<QTcpSocket> socket;
        QString address;
    };
    std::vector<Accepted> m_accepted; // accepted and not closed yet
    int m_limit = connectionLimit();
    int m_perAddress = ConnectionsPerAddress;
    bool m_fullTold = false;
    bool m_closed = false;
    std::function<qint64()> m_clock;
    QHash<QString, std::deque<qint64>> m_wrongCodes; // per address, within the last second
    std::deque<qint64> m_allWrongCodes;
};

} // namespace zv::net
