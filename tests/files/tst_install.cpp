// The game as a player installs it. `cmake --install` into a temporary
// prefix puts every delivered file where the installed program looks; the
// installed program, like the one in the build, starts from any folder, runs
// in the player's game folder and shows its board; the desktop entry and
// the software-centre entry pass their validators and agree with the
// program on its name; the icon comes in every size. The package's
// documents (manual page, licence, changelog) are there and agree with the
// program; the command line answers without a display; a computer without a
// sound device hears nothing and is told nothing. And the board stays sharp
// on a scaled screen.

#include "fixture.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "program/command_line.h"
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
#include <QRegularExpression>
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

// A compressed file's text (gzip is on every Debian machine).
QString gunzipped(const QString& path) {
    QByteArray text;
    if (run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}, &text) != 0) return {};
    return QString::fromUtf8(text);
}

// The lines of a tool's output that are notes of the kinds given ("E: ",
// "W: ").
QStringList notes(const QByteArray& output, const QStringList& kinds) {
    QStringList found;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n')))
        for (const QString& kind : kinds)
            if (line.startsWith(kind)) found << line;
    return found;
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
    void commandLineWithoutDisplay_data();
    void commandLineWithoutDisplay();
    void manualPage_data();
    void manualPage();
    void copyrightAndChangelog();
    void packageIsClean();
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
    // After it: the module is loaded from here on.
    void silentWithoutSoundDevice();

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
    // The launcher starts the program where it is installed, among the
    // games; the installed program is there.
    QCOMPARE(keys.value("Exec"), QString(ZV_EXECUTABLE_PATH));
    QVERIFY(
        QString(ZV_EXECUTABLE_PATH).endsWith(QStringLiteral("/" ZV_INSTALL_BINDIR "/zorvanta")));
    QVERIFY(
        QFileInfo(m_prefix.filePath(QStringLiteral(ZV_INSTALL_BINDIR "/zorvanta"))).isExecutable());
    QCOMPARE(keys.value("Icon"), AppId);
    QCOMPARE(keys.value("Categories"), QString("Game;BoardGame;"));
    QVERIFY(!keys.value("Comment").isEmpty());
    QVERIFY(!keys.value("Comment[hu]").isEmpty());
    // The desktop matches the windows to the entry by their class, which
    // Qt takes from the application's name.
    QCOMPARE(keys.value("StartupWMClass"), QString("Zorvanta"));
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
    QString id, launchable, binary, licence, developer, release, description, image;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const bool english = xml.attributes().value("xml:lang").isEmpty();
        if (xml.name() == QLatin1String("id")) id = xml.readElementText();
        if (xml.name() == QLatin1String("launchable")) launchable = xml.readElementText();
        if (xml.name() == QLatin1String("binary")) binary = xml.readElementText();
        if (xml.name() == QLatin1String("project_license")) licence = xml.readElementText();
        if (xml.name() == QLatin1String("developer_name") && english)
            developer = xml.readElementText();
        if (xml.name() == QLatin1String("release") && release.isEmpty())
            release = xml.attributes().value("version").toString();
        if (xml.name() == QLatin1String("image")) image = xml.readElementText();
        if (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("li"))
            description += xml.readElementText() + QLatin1Char(' ');
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, AppId);
    QCOMPARE(launchable, AppId + ".desktop");
    QCOMPARE(binary, QString("zorvanta"));
    QCOMPARE(licence, QString(ZV_LICENSE));
    QCOMPARE(developer, QString("Zorvanta developers"));
    // This version's release, and a description of the game as it is.
    QCOMPARE(release, QString(ZV_PROJECT_VERSION));
    for (const char* word : {"computer", "network", "rounds", "Mester"})
        QVERIFY2(description.contains(QLatin1String(word)), word);
    // A screenshot only where one is served: the package carries the picture.
    QVERIFY2(image.isEmpty() || image.startsWith("https://"), qPrintable(image));
    QVERIFY(!QImage(m_prefix.filePath(QStringLiteral(ZV_INSTALL_DATA "/screenshots/board.png")))
                 .isNull());

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (tool.isEmpty()) QSKIP("appstreamcli is not installed (scripts/deps installs it)");
    QByteArray output;
    QVERIFY2(run(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"), path}, &output) ==
                 0,
             output.constData());
    // Not a note either.
    const QStringList found = notes(output, {"E: ", "W: ", "I: "});
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void TestInstall::commandLineWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("locale"); // the desktop's, as LC_ALL says it
    const QString version = QStringLiteral("Zorvanta " ZV_PROJECT_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Használat: zorvanta" << QString()
                            << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--game-folder MAPPA" << QString()
                        << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString()
                               << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString() << QString();
    QTest::newRow("Qt's option, then help") << QStringList{"-style", "Fusion", "--help"} << 0
                                            << "--join CÍM:PORT" << QString() << QString();
    QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << QString()
                             << "zorvanta: ismeretlen kapcsoló: --bogus\n"
                             << QString();
    QTest::newRow("bad address") << QStringList{"--join", "gazda"} << 2 << QString()
                                 << "nem ez: gazda\n"
                                 << QString();
    // An English desktop's terminal is answered in English, display or not.
    QTest::newRow("--help, English")
        << QStringList{"--help"} << 0 << "--join ADDRESS:PORT" << QString() << "en_US.UTF-8";
    QTest::newRow("unknown, English")
        << QStringList{"--bogus"} << 2 << QString() << "zorvanta: unknown option: --bogus\n"
        << "en_GB.UTF-8";
    QTest::newRow("bad address, English")
        << QStringList{"--join", "host"} << 2 << QString() << "not this: host\n"
        << "en_US.UTF-8";
}

void TestInstall::commandLineWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, locale);
    // No display of any kind: Qt would end the program in an abort.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
        env.remove(QLatin1String(name));
    // Hungarian, the game's own language, unless the row asks for another.
    env.insert(QStringLiteral("LC_ALL"), locale.isEmpty() ? QStringLiteral("C.UTF-8") : locale);
    for (const QString& executable :
         {m_prefix.filePath(QStringLiteral(ZV_INSTALL_BINDIR "/zorvanta")),
          QStringLiteral(ZV_PROGRAM_DIR "/zorvanta")}) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(executable, arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, qPrintable(stdErr));
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.contains(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }
}

void TestInstall::manualPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading"); // of the options
    QTest::newRow("English") << QStringLiteral(ZV_INSTALL_MANDIR "/man6/zorvanta.6.gz")
                             << QStringLiteral(".SH OPTIONS");
    QTest::newRow("Hungarian") << QStringLiteral(ZV_INSTALL_MANDIR "/hu/man6/zorvanta.6.gz")
                               << QStringLiteral(".SH KAPCSOLÓK");
}

void TestInstall::manualPage() {
    QFETCH(QString, page);
    QFETCH(QString, heading);
    const QString path = m_prefix.filePath(page);
    QVERIFY(QFileInfo(path).isFile());
    const QString text = gunzipped(path);
    QVERIFY(text.contains(QStringLiteral(".TH ZORVANTA 6 ")));
    QVERIFY(text.contains(QStringLiteral("\"Zorvanta " ZV_PROJECT_VERSION "\"")));
    QVERIFY(text.contains(heading));
    // Every option of the command line, as the page spells it.
    QString plain = text;
    plain.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    for (const OptionHelp& option : commandLineOptions())
        for (const QString& name : option.names)
            QVERIFY2(plain.contains((name.size() == 1 ? "-" : "--") + name), qPrintable(name));
    // man's own check of the page, where man is installed.
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty()) QSKIP("man is not installed: the page is not typeset");
    QProcess typeset;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // In a locale the machine has, whatever the test runs under.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    typeset.setProcessEnvironment(env);
    typeset.start(man,
                  {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                   QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"), path});
    QVERIFY(typeset.waitForFinished(60000));
    QCOMPARE(typeset.exitCode(), 0);
    const QByteArray warnings = typeset.readAllStandardError();
    QVERIFY2(warnings.isEmpty(), warnings.constData());
}

void TestInstall::copyrightAndChangelog() {
    const QDir doc(m_prefix.filePath(QStringLiteral(ZV_INSTALL_DOC)));
    // Debian's machine-readable form: every stanza's licence spelled out
    // once, the game's own being the licence the build names.
    const QString copyright = QString::fromUtf8(bytes(doc.filePath(QStringLiteral("copyright"))));
    QVERIFY(copyright.startsWith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    const QStringList stanzas = copyright.split(QStringLiteral("\n\n"));
    QStringList used, given;
    QString whole;
    for (const QString& stanza : stanzas) {
        const QString first = stanza.section(QLatin1Char('\n'), 0, 0);
        const QString licence =
            stanza.section(QStringLiteral("License: "), 1).section(QLatin1Char('\n'), 0, 0);
        if (first.startsWith(QStringLiteral("Files: "))) {
            QVERIFY2(stanza.contains(QStringLiteral("\nCopyright: ")), qPrintable(stanza));
            used << licence;
            if (first == QStringLiteral("Files: *")) whole = licence;
        } else if (first.startsWith(QStringLiteral("License: "))) {
            given << licence;
        }
    }
    // Debian's name of the game's licence.
    QCOMPARE(QString(ZV_LICENSE), QString("GPL-3.0-or-later"));
    QCOMPARE(whole, QString("GPL-3+"));
    for (const QString& licence : used)
        QVERIFY2(given.contains(licence), qPrintable(licence));

    // A Debian changelog, its latest entry this version's.
    const QString changelog = gunzipped(doc.filePath(QStringLiteral("changelog.gz")));
    QVERIFY2(changelog.startsWith(QStringLiteral("zorvanta (" ZV_PROJECT_VERSION ") ")),
             qPrintable(changelog.left(80)));
    const QRegularExpression trailer(
        QStringLiteral("^ -- [^<]+ <[^@ ]+@[^> ]+\\.[a-z]+>  \\w{3}, \\d{2} \\w{3} \\d{4} "
                       "\\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$"),
        QRegularExpression::MultilineOption);
    QVERIFY2(trailer.match(changelog).hasMatch(), qPrintable(changelog));
}

void TestInstall::packageIsClean() {
    // The package scripts/package built of this version, checked as Debian
    // checks its own.
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty()) QSKIP("lintian is not installed: the package is not checked");
    const QStringList debs =
        QDir(QStringLiteral(ZV_SOURCE_DIR))
            .entryList({QStringLiteral("zorvanta_" ZV_PROJECT_VERSION "_*.deb")}, QDir::Files);
    if (debs.isEmpty()) QSKIP("no package of this version: scripts/package builds one");
    const QString deb = QDir(QStringLiteral(ZV_SOURCE_DIR)).filePath(debs.first());
    // One made before this build's program may lack what the build has.
    const QFileInfo built(QStringLiteral(ZV_PROGRAM_DIR "/zorvanta"));
    if (QFileInfo(deb).lastModified() < built.lastModified())
        QSKIP("the package is older than this build: scripts/package builds a new one");
    QByteArray output;
    // Exit code 0: lintian ran through and found no error.
    const int code = run(lintian, {QStringLiteral("--pedantic"), deb}, &output);
    const QStringList found = notes(output, {"E: ", "W: "});
    QVERIFY2(code == 0 && found.isEmpty(), output.constData());
    QByteArray contents;
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb}, &contents), 0);
    for (const char* file :
         {"./usr/games/zorvanta", "./usr/share/man/man6/zorvanta.6.gz",
          "./usr/share/man/hu/man6/zorvanta.6.gz", "./usr/share/doc/zorvanta/copyright",
          "./usr/share/zorvanta/translations/qtbase_hu.qm",
          "./usr/share/zorvanta/translations/zorvanta_en.qm"})
        QVERIFY2(contents.contains(file), file);
    QByteArray fields;
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb}, &fields), 0);
    QVERIFY2(fields.contains("\nRecommends: qt6-wayland\n"), fields.constData());
    QVERIFY2(!fields.contains("qt6-translations-l10n"), fields.constData());
}

namespace {
QStringList g_messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_messages << message;
}
} // namespace

void TestInstall::silentWithoutSoundDevice() {
    // Sounds one after another, as the dice's ticks and a token's steps ask
    // for them: with no device nothing is written, not once per sound nor
    // once at all; with one, nothing goes wrong to write about.
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    {
        QtPlatform platform;
        platform.setModuleFolders({QStringLiteral(ZV_PROGRAM_DIR)});
        for (int i = 0; i < 20; ++i) {
            platform.playSound(QStringLiteral(ZV_PROGRAM_DIR "/Kocka.wav"));
            platform.playSound(QStringLiteral(ZV_PROGRAM_DIR "/Step.wav"));
            QTest::qWait(10);
        }
        QTest::qWait(200);
    }
    qInstallMessageHandler(before);
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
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
