// The folders the game starts with: the player's game folder is created,
// seeded with the delivered files it lacks and entered; a player's own files
// are never replaced; a folder that cannot be made or written is refused
// with one message and nothing else touched; and the program's folder is
// found in a build and in an installation. One copy of the game plays on a
// folder: a second one, a process of its own, tells the player, calls the
// first to the front and ends. The settings file is read only when it is an
// ordinary file and never written through a link.

#include "engine/file_io.h"
#include "program/game_assembly.h"
#include "program/game_folder.h"
#include "program/settings_file.h"
#include "program/single_copy.h"
#include "scripted_platform.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace zv;

namespace {

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Everything in a folder, hidden files included.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList seedNames() {
    return QDir(QStringLiteral(ZV_WORK_DIR)).entryList(QDir::Files, QDir::Name);
}

// Caps the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Every entry below a folder, its kind and its bytes (an ordinary file's
// only: a pipe would block the reader): what must not change.
QStringList snapshot(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const fileio::Entry kind = fileio::entryAt(file);
        const qint64 size = fileio::size(file);
        all << file + QLatin1Char(' ') + QString::number(int(kind)) + QLatin1Char(' ') +
                   QString::number(size) + QLatin1Char(' ') +
                   QString::fromLatin1(
                       kind == fileio::Entry::File && size < (1 << 20)
                           ? QCryptographicHash::hash(bytes(file), QCryptographicHash::Sha1).toHex()
                           : QByteArray());
    }
    all.sort();
    return all;
}

// This test program run again as another copy of the game on a folder
// (see main): "--second-copy" claims it and prints what it told the
// player; "--hold" claims it and waits until it is killed.
QProcess* otherCopy(const QString& how, const QString& folder) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    // What it prints alone, not Qt's warnings.
    process->setReadChannel(QProcess::StandardOutput);
    process->start(QCoreApplication::applicationFilePath(), {how, folder});
    return process;
}

// Output of a process that runs on, read until `wanted` shows or it ends.
QByteArray readUntil(QProcess& process, const QByteArray& wanted, QByteArray& log) {
    process.waitForStarted();
    QDeadlineTimer deadline(60000);
    while (!log.contains(wanted) && process.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        process.waitForReadyRead(200);
        log += process.readAll();
    }
    return log;
}

} // namespace

class TestGameFolder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdAndSeeded();
    void playersFilesKept();
    void refused_data();
    void refused();
    void copyCutShortLeavesNoTornFile();
    void programFolders_data();
    void programFolders();
    void defaultFolderIsInTheUsersData();
    void secondCopyTellsAndEnds();
    void killedCopysLockIsNoHindrance();
    void lockNameTaken_data();
    void lockNameTaken();
    void twoRealCopies();
    void settingsFileOfAnyKind_data();
    void settingsFileOfAnyKind();
    void settingsKeptAsQtReadsThem();
    void realGameWithAPipeForSettings();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldDir;
    QString m_start; // where the program was started: a home folder
    ScriptedPlatform m_platform;
};

void TestGameFolder::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_oldDir = QDir::currentPath();
    m_start = m_dir->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_start));
    QVERIFY(QDir::setCurrent(m_start));
    m_platform.messages.clear();
}

void TestGameFolder::cleanup() {
    QDir::setCurrent(m_oldDir);
    m_dir.reset();
}

void TestGameFolder::createdAndSeeded() {
    const QString game = m_dir->filePath(QStringLiteral("data/deeper/zorvanta"));
    QVERIFY(enterGameFolder(m_platform, game, QStringLiteral(ZV_WORK_DIR)));
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(QDir::currentPath(), QDir(game).canonicalPath());
    // Every delivered working-directory file, byte for byte, writable by the
    // player (the game writes its table), and nothing else: no temporary
    // files left over.
    QVERIFY(seedNames().contains(QStringLiteral("SaveTab.dat")));
    QCOMPARE(entries(game), seedNames());
    for (const QString& name : seedNames()) {
        QCOMPARE(bytes(name), bytes(QDir(QStringLiteral(ZV_WORK_DIR)).filePath(name)));
        QVERIFY(QFileInfo(name).permissions() & QFile::WriteOwner);
    }
    // Nothing was written where the program was started.
    QVERIFY(entries(m_start).isEmpty());
}

void TestGameFolder::playersFilesKept() {
    const QDir game(m_dir->filePath(QStringLiteral("zorvanta")));
    const QByteArray table("a table the player has played on");
    write(game.filePath(QStringLiteral("SaveTab.dat")), table);
    write(game.filePath(QStringLiteral("SavePlay0.dat")), "a saved game");
    // A link the player made, pointing nowhere for now, is the player's too.
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("elsewhere.jpg")),
                        game.filePath(QStringLiteral("izzo0.jpg"))));

    QVERIFY(enterGameFolder(m_platform, game.path(), QStringLiteral(ZV_WORK_DIR)));
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(bytes(QStringLiteral("SaveTab.dat")), table);
    QCOMPARE(bytes(QStringLiteral("SavePlay0.dat")), QByteArray("a saved game"));
    QVERIFY(QFileInfo(QStringLiteral("izzo0.jpg")).isSymLink());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("elsewhere.jpg"))));
    // What the folder lacked was seeded.
    const QDir seed(QStringLiteral(ZV_WORK_DIR));
    QCOMPARE(bytes(QStringLiteral("Elektro.jpg")),
             bytes(seed.filePath(QStringLiteral("Elektro.jpg"))));
    QCOMPARE(bytes(QStringLiteral("csepp2.jpg")),
             bytes(seed.filePath(QStringLiteral("csepp2.jpg"))));

    // A second start changes nothing.
    const QStringList before = entries(game.path());
    QVERIFY(enterGameFolder(m_platform, game.path(), QStringLiteral(ZV_WORK_DIR)));
    QCOMPARE(entries(game.path()), before);
    QCOMPARE(bytes(QStringLiteral("SaveTab.dat")), table);
}

void TestGameFolder::refused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("its parent is a file") << "parent-file"
                                          << "A játék mappája nem hozható létre:";
    QTest::newRow("a file of that name") << "file"
                                         << "A játék mappája nem hozható létre:";
    QTest::newRow("no folder at all") << "empty"
                                      << "A játék mappája nem hozható létre:";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "A játék mappájába nem lehet írni:";
}

void TestGameFolder::refused() {
    QFETCH(QString, kind);
    QFETCH(QString, firstLine);
    const QString blocker = m_dir->filePath(QStringLiteral("zorvanta"));
    QString game = blocker;
    if (kind == QLatin1String("parent-file")) {
        write(blocker, "not a folder");
        game = blocker + QStringLiteral("/zorvanta");
    } else if (kind == QLatin1String("file")) {
        write(blocker, "not a folder");
    } else if (kind == QLatin1String("empty")) {
        game.clear();
    } else {
        if (geteuid() == 0) QSKIP("root writes into a read-only folder all the same");
        QVERIFY(QDir().mkpath(blocker));
        QVERIFY(QFile::setPermissions(blocker, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = entries(m_dir->path());

    QVERIFY(!enterGameFolder(m_platform, game, QStringLiteral(ZV_WORK_DIR)));
    if (kind == QLatin1String("read-only"))
        QFile::setPermissions(blocker, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(m_platform.messages.size(), 1);
    const ScriptedPlatform::Message& m = m_platform.lastMessage();
    QCOMPARE(m.title, QString("Zorvanta"));
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.icon, Icon::Stop);
    const QString named =
        game.isEmpty() ? "(nincs saját mappa: sem a HOME, sem az XDG_DATA_HOME nincs megadva)"
                       : game;
    QVERIFY2(m.text.startsWith(firstLine + "\n\n" + named + "\n\n"), qPrintable(m.text));
    QVERIFY(m.text.contains("nem indulhat el"));
    // Nothing else touched: still where it started, nothing written there,
    // the blocking file as it was, the refused folder empty.
    QCOMPARE(QDir::currentPath(), m_start);
    QVERIFY(entries(m_start).isEmpty());
    QCOMPARE(entries(m_dir->path()), before);
    if (kind != QLatin1String("empty") && QFileInfo(blocker).isFile())
        QCOMPARE(bytes(blocker), QByteArray("not a folder"));
    if (QFileInfo(blocker).isDir()) QVERIFY(entries(blocker).isEmpty());
}

void TestGameFolder::copyCutShortLeavesNoTornFile() {
    // A seed of a small and a large file, and a disk that takes the small
    // one only.
    const QDir seed(m_dir->filePath(QStringLiteral("seed")));
    const QByteArray small(1000, 's'), large(6000, 'L');
    write(seed.filePath(QStringLiteral("a-small.dat")), small);
    write(seed.filePath(QStringLiteral("b-large.dat")), large);
    const QString game = m_dir->filePath(QStringLiteral("zorvanta"));
    bool entered = true;
    {
        FileSizeLimit full(3000);
        entered = enterGameFolder(m_platform, game, seed.path());
    }
    QVERIFY(!entered);
    QCOMPARE(m_platform.messages.size(), 1);
    QVERIFY(m_platform.lastMessage().text.startsWith("A játék mappájába nem lehet írni:"));
    QCOMPARE(QDir::currentPath(), m_start);
    // Neither file, no temporary leftover: the disk is left as it was.
    QCOMPARE(entries(game), QStringList{});

    // With room again, the next start completes the folder.
    QVERIFY(enterGameFolder(m_platform, game, seed.path()));
    QCOMPARE(entries(game), (QStringList{"a-small.dat", "b-large.dat"}));
    QCOMPARE(bytes(game + "/b-large.dat"), large);
}

void TestGameFolder::programFolders_data() {
    QTest::addColumn<QStringList>("files"); // under the temporary folder
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("seed");
    QTest::newRow("a build") << QStringList{"build/Lucky.txt", "build/workdir/SaveTab.dat"}
                             << "build"
                             << "build"
                             << "build/workdir";
    QTest::newRow("installed") << QStringList{"usr/share/zorvanta/Lucky.txt",
                                              "usr/share/zorvanta/seed/SaveTab.dat",
                                              "usr/bin/other-program"}
                               << "usr/bin"
                               << "usr/share/zorvanta"
                               << "usr/share/zorvanta/seed";
    QTest::newRow("installed for one user")
        << QStringList{".local/share/zorvanta/Lucky.txt", ".local/bin/zorvanta"} << ".local/bin"
        << ".local/share/zorvanta"
        << ".local/share/zorvanta/seed";
    QTest::newRow("a build beside an installation")
        << QStringList{"opt/bin/Lucky.txt", "opt/share/zorvanta/Lucky.txt"} << "opt/bin"
        << "opt/bin"
        << "opt/bin/workdir";
    QTest::newRow("files missing everywhere") << QStringList{"lost/bin/zorvanta"} << "lost/bin"
                                              << "lost/bin"
                                              << "lost/bin/workdir";
}

void TestGameFolder::programFolders() {
    QFETCH(QStringList, files);
    QFETCH(QString, executable);
    QFETCH(QString, program);
    QFETCH(QString, seed);
    const QDir root(m_dir->path());
    for (const QString& file : files)
        write(root.filePath(file), "x");
    const ProgramFolders found = findProgramFolders(root.filePath(executable));
    QCOMPARE(found.program, root.filePath(program));
    QCOMPARE(found.seed, root.filePath(seed));
}

void TestGameFolder::defaultFolderIsInTheUsersData() {
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
    const QString data = m_dir->filePath(QStringLiteral("my data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    const QString withXdg = defaultGameFolder();
    qunsetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(m_start));
    const QString withHome = defaultGameFolder();
    // Without a home of the user's own, no folder at all: not one at the
    // root of the file system, whoever runs the game.
    qunsetenv("HOME");
    const QString withNothing = defaultGameFolder();
    qputenv("HOME", "relative/home");
    qputenv("XDG_DATA_HOME", "relative/data");
    const QString withRelative = defaultGameFolder();
    oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
    qputenv("HOME", oldHome);
    QCOMPARE(withXdg, data + "/zorvanta");
    QCOMPARE(withHome, m_start + "/.local/share/zorvanta");
    QCOMPARE(withNothing, QString());
    QCOMPARE(withRelative, QString());
}

void TestGameFolder::secondCopyTellsAndEnds() {
    const QString game = m_dir->filePath(QStringLiteral("zorvanta"));
    QVERIFY(enterGameFolder(m_platform, game, QStringLiteral(ZV_WORK_DIR)));
    const std::unique_ptr<SingleCopy> first = claimGameFolder(m_platform, game);
    QVERIFY(first);
    QVERIFY(m_platform.messages.isEmpty());
    // The running copy's window, put away in the task bar.
    QWidget board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.showMinimized();
    QTRY_VERIFY(board.isMinimized());
    int called = 0;
    first->listen([&] {
        ++called;
        bringToFront(&board);
    });
    const QStringList before = snapshot(game);

    // The first copy answers while the second waits: its event loop runs.
    const std::unique_ptr<QProcess> second(otherCopy(QStringLiteral("--second-copy"), game));
    QTRY_VERIFY_WITH_TIMEOUT(second->state() == QProcess::NotRunning, 60000);
    const QString told = QString::fromUtf8(second->readAllStandardOutput());
    QCOMPARE(second->exitCode(), 3);
    QVERIFY2(told.startsWith("Zorvanta|A Zorvanta már fut ebben a játékmappában:\n\n" +
                             QDir(game).absolutePath() +
                             "\n\nElőre hoztam az ablakát: ott játszhatsz tovább.\n\n"),
             qPrintable(told));
    QVERIFY2(told.contains("Ez a példány ezért most kilép.") &&
                 told.contains("egy másik játékmappával indítsd."),
             qPrintable(told));
    QCOMPARE(called, 1);
    QVERIFY(!board.isMinimized());
    QTRY_VERIFY(board.isActiveWindow());
    // The first plays on untouched: the folder as it was, its lock its own.
    QCOMPARE(snapshot(game), before);
    QCOMPARE(entries(game).count(SingleCopy::LockName), 1);
}

void TestGameFolder::killedCopysLockIsNoHindrance() {
    const QString game = m_dir->filePath(QStringLiteral("zorvanta"));
    QVERIFY(QDir().mkpath(game));
    const std::unique_ptr<QProcess> holder(otherCopy(QStringLiteral("--hold"), game));
    QByteArray log;
    readUntil(*holder, "held", log);
    QVERIFY2(log.contains("held"), log.constData());
    const QString lock = QDir(game).filePath(SingleCopy::LockName);
    QVERIFY(QFileInfo::exists(lock));
    ::kill(pid_t(holder->processId()), SIGKILL);
    QVERIFY(holder->waitForFinished());
    // Its lock stays behind, and the next start takes the folder all the
    // same, without a word.
    QVERIFY(QFileInfo::exists(lock));
    const std::unique_ptr<SingleCopy> next = claimGameFolder(m_platform, game);
    QVERIFY(next);
    QVERIFY(m_platform.messages.isEmpty());
}

void TestGameFolder::lockNameTaken_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken"); // the folder is this copy's after all
    QTest::newRow("a link to a file outside") << "link" << true;
    QTest::newRow("a link to nothing") << "dangling" << true;
    QTest::newRow("a pipe") << "pipe" << true;
    QTest::newRow("an empty folder") << "folder" << true;
    QTest::newRow("an empty file") << "empty" << true;
    QTest::newRow("a file of noise") << "noise" << true;
    QTest::newRow("a folder with a file in it") << "full" << false;
}

void TestGameFolder::lockNameTaken() {
    QFETCH(QString, kind);
    QFETCH(bool, taken);
    const QDir game(m_dir->filePath(QStringLiteral("zorvanta")));
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    write(outside + "/notes.txt", "my notes");
    QVERIFY(QDir().mkpath(game.path()));
    const QString lock = game.filePath(SingleCopy::LockName);
    const QByteArray native = QFile::encodeName(lock);
    if (kind == "link") QVERIFY(QFile::link(outside + "/notes.txt", lock));
    if (kind == "dangling") QVERIFY(QFile::link(outside + "/none", lock));
    if (kind == "pipe") QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    if (kind == "folder" || kind == "full") QVERIFY(QDir().mkdir(lock));
    if (kind == "full") write(lock + "/keep.txt", "kept");
    if (kind == "empty") write(lock, "");
    if (kind == "noise") write(lock, QByteArray("\xff\x00noise\n\x01", 9));
    const QStringList world = snapshot(outside);

    const std::unique_ptr<SingleCopy> copy = claimGameFolder(m_platform, game.path());
    QCOMPARE(bool(copy), taken);
    QCOMPARE(snapshot(outside), world);
    if (taken) {
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(fileio::entryAt(lock), fileio::Entry::File);
        return;
    }
    QCOMPARE(m_platform.messages.size(), 1);
    const ScriptedPlatform::Message& m = m_platform.lastMessage();
    QCOMPARE(m.icon, Icon::Stop);
    QVERIFY2(m.text.startsWith("A játék mappájában a .zorvanta.lock nevén olyasmi áll, ami nem a "
                               "játék zára, és nem törölhető el:\n\n" +
                               lock + "\n\n"),
             qPrintable(m.text));
    QCOMPARE(bytes(lock + "/keep.txt"), QByteArray("kept"));
}

namespace {

QProcessEnvironment playersEnvironment(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root + "/home");
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + "/data");
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + "/config");
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorvanta.start.info=true"));
    return env;
}

void startGame(QProcess& game, const QString& root) {
    game.setProcessEnvironment(playersEnvironment(root));
    game.setWorkingDirectory(root + "/home");
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QStringLiteral(ZV_PROGRAM_DIR "/zorvanta"), {});
}

} // namespace

void TestGameFolder::twoRealCopies() {
    // The game as a player starts it, twice, on one game folder.
    const QString root = m_dir->path();
    QProcess first, second;
    startGame(first, root);
    QByteArray firstLog, secondLog;
    readUntil(first, "board shown", firstLog);
    QVERIFY2(firstLog.contains("board shown"), firstLog.constData());
    const QString game = root + "/data/zorvanta";
    const QStringList before = snapshot(game);

    startGame(second, root);
    readUntil(second, "another copy plays in", secondLog);
    readUntil(first, "called to the front", firstLog);
    // The second has told the player by now, and ends when he has read it
    // (no one presses its OK on the offscreen platform); it never showed a
    // board.
    const bool secondWaits = second.state() == QProcess::Running;
    second.kill();
    second.waitForFinished();
    secondLog += second.readAll();
    const bool firstRuns = first.state() == QProcess::Running;
    first.kill();
    first.waitForFinished();
    QVERIFY2(secondWaits && secondLog.contains("another copy plays in " + QFile::encodeName(game)),
             secondLog.constData());
    QVERIFY2(!secondLog.contains("board shown"), secondLog.constData());
    QVERIFY2(firstRuns && firstLog.contains("called to the front"), firstLog.constData());
    QCOMPARE(snapshot(game), before);
}

void TestGameFolder::realGameWithAPipeForSettings() {
    // A pipe at the settings file: the game does not hang opening it, it
    // tells the player (and would start once he has read it).
    const QString root = m_dir->path();
    const QString settings = root + "/config/zorvanta/zorvanta.conf";
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0644), 0);
    QProcess game;
    startGame(game, root);
    QByteArray log;
    readUntil(game, "settings ignored", log);
    const bool running = game.state() == QProcess::Running;
    game.kill();
    game.waitForFinished();
    QVERIFY2(running && log.contains("settings ignored: " + QFile::encodeName(settings)),
             log.constData());
    QCOMPARE(fileio::entryAt(settings), fileio::Entry::Other);
}

void TestGameFolder::settingsFileOfAnyKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("told");    // the player is told it was ignored
    QTest::addColumn<bool>("read");    // what the file outside says was read
    QTest::addColumn<bool>("written"); // the settings are written at the end
    QTest::newRow("no file") << "none" << false << false << true;
    QTest::newRow("a link to a file outside") << "link" << false << true << true;
    QTest::newRow("a link to nothing") << "dangling" << false << false << true;
    QTest::newRow("a second name of a file outside") << "second" << false << true << true;
    QTest::newRow("a device node") << "device" << true << false << false;
    QTest::newRow("a pipe") << "pipe" << true << false << false;
    QTest::newRow("a folder") << "folder" << true << false << false;
    QTest::newRow("a link to a folder") << "folder-link" << true << false << false;
    QTest::newRow("garbage bytes") << "garbage" << false << false << true;
    QTest::newRow("a file of 100 MB") << "huge" << true << false << false;
}

void TestGameFolder::settingsFileOfAnyKind() {
    QFETCH(QString, kind);
    QFETCH(bool, told);
    QFETCH(bool, read);
    QFETCH(bool, written);
    const QString config = m_dir->filePath(QStringLiteral("config/zorvanta"));
    const QString path = config + "/zorvanta.conf";
    const QString outside = m_dir->filePath(QStringLiteral("outside"));
    // The file outside is settings the player keeps elsewhere.
    write(outside + "/notes.conf", "[tabla]\ngepi_lepesek=gyors\n");
    QVERIFY(QDir().mkpath(outside + "/papers"));
    QVERIFY(QDir().mkpath(config));
    const QByteArray native = QFile::encodeName(path);
    if (kind == "link") QVERIFY(QFile::link(outside + "/notes.conf", path));
    if (kind == "dangling") QVERIFY(QFile::link(outside + "/none.conf", path));
    if (kind == "second")
        QCOMPARE(::link(QFile::encodeName(outside + "/notes.conf").constData(), native.constData()),
                 0);
    if (kind == "device" &&
        ::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0) // as /dev/zero
        QSKIP("no device node can be made here");
    if (kind == "pipe") QCOMPARE(::mkfifo(native.constData(), 0644), 0);
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    if (kind == "folder-link") QVERIFY(QFile::link(outside + "/papers", path));
    if (kind == "garbage") {
        QByteArray noise(4096, '\0');
        QRandomGenerator random(41);
        for (char& c : noise)
            c = char(random.bounded(256));
        write(path, noise + "\n[tabla]\ngepi_lepesek=gyors\x01\n");
    }
    if (kind == "huge") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(100) << 20)); // sparse: no disk is filled
    }
    const QStringList world = snapshot(outside);
    const QStringList here = snapshot(config);

    SettingsFile settings(path);
    loadSettings(m_platform, settings);
    QCOMPARE(m_platform.messages.size(), told ? 1 : 0);
    if (told) {
        const ScriptedPlatform::Message& m = m_platform.lastMessage();
        QCOMPARE(m.title, QString("Zorvanta"));
        QCOMPARE(m.icon, Icon::Exclamation);
        QVERIFY2(m.text.contains("\n\n" + path + "\n\n"), qPrintable(m.text));
        QVERIFY2(m.text.contains("az első indítás beállításaival indul"), qPrintable(m.text));
    }
    // The game starts, with what the file said or the first start's
    // settings.
    ScriptedPlatform platform;
    platform.folder = QStringLiteral(ZV_PROGRAM_DIR);
    GameAssembly game(platform);
    Tabla& board = game.board();
    applyBoardSettings(settings, board);
    QCOMPARE(board.quickComputers(), read);
    QVERIFY(board.computerOffers());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(area.contains(board.geometry()));

    board.setComputerOffers(false);
    keepBoardSettings(settings, board);
    QCOMPARE(settings.save(), written);
    QCOMPARE(snapshot(outside), world);
    if (!written) {
        QCOMPARE(snapshot(config), here);
        return;
    }
    // A file of its own now, never what a link named; Qt reads it.
    QCOMPARE(fileio::entryAt(path), fileio::Entry::File);
    QVERIFY(!fileio::isLink(path));
    QCOMPARE(entries(config), QStringList{"zorvanta.conf"});
    QSettings qt(path, QSettings::IniFormat);
    QCOMPARE(qt.value("tabla/gepi_ajanlatok").toBool(), false);
    QCOMPARE(qt.value("tabla/gepi_lepesek").toString(), read ? "gyors" : "kovetheto");
}

void TestGameFolder::settingsKeptAsQtReadsThem() {
    // An earlier version's settings, written by Qt: the board's place as
    // QWidget::saveGeometry's bytes, and a group this version does not know.
    const QString path = m_dir->filePath(QStringLiteral("zorvanta.conf"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(area.topLeft() + QPoint(30, 40), QSize(700, 600));
    QByteArray geometry;
    {
        QWidget window;
        window.setGeometry(left);
        geometry = window.saveGeometry();
    }
    {
        QSettings qt(path, QSettings::IniFormat);
        qt.setValue("tabla/ablak", geometry);
        qt.setValue("tabla/gepi_lepesek", "gyors");
        qt.setValue("tabla/gepi_ajanlatok", false);
        qt.setValue("masik/szoveg", "egy, kettő; \"három\" \\ négy\t?\n'öt' ");
        qt.setValue("masik/szam", 4567);
    }
    ScriptedPlatform platform;
    platform.folder = QStringLiteral(ZV_PROGRAM_DIR);
    GameAssembly game(platform);
    Tabla& board = game.board();
    SettingsFile settings(path);
    QCOMPARE(settings.load(), SettingsFile::Found::Read);
    QCOMPARE(settings.bytes("tabla/ablak"), std::optional<QByteArray>(geometry));
    QCOMPARE(settings.value("masik/szoveg"),
             std::optional<QString>("egy, kettő; \"három\" \\ négy\t?\n'öt' "));
    applyBoardSettings(settings, board);
    QCOMPARE(board.geometry(), left);
    QVERIFY(board.quickComputers());
    QVERIFY(!board.computerOffers());

    // Kept as a plain rectangle and a flag; the old bytes are gone, read
    // once; what this version does not know stays.
    board.setGeometry(QRect(area.topLeft() + QPoint(50, 60), QSize(640, 580)));
    keepBoardSettings(settings, board);
    QVERIFY(settings.save());
    const QByteArray file = bytes(path);
    QVERIFY2(!file.contains("ablak=") && !file.contains("@ByteArray"), file.constData());
    QSettings qt(path, QSettings::IniFormat);
    QCOMPARE(qt.value("tabla/ablak_x").toInt(), area.left() + 50);
    QCOMPARE(qt.value("tabla/ablak_y").toInt(), area.top() + 60);
    QCOMPARE(qt.value("tabla/ablak_szelesseg").toInt(), 640);
    QCOMPARE(qt.value("tabla/ablak_magassag").toInt(), 580);
    QCOMPARE(qt.value("tabla/ablak_maximalt").toBool(), false);
    QCOMPARE(qt.value("tabla/gepi_lepesek").toString(), QString("gyors"));
    QCOMPARE(qt.value("masik/szoveg").toString(),
             QString("egy, kettő; \"három\" \\ négy\t?\n'öt' "));
    QCOMPARE(qt.value("masik/szam").toInt(), 4567);

    // The next start puts the board where it was left.
    GameAssembly again(platform);
    SettingsFile next(path);
    QCOMPARE(next.load(), SettingsFile::Found::Read);
    applyBoardSettings(next, again.board());
    QCOMPARE(again.board().geometry(), QRect(area.topLeft() + QPoint(50, 60), QSize(640, 580)));
}

namespace {

// Another copy of the game on a folder, for the tests above: what it told
// the player goes to its output, title and text.
int runAsOtherCopy(int argc, char** argv) {
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    const std::unique_ptr<SingleCopy> copy =
        claimGameFolder(platform, QString::fromLocal8Bit(argv[2]));
    for (const ScriptedPlatform::Message& m : platform.messages)
        std::printf("%s|%s\n", qPrintable(m.title), qPrintable(m.text));
    if (!copy) return 3;
    if (qstrcmp(argv[1], "--hold") == 0) {
        copy->listen({});
        std::printf("held\n");
        std::fflush(stdout);
        return app.exec();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (qstrcmp(argv[1], "--second-copy") == 0 || qstrcmp(argv[1], "--hold") == 0))
        return runAsOtherCopy(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestGameFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_game_folder.moc"
