// The board for every player, offscreen: what a screen reader learns of the
// fields, tokens, dice, sound switch and help tabs through Qt's
// accessibility; a game played with the keyboard alone from the names to a
// purchase, a street's card and a player's information; and the board
// scaled with its window.

#include "board_test.h"
#include "engine/board.h"
#include "table_kit.h"
#include "windows/assets/frm_play_info.h"
#include "windows/board/play_name.h"
#include "windows/cards/card_window.h"
#include "windows/cards/frm_telek.h"
#include "windows/help/frm_help.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace zv;

class TestAccess : public BoardTest {
    Q_OBJECT
private slots:
    void fieldsNamedAndDescribed_data();
    void fieldsNamedAndDescribed();
    void tokensDiceAndSpeaker();
    void helpTabsAreTabs();
    void keyboardAlone();
    void everyControlNamed();
    void scalesWithTheWindow();

private:
    ScriptedPlatform& platform() { return f->platform; }
    static QAccessibleInterface* of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
};

void TestAccess::fieldsNamedAndDescribed_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("houses");
    QTest::addColumn<bool>("mortgaged");
    QTest::addColumn<QString>("description");
    QTest::newRow("for sale") << 1 << 0 << 0 << false << "eladó, ára %1 Ft";
    QTest::newRow("owned with houses") << 1 << 2 << 3 << false << "tulajdonosa: Béla; 3 ház";
    QTest::newRow("a hotel") << 39 << 1 << 5 << false << "tulajdonosa: Anna; szálloda";
    QTest::newRow("mortgaged railway") << 5 << 1 << 0 << true << "tulajdonosa: Anna; jelzálogban";
    QTest::newRow("START with the tokens") << 0 << 0 << 0 << false << "itt áll: Anna, Béla";
    QTest::newRow("a corner nobody owns") << 30 << 0 << 0 << false << "";
}

void TestAccess::fieldsNamedAndDescribed() {
    QFETCH(int, field);
    QFETCH(int, owner);
    QFETCH(int, houses);
    QFETCH(bool, mortgaged);
    QFETCH(QString, description);
    f->startGame({"Anna", "Béla"});
    if (owner > 0) QVERIFY(own(field, owner, houses, mortgaged));
    QAccessibleInterface* a = of(field == 0 ? board().START : board().telek_mezo[field - 1]);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Button);
    const QString name =
        field == 0 ? QString("START") : QString::number(field) + ". " + fieldTitle(field);
    QCOMPARE(a->text(QAccessible::Name), name);
    if (description.contains("%1")) description = description.arg(record(field).Value);
    QCOMPARE(a->text(QAccessible::Description), description);
    QVERIFY(a->actionInterface());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccess::tokensDiceAndSpeaker() {
    // Before a game the dice have nothing to tell yet, the tokens no names.
    QAccessibleInterface* token = of(board().Player[1]);
    QAccessibleInterface* die = of(board().dobokocka_2);
    QCOMPARE(die->text(QAccessible::Name), QString("Kocka"));
    QCOMPARE(die->role(), QAccessible::Graphic);
    f->startGame({"Anna", "Béla"});
    QCOMPARE(token->text(QAccessible::Name), QString("Anna bábuja"));
    QCOMPARE(token->text(QAccessible::Description), QString("mezője: START"));
    f->roll(1, 3);
    QCOMPARE(token->text(QAccessible::Description), "mezője: 4. " + fieldTitle(4));
    QCOMPARE(die->text(QAccessible::Value), QString("3"));
    QCOMPARE(die->text(QAccessible::Description), QString("értéke: 3"));
    QCOMPARE(of(board().dobokocka_1)->text(QAccessible::Value), QString("1"));
    // Rolling, the dice have no value yet.
    f->queueRoll(2, 3);
    board().Command1_Click();
    board().Timer1_Timer();
    QCOMPARE(die->text(QAccessible::Value), QString());
    f->runDice();
    f->runSteps();
    QCOMPARE(die->text(QAccessible::Value), QString("3"));
    QCOMPARE(of(board().START)->text(QAccessible::Description), QString());

    // The sound switch is a button that switches.
    QAccessibleInterface* speaker = of(board().Image6);
    QCOMPARE(speaker->role(), QAccessible::Button);
    QCOMPARE(speaker->text(QAccessible::Name), QString("Hangok ki-be"));
    QVERIFY(board().mnu_Hangok->isChecked());
    speaker->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!board().mnu_Hangok->isChecked());
    QCOMPARE(speaker->text(QAccessible::Description), QString("a hang ki van kapcsolva"));
    // The player list and the status area are labels a reader reads.
    QCOMPARE(of(board().lb_vagyon[2][0])->text(QAccessible::Name), QString("Béla"));
    QCOMPARE(of(board().lb_PlayNeve)->text(QAccessible::Name), QString("Anna"));
}

void TestAccess::helpTabsAreTabs() {
    QStringList seen;
    platform().scripts["frm_Help"] = [&](QDialog& d) {
        auto& help = static_cast<frm_Help&>(d);
        QAccessibleInterface* list = of(help.SSTab1);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), frm_Help::tabCaptions().size());
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* tab = list->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->parent(), list);
            QCOMPARE(list->indexOfChild(tab), i);
            seen << tab->text(QAccessible::Name) + " " + tab->text(QAccessible::Accelerator);
            QCOMPARE(tab->state().selected, i == 0);
        }
        // A press chooses the tab and its page.
        list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(help.SSTab1->current(), 2);
        QVERIFY(list->child(2)->state().selected);
        QCOMPARE(help.SSTab1->caption(2).remove('&'), list->child(2)->text(QAccessible::Name));
    };
    board().mnu_HelpLeiras_Click();
    QCOMPARE(seen.size(), frm_Help::tabCaptions().size());
    for (const QString& s : seen)
        QVERIFY2(s.contains(" Alt+"), qPrintable(s)); // every tab has its access key
}

void TestAccess::keyboardAlone() {
    // No field wears the keyboard's ring before the player moves there.
    QVERIFY(!qobject_cast<FieldWidget*>(board().focusWidget()));
    // The names: typed, Tab to the next box, Enter on "Rendben".
    f->choosePlayers({"", ""});
    PlayName& names = *board().playName();
    names.Form_Activate();
    QTest::keyClicks(names.Text1[0], "Anna");
    QTest::keyClick(names.Text1[0], Qt::Key_Tab);
    QVERIFY(names.Text1[1]->hasFocus() || QApplication::focusWidget() != names.Text1[0]);
    names.Text1[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(names.Text1[1], "Bela");
    QVERIFY(names.Command1->isEnabled());
    names.Command1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(names.Command1, Qt::Key_Space);
    QCOMPARE(state().players[2].name.trimmed(), QString("Bela"));

    // The roll by Space, onto a street bought from its card with the keyboard.
    QVERIFY(f->activateBoard());
    bool bought = false;
    platform().scripts["frm_Telek"] = [&](QDialog& d) {
        auto& card = static_cast<CardWindow&>(d);
        QVERIFY(card.cmd_Megvesz->isEnabled());
        QCOMPARE(card.cmd_Megvesz->text(), QString("&Megvétel"));
        card.cmd_Megvesz->setFocus(Qt::TabFocusReason);
        QTest::keyClick(card.cmd_Megvesz, Qt::Key_Space);
        bought = record(3).Owner == 1;
    };
    f->queueRoll(1, 2);
    QTest::keyClick(&board(), Qt::Key_Space);
    f->runDice();
    f->runSteps();
    QVERIFY(bought);

    // A street's card: Tab onto the first field, the arrows to the third,
    // Enter.
    int shownField = 0;
    platform().scripts["frm_Telek"] = [&](QDialog& d) {
        shownField = static_cast<frm_Telek&>(d).shownStreet();
    };
    board().telek_mezo[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(board().telek_mezo[0], Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), board().telek_mezo[2]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), board().telek_mezo[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(shownField, 3);
    // The walk goes round: back from START is field 39.
    board().START->setFocus(Qt::TabFocusReason);
    QTest::keyClick(board().START, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), board().telek_mezo[38]);

    // A player's information: Tab onto his name in the list, Enter.
    int shownPlayer = 0;
    platform().scripts["frm_play_info"] = [&](QDialog& d) {
        shownPlayer = static_cast<frm_play_info&>(d).player();
    };
    QCOMPARE(board().lb_vagyon[2][0]->focusPolicy(), Qt::TabFocus);
    board().lb_vagyon[2][0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(board().lb_vagyon[2][0], Qt::Key_Return);
    QCOMPARE(shownPlayer, 2);
    // Enter there is not a roll: Béla's turn waits.
    QCOMPARE(state().currentPlayer, 2);
    QVERIFY(board().Command1->isEnabled());
    // On a field that is not a street Enter rolls, as anywhere on the board.
    board().START->setFocus(Qt::TabFocusReason);
    f->queueRoll(2, 2);
    QTest::keyClick(board().START, Qt::Key_Return);
    QVERIFY(board().game().moving());
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[2].field, 4);
}

// The buttons, boxes, lists and sliders under `root` that a screen reader
// would find without a name.
static QStringList unnamed(QWidget* root) {
    QStringList found;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QAbstractItemView*>(w);
        // A list's header and scroll bars are parts of the named list.
        if (!control || qobject_cast<QScrollBar*>(w) || qobject_cast<QHeaderView*>(w) ||
            !w->isVisibleTo(root))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            found << QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName());
    }
    return found;
}

void TestAccess::everyControlNamed() {
    f->startGame({"Anna", "Béla"});
    board().mnu_set_sebesseg_Click();
    QCOMPARE(unnamed(&board()), QStringList());
    QCOMPARE(unnamed(board().playName()), QStringList());
    QStringList windows;
    for (const char* name : {"frm_Telek", "frm_Zalog", "frm_AdVet", "frm_FileMent",
                             "frm_FileBetolt", "frm_Help", "frm_play_info", "frm_Statisztika"})
        platform().scripts[name] = [&](QDialog& d) {
            windows << d.objectName();
            const QStringList missing = unnamed(&d);
            QVERIFY2(missing.isEmpty(), qPrintable(d.objectName() + ": " + missing.join(", ")));
        };
    QVERIFY(own(1, 1));
    board().telek_mezo_Click(0);
    board().cmd_Zalog_Click();
    board().cmd_advet_Click();
    board().mnu_ment_Click();
    board().mnu_betolt_Click();
    board().mnu_HelpLeiras_Click();
    board().Player_Click(1);
    board().mnu_Statisztika_Click();
    QCOMPARE(windows.size(), 8);
}

void TestAccess::scalesWithTheWindow() {
    f->checkLeftovers = false;
    f->startGame({"Anna", "Béla"});
    board().show();
    QWidget* stage = board().centralWidget();
    const QSize base = stage->size();
    const QRect field1 = board().telek_mezo[0]->geometry();
    const QFont nameFont = board().lb_PlayNeve->font();
    QElapsedTimer clock;
    clock.start();
    stage->resize(base * 2);
    QCOMPARE(board().boardScale(), 2.0);
    QImage painted = board().grab().toImage();
    qInfo("a resize to twice the size and its repaint: %lld ms", clock.elapsed());
    QVERIFY(!painted.isNull());
    const QRect big = board().telek_mezo[0]->geometry();
    QVERIFY(qAbs(big.width() - 2 * field1.width()) <= 1);
    QVERIFY(qAbs(big.left() - 2 * field1.left()) <= 1);
    QCOMPARE(board().lb_PlayNeve->font().pointSizeF(), nameFont.pointSizeF() * 2);
    // The tokens stand where the game puts them, at the new scale.
    QCOMPARE(board().Player[1]->pos(), QPoint(board().boardPixels(state().players[1].tokenLeft),
                                              board().boardPixels(state().players[1].tokenTop)));
    f->roll(1, 3);
    QCOMPARE(board().Player[1]->pos(), QPoint(board().boardPixels(state().players[1].tokenLeft),
                                              board().boardPixels(state().players[1].tokenTop)));
    // A wide window: the board stays in proportion, centred.
    stage->resize(base.width() * 3, base.height() * 2);
    QCOMPARE(board().boardScale(), 2.0);
    QWidget* surface = board().telek_mezo[0]->parentWidget();
    QCOMPARE(surface->geometry().center().x(), stage->rect().center().x());
    // And back.
    stage->resize(base);
    QCOMPARE(board().boardScale(), 1.0);
    QCOMPARE(board().telek_mezo[0]->geometry(), field1);
    QCOMPARE(board().lb_PlayNeve->font().pointSizeF(), nameFont.pointSizeF());
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
