#pragma once
// One copy of the game per game folder: two copies on one folder would
// play on the same tables and save over each other's games. The first copy
// holds a lock in the folder (recognised as left over once its copy has
// died) and listens under a name built from the folder; a second copy
// tells the player, asks the first to come to the front, and ends.

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace zv {

class Platform;

class SingleCopy {
public:
    // The lock's name in the game folder.
    static const QString LockName;

    explicit SingleCopy(const QString& gameFolder);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    enum class Claim {
        Taken,   // this copy owns the folder
        Running, // another copy does
        Blocked, // something that is no lock stands at the lock's name
        Failed,  // the lock could not be made
    };
    Claim claim();

    // Once the folder is this copy's: `comeForward` runs whenever another
    // copy started on the folder asks for this one.
    void listen(std::function<void()> comeForward);
    // For a copy that found the folder taken: asks the running copy to
    // come to the front; true when it answered that it did.
    bool callRunningCopy() const;

    // The computer the running copy holds the lock from, when it is not
    // this one (a game folder on a shared disk); empty otherwise.
    QString runningElsewhere() const;
    QString lockPath() const { return m_lockPath; }
    // The name the running copy listens under.
    QString serverName() const { return m_serverName; }

private:
    bool lockSaysWhose() const;

    QString m_folder;
    QString m_lockPath;
    QString m_serverName;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_comeForward;
};

// Takes the game folder for this copy. When another copy plays on it, or
// the lock cannot be made, the player is told (through the seam, naming
// the folder) and nothing comes back: this copy must end without touching
// the folder. A running copy is asked to come to the front first.
std::unique_ptr<SingleCopy> claimGameFolder(Platform& platform, const QString& gameFolder);

// A window brought to the front as far as the desktop allows: out of the
// task bar, raised and made active, a modal window open over it too.
void bringToFront(QWidget* window);

} // namespace zv
