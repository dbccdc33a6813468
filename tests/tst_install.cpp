// The game as a player installs it. `cmake --install` into a temporary
// prefix puts every delivered file where the installed program looks; the
// installed program, like the one in the build, starts from any folder, runs
// in the player's game folder and shows its board; the desktop entry and
// the software-centre entry pass their validators and agree with the
// program on its name; the icon comes in every size. And the board stays
// sharp on a scaled screen.

#include "fixture.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "windows/common/artwork.h"
#include "windows/common/board_widgets.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

using namespace zv;

namespace {

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listed(const char* joined) {
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

const QString AppId = QStringLiteral(ZV_APP_ID);

// Runs a tool to its end; its exit code, with what it printed in `output`.
int run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output) *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The keys of a desktop entry's main group, as written.
QHash<QString, QString> readDesktopEntry(const QString& path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inEntry && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void everyDeliveredFileInstalled();
    void programStarts_data();
    void programStarts();
    void desktopEntry();
    void desktopEntryValidates();
    void metainfoValidates();
    void icons();
    void windowIdentity();
    void diceSharpAtTwiceTheDensity();
    void rollIconDrawnForTheScreen();
    void soundModuleLoadedAtTheFirstSound();

private:
    QTemporaryDir m_prefix;
    QString share(const QString& path) const {
        return m_prefix.filePath(QStringLiteral(ZV_INSTALL_DATAROOT "/") + path);
    }
};

void TestInstall::initTestCase() {
    QVERIFY(m_prefix.isValid());
    QByteArray output;
    const int code = run(QStringLiteral(ZV_CMAKE_COMMAND),
                         {QStringLiteral("--install"), QStringLiteral(ZV_PROGRAM_DIR),
                          QStringLiteral("--prefix"), m_prefix.path()},
                         &output);
    QVERIFY2(code == 0, output.constData());
}

void TestInstall::everyDeliveredFileInstalled() {
    const QFileInfo program(m_prefix.filePath(QStringLiteral(ZV_INSTALL_BINDIR "/zorvanta")));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());
    const QDir build(QStringLiteral(ZV_PROGRAM_DIR)), seed(QStringLiteral(ZV_WORK_DIR));
    const QDir data(m_prefix.filePath(QStringLiteral(ZV_INSTALL_DATA)));
    const QDir installedSeed(m_prefix.filePath(QStringLiteral(ZV_INSTALL_SEED)));
    const QStringList programFiles = listed(ZV_INSTALLED_PROGRAM_FILES);
    QVERIFY(programFiles.contains(QStringLiteral("Lucky.txt")));
    QVERIFY(programFiles.contains(QStringLiteral("dobokocka6.bmp")));
    for (const QString& name : programFiles) {
        QVERIFY2(data.exists(name), qPrintable(name));
        QCOMPARE(bytes(data.filePath(name)), bytes(build.filePath(name)));
    }
    // The seed is the build's working-directory files, every one of them.
    QStringList seedFiles = listed(ZV_INSTALLED_SEED_FILES);
    seedFiles.sort();
    QCOMPARE(installedSeed.entryList(QDir::Files, QDir::Name), seedFiles);
    QVERIFY(seedFiles.contains(QStringLiteral("SaveTab.dat")));
    for (const QString& name : seedFiles)
        QCOMPARE(bytes(installedSeed.filePath(name)), bytes(seed.filePath(name)));
    // The sound and print modules, in the library folder, each with the
    // function the program looks for.
    const QDir modules(m_prefix.filePath(QStringLiteral(ZV_INSTALL_MODULES)));
    for (const auto& [file, function] :
         {std::pair{"libzorvanta_sound.so", "zorvanta_new_sound_effect"},
          std::pair{"libzorvanta_print.so", "zorvanta_print_text"}}) {
        QLibrary module(modules.filePath(QLatin1String(file)));
        QVERIFY2(module.resolve(function), qPrintable(module.errorString()));
    }
}

void TestInstall::programStarts_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("programFolder");
    QTest::newRow("installed") << m_prefix.filePath(QStringLiteral(ZV_INSTALL_BINDIR "/zorvanta"))
                               << m_prefix.filePath(QStringLiteral(ZV_INSTALL_DATA));
    QTest::newRow("in the build") << QStringLiteral(ZV_PROGRAM_DIR "/zorvanta")
                                  << QStringLiteral(ZV_PROGRAM_DIR);
}

void TestInstall::programStarts() {
    QFETCH(QString, executable);
    QFETCH(QString, programFolder);
    // Started as a desktop menu starts it: in the home folder, no arguments.
    QTemporaryDir player;
    const QDir home(player.filePath(QStringLiteral("home")));
    QVERIFY(QDir().mkpath(home.path()));
    const QString data = player.filePath(QStringLiteral("data"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("zorvanta.start.info=true"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(home.path());
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(executable, {});
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    QByteArray log;
    QDeadlineTimer deadline(60000);
    while (!log.contains("board shown") && game.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        game.waitForReadyRead(500);
        log += game.readAll();
    }
    const bool running = game.state() == QProcess::Running;
    game.kill();
    game.waitForFinished();
    log += game.readAll();
    QVERIFY2(running && log.contains("board shown"), log.constData());

    const QString expected = QDir(programFolder).canonicalPath();
    QVERIFY2(log.contains(("program folder " + expected + " seed ").toUtf8()), log.constData());
    // The game folder was made and seeded before the board opened; nothing
    // went into the home folder.
    const QDir gameFolder(data + QStringLiteral("/zorvanta"));
    const QDir seed(QStringLiteral(ZV_WORK_DIR));
    QVERIFY(seed.exists(QStringLiteral("SaveTab.dat")));
    for (const QString& name : seed.entryList(QDir::Files))
        QCOMPARE(bytes(gameFolder.filePath(name)), bytes(seed.filePath(name)));
    QVERIFY(home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestInstall::desktopEntry() {
    const QString path = share(QStringLiteral("applications/") + AppId + ".desktop");
    const QHash<QString, QString> keys = readDesktopEntry(path);
    QCOMPARE(keys.value("Type"), QString("Application"));
    QCOMPARE(keys.value("Name"), QString("Zorvanta"));
    QCOMPARE(keys.value("Exec"), QString("zorvanta"));
    QCOMPARE(keys.value("Icon"), AppId);
    QCOMPARE(keys.value("Categories"), QString("Game;BoardGame;"));
    QVERIFY(!keys.value("Comment").isEmpty());
    QVERIFY(!keys.value("Comment[hu]").isEmpty());
    // The desktop matches the windows to the entry by their class, which
    // Qt takes from the application's name.
    QCOMPARE(keys.value("StartupWMClass"), QString("Zorvanta"));
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral(ZV_INSTALL_BINDIR "/") + keys.value("Exec")))
                .isExecutable());
}

void TestInstall::desktopEntryValidates() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty()) QSKIP("desktop-file-validate is not installed (scripts/deps installs it)");
    QByteArray output;
    QCOMPARE(run(tool, {share(QStringLiteral("applications/") + AppId + ".desktop")}, &output), 0);
    QVERIFY2(output.trimmed().isEmpty(), output.constData());
}

void TestInstall::metainfoValidates() {
    const QString path = share(QStringLiteral("metainfo/") + AppId + ".metainfo.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id, launchable, binary;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("id")) id = xml.readElementText();
        if (xml.name() == QLatin1String("launchable")) launchable = xml.readElementText();
        if (xml.name() == QLatin1String("binary")) binary = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, AppId);
    QCOMPARE(launchable, AppId + ".desktop");
    QCOMPARE(binary, QString("zorvanta"));

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (tool.isEmpty()) QSKIP("appstreamcli is not installed (scripts/deps installs it)");
    QByteArray output;
    QVERIFY2(run(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"), path}, &output) ==
                 0,
             output.constData());
}

void TestInstall::icons() {
    const QString svgPath = share(QStringLiteral("icons/hicolor/scalable/apps/") + AppId + ".svg");
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
    QSet<QString> ids;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString id = xml.attributes().value("id").toString();
        QVERIFY2(id.isEmpty() || !ids.contains(id), qPrintable(id));
        ids.insert(id);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(ids.contains("start-arrow"));

    for (const QString& size : listed(ZV_ICON_SIZES)) {
        const QImage png(share(QStringLiteral("icons/hicolor/%1x%1/apps/").arg(size)) + AppId +
                         ".png");
        QCOMPARE(png.size(), QSize(size.toInt(), size.toInt()));
        // A rounded board on a clear background.
        QVERIFY(png.hasAlphaChannel());
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(png.pixel(png.width() / 2, png.height() / 2)), 255);
    }
}

void TestInstall::windowIdentity() {
    // The installed pictures are the window's icon, read when a size is
    // asked for; a folder without them leaves the icon drawn.
    QTemporaryDir none;
    setUpDesktopIdentity(AppId, {none.path(), share(QStringLiteral("icons"))});
    QCOMPARE(QCoreApplication::applicationName(), QString("Zorvanta"));
    QCOMPARE(QGuiApplication::desktopFileName(), AppId);
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 256})
        QVERIFY(sizes.contains(QSize(size, size)));
    const QImage installed(share(QStringLiteral("icons/hicolor/48x48/apps/")) + AppId + ".png");
    QCOMPARE(icon.pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32),
             installed.convertToFormat(QImage::Format_ARGB32));
    const QImage drawn = appIcon(AppId, {none.path()}).pixmap(48).toImage();
    QCOMPARE(drawn.size(), QSize(48, 48));
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(drawn.pixel(24, 24)), 255);
    // The board keeps its own caption: Qt adds nothing to it.
    BoardFixture f;
    QCOMPARE(f.board->windowTitle(), QString("ZORVANTA     "));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QString("Zorvanta"));
}

void TestInstall::diceSharpAtTwiceTheDensity() {
    BoardFixture f;
    PictureBox* die = f.board->dobokocka_1;
    const QImage face(die->loadedPath());
    QVERIFY(!face.isNull());
    // At 200 % the box shows the file's pixels as they are: nothing blurred.
    QCOMPARE(face.size(), die->size() * 2);
    QImage shown(die->size() * 2, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    die->render(&shown);
    QImage expected = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(2);
    QCOMPARE(shown, expected);

    // A face whose file is missing leaves the die as it was.
    const QString before = die->loadedPath();
    QTemporaryDir empty;
    f.platform.folder = empty.path();
    QVERIFY(!die->load(f.board->dicePath(5)));
    QCOMPARE(die->loadedPath(), before);
    QImage again(shown.size(), QImage::Format_ARGB32_Premultiplied);
    again.setDevicePixelRatio(2);
    again.fill(Qt::transparent);
    die->render(&again);
    QCOMPARE(again, expected);
}

void TestInstall::rollIconDrawnForTheScreen() {
    BoardFixture f;
    const QIcon icon = f.board->Command1->icon();
    const QSize logical = f.board->Command1->iconSize();
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        const QPixmap pixmap = icon.pixmap(logical, dpr);
        QCOMPARE(pixmap.size(), (QSizeF(logical) * dpr).toSize());
        // Drawn at that density, not an enlarged copy of a smaller one.
        QImage drawn((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            art::drawRollDice(p, QRectF(QPointF(0, 0), QSizeF(logical)));
        }
        QImage got = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        got.setDevicePixelRatio(1);
        QCOMPARE(got, drawn);
    }
}

QTEST_MAIN(TestInstall)
void TestInstall::soundModuleLoadedAtTheFirstSound() {
    // Qt Multimedia is not loaded at start, only with the first sound; with
    // no module in the folders given, the game is silent.
    const QString module = QStringLiteral(ZV_PROGRAM_DIR "/libzorvanta_sound.so");
    const QString sound = QStringLiteral(ZV_PROGRAM_DIR "/Kocka.wav");
    QTemporaryDir empty;
    {
        QtPlatform silent;
        silent.setModuleFolders({empty.path()});
        silent.playSound(sound);
        QVERIFY(!QLibrary(module).isLoaded());
    }
    QtPlatform platform;
    platform.setModuleFolders({empty.path(), QStringLiteral(ZV_PROGRAM_DIR)});
    QVERIFY(!QLibrary(module).isLoaded());
    platform.playSound(sound);
    QVERIFY(QLibrary(module).isLoaded());
    platform.playSound(QStringLiteral(ZV_PROGRAM_DIR "/no such sound.wav"));
}

#include "tst_install.moc"
