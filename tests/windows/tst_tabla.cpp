// The board window and the set-up of a new game, through the real windows on
// the offscreen platform with the scripted seam.

#include "board_test.h"
#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "program/app_setup.h"
#include "program/settings_file.h"
#include "table_kit.h"
#include "windows/board/frm_handplay.h"
#include "windows/board/play_name.h"
#include "windows/common/board_widgets.h"

#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace zv;

namespace {

// The colour comes from the label's palette, role WindowText, so the tests compare the colour the
// label is set to and grab no pixels.
QColor textColor(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

QPoint tokenPixels(double left, double top) {
    // Left and top are converted separately, so a token's place held in twips in the game state
    // can be compared with its widget's pos() in pixels.
    return {twipsToPixels(left), twipsToPixels(top)};
}

// The board's place in the settings file, as the game writes it: its own
// rectangle and whether it was maximised.
QByteArray keptPlace(const QRect& normal, bool maximised) {
    // Each arg() fills the lowest marker still open, so the calls must stay in the order x, y,
    // width, height, maximised. Numbers and true/false hold no percent sign, so no inserted value
    // can be taken for a marker.
    return QStringLiteral("[tabla]\nablak_x=%1\nablak_y=%2\nablak_szelesseg=%3\n"
                          "ablak_magassag=%4\nablak_maximalt=%5\n")
        .arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height())
        .arg(maximised ? "true" : "false")
        .toUtf8();
}

// The settings file as an earlier version left it: Qt's settings, written
// by Qt, holding the place as QWidget::saveGeometry's bytes (version 3:
// the frame, the window's own rectangle, whether it was maximised, and the
// width of the screen it was on).
QByteArray oldSettings(const QByteArray& geometry) {
    // The directory is removed when the function returns, so the contents have to be read into
    // memory before then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanta.conf"));
    {
        // The inner block ends the life of the QSettings object, whose destructor writes pending
        // changes to disk. Without it the read below could find no file, or an incomplete one.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("tabla/ablak"), geometry);
        settings.setValue(QStringLiteral("tabla/gepi_ajanlatok"), true);
    }
    QFile file(path);
    // A file that can't be opened gives an empty array, which rememberedPlace treats as no
    // settings file at all.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the geometry bytes by hand and passes them to the overload above, so a row can describe
// any rectangle without a real window having stood there.
QByteArray oldSettings(const QRect& normal, bool maximised, int screenWidth) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how the rectangles are encoded. It must stay at this value,
    // whatever Qt the test is built with, for the bytes to keep the old layout.
    out.setVersion(QDataStream::Qt_4_0);
    // The frame is one pixel wider at the left, right and bottom and 28 higher at the top. A 620 ×
    // 560 window at (40, 30) gets a frame of 622 × 589 at (39, 2).
    const QRect frame = normal.adjusted(-1, -28, 1, 1);
    // The stream writes each value at the width of its type, so the casts are part of the format.
    // A plain int in place of quint16 would shift every field after it.
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << normal << qint32(0)
        << quint8(maximised ? 1 : 0) << quint8(0) << qint32(screenWidth) << normal;
    return oldSettings(bytes);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot it is named after. rollKeys and startHint expect a board without a game
// although slots before them start one, so no slot may lean on what an earlier one left behind.
class TestTabla : public BoardTest {
    Q_OBJECT
private slots:
    void initTestCase();

    void startUp();
    void hungarianButtons();
    void newGameAnsweredNo();
    void newGameAnsweredYes();
    void playersMenuResets();
    void choosePlayers_data();
    void choosePlayers();
    void namesCheck_data();
    void namesCheck();
    void rendbenStartsTheGame();
    void rollKeys();
    void startHint();
    void tabOrder_data();
    void tabOrder();
    void exitAsks();
    void telekNeve_data();
    void telekNeve();
    void cashAndOwnerMarks();
    void switches();
    void rememberedPlace_data();
    void rememberedPlace();
};

// Runs once before the other slots. If the check fails here, Qt Test skips the remaining tests, so
// hungarianButtons can count on the translations being installed.
void TestTabla::initTestCase() {
    // Unlike the other board tests, this one fails without Qt's Hungarian texts.
    QVERIFY(setUpApplication(*qApp));
}

void TestTabla::startUp() {
    Tabla& b = *f->board;
    const GameState& s = f->state;
    // The trailing spaces belong to the title and are compared too.
    QCOMPARE(b.windowTitle(), QString("ZORVANTA     "));
    QCOMPARE(b.centralWidget()->size(), QSize(550, 529));
    QVERIFY(!b.Command1->isEnabled());
    QVERIFY(!b.cmd_Zalog->isEnabled());
    QVERIFY(!b.cmd_advet->isEnabled());
    // The label reads 1 while the state's current player is still 0: before a game the two don't
    // agree, and both values are pinned. Opening the players menu later turns this round, to an
    // empty label and player 1.
    QCOMPARE(b.lb_akt_player[0]->text(), QString("1"));
    QCOMPARE(b.lb_akt_player[1]->text(), QString("0"));
    QVERIFY(b.lb_PlayNeve->text().isEmpty());
    QVERIFY(b.lb_Vagyon->text().isEmpty());
    QVERIFY(b.lb_TelekNeve->text().isEmpty());
    QVERIFY(b.game().soundOn());
    QVERIFY(!b.game().manualDice());
    QCOMPARE(s.currentPlayer, 0);
    QCOMPARE(s.playerCount, 0);
    QVERIFY(s.tablePath.isEmpty());
    // Players are numbered from 1, so index 0 is left out. Their cash is already in place before
    // anyone has joined; only the tokens and cash labels are hidden.
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(s.players[k].cash, 15000);
        QVERIFY(!b.Player[k]->isVisible());
        QVERIFY(!b.lb_vagyon[k][0]->isVisible());
    }
    // Menus, shortcuts and the hidden table editor.
    QCOMPARE(b.mnu_UjParti->text(), QString("Új já&ték"));
    QCOMPARE(b.mnu_UjParti->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(b.mnu_ment->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(b.mnu_betolt->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(b.mnu_Hangok->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(b.mnu_HelpLeiras->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(b.mnu_Hangok->isChecked());
    QVERIFY(!b.mnu_KeziDobas->isChecked());
    // A menu is enabled and shown in the menu bar through its menuAction(). The QMenu's own
    // isVisible() would only tell whether it is popped up at the moment.
    QVERIFY(b.mnu_player_num->menuAction()->isEnabled());
    QVERIFY(!b.mnu_adatbazis->menuAction()->isVisible());
    // Timers off at their first intervals, speeds at their start values.
    QVERIFY(!b.Timer1.isActive());
    QVERIFY(!b.lepes_timer.isActive());
    QCOMPARE(b.Timer1.interval(), 100);
    QCOMPARE(b.lepes_timer.interval(), 500);
    QVERIFY(!b.Frame1->isVisible());
    QCOMPARE(b.Slider1->value(), 10);
    QCOMPARE(b.Slider2->value(), 200);
    // The dice show pictures from the program's folder; the fields stand in
    // their places.
    QVERIFY(b.dobokocka_1->hasLoadedPicture());
    QVERIFY(b.dobokocka_2->hasLoadedPicture());
    // The expected rectangles are written in twips and converted by twipsRect, so these numbers
    // are not pixels.
    QCOMPARE(b.telek_mezo[0]->geometry(), twipsRect(6645, 7080, 723, 875));
    QCOMPARE(b.telek_mezo[38]->geometry(), twipsRect(7380, 6390, 900, 696));
    QCOMPARE(b.START->geometry(), twipsRect(7380, 7080, 904, 875));
    QCOMPARE(b.Image6->toolTip(),
             QString("Hangok ki-be kapcsolása (F5 bill. vagy egér klikk itt...)"));
}

void TestTabla::hungarianButtons() {
    // The box is never shown: its buttons exist, with their translated texts, as soon as the
    // standard buttons are set.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    // The access key mark is removed first, as its place in the word is not what is tested.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Igen"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Nem"));
    QCOMPARE(box.button(QMessageBox::Ok)->text().remove('&'), QString("OK"));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Mégse"));
}

void TestTabla::newGameAnsweredNo() {
    f->startGame({"Anna", "Béla"});
    own(5, 2);
    f->board->game().showOwnerMarks();
    // Taken after the ownership has been written, so the comparison further down covers that
    // change as well.
    const QByteArray before = BoardFixture::fileBytes();

    // The answer has to be queued before the trigger, because the question is asked and answered
    // inside that call.
    f->platform.answers.enqueue(Answer::No);
    f->board->mnu_UjParti->trigger();

    const auto& m = f->platform.lastMessage();
    QCOMPARE(m.title, QString(" Új játék kezdése "));
    QCOMPARE(m.text, QString("Biztos hogy új játékot\nakarsz kezdeni?\n"));
    QCOMPARE(m.buttons, Buttons::YesNo);
    QCOMPARE(m.icon, Icon::Question);
    // Comparing the whole file byte for byte shows that a refusal writes nothing to the table, not
    // just that the owner of field 5 survived.
    QCOMPARE(BoardFixture::fileBytes(), before);
    QCOMPARE(f->board->lb_Birtokos[5]->text(), QString("2"));
    QCOMPARE(f->state.playerCount, 2);
    QVERIFY(f->board->Command1->isEnabled());
}

void TestTabla::newGameAnsweredYes() {
    // A game that has been played on: owners, marks, a saved slot, jail visits.
    f->startGame({"Anna", "Béla", "Cili"});
    for (int n : {1, 5, 12})
        own(n, 3, n == 1 ? 2 : 0, n == 12);
    f->board->game().showOwnerMarks();
    // These values all differ from what a new game leaves, so the checks below can't pass just
    // because nothing was touched.
    f->state.saveSlot = 4;
    f->state.tablePath = "SaveTab3.dat";
    f->state.doubleCount = 2;
    f->state.players[2].jailVisits = 3;

    f->platform.answers.enqueue(Answer::Yes);
    // A shortcut fires only in the active window, so the board is activated before F2 is sent.
    // This also takes the path through the key, where newGameAnsweredNo triggers the menu action
    // directly.
    QVERIFY(f->activateBoard());
    QTest::keyClick(f->board, Qt::Key_F2);

    QCOMPARE(f->platform.messages.size(), 1);
    for (int n = 1; n <= 39; ++n) {
        const auto r = *TelekTable::read("SaveTab.dat", n);
        QCOMPARE(r.Owner + r.Houses + r.Mortgaged, 0);
        // Fields that can't be owned have a null entry in lb_Birtokos, so the pointer is tested
        // before its text is read. cashAndOwnerMarks names three such entries: 0, 2 and 10.
        if (f->board->lb_Birtokos[n]) QVERIFY(f->board->lb_Birtokos[n]->text().isEmpty());
    }
    // Field 1 still has its Value, so the reset clears the game's fields in a record and not the
    // record as a whole.
    QCOMPARE(TelekTable::read("SaveTab.dat", 1)->Value, 600);
    QCOMPARE(f->state.saveSlot, 0);
    QCOMPARE(f->state.tablePath, QString("SaveTab.dat"));
    QCOMPARE(f->state.playerCount, 0);
    QCOMPARE(f->state.doubleCount, 0);
    QCOMPARE(f->state.players[2].jailVisits, 0);
    QVERIFY(!f->board->Command1->isEnabled());
    // The menu is disabled while a game runs, as rendbenStartsTheGame checks, so it has to come
    // back here for the next set of players to be chosen.
    QVERIFY(f->board->mnu_player_num->menuAction()->isEnabled());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!f->board->Player[k]->isVisible());
}

void TestTabla::playersMenuResets() {
    GameState& s = f->state;
    Tabla& b = *f->board;
    f->startGame({"Anna", "Béla", "Cili", "Dani"});
    // Player 2's roll hands the turn to player 3, who stands on field 17
    // ("SZERENCSE").
    s.currentPlayer = 2;
    s.players[3].field = 17;
    f->roll(1, 2);
    QCOMPARE(b.lb_TelekNeve->text(), QString("SZERENCSE"));
    // Filled in after the roll, which changes the state itself. Each value differs from the one
    // the reset should leave, and they are spread over different players so that a reset of the
    // current player alone would be noticed.
    s.currentPlayer = 3;
    s.doubleCount = 2;
    s.doubleRolled = true;
    s.players[3].field = 17;
    s.players[3].tokenLeft = 1000;
    s.players[3].tokenTop = 2000;
    s.players[2].cash = -300;
    s.players[4].inJail = true;
    s.players[4].jailRounds = 2;
    s.players[1].freeCards = 1;
    s.players[1].jailVisits = 1;
    s.currentPlayer = 3;
    s.saveSlot = 2;
    s.dice1 = 4;
    s.tablePath = "SaveTab1.dat";

    // Opening the menu is enough; no item needs to be chosen.
    emit b.mnu_player_num->aboutToShow();

    // The reset leaves player 1 as the current one, not 0 as at start-up.
    QCOMPARE(s.currentPlayer, 1);
    QCOMPARE(s.playerCount, 0);
    QVERIFY(b.lb_akt_player[0]->text().isEmpty());
    QCOMPARE(b.lb_akt_player[1]->text(), QString("0"));
    QVERIFY(b.lb_PlayNeve->text().isEmpty());
    QVERIFY(b.lb_Vagyon->text().isEmpty());
    QVERIFY(b.lb_TelekNeve->text().isEmpty());
    QVERIFY(!b.Command1->isEnabled());
    QCOMPARE(s.doubleCount, 0);
    QCOMPARE(s.doubleRolled, false);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(s.players[k].field, 0);
        // The token goes back to the player's own start spot, which differs from player to player;
        // the height of 7650 twips is shared.
        QCOMPARE(s.players[k].tokenLeft, startSpotLeft(k));
        QCOMPARE(s.players[k].tokenTop, 7650.0);
        QCOMPARE(s.players[k].onBoard, false);
        QVERIFY(!b.Player[k]->isVisible());
        QVERIFY(!b.lb_vagyon[k][1]->isVisible());
        // The cash label is refilled although it is hidden, so it is already right when the player
        // joins.
        QCOMPARE(b.lb_vagyon[k][1]->text(), QString(" 15 000,-Ft"));
        QCOMPARE(s.players[k].cash, 15000);
        QVERIFY(s.players[k].name.isEmpty());
        // Flags and counters are added as integers, so with none of them negative a sum of 0 means
        // that each one is 0.
        QCOMPARE(s.players[k].inJail + s.players[k].jailRounds + s.players[k].freeCards +
                     s.players[k].active + s.players[k].jailVisits,
                 0);
    }
    // What the reset leaves alone.
    QCOMPARE(s.saveSlot, 2);
    QCOMPARE(s.dice1, 4);
    QCOMPARE(s.tablePath, QString("SaveTab1.dat"));
    // The reset switches off the roll button but leaves this one as the running game had it.
    QVERIFY(b.cmd_Zalog->isEnabled());
}

void TestTabla::choosePlayers_data() {
    QTest::addColumn<int>("players");
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
    QTest::newRow("4") << 4;
}

void TestTabla::choosePlayers() {
    QFETCH(int, players);
    Tabla& b = *f->board;
    // Triggering an item in code doesn't open its menu, so the reset that comes with opening it is
    // started by hand first, in the order a player would cause it.
    emit b.mnu_player_num->aboutToShow();
    QAction* const items[] = {b.mnu_2jatekos, b.mnu_3jatekos, b.mnu_4jatekos};
    // The list starts at two players, hence the offset: 2 picks items[0] and 4 picks items[2].
    items[players - 2]->trigger();

    // Index 0 is a filler so that k can be the player number. The steps are uneven: 180 twips from
    // player 1 to 2, then 150 each.
    const double lefts[] = {0, 7440, 7620, 7770, 7920};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(b.Player[k]->isVisible(), k <= players);
        QCOMPARE(f->state.players[k].onBoard, k <= players);
        QCOMPARE(f->state.players[k].active, k <= players);
        QCOMPARE(b.lb_vagyon[k][0]->isVisible(), k <= players);
        QCOMPARE(b.lb_vagyon[k][1]->isVisible(), k <= players);
        QCOMPARE(b.lb_vagyon[k][1]->text(), QString(" 15 000,-Ft"));
        // The place is kept twice, in twips in the state and in pixels on the widget, and both
        // have to agree, for the hidden tokens too.
        QCOMPARE(f->state.players[k].tokenLeft, lefts[k]);
        QCOMPARE(b.Player[k]->pos(), tokenPixels(lefts[k], 7650));
    }
    QCOMPARE(f->state.playerCount, players);
    // Choosing the number of players is not enough to roll; the names have to be accepted first.
    QVERIFY(!b.Command1->isEnabled());

    // The names dialog opens beside the board, without blocking it.
    PlayName* names = b.playName();
    QVERIFY(names && names->isVisible());
    QVERIFY(!names->isModal());
    QCOMPARE(names->windowTitle(), QString("Játékosok"));
    QCOMPARE(names->Label3->text(), QString::number(players));
    // The boxes count from 0 and the players from 1, so box k belongs to player k + 1 and the test
    // is k < players, not k <= players.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(names->Text1[k]->isEnabled(), k < players);
    QVERIFY(!names->Command1->isEnabled());
    // A single letter in one box is enough to enable the button. Whether all names are there is
    // checked only when it is pressed, which is what namesCheck covers.
    names->Text1[0]->setText("A");
    QVERIFY(names->Command1->isEnabled());
}

// The length of the list is also the number of players, so the number in the expected message has
// to match it: three entries go with "mind a 3 név".
void TestTabla::namesCheck_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::newRow("third box empty")
        << QStringList{"Anna", "Béla", ""} << "Nincs beírva mind a 3 név";
    QTest::newRow("first box empty") << QStringList{"", "Béla"} << "Nincs beírva mind a 2 név";
    QTest::newRow("fourth box empty")
        << QStringList{"A", "B", "C", ""} << "Nincs beírva mind a 4 név";
    // Only an empty box is refused; a lone space counts as a name.
    QTest::newRow("a name of one space") << QStringList{"Anna", "Béla", " "} << "";
    QTest::newRow("all filled") << QStringList{"Anna", "Béla"} << "";
}

void TestTabla::namesCheck() {
    QFETCH(QStringList, names);
    QFETCH(QString, refusal);
    // This runs the whole set-up, including the attempt to accept the names, so the outcome is
    // already there on return.
    f->startGame(names);
    PlayName* dialog = f->board->playName();
    if (refusal.isEmpty()) {
        QVERIFY(f->platform.messages.isEmpty());
        QVERIFY(!dialog->isVisible());
        QVERIFY(f->board->Command1->isEnabled());
        return;
    }
    QCOMPARE(f->platform.messages.size(), 1);
    QCOMPARE(f->platform.lastMessage().title, QString("Hiányos Név megadás"));
    QCOMPARE(f->platform.lastMessage().text, refusal);
    QCOMPARE(f->platform.lastMessage().buttons, Buttons::Ok);
    QCOMPARE(f->platform.lastMessage().icon, Icon::Exclamation);
    // After a refusal the dialog stays open with the typed names kept, so the player only has to
    // fill the gap.
    QVERIFY(dialog->isVisible());
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(dialog->Text1[k]->text(), names[k]);
    QVERIFY(!f->board->Command1->isEnabled());
    // The table path is set when a game starts, so an empty one shows that the refusal came before
    // anything was begun.
    QVERIFY(f->state.tablePath.isEmpty());
}

void TestTabla::rendbenStartsTheGame() {
    // Game fields left over from an earlier game are cleared.
    for (int n : {3, 15, 39}) {
        change(n, [](TelekRecord& r) {
            r.Owner = 1;
            r.Mortgaged = -1;
            r.Houses = 4;
            r.Spare = 7;
        });
    }
    // Taken after the old values went in, so the bytes expected to be zero below are known to have
    // been changed in three records.
    const QByteArray before = BoardFixture::fileBytes();
    f->startGame({"  Anna ", "Béla", "Cili"});

    const QByteArray after = BoardFixture::fileBytes();
    // 39 records of 65 bytes make 2535, so starting a game neither adds nor drops a record.
    QCOMPARE(after.size(), 2535);
    for (int n = 1; n <= 39; ++n) {
        // Record n starts at (n - 1) * 65, which puts field 39 at byte 2470. The four slices, 29 +
        // 6 + 28 + 2 = 65, cover the whole record: the 6 and the 2 must be zero, the others must
        // be as they were.
        const int at = (n - 1) * 65;
        QCOMPARE(after.mid(at, 29), before.mid(at, 29));
        QCOMPARE(after.mid(at + 29, 6), QByteArray(6, '\0'));
        QCOMPARE(after.mid(at + 35, 28), before.mid(at + 35, 28));
        QCOMPARE(after.mid(at + 63, 2), QByteArray(2, '\0'));
    }
    Tabla& b = *f->board;
    const GameState& s = f->state;
    // The state keeps the name exactly as typed. The label beside the cash shows it trimmed, while
    // lb_PlayNeve shows it with its spaces, so trimming belongs to that one label and not to the
    // stored name.
    QCOMPARE(s.players[1].name, QString("  Anna "));
    QCOMPARE(s.players[3].name, QString("Cili"));
    QVERIFY(s.players[4].name.isEmpty());
    QCOMPARE(b.lb_vagyon[1][0]->text(), QString("Anna"));
    QCOMPARE(b.lb_vagyon[2][0]->text(), QString("Béla"));
    QCOMPARE(b.lb_PlayNeve->text(), QString("  Anna "));
    QVERIFY(b.cmd_Zalog->isEnabled());
    QVERIFY(b.cmd_advet->isEnabled());
    QVERIFY(!b.mnu_player_num->menuAction()->isEnabled());
    QVERIFY(b.Command1->isEnabled());
    // Asking the board for its focus widget works even when the window isn't active, unlike
    // QApplication::focusWidget().
    QCOMPARE(b.focusWidget(), b.Command1);
    QCOMPARE(s.tablePath, QString("SaveTab.dat"));
    QCOMPARE(s.currentPlayer, 1);
    QVERIFY(!b.playName()->isVisible());
    // The player number and cash wait for the first roll.
    QVERIFY(b.lb_akt_player[0]->text().isEmpty());
    QVERIFY(b.lb_Vagyon->text().isEmpty());
}

void TestTabla::rollKeys() {
    Tabla& b = *f->board;
    // No game: the keys do nothing.
    QTest::keyClick(&b, Qt::Key_Space);
    QCOMPARE(f->state.currentPlayer, 0);

    f->startGame({"Anna", "Béla"});
    // The focus is put on another button on purpose: Space would normally click it, so the spy
    // shows whether the key got through to it.
    QSignalSpy zalog(b.cmd_Zalog, &QPushButton::clicked);
    b.cmd_Zalog->setFocus();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // The first pass uses the game started above; the later ones need a new game. The walk is
        // stopped first, and the Yes is queued before the call that asks for it.
        if (key != Qt::Key_Space) {
            // The press before rolls at once, its button off: a game afresh.
            b.stopMove();
            f->platform.answers.enqueue(Answer::Yes);
            b.mnu_UjParti_Click();
            f->startGame({"Anna", "Béla"});
            b.cmd_Zalog->setFocus();
        }
        // The flag serves as a marker: it is cleared by hand and the roll sets it again, so
        // finding it true proves that this very key press was acted on.
        f->state.players[1].active = false;
        QTest::keyClick(b.cmd_Zalog, key);
        QCOMPARE(f->state.players[1].active, true); // the press ran
    }
    QCOMPARE(zalog.count(), 0); // the board took the keys first

    // While the roll button is disabled (the dice roll, the token walks)
    // the keys are not the board's.
    QVERIFY(b.Timer1.isActive()); // the last press's roll
    // The same marker the other way round: with the roll button off, the press must leave the flag
    // cleared.
    f->state.players[1].active = false;
    // Called directly, so the test doesn't wait for the timer and goes straight to the stage where
    // the roll button is off.
    b.Timer1_Timer();
    QVERIFY(!b.Command1->isEnabled());
    QTest::keyClick(&b, Qt::Key_Space);
    QCOMPARE(f->state.players[1].active, false);
    b.stopMove(); // the roll the keys started is not this test's
}

void TestTabla::startHint() {
    // The first screen says how a game starts, until one does; a new game
    // says it again.
    Tabla& b = *f->board;
    QVERIFY(b.lb_Tipp->isVisible());
    QVERIFY(b.lb_Tipp->text().contains(QStringLiteral("Játékosok")));
    f->startGame({"Anna", "Béla"});
    QVERIFY(!b.lb_Tipp->isVisible());
    // The hint comes back only once the new game is confirmed, so a Yes has to be waiting.
    f->platform.answers.enqueue(Answer::Yes);
    b.mnu_UjParti_Click();
    QVERIFY(b.lb_Tipp->isVisible());
}

void TestTabla::tabOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("chain");
    // A name typed after Tab lands in the next name's box; the computer's
    // boxes come after the names.
    QTest::newRow("names, 2") << "PlayName" << 2
                              << QStringList{"Text1(0)", "Text1(1)", "Gep(0)", "Gep(1)"};
    QTest::newRow("names, 4") << "PlayName" << 4
                              << QStringList{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                             "Gep(0)"};
    // The chain ends where it began, so this row also checks that Tab comes round to the first die
    // again.
    QTest::newRow("manual dice") << "frm_HandPlay" << 2
                                 << QStringList{"tx_dk1", "tx_dk2", "Cmd_Javit", "tx_dk1"};
}

void TestTabla::tabOrder() {
    QFETCH(QString, window);
    QFETCH(int, players);
    QFETCH(QStringList, chain);
    QStringList names{"Anna", "Béla", "Cili", "Dóra"};
    // Takes as many names from the front of the list as the row has players.
    f->choosePlayers(names.mid(0, players));
    // Stays null in the rows for the names dialog, and the end of the test uses that to tell which
    // window has to be closed.
    std::unique_ptr<frm_HandPlay> dice;
    QWidget* w = f->board->playName();
    if (window == QLatin1String("frm_HandPlay")) {
        // The names are accepted first, so the dice window opens over a game that has started.
        f->board->playName()->Command1->click();
        dice = std::make_unique<frm_HandPlay>(*f->board);
        w = dice.get();
    }
    w->show();
    w->activateWindow();
    // Focus moves and key presses count only in the active window, so the walk can't begin before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The chain holds object names, so a renamed widget has to be renamed in the rows as well.
    w->findChild<QWidget*>(chain.first())->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < chain.size(); ++i) {
        // The key goes to whichever widget has the focus now, so each step starts from where the
        // last one really ended. The path is compared as a whole afterwards, which shows in a
        // failure where it left the expected order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, chain);
    if (dice) {
        // Both dice in, so that it may close.
        dice->tx_dk1->setText("1");
        dice->tx_dk2->setText("2");
        dice->Cmd_OK->click();
    } else {
        f->board->playName()->Command1->click();
    }
}

void TestTabla::exitAsks() {
    f->startGame({"Anna", "Béla"});
    f->platform.answers.enqueue(Answer::No);
    f->board->mnu_end->trigger();
    const auto& m = f->platform.lastMessage();
    QCOMPARE(m.title, QString(" Kilépés "));
    QCOMPARE(m.text, QString("Biztos hogy Befejezed?\n\n"));
    QCOMPARE(m.buttons, Buttons::YesNo);
    QCOMPARE(m.icon, Icon::Question);
    // The scripted platform only counts exits, so the test process goes on and the Yes further
    // down can be told from the No here.
    QCOMPARE(f->platform.exits, 0);
    QVERIFY(f->board->Command1->isEnabled());
    QCOMPARE(f->state.playerCount, 2);

    // A close asked for by the desktop goes the same way.
    f->platform.answers.enqueue(Answer::No);
    // The count of two messages shows that closing the window asks again, and the board must still
    // be visible after a No.
    f->board->close();
    QCOMPARE(f->platform.messages.size(), 2);
    QVERIFY(f->board->isVisible());

    f->platform.answers.enqueue(Answer::Yes);
    f->board->mnu_end->trigger();
    QCOMPARE(f->platform.exits, 1);
}

void TestTabla::telekNeve_data() {
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    // The colours are written as 0xRRGGBB: green for the start field, red for SZERENCSE and blue
    // for MEGLEPETÉS. The other two rows are black.
    QTest::newRow("START") << 0 << "STARTMEZŐ" << QColor(0x00C000);
    QTest::newRow("Lucky 33") << 33 << "SZERENCSE" << QColor(0xFF0000);
    QTest::newRow("Surprise 22") << 22 << "MEGLEPETÉS" << QColor(0x0000FF);
    QTest::newRow("go to jail") << 30 << "<--- IRÁNY A BÖRTÖN" << QColor(Qt::black);
    QTest::newRow("street") << 14 << "Janus Pannonius út" << QColor(Qt::black);
}

void TestTabla::telekNeve() {
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    // The status area names the field of the player whose turn it is now.
    f->startGame({"Anna", "Béla"});
    // Béla is placed before Anna rolls, because the label is filled when the turn passes to him.
    f->state.players[2].field = pos;
    f->roll(1, 2); // Anna's roll: the turn passes to Béla
    QCOMPARE(f->state.currentPlayer, 2);
    QCOMPARE(f->board->lb_TelekNeve->text(), text);
    QCOMPARE(textColor(f->board->lb_TelekNeve), color);
}

void TestTabla::cashAndOwnerMarks() {
    Tabla& b = *f->board;
    f->startGame({"Anna", "Béla", "Cili"});
    f->state.currentPlayer = 3;
    for (int k = 1; k <= MaxPlayers; ++k)
        f->state.players[k].cash = std::array{0, 1, 15000, -2500, 0}[k];
    b.game().refreshCash();
    // Player 3 is the current one, so the main label and that player's own label must show the
    // same amount. The minus sign stands apart from the number and a space parts the thousands.
    QCOMPARE(b.lb_Vagyon->text(), QString("- 2 500,-Ft"));
    QCOMPARE(b.lb_vagyon[1][1]->text(), QString("  1,-Ft"));
    QCOMPARE(b.lb_vagyon[3][1]->text(), QString("- 2 500,-Ft"));
    // An amount of 0 shows no digit at all. Player 4 isn't in this game of three, yet the label is
    // written all the same.
    QCOMPARE(b.lb_vagyon[4][1]->text(), QString("  ,-Ft"));

    // Owner marks: the owner's number, yellow or black by the field.
    own(1, 2);
    own(6, 3);
    own(35, 1);
    b.game().showOwnerMarks();
    QCOMPARE(b.lb_Birtokos[1]->text(), QString("2"));
    QCOMPARE(textColor(b.lb_Birtokos[1]), QColor(0xFFFF00));
    QCOMPARE(textColor(b.lb_Birtokos[6]), QColor(Qt::black));
    QCOMPARE(textColor(b.lb_Birtokos[35]), QColor(0xFFFF00));
    // These entries stay null: no mark was ever made for them, so code that walks the list has to
    // test each one.
    QVERIFY(!b.lb_Birtokos[2] && !b.lb_Birtokos[10] && !b.lb_Birtokos[0]);
    own(6, 0);
    // Giving the field back changes only the table; the mark goes when the marks are drawn again.
    b.game().showOwnerMarks();
    QVERIFY(b.lb_Birtokos[6]->text().isEmpty());
    // Field colours can be changed and put back.
    b.setFieldColor(8, Qt::white);
    QCOMPARE(b.fieldColor(8), QColor(Qt::white));
    b.setFieldColor(8, QColor(0x00C0C0));
    QCOMPARE(b.fieldColor(8), QColor(0x00C0C0));
}

void TestTabla::switches() {
    Tabla& b = *f->board;
    QVERIFY(!b.Image6->hasLoadedPicture()); // the board's own speaker at first
    QVERIFY(f->activateBoard());
    QTest::keyClick(&b, Qt::Key_F5);
    QVERIFY(!b.mnu_Hangok->isChecked());
    QCOMPARE(b.game().soundOn(), false);
    // Only the end of the path is compared, as the folder depends on where the program's files
    // are.
    QVERIFY(b.Image6->loadedPath().endsWith("/hki.bmp"));
    QTest::keyClick(&b, Qt::Key_F5);
    QVERIFY(b.mnu_Hangok->isChecked());
    QCOMPARE(b.game().soundOn(), true);
    QVERIFY(b.Image6->loadedPath().endsWith("/hbe.bmp"));
    // The picture and F5 work the same switch, so the menu's tick has to follow a click as well.
    QTest::mouseClick(b.Image6, Qt::LeftButton);
    QCOMPARE(b.game().soundOn(), false);
    QVERIFY(!b.mnu_Hangok->isChecked());

    b.mnu_KeziDobas->trigger();
    QVERIFY(b.mnu_KeziDobas->isChecked());
    QCOMPARE(b.game().manualDice(), true);
    b.mnu_KeziDobas->trigger();
    QCOMPARE(b.game().manualDice(), false);
}

void TestTabla::rememberedPlace_data() {
    QTest::addColumn<QByteArray>("settings"); // the settings file
    QTest::addColumn<bool>("sizeKept");
    QTest::addColumn<bool>("maximised");
    // The rows are worked out from the real screen, so "here" and "beside this one" hold whatever
    // its size or origin is.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int here = area.width();
    // rememberedPlace compares with 620 × 560 and with the offset (40, 30) as written numbers, so
    // a change here or in the first row has to be made there too.
    const QSize fits(620, 560);
    QTest::newRow("where the player left it")
        << keptPlace(QRect(area.topLeft() + QPoint(40, 30), fits), false) << true << false;
    QTest::newRow("5000 × 4000") << keptPlace(QRect(0, 0, 5000, 4000), false) << false << false;
    QTest::newRow("100000 × 100000")
        << keptPlace(QRect(0, 0, 100000, 100000), false) << false << false;
    QTest::newRow("on a larger screen beside this one")
        << keptPlace(QRect(area.right() + 200, 100, 1800, 1000), false) << false << false;
    // Being maximised is kept although the rectangle is not, so the two are judged separately.
    QTest::newRow("maximised on a larger screen beside this one")
        << keptPlace(QRect(area.right() + 200, 100, 1800, 1000), true) << false << true;
    QTest::newRow("maximised on this one")
        << keptPlace(QRect(area.topLeft() + QPoint(10, 40), fits), true) << true << true;
    QTest::newRow("far off above and to the left")
        << keptPlace(QRect(-40000, -30000, 700, 560), false) << false << false;
    QTest::newRow("tiny") << keptPlace(QRect(100, 100, 10, 10), false) << false << false;
    // Left edge plus width is 4,000,000,000, beyond the 2,147,483,647 a 32-bit int can hold,
    // though each number fits on its own. The line for maximised is left out, and the board must
    // then open unmaximised.
    QTest::newRow("past any screen")
        << QByteArray("[tabla]\nablak_x=2000000000\nablak_y=0\nablak_szelesseg=2000000000\n"
                      "ablak_magassag=700\n")
        << false << false;
    // Each value fails as a whole number in its own way: a word, an exponent, a lone sign and
    // nothing at all. The file still counts as read; only the place is passed over.
    QTest::newRow("not numbers") << QByteArray("[tabla]\nablak_x=bal\nablak_y=1e3\n"
                                               "ablak_szelesseg=-\nablak_magassag=\n")
                                 << false << false;
    QTest::newRow("none") << QByteArray() << false << false;
    // An earlier version's settings, read once.
    QTest::newRow("an earlier version's, where the player left it")
        << oldSettings(QRect(area.topLeft() + QPoint(40, 30), fits), false, here) << true << false;
    QTest::newRow("an earlier version's, maximised on this one")
        << oldSettings(QRect(area.topLeft() + QPoint(10, 40), fits), true, here) << true << true;
    QTest::newRow("an earlier version's, 100000 × 100000")
        << oldSettings(QRect(0, 0, 100000, 100000), false, here) << false << false;
    // These bytes open with the same four as the number at the head of the valid rows, so looking
    // at that alone would not tell them apart; what follows is no geometry.
    QTest::newRow("an earlier version's, not a place at all")
        << oldSettings(QByteArray("\x01\xd9\xd0\xcb garbage")) << false << false;
}

void TestTabla::rememberedPlace() {
    // The board as the program opens it, with the place Qt's settings
    // remembered: wholly on this screen, never larger than it, its roll
    // button in reach; maximised when it was.
    QFETCH(QByteArray, settings);
    QFETCH(bool, sizeKept);
    QFETCH(bool, maximised);
    QTemporaryDir dir;
    SettingsFile file(dir.filePath(QStringLiteral("zorvanta.conf")));
    // With no settings the file isn't created at all, so that row tests a missing file and not an
    // empty one.
    if (!settings.isEmpty()) {
        // The file object ends with this block, which closes the file and puts its contents on
        // disk before load() reads it.
        QFile written(file.path());
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(settings);
    }
    QCOMPARE(file.load(),
             settings.isEmpty() ? SettingsFile::Found::Nothing : SettingsFile::Found::Read);
    ScriptedPlatform platform;
    platform.folder = QStringLiteral(ZV_PROGRAM_DIR);
    // This test builds a game of its own because the settings have to be applied to a board that
    // has not been shown yet.
    GameAssembly game(platform);
    Tabla& board = game.board();
    applyBoardSettings(file, board);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // While the board is maximised, geometry() gives the maximised size. The rectangle it would go
    // back to is in normalGeometry(), and that is the one that has to fit the screen.
    const QRect normal = board.isMaximized() ? board.normalGeometry() : board.geometry();
    QCOMPARE(board.isMaximized(), maximised);
    QVERIFY2(area.contains(normal), qPrintable(where(normal)));
    // Fitting the place to the screen must not shrink the board below its smallest usable size,
    // which the "tiny" row would do if taken as it stands.
    QVERIFY(normal.width() >= board.minimumSizeHint().width());
    if (sizeKept) QCOMPARE(normal.size(), QSize(620, 560));
    // Only the unmaximised rows that keep their size use the offset (40, 30); the maximised ones
    // were written with (10, 40).
    if (sizeKept && !maximised) QCOMPARE(normal.topLeft(), area.topLeft() + QPoint(40, 30));
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    // The window's frame is known only once the window is on screen, so this check has to follow
    // the wait. It is stricter than the one above, as the frame can reach beyond the board's own
    // rectangle.
    QVERIFY2(area.contains(board.frameGeometry()), qPrintable(where(board.frameGeometry())));
    // The button's place is relative to its parent, so it is mapped to screen coordinates before
    // being compared with the screen's area.
    const QRect roll(board.Command1->mapToGlobal(QPoint(0, 0)), board.Command1->size());
    QVERIFY2(area.contains(roll), qPrintable(where(roll)));
}

// Supplies main() with a QApplication, which the windows need. The .moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestTabla)
#include "tst_tabla.moc"
