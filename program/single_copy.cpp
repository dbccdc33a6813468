#include "program/single_copy.h"

#include "engine/file_io.h"
#include "platform/platform.h"
#include "program/game_folder.h"
#include "windows/common/file_messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace zv {
namespace {

// The texts' context.
class SingleCopyTexts {
    Q_DECLARE_TR_FUNCTIONS(zv::SingleCopy)
};

} // namespace
namespace {

// What a copy that found the folder taken says, and what the running copy
// answers once it has come forward. Anything else, or more, is not a copy
// of the game: it is not answered.
const QByteArray Knock = "zorvanta: elore\n";
const QByteArray Forward = "ok\n";
constexpr int WaitMs = 2000;

QString shownFolder(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

// Without its lock the game cannot tell whether it already runs in the
// folder: it does not start.
void refuse(Platform& platform, const QString& what, const QString& where, const QString& help) {
    //: %1 says what is wrong, %2 where, %3 what the player can do.
    platform.messageBox(nullptr, QStringLiteral("Zorvanta"),
                        SingleCopyTexts::tr("%1\n\n%2\n\nA zárból tudja a játék, hogy fut-e már "
                                            "egy példánya ebben a mappában, ezért most nem "
                                            "indulhat el. %3")
                            .arg(what, where, help),
                        Buttons::Ok, Icon::Stop);
}

} // namespace

const QString SingleCopy::LockName = QStringLiteral(".zorvanta.lock");

SingleCopy::SingleCopy(const QString& gameFolder)
    : m_folder(QDir(gameFolder).absolutePath()), m_lockPath(QDir(m_folder).filePath(LockName)),
      m_lock(m_lockPath) {
    // One name for one folder, however it was reached (a link to it, a
    // path with "..") and for this user only. An abstract socket leaves no
    // file behind anywhere, nor after a crash.
    const QString canonical = QFileInfo(m_folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(canonical.isEmpty() ? m_folder : canonical), QCryptographicHash::Sha256);
    m_serverName = QStringLiteral("zorvanta-%1-%2")
                       .arg(::getuid())
                       .arg(QString::fromLatin1(hash.toHex().left(32)));
    // Only a lock whose copy is gone is left over, however old a live one
    // is: a game runs for hours.
    m_lock.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

SingleCopy::Claim SingleCopy::claim() {
    // A link, a pipe or a folder at the lock's name is no lock: it goes
    // (a link itself, never what it names), as the game's own leftovers do.
    // QLockFile would read through it, and a pipe would hang the start.
    const fileio::Entry entry = fileio::entryAt(m_lockPath);
    if (entry != fileio::Entry::None && entry != fileio::Entry::File && !fileio::clear(m_lockPath))
        return Claim::Blocked;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_lock.tryLock(0)) {
            qCInfo(lcStart).noquote() << "game folder taken" << m_lockPath;
            return Claim::Taken;
        }
        if (m_lock.error() != QLockFile::LockFailedError) return Claim::Failed;
        // A lock that does not say whose it is was left by a copy that died
        // while making it, or is no lock at all: QLockFile would keep it
        // for ever. A copy making it just now says whose it is at once.
        if (!lockSaysWhose()) {
            QThread::msleep(200);
            if (!lockSaysWhose()) {
                if (!fileio::remove(m_lockPath)) return Claim::Blocked;
                continue;
            }
        }
        break;
    }
    qCInfo(lcStart).noquote() << "another copy plays in" << m_folder;
    return Claim::Running;
}

bool SingleCopy::lockSaysWhose() const {
    qint64 pid = 0;
    QString host, application;
    return m_lock.getLockInfo(&pid, &host, &application) && pid > 0;
}

QString SingleCopy::runningElsewhere() const {
    qint64 pid = 0;
    QString host, application;
    if (!m_lock.getLockInfo(&pid, &host, &application)) return {};
    return host.isEmpty() || host == QSysInfo::machineHostName() ? QString() : host;
}

void SingleCopy::listen(std::function<void()> comeForward) {
    m_comeForward = std::move(comeForward);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    // Another program holding the name only costs the call to the front.
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcStart).noquote()
            << "cannot listen as" << m_serverName << m_server->errorString();
        return;
    }
    QLocalServer* server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* caller = server->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            // A caller that says nothing is not waited for.
            QTimer::singleShot(WaitMs, caller, [caller] { caller->abort(); });
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
                if (caller->bytesAvailable() > Knock.size()) {
                    caller->abort();
                    return;
                }
                if (caller->bytesAvailable() < Knock.size()) return;
                if (caller->readAll() != Knock) {
                    caller->abort();
                    return;
                }
                qCInfo(lcStart) << "called to the front";
                if (m_comeForward) m_comeForward();
                caller->write(Forward);
                caller->flush();
                caller->disconnectFromServer();
            });
        }
    });
}

bool SingleCopy::callRunningCopy() const {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(WaitMs)) return false;
    socket.write(Knock);
    if (!socket.waitForBytesWritten(WaitMs)) return false;
    QByteArray answer;
    while (answer.size() < Forward.size() && socket.waitForReadyRead(WaitMs))
        answer += socket.read(Forward.size() - answer.size());
    return answer == Forward;
}

std::unique_ptr<SingleCopy> claimGameFolder(Platform& platform, const QString& gameFolder) {
    auto copy = std::make_unique<SingleCopy>(gameFolder);
    const QString folder = shownFolder(QDir(gameFolder).absolutePath());
    switch (copy->claim()) {
    case SingleCopy::Claim::Taken:
        return copy;
    case SingleCopy::Claim::Running: {
        const QString elsewhere = copy->runningElsewhere();
        const bool forward = elsewhere.isEmpty() && copy->callRunningCopy();
        const QString where =
            elsewhere.isEmpty()
                ? SingleCopyTexts::tr("A Zorvanta már fut ebben a játékmappában:")
                //: %1 is the other computer's name (with its article in Hungarian).
                : SingleCopyTexts::tr("A Zorvanta már fut ebben a játékmappában, %1 nevű gépen:")
                      .arg(grammar().articled(elsewhere, false));
        //: %1 says where the game runs, %2 is the folder, %3 is empty or a
        //: sentence saying its window was brought to the front.
        platform.messageBox(
            nullptr, QStringLiteral("Zorvanta"),
            SingleCopyTexts::tr("%1\n\n%2\n\n%3Egy játékmappában egyszerre csak egy példány "
                                "játszhat, különben a kettő egymás tábláját és mentéseit írná "
                                "felül. Ez a példány ezért most kilép.\n\n"
                                "Ha ugyanezen a gépen egy második játékot is indítanál (például "
                                "hogy a saját hálózati játékodhoz csatlakozz), azt egy másik "
                                "játékmappával indítsd.")
                .arg(where, folder,
                     forward ? SingleCopyTexts::tr(
                                   "Előre hoztam az ablakát: ott játszhatsz tovább.\n\n")
                             : QString()),
            Buttons::Ok, Icon::Exclamation);
        return nullptr;
    }
    case SingleCopy::Claim::Blocked:
        refuse(
            platform,
            SingleCopyTexts::tr("A játék mappájában a %1 nevén olyasmi áll, ami nem a játék zára, "
                                "és nem törölhető el:")
                .arg(SingleCopy::LockName),
            shownFolder(copy->lockPath()),
            SingleCopyTexts::tr("Nézd meg, aztán töröld vagy nevezd át, és indítsd újra a "
                                "játékot."));
        return nullptr;
    case SingleCopy::Claim::Failed:
        refuse(
            platform,
            SingleCopyTexts::tr("A játék mappájában nem jön létre a zár (%1):")
                .arg(SingleCopy::LockName),
            folder,
            SingleCopyTexts::tr("Nézd meg, hogy a mappa írható-e, és van-e még hely a lemezen."));
        return nullptr;
    }
    return nullptr;
}

void bringToFront(QWidget* window) {
    if (!window || !window->isVisible()) return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    // A question the running copy waits on stays above its board.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace zv
