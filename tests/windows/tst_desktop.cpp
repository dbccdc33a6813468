// The game as a desktop program: what its command line asks for, "Névjegy",
// full screen and the quit key, full screen and the language remembered
// from one start to the next with the game opened as a player opens it, and
// the language the desktop asks for.

#include "engine/grammar.h"
#include "fixture.h"
#include "program/app_setup.h"
#include "program/command_line.h"
#include "program/game_program.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/common/file_messages.h"
#include "windows/common/languages.h"
#include "windows/editor/frm_adatbazis.h"
#include "windows/help/frm_nevjegy.h"
#include "windows/network/join_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zv;

Q_DECLARE_METATYPE(CommandLine::Action)

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Qt Test finds these slots by name: a slot ending in _data fills a table, and the slot of the
    // same name without the ending then runs once for each row. Renaming one of a pair without the
    // other breaks the link.
    void commandLine_data();
    void commandLine();
    void joinAddress_data();
    void joinAddress();
    void aboutWindow();
    void fullScreenAndQuitKeys();
    void fullScreenRemembered();
    void joinDialogFilledInFromTheCommandLine();
    void desktopLanguage_data();
    void desktopLanguage();
    void languageChosenAndKept();
    void messagesBentByTheLanguage_data();
    void messagesBentByTheLanguage();

private:
    // Lives as long as the test object and is deleted with it. Settings written by one slot are
    // therefore still there for the next slot that opens a program.
    QTemporaryDir m_home;
};

// Qt Test calls this once before the first test. If it fails, the tests are not run, so none of
// them can reach the user's real settings for want of a temporary folder.
void TestDesktop::initTestCase() {
    // The program's settings go to a folder of the test's own.
    QVERIFY(m_home.isValid());
    // Both variables have to be in place before a program is opened, because Qt derives its
    // settings and data folders from them on Unix.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    // Whatever locale the tests run under, the game opened here follows a
    // Hungarian desktop.
    qputenv("LC_ALL", "hu_HU.UTF-8");
}

// An empty text column matches any output, since a string contains the empty string. Rows that
// leave it empty check only the action, the folder and the flag, and for a failure the closing
// line that commandLine() looks for.
void TestDesktop::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("text");        // part of what is printed
    QTest::addColumn<QString>("gameFolder");  // as the game gets it
    QTest::addColumn<bool>("displayOptions"); // the fault may be Qt's to take
    using A = CommandLine::Action;
    // The relative row is expected to come out absolute, measured from the folder the test runs
    // in. This matters because opening a game moves the current directory into the game folder,
    // after which a relative path would mean another place.
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << A::Play << QString() << QString() << false;
    QTest::newRow("help") << QStringList{"--help"} << A::Print << "--game-folder MAPPA" << QString()
                          << false;
    QTest::newRow("-h") << QStringList{"-h"} << A::Print << "Használat: zorvanta" << QString()
                        << false;
    QTest::newRow("version") << QStringList{"--version"} << A::Print
                             << "Zorvanta " + programVersion() + "\n"
                             << QString() << false;
    QTest::newRow("-v") << QStringList{"-v"} << A::Print << "Zorvanta " << QString() << false;
    // Help and version answer whatever else is wrong.
    QTest::newRow("help over a fault") << QStringList{"--bogus", "--join", "x", "-h"} << A::Print
                                       << "--join CÍM:PORT" << QString() << false;
    QTest::newRow("game folder") << QStringList{"--game-folder", "/tmp/zv-game"} << A::Play
                                 << QString() << "/tmp/zv-game" << false;
    QTest::newRow("game folder, relative")
        << QStringList{"--game-folder=games/mine"} << A::Play << QString()
        << QDir(here).filePath("games/mine") << false;
    QTest::newRow("game folder, empty")
        << QStringList{"--game-folder", ""} << A::Fail << "a --game-folder után egy mappa kell"
        << QString() << false;
    QTest::newRow("unknown") << QStringList{"--bogus"} << A::Fail << "ismeretlen kapcsoló: --bogus"
                             << QString() << false;
    // The reader does not know -platform, so the action is Fail, but the flag tells the caller
    // that Qt may still accept the option.
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen"} << A::Fail << QString()
                              << QString() << true;
    // One option that is not Qt's is enough to clear the flag: -style alone could be left to Qt,
    // --bogus beside it could not.
    QTest::newRow("Qt's and an unknown")
        << QStringList{"-style", "Fusion", "--bogus"} << A::Fail << QString() << QString() << false;
    // --join is the last word here, so nothing is left to serve as its value.
    QTest::newRow("value missing")
        << QStringList{"--join"} << A::Fail << "hiányzik az érték: --join" << QString() << false;
    QTest::newRow("not an address")
        << QStringList{"--join", "gazda"} << A::Fail << "nem ez: gazda" << QString() << false;
    QTest::newRow("a stray word") << QStringList{"mentes.dat"} << A::Fail
                                  << "fölösleges argumentum: mentes.dat" << QString() << false;
}

// The program's name is put in front because readCommandLine() takes the list as main() gets it,
// with the options starting from the second entry.
void TestDesktop::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, text);
    QFETCH(QString, gameFolder);
    QFETCH(bool, displayOptions);
    const CommandLine line = readCommandLine(QStringList{"zorvanta"} + arguments);
    QCOMPARE(line.action, action);
    QVERIFY2(line.text.contains(text), qPrintable(line.text));
    QCOMPARE(line.options.gameFolder, gameFolder);
    QCOMPARE(line.displayOptions, displayOptions);
    if (action == CommandLine::Action::Fail)
        QVERIFY(line.text.endsWith("A kapcsolók listája: zorvanta --help\n"));
    // The help names every option, each line within a terminal's width.
    if (arguments == QStringList{"--help"}) {
        // The list comes from the reader's own option table, so an option added there without a
        // line in the help fails here. The last of its names is the one written with two dashes.
        for (const OptionHelp& option : commandLineOptions())
            QVERIFY(line.text.contains("--" + option.names.last()));
        for (const QString& each : line.text.split('\n'))
            QVERIFY2(each.size() < 80, qPrintable(each));
    }
}

// A refused row carries port 0 beside its empty address, but joinAddress() returns before
// comparing the port in that case.
void TestDesktop::joinAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::addColumn<int>("port");
    QTest::newRow("IPv4") << "192.168.1.20:47300"
                          << "192.168.1.20" << 47300;
    QTest::newRow("name") << "gep.otthon:1"
                          << "gep.otthon" << 1;
    // The brackets separate the address's own colons from the one before the port, and are gone
    // from the result. The scope after the percent sign is kept, and 65535 is the highest port a
    // 16-bit number can hold.
    QTest::newRow("IPv6") << "[fe80::1%eth0]:65535"
                          << "fe80::1%eth0" << 65535;
    // Without brackets the last group could belong to the address just as well as be a port, so
    // the text is refused instead of guessed at.
    QTest::newRow("IPv6 bare") << "::1:47300"
                               << "" << 0;
    QTest::newRow("no port") << "192.168.1.20"
                             << "" << 0;
    QTest::newRow("port 0") << "gep:0"
                            << "" << 0;
    // One above the highest port. Cut to 16 bits it would turn into 0.
    QTest::newRow("port too large") << "gep:65536"
                                    << "" << 0;
    // This is 2^32 + 1. A conversion that wrapped at 32 bits would make it 1, which is a valid
    // port, so the range has to be checked before the number is narrowed.
    QTest::newRow("port wraps") << "gep:4294967297"
                                << "" << 0;
    QTest::newRow("port not a number") << "gep:12a"
                                       << "" << 0;
    QTest::newRow("no address") << ":47300"
                                << "" << 0;
    QTest::newRow("empty brackets") << "[]:47300"
                                    << "" << 0;
}

void TestDesktop::joinAddress() {
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, port);
    const std::optional<JoinRequest> request = readJoinAddress(text);
    // Acceptance is compared first, so a refused address that was expected to pass fails here and
    // the optional is not read while empty.
    QCOMPARE(request.has_value(), !address.isEmpty());
    if (!request) return;
    QCOMPARE(request->address, address);
    QCOMPARE(int(request->port), port);
}

// The window is examined from a script that the fixture's platform runs when the dialog opens. The
// script copies the labels out and closes the window, and the comparisons follow once trigger()
// has returned.
void TestDesktop::aboutWindow() {
    BoardFixture f;
    QCoreApplication::setApplicationVersion(programVersion());
    f.board->settingsFile = "/home/anna/.config/zorvanta/zorvanta.conf";
    QStringList shown;
    bool closed = false;
    // A failed QCOMPARE in here leaves only the lambda, not the test. The flag closed then stays
    // false, so the QVERIFY after trigger() stops the test too.
    f.platform.scripts["frm_Nevjegy"] = [&](QDialog& window) {
        auto& about = static_cast<frm_Nevjegy&>(window);
        QCOMPARE(about.windowTitle(), QString("Névjegy"));
        shown = {about.lb_Nev->text(), about.lb_Valtozat->text(), about.lb_Licenc->text(),
                 about.lb_Fajlok->text()};
        QTest::mouseClick(about.cmd_Bezar, Qt::LeftButton);
        closed = about.result() == QDialog::Accepted;
    };
    QVERIFY(f.board->mnu_help->actions().contains(f.board->mnu_Nevjegy));
    QCOMPARE(f.board->mnu_Nevjegy->text(), QString("&Névjegy"));
    // Every item of the menus it joins has an access key of its own.
    for (QMenu* menu : {f.board->mnu_help, f.board->mnu_stup}) {
        QSet<QKeySequence> keys;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) continue;
            // The mnemonic is the letter after the ampersand: "&Névjegy" gives Alt+N. A text
            // without an ampersand gives an empty key and fails, as does a letter already used in
            // the same menu. The set starts afresh for each menu, so two menus may share a letter.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(!key.isEmpty() && !keys.contains(key), qPrintable(item->text()));
            keys.insert(key);
        }
    }
    f.board->mnu_Nevjegy->trigger();
    QVERIFY(closed);
    QCOMPARE(shown.value(0), QString("Zorvanta"));
    QCOMPARE(shown.value(1), "Változat: " + programVersion());
    // The label shows the licence's name with non-breaking hyphens (U+2011), so the expected text
    // gets the same replacement before the search.
    QVERIFY(shown.value(2).contains(QString(frm_Nevjegy::licence()).replace('-', QChar(0x2011))));
    // Ties the name the window shows to the one the build defines.
    QCOMPARE(frm_Nevjegy::licence(), QString(ZV_LICENSE));
    // Where the game's files are: the game folder it runs in, the settings,
    // the delivered files.
    const QString files = shown.value(3);
    // The label holds rich text, so the path is escaped before it is looked for: a folder with an
    // ampersand in its name appears there as &amp;.
    QVERIFY2(files.contains(QDir::currentPath().toHtmlEscaped()), qPrintable(files));
    QVERIFY(files.contains("/home/anna/.config/zorvanta/zorvanta.conf"));
    QVERIFY(files.contains(f.platform.programFolder().toHtmlEscaped()));
}

void TestDesktop::fullScreenAndQuitKeys() {
    BoardFixture f;
    Tabla& b = *f.board;
    b.show();
    // Maximised from the start, so that leaving full screen can be told apart from falling back to
    // a normal window.
    b.setWindowState(Qt::WindowMaximized);
    QVERIFY(f.activateBoard());

    // Ctrl+Q is "Kilép", with its question; No leaves the game running.
    QCOMPARE(b.mnu_end->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The answer is queued before the key is pressed, because the question is asked and answered
    // while the key click is being handled.
    f.platform.answers.enqueue(Answer::No);
    QTest::keyClick(&b, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.lastMessage().title, QString(" Kilépés "));
    QCOMPARE(f.platform.exits, 0);
    QVERIFY(b.isVisible());

    QCOMPARE(b.mnu_TeljesKepernyo->shortcut(), QKeySequence(Qt::Key_F11));
    QVERIFY(b.mnu_stup->actions().contains(b.mnu_TeljesKepernyo));
    // The whole type field is compared and not a single flag: the bits of Qt::Tool include those
    // of Qt::Window, so testing for Qt::Window alone would succeed for both.
    const auto windowType = [&b] { return b.windowFlags() & Qt::WindowType_Mask; };
    QCOMPARE(windowType(), Qt::Tool);
    // The names dialog, open beside the board, stays over it.
    b.mnu_jatekos_Click(2);
    QVERIFY(b.playName() && b.playName()->isVisible());
    // The names dialog may have taken the activation when it opened, and the F11 shortcut needs
    // the board to be the active window.
    QVERIFY(f.activateBoard());
    QTest::keyClick(&b, Qt::Key_F11);
    QVERIFY(b.fullScreenOn());
    QVERIFY(b.mnu_TeljesKepernyo->isChecked());
    // A window manager puts no tool window over the whole screen.
    QCOMPARE(windowType(), Qt::Window);
    // Qt hides a widget when its window flags change, so the board has to be shown again after the
    // switch.
    QVERIFY(b.isVisible());
    QVERIFY(b.playName()->isVisible());
    // New window flags can also give the board a new native window. The dialog must hang on the
    // handle the board has now, or it would lose its place above the board.
    QCOMPARE(b.playName()->windowHandle()->transientParent(), b.windowHandle());
    // Back as it was, maximised and a tool window. (The offscreen platform
    // tells no new activation of the window shown again, so its keys stop
    // here: the menu item.)
    b.mnu_TeljesKepernyo->trigger();
    QVERIFY(!b.fullScreenOn());
    QVERIFY(!b.mnu_TeljesKepernyo->isChecked());
    QVERIFY(b.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(windowType(), Qt::Tool);
    QVERIFY(b.isVisible());
    // The check mark follows a full screen the desktop ended by itself, and
    // the board is its tool window again.
    b.mnu_TeljesKepernyo->trigger();
    QVERIFY(b.fullScreenOn());
    // The state is changed directly and not through the menu item or setFullScreenOn(), as it
    // would be if the window manager had ended full screen.
    b.setWindowState(b.windowState() & ~Qt::WindowFullScreen);
    QVERIFY(!b.mnu_TeljesKepernyo->isChecked());
    // The check mark has to be right at once, but the window type is given time: this line keeps
    // the event loop turning until the type is Tool or the wait runs out.
    QTRY_COMPARE(windowType(), Qt::Tool);
    QVERIFY(b.isVisible());
}

// Each round stores a value in one program and reads it in a second one opened after the first is
// destroyed. The true round comes first, so the false round has to overwrite a stored true and
// cannot pass on a default.
void TestDesktop::fullScreenRemembered() {
    QTemporaryDir games;
    LaunchOptions options;
    options.gameFolder = games.filePath("jatek");
    // Opening a program changes the process's current directory, so the old one is kept and
    // restored at the end, before the temporary folder is deleted.
    const QString before = QDir::currentPath();
    for (const bool on : {true, false}) {
        {
            const std::unique_ptr<GameProgram> program = GameProgram::open(*qApp, options);
            QVERIFY(program);
            // Played in the folder the command line named, seeded there.
            QCOMPARE(QDir::currentPath(), QDir(options.gameFolder).canonicalPath());
            program->board().show();
            program->board().setFullScreenOn(on);
            // The signal is emitted directly, without the quit item and its question, and while
            // the program still exists to react to it.
            emit program->board().leaving();
            program->board().hide();
        }
        const std::unique_ptr<GameProgram> again = GameProgram::open(*qApp, options);
        QVERIFY(again);
        // Checked before show(): the remembered state must already be applied when open() returns.
        QCOMPARE(again->board().fullScreenOn(), on);
        QCOMPARE(again->board().mnu_TeljesKepernyo->isChecked(), on);
        again->board().show();
        QCOMPARE(again->board().windowState().testFlag(Qt::WindowFullScreen), on);
        // "Névjegy" names the settings file the game keeps it in.
        QVERIFY(again->board().settingsFile.startsWith(m_home.filePath("config")));
        again->board().hide();
    }
    QDir::setCurrent(before);
}

// Follows one address the whole way, from the command line through LaunchOptions into the fields
// of the dialog that the opened program shows.
void TestDesktop::joinDialogFilledInFromTheCommandLine() {
    QTemporaryDir games;
    const CommandLine line = readCommandLine(
        {"zorvanta", "--game-folder", games.filePath("jatek"), "--join", "[::1]:47301"});
    QCOMPARE(line.action, CommandLine::Action::Play);
    const QString before = QDir::currentPath();
    const std::unique_ptr<GameProgram> program = GameProgram::open(*qApp, line.options);
    QVERIFY(program);
    program->board().show();
    QString address;
    int port = 0;
    QTimer look;
    // The dialog is modal and runs its own event loop, so the test cannot simply go on to the next
    // line. A repeating timer still fires inside that loop, finds the dialog, reads its fields and
    // closes it.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<JoinDialog*>(QApplication::activeModalWidget())) {
            address = dialog->tx_Cim->text();
            port = dialog->tx_Port->value();
            dialog->reject();
        }
    });
    look.start(20);
    // 0 is not a port that the address reader accepts, so it can stand for "not seen yet". The
    // address is read before the port, so it is filled in too once this passes.
    QTRY_VERIFY(port != 0);
    QCOMPARE(address, QString("::1"));
    QCOMPARE(port, 47301);
    // Nothing joined: the dialog was left with "Mégse".
    QVERIFY(!program->joined());
    program->board().hide();
    QDir::setCurrent(before);
}

// The slots defined further down are already declared in the class, which is all that the main
// function and the included moc code need.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

void TestDesktop::desktopLanguage_data() {
    // Each entry is one variable as NAME=value. The rows fix the order of precedence: LC_ALL, then
    // LC_MESSAGES, then LANG. LANGUAGE, a colon-separated list, goes before the locale unless the
    // locale is C or POSIX.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::newRow("nothing set") << QStringList{} << "hu";
    QTest::newRow("Hungarian") << QStringList{"LANG=hu_HU.UTF-8"} << "hu";
    QTest::newRow("American") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("plain en") << QStringList{"LANG=en"} << "en";
    QTest::newRow("en with a modifier") << QStringList{"LANG=en@quot"} << "en";
    QTest::newRow("German: the game's own") << QStringList{"LANG=de_DE.UTF-8"} << "hu";
    // "english" begins with "en", so comparing just the first two letters would wrongly choose
    // English.
    QTest::newRow("not a language code") << QStringList{"LANG=english"} << "hu";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=hu_HU.UTF-8", "LANG=en_US.UTF-8"} << "hu";
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=hu_HU.UTF-8"} << "en";
    QTest::newRow("LANGUAGE over the locale")
        << QStringList{"LANGUAGE=en_GB:hu", "LANG=hu_HU.UTF-8"} << "en";
    // fr and de are passed over, and hu stands before en in the list, so Hungarian wins although
    // LANG asks for English.
    QTest::newRow("LANGUAGE's first the game speaks")
        << QStringList{"LANGUAGE=fr:de:hu:en", "LANG=en_US.UTF-8"} << "hu";
    // With no usable entry in the list, the choice falls back to LANG, which gives en here, and
    // not straight to the game's own language.
    QTest::newRow("LANGUAGE of none the game speaks")
        << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << "en";
    QTest::newRow("LANGUAGE under C") << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << "hu";
    QTest::newRow("LANGUAGE under POSIX") << QStringList{"LANGUAGE=en", "LC_ALL=POSIX"} << "hu";
}

// The environment is built from the row alone, so the LC_ALL set in initTestCase() has no
// influence on the result.
void TestDesktop::desktopLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment env;
    // Split at the first equals sign: section 0 is the name, and everything from section 1 on is
    // the value.
    for (const QString& each : environment)
        env.insert(each.section(QLatin1Char('='), 0, 0), each.section(QLatin1Char('='), 1));
    // The qualifier is needed: inside this class the plain name means the test slot itself.
    QCOMPARE(zv::desktopLanguage(env), language);
}

// The first round expects Hungarian from the desktop, so no language may be stored in the settings
// folder before this test. Each later start depends on the choice left by the one before it.
void TestDesktop::languageChosenAndKept() {
    QTemporaryDir games;
    LaunchOptions options;
    options.gameFolder = games.filePath("jatek");
    const QString before = QDir::currentPath();
    // Collects the codes of all ticked items. Comparing the result with a list of one proves both
    // that the right language is ticked and that no other is.
    const auto ticked = [](const Tabla& board) {
        QStringList codes;
        for (const QAction* language : board.mnu_Nyelv->actions())
            if (language->isChecked()) codes << language->data().toString();
        return codes;
    };
    // The player is told in a box of the real platform, read and closed here.
    QStringList told;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << box->windowTitle() + " | " + box->text();
            box->accept();
        }
    });
    look.start(20);
    // Hungarian, as the desktop asks; English chosen; Hungarian again.
    for (const QString& then : {QStringLiteral("en"), QStringLiteral("hu")}) {
        const std::unique_ptr<GameProgram> program = GameProgram::open(*qApp, options);
        QVERIFY(program);
        Tabla& b = program->board();
        QVERIFY(b.mnu_stup->actions().contains(b.mnu_Nyelv->menuAction()));
        // The language this start should speak is the opposite of the one about to be chosen: hu
        // from the desktop in the first round, en as stored by the first round in the second.
        const QString now = then == "en" ? QStringLiteral("hu") : QStringLiteral("en");
        QCOMPARE(ticked(b), QStringList{now});
        QCOMPARE(QLocale().name().left(2), now);
        // Qt's own buttons speak the game's language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 now == "hu" ? QString("Mégse") : QString("Cancel"));
        // Choosing the one in use says nothing.
        told.clear();
        b.findChild<QAction*>("mnu_Nyelv_" + now)->trigger();
        // Long enough for about three ticks of the 20 ms timer, so a box that did appear would
        // have been recorded in told.
        QTest::qWait(60);
        QVERIFY(told.isEmpty());
        // Chosen now, spoken from the next start, as the player is told in
        // the language he chose.
        QTimer::singleShot(0, &b,
                           [&b, then] { b.findChild<QAction*>("mnu_Nyelv_" + then)->trigger(); });
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.first(),
                 then == "en" ? QString("English | The game speaks English from its next start.")
                              : QString("Magyar | A játék a következő indításától magyarul szól."));
        // The tick moves as soon as the choice is made, although the running program goes on in
        // its old language.
        QCOMPARE(ticked(b), QStringList{then});
        QCOMPARE(b.chosenLanguage(), then);
        emit b.leaving();
    }
    // A language this version does not speak, written by hand, is passed
    // over: the desktop's is spoken.
    {
        QFile settings(m_home.filePath("config/zorvanta/zorvanta.conf"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QByteArray text = settings.readAll();
        settings.close();
        // Proves that the second choice reached the file. Without this entry the replacement below
        // would change nothing and the test would pass on an untouched file.
        QVERIFY(text.contains("nyelv=hu"));
        text.replace("nyelv=hu", "nyelv=xx");
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(text);
    }
    // The desktop now asks for English, so that following it can be told from falling back to
    // Hungarian, the game's own language.
    qputenv("LC_ALL", "en_GB.UTF-8");
    {
        const std::unique_ptr<GameProgram> program = GameProgram::open(*qApp, options);
        QVERIFY(program);
        QCOMPARE(ticked(program->board()), QStringList{"en"});
        // Empty means that no choice is in force: the unknown code is not handed on as if the
        // player had chosen it.
        QVERIFY(program->board().chosenLanguage().isEmpty());
    }
    qputenv("LC_ALL", "hu_HU.UTF-8");
    // The build's English translation loads, and its grammar with it.
    const QStringList built{QStringLiteral(ZV_PROGRAM_DIR "/translations")};
    QVERIFY(useLanguage(QStringLiteral("en"), built));
    // Addresses are compared, not contents: the current grammar must be the very object that
    // englishGrammar() returns.
    QCOMPARE(&grammar(), &englishGrammar());
    // Back to the game's own language for the tests after this one.
    QVERIFY(useLanguage(QStringLiteral("hu"), built));
    QCOMPARE(&grammar(), &hungarianGrammar());
    QDir::setCurrent(before);
}

// A message that names a file or a box: its article is the language's own,
// by the sound of the name ("a SavePlay1.dat", "az ablak.new"), and none in
// English, whose sentence says "the" itself.
void TestDesktop::messagesBentByTheLanguage_data() {
    // The message column selects the branch in messagesBentByTheLanguage() that produces the text.
    // The text column is compared whole, so punctuation and line breaks count.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk full") << "hu"
                               << "disk full"
                               << "Megtelt a lemez: a SavePlay1.dat fájl nem fér el rajta. "
                                  "Szabadíts fel helyet, és próbáld újra.";
    QTest::newRow("disk full, English")
        << "en"
        << "disk full"
        << "The disk is full: the file SavePlay1.dat does not fit on it. Free some space, and "
           "try again.";
    QTest::newRow("a folder in the way") << "hu"
                                         << "in the way"
                                         << "Az ablak.new nevén egy mappa áll. Töröld vagy nevezd "
                                            "át, és próbáld újra.";
    QTest::newRow("a folder in the way, English")
        << "en"
        << "in the way"
        << "A folder stands at the name ablak.new. Delete or rename it, and try again.";
    // The box's name begins with a quotation mark. The article has to go by the letter after it,
    // and the vowel É calls for "Az".
    QTest::newRow("a box left empty") << "hu"
                                      << "editor"
                                      << "Az „Értéke” rovat üres.\n\nIde egy egész számot kell "
                                         "írni, forintban.\n\nA tábla nem változott.";
    QTest::newRow("a box left empty, English")
        << "en"
        << "editor"
        << "The “Value” box is empty.\n\nA whole number goes here, in forints.\n\nThe table has "
           "not changed.";
}

// The language is loaded before the fixture and the editor are built, so that whatever they
// translate while being constructed is in the row's language.
void TestDesktop::messagesBentByTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, text);
    const QStringList built{QStringLiteral(ZV_PROGRAM_DIR "/translations")};
    QVERIFY(useLanguage(language, built));
    BoardFixture f;
    QString shown;
    if (message == QLatin1String("disk full")) {
        shown = diskFullText(QStringLiteral("SavePlay1.dat"));
    } else if (message == QLatin1String("in the way")) {
        // mkdir() returns false for a name that already exists, so each of the two rows using this
        // branch must start in a folder without ablak.new.
        QVERIFY(QDir().mkdir(QStringLiteral("ablak.new")));
        shown = inTheWayText(QStringLiteral("ablak.new"));
    } else {
        // The editor's value box emptied, then "Módosít".
        frm_adatbazis editor(*f.board);
        // A row is selected before the box is emptied, so that nothing the selection fills in can
        // undo the clearing.
        editor.List1->setCurrentRow(0);
        editor.Text2->clear();
        editor.Command3_Click();
        QVERIFY(!f.platform.messages.isEmpty());
        shown = f.platform.lastMessage().text;
    }
    // Reset before the comparison, because a failing QCOMPARE returns at once and would leave the
    // following rows and tests in this row's language.
    useLanguage(QStringLiteral("hu"), built);
    QCOMPARE(shown, text);
}
