// The folders the game starts with: the player's game folder is created,
// seeded with the delivered files it lacks and entered; a player's own files
// are never replaced; a folder that cannot be made or written is refused
// with one message and nothing else touched; and the program's folder is
// found in a build and in an installation.

#include "program/game_folder.h"
#include "scripted_platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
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
        game.isEmpty() ? "(nincs saját mappa: sem a HOME, sem az XDG_DATA_HOME nincs megadva)" : game;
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

QTEST_MAIN(TestGameFolder)
#include "tst_game_folder.moc"
