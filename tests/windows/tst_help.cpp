// The help window: its tabs, its pages from the program's folder, a page
// that cannot be loaded, printing, and the ways it is opened (the board's
// F1 and menu item, F1 in the street card).

#include "board_test.h"
#include "engine/board.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/cards/frm_telek.h"
#include "windows/help/frm_help.h"
#include "windows/help/rtf_reader.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

using namespace zv;

namespace {

// The window's message for a page it cannot load, spelled out again here so that a changed wording
// in the window fails these tests.
const QString NotFound = QStringLiteral("A help fájl nem található...");

// The plain text of a delivered page, read on its own.
QString pageText(const QString& folder, int tab) {
    // Expected texts come from readRtfFile itself, so comparing with them shows which page is on
    // display, not that the RTF was understood; the literal headings and sayings elsewhere pin
    // that down. A page that cannot be read gives an empty string, which would equal an empty
    // RTBox.
    QTextDocument document;
    if (!readRtfFile(QDir(folder).filePath(frm_Help::pageFile(tab)), document)) return {};
    return document.toPlainText();
}

// The click goes through real mouse handling at the middle of the tab. tabRect is in SSTab1's own
// coordinates, as mouseClick expects.
void clickTab(frm_Help& help, int tab) {
    QTest::mouseClick(help.SSTab1, Qt::LeftButton, {}, help.SSTab1->tabRect(tab).center());
}

} // namespace

class TestHelp : public BoardTest {
    Q_OBJECT
private slots:
    void cleanup();

    void window();
    void tabsInTwoRows();
    void firstPageAtOpening();
    void choosingATab_data();
    void choosingATab();
    void accessKeys_data();
    void accessKeys();
    void zalogAndBack();
    void pageThatCannotBeLoaded_data();
    void pageThatCannotBeLoaded();
    void firstPageMissing();
    void printing();
    void visszaCloses();
    void f1OnTheBoard();
    void leirasMenuItem();
    void f1InTheStreetCard();
    void realPrinterFailsQuietly();

private:
    // A program folder of our own holding the delivered pages but `missing`.
    QString folderWithout(const QList<int>& missing);

    // Owns the folder of the running test; destroying the object deletes the folder from disk. It
    // has to outlive every window that still reads pages from it.
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Qt Test calls this after each test function and each data row. The base cleans up first, so a
// platform still pointing at the temporary folder finds it on disk until then.
void TestHelp::cleanup() {
    BoardTest::cleanup();
    m_folder.reset();
}

// Pages are numbered by tab, 0 to 7: {3} copies seven pages and leaves the name of the fourth
// free, {} copies all eight. A second call within a test replaces m_folder and so deletes the
// folder handed out before.
QString TestHelp::folderWithout(const QList<int>& missing) {
    m_folder = std::make_unique<QTemporaryDir>();
    for (int tab = 0; tab < 8; ++tab)
        if (!missing.contains(tab) &&
            !QFile::copy(QDir(QStringLiteral(ZV_PROGRAM_DIR)).filePath(frm_Help::pageFile(tab)),
                         m_folder->filePath(frm_Help::pageFile(tab))))
            failTest(QStringLiteral("help page %1 could not be copied").arg(tab));
    return m_folder->path();
}

void TestHelp::window() {
    // On the stack although it has a parent: the window is destroyed at the end of the test,
    // before the board, and takes itself off the board's list of children.
    frm_Help help(*f->board, f->board);
    QCOMPARE(help.objectName(), QStringLiteral("frm_Help"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    QVERIFY(!help.windowIcon().isNull());
    // A window of fixed size would have both sizes equal.
    QVERIFY(help.isModal());
    // An ordinary window: it can be resized, minimised and maximised.
    QVERIFY(help.minimumSize() != help.maximumSize());
    QVERIFY(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(help.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The whole list is compared, so an extra entry or a changed order fails as well.
    QCOMPARE(help.menuBar->actions(), (QList<QAction*>{help.mnu_Vissza, help.mnu_Print}));
    QCOMPARE(help.mnu_Vissza->text(), QStringLiteral("Vissz&a"));
    QCOMPARE(help.mnu_Print->text(), QStringLiteral("Ny&omtat"));
    QVERIFY(help.RTBox->isReadOnly());
    help.show();
    // Where the game places it over the board, as far as the screen lets it
    // stand whole.
    const QRect area = f->board->screen()->availableGeometry();
    // The frame is measured, not the client area, because the title bar and borders must fit on
    // the screen too.
    const QRect shown = help.frameGeometry();
    const QPoint spot =
        f->board->frameGeometry().topLeft() + QPoint(twipsToPixels(1010), twipsToPixels(1500));
    QVERIFY(area.contains(shown));
    // Either the wanted place was kept or the window was pushed back to the screen's edge, with 40
    // pixels of slack. With an area of 0 to 1919, a spot at 1500 and a frame 600 wide, the right
    // edge would be 2099; an x from 1280 to 1320 is then accepted.
    QVERIFY(shown.x() == spot.x() || shown.right() >= area.right() - 40);
    QVERIFY(shown.y() == spot.y() || shown.bottom() >= area.bottom() - 40);
    // Correction may go left or up, not right or down.
    QVERIFY(shown.x() <= spot.x() && shown.y() <= spot.y());
}

void TestHelp::tabsInTwoRows() {
    frm_Help help(*f->board, f->board);
    help.show();
    // The letter after each ampersand is the access key that accessKeys presses with Alt:
    // "Általá&nos" answers to Alt+N.
    const QStringList captions = {"Általá&nos", "&Telkek", "&Vasutak", "&Börtön",
                                  "&Közművek",  "&Eladás", "&Zálog",   "&Szerző"};
    QCOMPARE(help.SSTab1->count(), 8);
    for (int tab = 0; tab < 8; ++tab) {
        QCOMPARE(help.SSTab1->caption(tab), captions[tab]);
        const QRect r = help.SSTab1->tabRect(tab);
        QVERIFY(help.SSTab1->rect().contains(r));
        // Four in a row, left to right; the second row under the first.
        const QRect rowStart = help.SSTab1->tabRect(tab / 4 * 4);
        // Integer division finds the first tab of the row: for tab 6, 6 / 4 * 4 is 4.
        QCOMPARE(r.top(), rowStart.top());
        // QRect::right() is the last pixel inside the rectangle, so the + 1 demands neighbours
        // that touch without gap or overlap.
        if (tab % 4 > 0) QCOMPARE(r.left(), help.SSTab1->tabRect(tab - 1).right() + 1);
        // bottom() is likewise the last pixel inside, so the rows may share one line of pixels.
        if (tab >= 4) QVERIFY(r.top() >= help.SSTab1->tabRect(tab - 4).bottom());
        if (tab >= 4) QCOMPARE(r.left(), help.SSTab1->tabRect(tab - 4).left());
    }
    // The tabs stand above the page.
    QVERIFY(help.SSTab1->geometry().bottom() <= help.RTBox->geometry().top());
    QVERIFY(help.RTBox->geometry().bottom() <= help.Label2->geometry().top());
}

void TestHelp::firstPageAtOpening() {
    frm_Help help(*f->board, f->board);
    // The window is not shown here: the first page must already be loaded when the constructor
    // returns.
    QCOMPARE(help.SSTab1->current(), 0);
    const QString expected = pageText(QStringLiteral(ZV_PROGRAM_DIR), 0);
    // Guards the next comparison, which two empty texts would pass.
    QVERIFY(expected.startsWith(QStringLiteral("A játék menete\n")));
    QCOMPARE(help.RTBox->toPlainText(), expected);
    QCOMPARE(help.Label2->text(), QString());
}

void TestHelp::choosingATab_data() {
    // heading must equal the first line of the page; saying may stand anywhere in it. A \t in a
    // saying is the tab between two cells of a table row as it appears in the plain text.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("saying");
    // Each page says what the game really does, with the table's numbers.
    QTest::newRow("Általános") << 0 << "A játék menete"
                               << "összesen 4000 Ft-ot";
    QTest::newRow("Telkek") << 1 << "Telkek és bérleti díj"
                            << "Szállodával\t14 000 Ft";
    QTest::newRow("Vasutak") << 2 << "Vasutak"
                             << "4 vasút\t2000 Ft";
    QTest::newRow("Börtön") << 3 << "Börtön"
                            << "Fizetsz 500 forintot";
    QTest::newRow("Közművek") << 4 << "Közművek"
                              << "a dobott érték 200-szorosa";
    QTest::newRow("Eladás") << 5 << "Eladás"
                            << "A bank ennyit fizet\t5400 Ft";
    QTest::newRow("Zálog") << 6 << "Zálog"
                           << "Dunakorzó)\t2000 Ft\t2200 Ft";
    QTest::newRow("Szerző") << 7 << "A Zorvanta készítői"
                            << "2026";
}

void TestHelp::choosingATab() {
    QFETCH(int, tab);
    QFETCH(QString, heading);
    QFETCH(QString, saying);
    frm_Help help(*f->board, f->board);
    help.show();
    // In the row for tab 0 this clicks the tab that is already current.
    clickTab(help, tab);
    QCOMPARE(help.SSTab1->current(), tab);
    const QString text = help.RTBox->toPlainText();
    QCOMPARE(text, pageText(QStringLiteral(ZV_PROGRAM_DIR), tab));
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), heading);
    QVERIFY2(text.contains(saying), qPrintable(saying));
    // A well-set page: a large bold heading, and bold words in the text.
    const QTextCharFormat title = help.RTBox->document()->begin().begin().fragment().charFormat();
    // title is the format of the first run of text in the first paragraph, so a heading made of
    // several runs is judged by its first.
    QVERIFY(title.fontWeight() >= QFont::Bold);
    // fontPointSize() is 0 when the format sets no size, so the heading must carry its size
    // explicitly.
    QVERIFY(title.fontPointSize() >= 16);
    QCOMPARE(help.RTBox->document()->begin().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(help.Label2->text(), QString());
}

void TestHelp::accessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tab");
    // Keys are stored as int to match the column type and turned back into Qt::Key when pressed.
    QTest::newRow("Alt+N") << int(Qt::Key_N) << 0;
    QTest::newRow("Alt+T") << int(Qt::Key_T) << 1;
    QTest::newRow("Alt+V") << int(Qt::Key_V) << 2;
    QTest::newRow("Alt+B") << int(Qt::Key_B) << 3;
    QTest::newRow("Alt+K") << int(Qt::Key_K) << 4;
    QTest::newRow("Alt+E") << int(Qt::Key_E) << 5;
    QTest::newRow("Alt+Z") << int(Qt::Key_Z) << 6;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << 7;
}

void TestHelp::accessKeys() {
    QFETCH(int, key);
    QFETCH(int, tab);
    frm_Help help(*f->board, f->board);
    help.show();
    help.activateWindow();
    // Shortcuts are delivered in the active window; without this wait the key could be pressed too
    // early and do nothing.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    if (tab == 0) clickTab(help, 7); // so that the first tab is a change
    QTest::keyClick(&help, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(help.SSTab1->current(), tab);
    QCOMPARE(help.RTBox->toPlainText(), pageText(QStringLiteral(ZV_PROGRAM_DIR), tab));
}

void TestHelp::zalogAndBack() {
    frm_Help help(*f->board, f->board);
    help.show();
    clickTab(help, 6);
    QCOMPARE(help.SSTab1->caption(6), QStringLiteral("&Zálog"));
    QCOMPARE(help.RTBox->toPlainText(), pageText(QStringLiteral(ZV_PROGRAM_DIR), 6));
    // "Általános" again reads help-0 afresh: a page changed meanwhile shows.
    const QString folder = folderWithout({});
    // The folder changes while the window is open, so the window must ask the platform for it at
    // each load instead of keeping the first answer.
    f->platform.folder = folder;
    QFile page(QDir(folder).filePath(QStringLiteral("help-0.rtf")));
    QVERIFY(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // \' takes exactly two hex digits: \'c1 is Á, \'e1 is á, and in \'fajra the code is fa, ú,
    // followed by the plain letters jra.
    page.write("{\\rtf1 \\'c1ltal\\'e1nos, \\'fajra}");
    // Closing flushes the text to disk before the click makes the window read it.
    page.close();
    clickTab(help, 0);
    QCOMPARE(help.RTBox->toPlainText(), QStringLiteral("Általános, újra"));
}

void TestHelp::pageThatCannotBeLoaded_data() {
    QTest::addColumn<int>("kind");           // 0 no file, 1 a file, 2 a folder
    QTest::addColumn<QByteArray>("content"); // of the file
    QTest::newRow("missing") << 0 << QByteArray();
    QTest::newRow("not RTF") << 1 << QByteArray("Ez nem RTF.");
    QTest::newRow("empty file") << 1 << QByteArray();
    QTest::newRow("a folder of that name") << 2 << QByteArray();
    // Well-formed RTF apart from its length: 7 bytes of opening, MaxInputBytes of x and a closing
    // brace make 8 bytes more than the limit, so size alone must refuse it.
    QTest::newRow("too long") << 1
                              << QByteArray("{\\rtf1 ") +
                                     QByteArray(RtfLimits::MaxInputBytes, 'x') + "}";
}

void TestHelp::pageThatCannotBeLoaded() {
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    // Page 3 is left out so that its name is free for the file or folder made below; the other
    // pages stay readable.
    const QString dir = folderWithout({3});
    const QString path = QDir(dir).filePath(QStringLiteral("help-3.rtf"));
    if (kind == 1) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (kind == 2) {
        QVERIFY(QDir(dir).mkdir(QStringLiteral("help-3.rtf")));
    }
    // Set before the window is built, since the constructor already reads page 0 from this folder.
    f->platform.folder = dir;
    frm_Help help(*f->board, f->board);
    help.show();
    // A page with known text goes on show first, so that keeping it can be told from clearing it.
    clickTab(help, 2);
    const QString railways = help.RTBox->toPlainText();
    QCOMPARE(railways, pageText(dir, 2));
    // "Börtön" cannot be read: the railways stay on show, the message says so.
    clickTab(help, 3);
    // The tab changes even though its page does not load.
    QCOMPARE(help.SSTab1->current(), 3);
    QCOMPARE(help.RTBox->toPlainText(), railways);
    QCOMPARE(help.Label2->text(), NotFound);
    QVERIFY(help.Label2->isVisible());
    // The window stays usable; the next tab clears the message.
    clickTab(help, 4);
    QCOMPARE(help.Label2->text(), QString());
    QCOMPARE(help.RTBox->toPlainText(), pageText(dir, 4));
}

void TestHelp::firstPageMissing() {
    f->platform.folder = folderWithout({0});
    frm_Help help(*f->board, f->board);
    // With no earlier page to keep, the text stays empty.
    QCOMPARE(help.RTBox->toPlainText(), QString());
    QCOMPARE(help.Label2->text(), NotFound);
    clickTab(help, 1);
    QCOMPARE(help.Label2->text(), QString());
    QCOMPARE(help.RTBox->toPlainText(), pageText(f->platform.folder, 1));
}

void TestHelp::printing() {
    frm_Help help(*f->board, f->board);
    help.show();
    clickTab(help, 2);
    help.mnu_Print->trigger();
    // Also protects first() below, which must not be called on an empty list; a failed QCOMPARE
    // leaves the test here.
    QCOMPARE(f->platform.printed.size(), 1);
    const ScriptedPlatform::PrintJob& job = f->platform.printed.first();
    // The characters of the page, nothing of its looks: A4 in twips, one font.
    QCOMPARE(job.text, pageText(QStringLiteral(ZV_PROGRAM_DIR), 2));
    QVERIFY(job.text.startsWith(QStringLiteral("Vasutak\n")));
    QVERIFY(!job.text.contains(QLatin1Char('\\')));
    QVERIFY(!job.text.contains(QLatin1Char('{')));
    // A twip is a twentieth of a point, so this is 595.5 by 839.5 points.
    QCOMPARE(job.pageTwips, QSizeF(11910, 16790));
    QCOMPARE(job.fontFamily, QStringLiteral("Times New Roman"));
    QCOMPARE(job.points, 12);
    // Printing changes nothing on show.
    QCOMPARE(help.RTBox->toPlainText(), job.text);
    QCOMPARE(help.SSTab1->current(), 2);
}

void TestHelp::visszaCloses() {
    bool wasOpen = false;
    bool closed = false;
    // The script runs while the window is open as a modal, inside the call that opens it; that is
    // why capturing the locals by reference works. The static_cast relies on the key "frm_Help"
    // matching the window's class.
    f->platform.scripts[QStringLiteral("frm_Help")] = [&](QDialog& window) {
        auto& help = static_cast<frm_Help&>(window);
        wasOpen = help.isVisible();
        help.mnu_Vissza->trigger();
        // Read inside the script, as the window need not exist once the opening call has returned.
        closed = !help.isVisible();
    };
    f->board->mnu_HelpLeiras_Click();
    QCOMPARE(f->platform.modalsRun, QStringList{QStringLiteral("frm_Help")});
    QVERIFY(wasOpen);
    QVERIFY(closed);
}

void TestHelp::f1OnTheBoard() {
    QWidget* parent = nullptr;
    QString page;
    f->platform.scripts[QStringLiteral("frm_Help")] = [&](QDialog& window) {
        // Parent and text are copied out while the window exists; the checks follow after the key
        // press has returned.
        parent = window.parentWidget();
        page = static_cast<frm_Help&>(window).RTBox->toPlainText();
    };
    QVERIFY(f->activateBoard());
    QTest::keyClick(f->board, Qt::Key_F1);
    QCOMPARE(f->platform.modalsRun, QStringList{QStringLiteral("frm_Help")});
    QCOMPARE(parent, f->board);
    QCOMPARE(page, pageText(QStringLiteral(ZV_PROGRAM_DIR), 0));
}

void TestHelp::leirasMenuItem() {
    QCOMPARE(f->board->mnu_HelpLeiras->text(), QStringLiteral("&Leírás"));
    // Triggers the action itself, so its connection is tested too; visszaCloses calls the slot
    // directly.
    f->board->mnu_HelpLeiras->trigger();
    QCOMPARE(f->platform.modalsRun, QStringList{QStringLiteral("frm_Help")});
}

void TestHelp::f1InTheStreetCard() {
    f->startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
    QWidget* card = nullptr;
    QWidget* parent = nullptr;
    bool overTheCard = false;
    bool cardStillOpen = false;
    // The two scripts nest: the F1 pressed here opens the help, whose script runs before keyClick
    // returns, with the card still open. card must therefore be set before the key press. A
    // failing QVERIFY leaves just this lambda, though the test is still marked as failed.
    f->platform.scripts[QStringLiteral("frm_Telek")] = [&](QDialog& window) {
        card = &window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
    };
    f->platform.scripts[QStringLiteral("frm_Help")] = [&](QDialog& window) {
        parent = window.parentWidget();
        cardStillOpen = card && card->isVisible();
        // windowHandle() is null until a native window exists, hence the check first. The
        // transient parent is what makes the window system keep the help above the card, which the
        // widget parent alone does not prove.
        overTheCard = cardStillOpen && window.windowHandle() &&
                      window.windowHandle()->transientParent() == card->windowHandle();
    };
    f->roll(1, 2); // Anna's move ends on a street
    QCOMPARE(f->platform.modalsRun,
             (QStringList{QStringLiteral("frm_Telek"), QStringLiteral("frm_Help")}));
    // The help stands over the card that asked for it.
    QVERIFY(cardStillOpen);
    // Only the addresses are compared; the card may be gone by now and must not be dereferenced.
    QCOMPARE(parent, card);
    QVERIFY(overTheCard);
}

void TestHelp::realPrinterFailsQuietly() {
    // The real seam, with the print module where the program finds it, on a
    // machine without a printer: no dialog waits for anyone, nothing is
    // written in place of a page, and the call returns.
    QtPlatform platform;
    platform.setModuleFolders({QStringLiteral(ZV_PROGRAM_DIR)});
    // Without the module the checks below could pass with no printing attempted.
    QVERIFY(platform.hasModule("zorvanta_print"));
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("this machine has a printer: a page would come out of it");
    // Lists the working directory, where a file given no path would land; files written elsewhere
    // go unnoticed.
    const QStringList filesBefore = QDir().entryList(QDir::Files);
    platform.printText(QStringLiteral("Vasutak\nDéli Pu."), QSizeF(11910, 16790),
                       QStringLiteral("Times New Roman"), 12);
    // Looks for a dialog left open after the call; the fixture's board is the one window allowed
    // to be visible.
    for (const QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == f->board, qPrintable(w->objectName()));
    QCOMPARE(QDir().entryList(QDir::Files), filesBefore);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
