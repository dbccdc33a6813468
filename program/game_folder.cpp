#include "program/game_folder.h"

#include "engine/save_store.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <array>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zv {
namespace {

// The texts' context.
class GameFolderTexts {
    Q_DECLARE_TR_FUNCTIONS(zv::GameFolder)
};

} // namespace

Q_LOGGING_CATEGORY(lcStart, "zorvanta.start", QtWarningMsg)

namespace {

// A delivered file of the program's folder that tells a folder holding the
// game's files from one that does not.
const QString CardFile = QStringLiteral("Lucky.txt");

enum class Seeded { Copied, AlreadyThere, Unreadable, WriteFailed };

// Copies one delivered file into the game folder under a hidden temporary
// name and renames it into place only when it is complete, so a copy cut
// short leaves no torn file. The rename never replaces an existing file:
// a player's own file of the same name always wins.
Seeded seedFile(const QString& source, const QDir& folder, const QString& name) {
    const QString target = folder.filePath(name);
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) return Seeded::AlreadyThere;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return Seeded::Unreadable;
    QTemporaryFile out(folder.filePath(QStringLiteral(".seed-XXXXXX")));
    if (!out.open()) return Seeded::WriteFailed;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const qint64 n = in.read(buffer.data(), qint64(buffer.size()));
        if (n < 0) return Seeded::Unreadable;
        if (n == 0) break;
        if (out.write(buffer.data(), n) != n) return Seeded::WriteFailed;
    }
    if (!out.flush() || ::fsync(out.handle()) != 0) return Seeded::WriteFailed;
    // The temporary file is private; the seeded one gets the permissions
    // any new file of the player gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(out.handle(), 0666 & ~mask) != 0) return Seeded::WriteFailed;
    out.close();
    if (!QFile::rename(out.fileName(), target)) {
        const QFileInfo now(target);
        return now.exists() || now.isSymLink() ? Seeded::AlreadyThere : Seeded::WriteFailed;
    }
    out.setAutoRemove(false);
    return Seeded::Copied;
}

void refuse(Platform& platform, const QString& what, const QString& folder) {
    // Shown in place of a game folder when the user has no home of his own.
    const QString shown =
        folder.isEmpty()
            ? GameFolderTexts::tr("(nincs saját mappa: sem a HOME, sem az XDG_DATA_HOME nincs "
                                  "megadva)")
            : QDir::toNativeSeparators(folder);
    //: %1 says what failed, %2 is the folder.
    platform.messageBox(nullptr, QStringLiteral("Zorvanta"),
                        GameFolderTexts::tr("%1\n\n%2\n\nA játék ebben a mappában tartja a "
                                            "telektáblát és a mentett játékokat, ezért most nem "
                                            "indulhat el. Nézd meg, hogy a mappa írható-e, és "
                                            "van-e még hely a lemezen.")
                            .arg(what, shown),
                        Buttons::Ok, Icon::Stop);
}

} // namespace

ProgramFolders findProgramFolders(const QString& executableFolder, const InstallLayout& layout) {
    const QDir beside(executableFolder);
    const QDir installed(QDir::cleanPath(beside.absoluteFilePath(layout.dataFolder)));
    ProgramFolders found{beside.absolutePath(), beside.absoluteFilePath(layout.buildSeed)};
    if (!beside.exists(CardFile) && installed.exists(CardFile))
        found = {installed.absolutePath(), installed.absoluteFilePath(layout.installedSeed)};
    qCInfo(lcStart).noquote() << "program folder" << found.program << "seed" << found.seed;
    return found;
}

QStringList programTranslationFolders() {
    InstallLayout layout;
#ifdef ZV_INSTALLED_DATA
    layout.dataFolder = QStringLiteral(ZV_INSTALLED_DATA);
#endif
    const ProgramFolders folders =
        findProgramFolders(QCoreApplication::applicationDirPath(), layout);
    return {QDir(folders.program).filePath(QStringLiteral("translations"))};
}

QString defaultGameFolder() {
    // $XDG_DATA_HOME, else ~/.local/share; a relative one counts as none. A
    // user without either has no folder of his own, and the game does not
    // make one at the root of the file system.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home)) return QString();
        data = QDir(home).filePath(QStringLiteral(".local/share"));
    }
    return QDir::cleanPath(QDir(data).filePath(QStringLiteral("zorvanta")));
}

bool enterGameFolder(Platform& platform, const QString& gameFolder, const QString& seedFolder) {
    if (gameFolder.isEmpty() || !QDir().mkpath(gameFolder)) {
        refuse(platform, GameFolderTexts::tr("A játék mappája nem hozható létre:"), gameFolder);
        return false;
    }
    const QDir folder(QDir(gameFolder).absolutePath());
    {
        QTemporaryFile probe(folder.filePath(QStringLiteral(".probe-XXXXXX")));
        if (!probe.open()) {
            refuse(platform, GameFolderTexts::tr("A játék mappájába nem lehet írni:"), gameFolder);
            return false;
        }
    }
    const QDir seed(seedFolder);
    if (!seed.exists()) qCWarning(lcStart).noquote() << "no delivered files in" << seedFolder;
    // The delivered files the folder lacks, and the room they need: a disk
    // too full for them all is not filled with some of them.
    QFileInfoList missing;
    qint64 needed = 0;
    for (const QFileInfo& file : seed.entryInfoList(QDir::Files, QDir::Name)) {
        const QFileInfo there(folder.filePath(file.fileName()));
        if (there.exists() || there.isSymLink()) continue;
        missing << file;
        // Whole blocks of the file system, and one for its entry.
        needed += (file.size() / 4096 + 2) * 4096;
    }
    struct statvfs disk {};
    if (!missing.isEmpty() &&
        ::statvfs(QFile::encodeName(folder.absolutePath()).constData(), &disk) == 0 &&
        qint64(disk.f_bavail) * qint64(disk.f_frsize) < needed) {
        refuse(platform, GameFolderTexts::tr("A játék mappájába nem lehet írni:"), gameFolder);
        return false;
    }
    QStringList seeded;
    for (const QFileInfo& file : missing) {
        switch (seedFile(file.absoluteFilePath(), folder, file.fileName())) {
        case Seeded::Copied:
            qCInfo(lcStart).noquote() << "seeded" << file.fileName();
            seeded << folder.filePath(file.fileName());
            break;
        case Seeded::AlreadyThere:
            break;
        case Seeded::Unreadable:
            // A damaged installation: the game misses the file as it would
            // any missing file.
            qCWarning(lcStart).noquote() << "cannot read the delivered" << file.absoluteFilePath();
            break;
        case Seeded::WriteFailed:
            // What this start copied goes again, so a full disk is left as
            // it was found.
            for (const QString& path : seeded)
                QFile::remove(path);
            refuse(platform, GameFolderTexts::tr("A játék mappájába nem lehet írni:"), gameFolder);
            return false;
        }
    }
    if (!QDir::setCurrent(folder.absolutePath())) {
        refuse(platform, GameFolderTexts::tr("A játék mappájába nem lehet belépni:"), gameFolder);
        return false;
    }
    qCInfo(lcStart).noquote() << "game folder" << folder.absolutePath();
    return true;
}

QStringList tidyGameFolder(Platform& platform) {
    const QStringList stuck = finishInterruptedSaves();
    if (stuck.isEmpty()) return stuck;
    qCWarning(lcStart).noquote() << "the clean-up could not deal with" << stuck.join(u' ');
    // One name or several: the sentence follows.
    const bool one = stuck.size() == 1;
    //: %1 is the file's name, %2 the game folder.
    const QString text =
        (one ? GameFolderTexts::tr("A játék ezen a néven tartja a mentéseit, de most olyasmi áll "
                                   "rajta, amit nem törölhet el:\n\n%1\n\n(a játék mappájában: "
                                   "%2)\n\nAmíg ott van, az érintett játszmába nem lehet "
                                   "menteni, és ami félbemaradt, nem fejeződhet be. Nézd meg, "
                                   "aztán töröld vagy nevezd át: a játék a következő indításkor "
                                   "rendet tesz.\n\nA játék most elindul.")
             //: %1 are the files' names, one a line, %2 the game folder.
             : GameFolderTexts::tr("A játék ezeken a neveken tartja a mentéseit, de most olyasmi "
                                   "áll rajtuk, amit nem törölhet el:\n\n%1\n\n(a játék "
                                   "mappájában: %2)\n\nAmíg ott vannak, az érintett játszmákba "
                                   "nem lehet menteni, és ami félbemaradt, nem fejeződhet be. "
                                   "Nézd meg őket, aztán töröld vagy nevezd át őket: a játék a "
                                   "következő indításkor rendet tesz.\n\nA játék most elindul."))
            .arg(stuck.join(QLatin1Char('\n')), QDir::toNativeSeparators(QDir::currentPath()));
    platform.messageBox(nullptr, QStringLiteral("Zorvanta"), text, Buttons::Ok, Icon::Exclamation);
    return stuck;
}

} // namespace zv
