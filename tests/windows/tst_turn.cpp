// The turn, played through the real board and windows: the roll, the walk,
// the landing, the cards, jail and the hand-over to the next player.

#include "board_test.h"
#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "robot.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_tip.h"
#include "windows/common/board_widgets.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <random>

using namespace zv;

namespace {

// The same table name goes to houseUnits and into tablePath of the game that runs on real timers.
const QString Table = QStringLiteral("SaveTab.dat");

// Sounds are recorded with the program folder in front, so the tests compare the part after the
// last slash. A path without a slash comes back whole.
QString soundName(const QString& path) {
    return path.section('/', -1);
}

} // namespace

// The tests drive the board through f, which the base class supplies. The usual order is to set
// the player's place, queue the dice and, where needed, a card, press Command1, let runDice finish
// the dice and runSteps walk the token. f->roll covers that whole sequence in one call. Timers are
// mostly ticked by hand, so the results do not depend on real time; ticksWaitForModalWindows is
// the exception.
class TestTurn : public BoardTest {
    Q_OBJECT
public:
    TestTurn() : BoardTest(ThreePlayers) {}

private slots:
    void walkThroughStart();
    void landingOnStart();
    void tokenPlaces_data();
    void tokenPlaces();
    void incomeTaxIntoDebt();
    void doubleRollsAgain();
    void threeDoublesToJail();
    void goToJailAfterADouble();
    void diceTimer();
    void cardWalks_data();
    void cardWalks();
    void luckyJailCard();
    void luckyBirthdayInThreePlayerGame();
    void houseRepairs();
    void missingCardFiles();
    void cardWindow();
    void jailRounds();
    void jailWayOut_data();
    void jailWayOut();
    void jailCaptionsUnderTheMouse();
    void nextPlayer_data();
    void nextPlayer();
    void manualDice();
    void ticksWaitForModalWindows();
    void fullGame();

private:
    // Puts a token on a field where walking from START would have put it.
    void putOn(int player, int fieldNo) {
        // The field and the coordinates must change together, because stepFrom works out the next
        // place from all three. A field set alone would send the token on from the wrong spot.
        const Step place = walkFromStart(player, fieldNo);
        state().players[player].tokenLeft = place.left;
        state().players[player].tokenTop = place.top;
        state().players[player].field = fieldNo;
    }
    // Sets the player to move and the place, nothing else. Double counts and jail state stay as
    // they were, so a test that depends on them sets them itself.
    void turnOf(int player, int fieldNo) {
        state().currentPlayer = player;
        putOn(player, fieldNo);
    }
};

// From 35 a roll of 9 goes round the corner: the fifth step reaches field 0 and pays 2000 Ft, the
// remaining four end on field 4, where the tax takes 2000 Ft again.
void TestTurn::walkThroughStart() {
    turnOf(2, 35);
    f->queueRoll(5, 4);
    board().Command1_Click();
    QCOMPARE(board().lb_akt_player[0]->text(), QString("2"));
    QCOMPARE(board().lb_PlayNeve->text(), QString("Béla"));
    // Only the dice are run here, so that the first five steps can be ticked by hand and the state
    // looked at exactly on START.
    f->runDice();
    for (int step = 0; step < 5; ++step)
        board().lepes_timer_Timer();
    QCOMPARE(state().players[2].field, 0);
    // Player 2 stands 180 twips to the right of player 1's 7440, the same shift that tokenPlaces
    // checks on other fields.
    QCOMPARE(state().players[2].tokenLeft, 7620.0);
    QCOMPARE(state().players[2].tokenTop, 7650.0);
    QCOMPARE(state().players[2].cash, 17000);
    f->runSteps();
    QCOMPARE(state().players[2].field, 4);
    QCOMPARE(state().players[2].cash, 15000); // the income tax took the bonus back
    QCOMPARE(soundName(f->platform.sounds.last()), QString("Ado.wav"));
    QCOMPARE(f->platform.sounds.count(f->platform.folder + "/Step.wav"), 9);
    // Sixteen is the press, which shows the first pair, plus the fifteen timer ticks that
    // diceTimer goes through one by one.
    QCOMPARE(f->platform.sounds.count(f->platform.folder + "/Kocka.wav"), 16);
    // The turn has passed on.
    QCOMPARE(state().currentPlayer, 3);
    QCOMPARE(board().lb_akt_player[0]->text(), QString("3"));
    QCOMPARE(board().lb_PlayNeve->text(), QString("Cili"));
    QCOMPARE(board().lb_Vagyon->text(), QString(" 15 000,-Ft"));
    QVERIFY(board().Command1->isEnabled());
    QVERIFY(!board().lepes_timer.isActive());
}

// Ending a roll on START pays 4000 Ft, twice what passing it pays: 33 + 7 = 40 is field 0, and
// 15000 becomes 19000. The bonus for passing is not added on top.
void TestTurn::landingOnStart() {
    turnOf(1, 33);
    f->roll(3, 4);
    QCOMPARE(state().players[1].field, 0);
    QCOMPARE(state().players[1].cash, 19000);
    QCOMPARE(board().lb_vagyon[1][1]->text(), QString(" 19 000,-Ft"));
    QCOMPARE(state().players[1].tokenLeft, 7440.0);
    QVERIFY(f->platform.modalsRun.isEmpty());
}

// The rows take the corners and their neighbours, because the step length changes there. Along the
// bottom, fields are 721 twips apart (7440 to 6719), but the step from 9 into corner 10 is 900. Up
// the left side the fields are 690 apart, with 1200 from 10 to 11 and 870 from 19 to 20.
void TestTurn::tokenPlaces_data() {
    QTest::addColumn<int>("fieldNo");
    QTest::addColumn<double>("left"); // player 1's
    QTest::addColumn<double>("top");
    QTest::newRow("1") << 1 << 6719.0 << 7650.0;
    QTest::newRow("9") << 9 << 951.0 << 7650.0;
    QTest::newRow("10, visiting the jail") << 10 << 51.0 << 7650.0;
    QTest::newRow("11") << 11 << 51.0 << 6450.0;
    QTest::newRow("19") << 19 << 51.0 << 930.0;
    QTest::newRow("20") << 20 << 51.0 << 60.0;
    QTest::newRow("21") << 21 << 951.0 << 60.0;
    QTest::newRow("30") << 30 << 7440.0 << 60.0;
    QTest::newRow("31") << 31 << 7440.0 << 1260.0;
    QTest::newRow("39") << 39 << 7440.0 << 6780.0;
}

void TestTurn::tokenPlaces() {
    QFETCH(int, fieldNo);
    QFETCH(double, left);
    QFETCH(double, top);
    // Indexed by player number, so entry 0 is unused. The shift applies to the left coordinate on
    // all four sides of the board; the top is the same for every player.
    const double further[] = {0, 0, 180, 330, 480};
    // Step by step from START, as the game walks a token.
    for (int k = 1; k <= 4; ++k) {
        Step at{0, startSpotLeft(k), SpotTop, false};
        for (int step = 0; step < fieldNo; ++step)
            at = stepFrom(k, at.field, at.left, at.top);
        QCOMPARE(at.field, fieldNo);
        QCOMPARE(at.left, left + further[k]);
        QCOMPARE(at.top, top);
        // walkFromStart must give exactly what single steps give, since putOn uses it to place
        // tokens for the other tests.
        QCOMPARE(walkFromStart(k, fieldNo).left, at.left);
        QCOMPARE(walkFromStart(k, fieldNo).top, at.top);
    }
    // The board puts a token where the game says, in pixels.
    turnOf(1, 0);
    f->roll(2, 3);
    const Step five = walkFromStart(1, 5);
    // The state keeps twips while the widget is placed in pixels, so the comparison converts both
    // coordinates.
    QCOMPARE(board().Player[1]->pos(), QPoint(twipsToPixels(five.left), twipsToPixels(five.top)));
}

// Field 4 takes its 2000 Ft even when the player has less: 1500 - 2000 leaves -500. The debt does
// not hold up the turn, which passes to player 2; it is settled at the debtor's next press.
void TestTurn::incomeTaxIntoDebt() {
    turnOf(1, 0);
    state().players[1].cash = 1500;
    f->roll(1, 3);
    QCOMPARE(state().players[1].cash, -500);
    QCOMPARE(board().lb_vagyon[1][1]->text(), QString("-  500,-Ft"));
    QCOMPARE(state().currentPlayer, 2);
    // In debt, the player's next press opens the mortgage window before
    // anything else; with the debt paid there, the dice roll.
    own(6, 1);
    // The list is emptied so that the later check sees just the windows opened by the next press.
    f->platform.modalsRun.clear();
    // The script is stored under the window's name and runs when the game opens that window,
    // taking the place of the user's clicks.
    f->platform.scripts["frm_Zalog"] = [](QDialog& w) {
        auto& window = static_cast<frm_Zalog&>(w);
        window.ListView1->clickRow(1);
        window.cmd_Zalogba->click();
    };
    // The turn has already passed to player 2, so it is handed back by hand instead of playing the
    // others' moves.
    state().currentPlayer = 1;
    f->queueRoll(1, 2);
    f->queueCard(1); // field 7: a Surprise card that only pays
    board().Command1_Click();
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Zalog"});
    // The mortgage brings in 500 Ft, so -500 becomes 0. A balance of exactly zero no longer counts
    // as debt, and the same press goes on to start the dice.
    QCOMPARE(state().players[1].cash, 0);
    QVERIFY(board().Timer1.isActive());
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[1].field, 7);
}

// The rolls lead from 0 to 6, 14 and 21. After each double the turn stays with player 1 and the
// count goes up; the third roll, 2 and 5, is no double, so the turn passes and the count returns
// to 0.
void TestTurn::doubleRollsAgain() {
    turnOf(1, 0);
    f->roll(3, 3);
    QCOMPARE(state().players[1].field, 6);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Telek"});
    QCOMPARE(state().currentPlayer, 1);
    QCOMPARE(state().doubleRolled, true);
    QCOMPARE(state().doubleCount, 1);
    QCOMPARE(board().lb_akt_player[1]->text(), QString("1"));
    QVERIFY(board().Command1->isEnabled());
    f->roll(4, 4);
    QCOMPARE(state().doubleCount, 2);
    QCOMPARE(state().currentPlayer, 1);
    f->roll(2, 5);
    QCOMPARE(state().players[1].field, 21);
    QCOMPARE(state().currentPlayer, 2);
    QCOMPARE(state().doubleCount, 0);
    QCOMPARE(state().doubleRolled, false);
    QCOMPARE(board().lb_akt_player[1]->text(), QString("0"));
    // The status area already describes player 2, who is still standing on START.
    QCOMPARE(board().lb_TelekNeve->text(), QString("STARTMEZŐ"));
}

// The first two doubles bring the player to field 14. The third would lead to 24, but it sends the
// player to jail instead, and the turn ends although a double was thrown.
void TestTurn::threeDoublesToJail() {
    turnOf(1, 0);
    f->roll(3, 3);
    f->roll(4, 4);
    // Cleared so that the sounds looked at below belong to the third roll alone.
    f->platform.sounds.clear();
    f->roll(5, 5);
    QCOMPARE(f->platform.messages.size(), 1);
    const auto& m = f->platform.lastMessage();
    QCOMPARE(m.title, QString(" BÖRTÖN !"));
    QCOMPARE(m.text, QString("Sajnos a börtönbe kell vonulnia\n \nANNA barátunknak,\n \nhárom "
                             "azonos dobás miatt..."));
    QCOMPARE(m.icon, Icon::Stop);
    QStringList sounds;
    for (const QString& s : f->platform.sounds)
        sounds << soundName(s);
    QCOMPARE(sounds.mid(sounds.size() - 2), (QStringList{"Step.wav", "borton.wav"}));
    // Caught at the first step: the token did not move on, it went to jail.
    QCOMPARE(state().players[1].field, 10);
    // The jail spot is 58 from the left for player 1, while a visitor on the same field 10 stands
    // at 51. The field number alone cannot tell the two apart; inJail does.
    QCOMPARE(state().players[1].tokenLeft, 58.0);
    QCOMPARE(state().players[1].tokenTop, 7650.0);
    QCOMPARE(state().players[1].inJail, true);
    QCOMPARE(state().players[1].jailRounds, 3);
    QCOMPARE(state().players[1].jailVisits, 1);
    QCOMPARE(state().doubleRolled, false);
    QCOMPARE(state().currentPlayer, 2);
    QCOMPARE(board().lb_akt_player[0]->text(), QString("2"));
    QCOMPARE(board().lb_akt_player[1]->text(), QString("0"));
    QCOMPARE(board().lb_PlayNeve->text(), QString("Béla"));
    QCOMPARE(board().lb_Vagyon->text(), QString(" 15 000,-Ft"));
    QVERIFY(!board().lepes_timer.isActive());
    QVERIFY(board().Command1->isEnabled());
}

// 26 + 4 is field 30, which sends the player to jail. Being arrested outweighs the double: there
// is no second roll, the count is cleared and player 2 is next.
void TestTurn::goToJailAfterADouble() {
    turnOf(1, 26);
    f->roll(2, 2);
    const auto& m = f->platform.lastMessage();
    QCOMPARE(m.title, QString(" BÖRTÖN !"));
    QCOMPARE(m.text, QString("Sajnos a börtönbe kell vonulnia\n \nANNA barátunknak...\n\nSorry."));
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.icon, Icon::Stop);
    QCOMPARE(soundName(f->platform.sounds.last()), QString("borton.wav"));
    QCOMPARE(state().players[1].field, 10);
    QCOMPARE(state().players[1].tokenLeft, 58.0);
    QCOMPARE(state().players[1].jailVisits, 1);
    QCOMPARE(state().players[1].inJail, true);
    QCOMPARE(state().currentPlayer, 2);
    QCOMPARE(state().doubleCount, 0);
}

// Ticks the dice by hand to pin down their pace. Slider1 governs the dice timer, and Slider2's 300
// becomes the interval of the step timer.
void TestTurn::diceTimer() {
    turnOf(1, 0);
    board().Slider1->setValue(10);
    board().Slider2->setValue(300);
    f->queueRoll(2, 6);
    const int sounds = f->platform.sounds.size();
    board().Command1_Click();
    // The press is answered at once: the first pair is shown and heard in
    // the press itself, not after the interval the timer kept.
    QCOMPARE(f->platform.sounds.size(), sounds + 1);
    QVERIFY(board().Timer1.isActive());
    QList<int> intervals{board().Timer1.interval()};
    // Rolling: the roll button and the frame are off, Space does nothing.
    QVERIFY(!board().Command1->isEnabled());
    QVERIFY(!board().dk_keret->isVisible());
    QTest::keyClick(&board(), Qt::Key_Space);
    QVERIFY(!board().Command1->isEnabled()); // no second roll began
    // Counting starts at 1 because the press has already shown the first pair; fourteen ticks
    // bring the total to fifteen.
    for (int tick = 1; tick < 15; ++tick) {
        board().Timer1_Timer();
        intervals << board().Timer1.interval();
    }
    // Fifteen pairs shown, at a slowing pace; the tick after them is the last.
    QCOMPARE(intervals,
             (QList<int>{20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160}));
    QVERIFY(board().Timer1.isActive());
    // The final values and the number of steps are settled with the fifteenth pair, one tick
    // before the walk may begin.
    QCOMPARE(state().dice1, 2);
    QCOMPARE(state().dice2, 6);
    QCOMPARE(state().stepsLeft, 8);
    QVERIFY(board().dobokocka_1->loadedPath().endsWith("dobokocka2.bmp"));
    QVERIFY(board().dobokocka_2->loadedPath().endsWith("dobokocka6.bmp"));
    QVERIFY(!board().lepes_timer.isActive());
    board().Timer1_Timer(); // the last tick
    QVERIFY(!board().Timer1.isActive());
    QVERIFY(board().lepes_timer.isActive());
    QCOMPARE(board().lepes_timer.interval(), 300);
    QVERIFY(board().dk_keret->isVisible());
    QCOMPARE(state().doubleRolled, false);
    // No queued value is left over, so the roll used up exactly what was queued for it.
    QCOMPARE(f->platform.randoms.size(), 0);
    f->runSteps();
    QCOMPARE(state().players[1].field, 8);
}

// Each row rolls onto a card field first, and the card then moves the player on. For example 28
// with dice 2 and 3 reaches 33, where Lucky 6 leads to field 1. The expected cash covers the roll
// and the card together, starting from 15000.
void TestTurn::cardWalks_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("dice"); // both dice, as tens and units
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("cash");
    QTest::addColumn<QStringList>("windows");
    QTest::newRow("Lucky 6 from 33 to Piac tér: no START bonus")
        << 28 << 23 << 6 << 1 << 15000 << QStringList{"frmTip", "frm_Telek"};
    // Two payments add up here: 35 + 7 passes START on the way to field 2 for 2000 Ft, then the
    // card leads to START itself for 4000 Ft.
    QTest::newRow("Lucky 15 from 2: START, 4000 Ft")
        << 35 << 34 << 15 << 0 << 15000 + 2000 + 4000 << QStringList{"frmTip"};
    // The 2000 Ft can come from the card's walk alone: the roll from 17 to 22 does not touch
    // START, while going forward from 22 to 11 passes it.
    QTest::newRow("Surprise 8 from 22 to Egyetem utca: 2000 Ft in all")
        << 17 << 23 << 8 << 11 << 17000 << QStringList{"frmTip", "frm_Telek"};
    QTest::newRow("Surprise 9 from 7 to Keleti Pu.: nothing")
        << 2 << 23 << 9 << 35 << 15000 << QStringList{"frmTip", "frm_vasut"};
    QTest::newRow("Surprise 6 from 36 to Dunakorzó")
        << 31 << 23 << 6 << 39 << 15000 << QStringList{"frmTip", "frm_Telek"};
    QTest::newRow("Surprise 3 from 36: START")
        << 31 << 23 << 3 << 0 << 19000 << QStringList{"frmTip"};
    QTest::newRow("Surprise 7: a get-out-of-jail card")
        << 31 << 23 << 7 << 36 << 15000 << QStringList{"frmTip"};
}

void TestTurn::cardWalks() {
    QFETCH(int, from);
    QFETCH(int, dice);
    QFETCH(int, card);
    QFETCH(int, to);
    QFETCH(int, cash);
    QFETCH(QStringList, windows);
    turnOf(1, from);
    // Tens and units are split into the two dice, so 23 becomes 2 and 3. None of the rows uses a
    // double, which would keep the turn with the player.
    f->queueRoll(dice / 10, dice % 10);
    f->queueCard(card);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(f->platform.modalsRun, windows);
    QCOMPARE(state().players[1].field, to);
    QCOMPARE(state().players[1].cash, cash);
    // Card 7 appears in the data once, as the Surprise card that is kept; the other rows must
    // leave the player without one.
    QCOMPARE(state().players[1].freeCards, card == 7 ? 1 : 0);
    if (to == 0) QCOMPARE(state().players[1].tokenLeft, 7440.0);
    QVERIFY(f->platform.sounds.contains(f->platform.folder + "/Lucky.wav"));
    // Zero means that no random number was asked for beyond the queued ones, so the outcome rests
    // on the dice and card given here.
    QCOMPARE(f->platform.unscriptedRandom, 0);
}

// Lucky 13 is drawn on field 17 (13 + 4). It jails the player for the full three rounds, but
// unlike field 30 and the third double it shows no message, and it pays no START bonus on the way
// to field 10.
void TestTurn::luckyJailCard() {
    turnOf(1, 13);
    f->queueRoll(2, 2); // a double, and still the turn passes
    f->queueCard(13);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QVERIFY(f->platform.messages.isEmpty());
    QCOMPARE(state().players[1].field, 10);
    QCOMPARE(state().players[1].tokenLeft, 51.0); // the visiting place, not the jail spot
    QCOMPARE(state().players[1].cash, 15000);
    QCOMPARE(state().players[1].inJail, true);
    QCOMPARE(state().players[1].jailRounds, 3);
    QCOMPARE(state().players[1].jailVisits, 1);
    QCOMPARE(state().currentPlayer, 2);
}

void TestTurn::luckyBirthdayInThreePlayerGame() {
    turnOf(2, 0);
    f->queueRoll(1, 1);
    f->queueCard(1);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    // The array is indexed by player number, and its first entry is a filler. Player 2, whose
    // birthday it is, receives 200 Ft.
    for (int k = 1; k <= MaxPlayers; ++k)
        QCOMPARE(state().players[k].cash, (std::array{0, 14900, 15200, 14900, 14900}[k]));
    QCOMPARE(state().luckyCard, 1);
    // The two decks keep separate card numbers, and a Lucky draw leaves the Surprise one at 0.
    QCOMPARE(state().surpriseCard, 0);
    QCOMPARE(board().lb_vagyon[1][1]->text(), QString(" 14 900,-Ft"));
    // The gift is 100 Ft for each of the other players, so it depends on the number given: 2 make
    // 100, 3 make the 200 seen above, 4 make 300.
    QCOMPARE(luckyEffect(1, 2).cash, 100);
    QCOMPARE(luckyEffect(1, 4).cash, 300);
}

// The charge is a rate times the player's house units. Fields 6 and 24 give 2 + 5 = 7 units; card
// 2 takes 250 Ft for each, 1750 in all, and card 12 takes 400 Ft, 2800 in all.
void TestTurn::houseRepairs() {
    own(6, 1, 2);
    own(24, 1, 5);
    own(27, 2, 4); // someone else's houses do not count
    QCOMPARE(houseUnits(Table, 1), 7);
    QCOMPARE(surpriseEffect(2, 36, 7).cash, -1750);
    QCOMPARE(surpriseEffect(12, 36, 7).cash, -2800);
    // A charge past what 16 bits hold is carried out in full.
    QCOMPARE(surpriseEffect(12, 36, 110).cash, -44000);

    // The same charge through the real game: 31 + 5 is field 36, a Surprise field, and the units
    // are now counted from the table.
    turnOf(1, 31);
    f->queueRoll(2, 3);
    f->queueCard(12);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[1].cash, 15000 - 2800);
}

// Without its text file a deck still works: the window shows a message in place of the card, and
// card 0 takes effect. No card is queued, and the check at the end shows that none was drawn at
// random either.
void TestTurn::missingCardFiles() {
    // A program folder without card files.
    QTemporaryDir empty;
    f->platform.folder = empty.path();
    QString shown;
    f->platform.scripts["frmTip"] = [&shown](QDialog& w) {
        auto& card = static_cast<frmTip&>(w);
        shown = card.lblTitle->text() + "|" + card.lblTipText->text();
    };
    turnOf(1, 28);
    f->queueRoll(2, 3);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(shown, QString("Szerencse-kártya|A Lucky.txt fájlt Nem találom... "));
    QCOMPARE(state().players[1].cash, 15200); // card 0: 200 Ft
    QCOMPARE(state().players[1].field, 33);

    // The Surprise deck applies the index it has, 0: three fields back,
    // walked forward round the board, no START bonus and no tax on field 4.
    turnOf(2, 2);
    // 2 + 5 is field 7. Three fields back from there is field 4, which the token reaches by going
    // forward past START, and the cash stays at 15000 all the same.
    f->queueRoll(2, 3);
    board().Command1_Click();
    f->runDice();
    f->runSteps();
    QCOMPARE(shown, QString("Meglepetés-kártya|A Surprise.txt fájlt Nem találom... "));
    QCOMPARE(state().players[2].field, 4);
    QCOMPARE(state().players[2].cash, 15000);
    QCOMPARE(f->platform.unscriptedRandom, 0);
}

void TestTurn::cardWindow() {
    // The card window shows the card the game drew, from the deck of the
    // field: its title, and the card's line of the file, whose first line
    // is never shown.
    QStringList seen;
    QStringList texts;
    f->platform.scripts["frmTip"] = [&](QDialog& w) {
        auto& card = static_cast<frmTip&>(w);
        QCOMPARE(card.windowTitle(), QString("Zorvanta"));
        QVERIFY(card.cmdOK->isDefault());
        // Tips holds the lines of the file with the title at index 0, so a card's number is also
        // its index.
        QCOMPARE(card.lblTipText->text(), card.Tips[card.CurrentTip]);
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(card.lblTitle->text())
                    .arg(card.deckKind())
                    .arg(card.CurrentTip)
                    .arg(card.Tips[0]);
        texts << card.lblTipText->text();
        card.cmdOK->click();
    };
    const auto throwFrom = [&](int player, int fieldNo, int card) {
        turnOf(player, fieldNo);
        // Each throw here is a double. Without the reset the count would carry on from throw to
        // throw, and the third would lead to jail instead of to a card.
        state().doubleCount = 0;
        f->roll(1, 1, card);
    };
    throwFrom(1, 15, 1); // field 17, a Lucky field
    // The same card may come twice in a row: off to Dóm tér.
    throwFrom(2, 20, 15);
    throwFrom(2, 34, 15);
    QCOMPARE(seen, (QStringList{"Szerencse-kártya|1|1|Szerencse-kártyák",
                                "Meglepetés-kártya|2|15|Meglepetés-kártyák",
                                "Meglepetés-kártya|2|15|Meglepetés-kártyák"}));
    QVERIFY(texts[0].startsWith("Születésnapod van"));
    QVERIFY(texts[1].startsWith("Lépj előre a Dóm térre!"));
    QCOMPARE(state().surpriseCard, 15);
    // Although the first throw drew Lucky card 1, its number is back at 0 once the Surprise deck
    // has been used.
    QCOMPARE(state().luckyCard, 0);

    // A long card wraps inside the card, and a short file reads what it has.
    QTemporaryDir folder;
    QFile file(folder.filePath("Lucky.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes mix three line endings, CR LF, a lone CR and a lone LF, and each of them must end
    // a line. The byte F6 stands for ö in a single-byte Central European code page; by itself it
    // would not be valid UTF-8.
    file.write("Title\r\nCard one\rCard two\nCard \xF6t\r\n");
    // Closing writes the buffered bytes to disk before the game opens the file.
    file.close();
    f->platform.folder = folder.path();
    f->platform.scripts["frmTip"] = [&](QDialog& w) {
        auto& card = static_cast<frmTip&>(w);
        QCOMPARE(card.Tips[1], QString("Card one"));
        QCOMPARE(card.Tips[2], QString("Card two"));
        QCOMPARE(card.Tips[3], QString("Card öt"));
        QVERIFY(card.lblTipText->text().isEmpty());
        card.cmdOK->click();
    };
    // Card 4 lies past the last line, since the file has a title and three cards. The window must
    // then show an empty text and not read beyond the list.
    throwFrom(3, 15, 4);
    QCOMPARE(f->platform.modalsRun.count("frmTip"), 4);
}

// A player who can neither pay nor use a card sits out three turns. The count goes from 3 to 0,
// and inJail stays set until the press after that, which opens no jail window and rolls at once.
void TestTurn::jailRounds() {
    turnOf(1, 10);
    state().players[1].tokenLeft = jailSpotLeft(1);
    state().players[1].inJail = true;
    state().players[1].jailRounds = 3;
    state().players[1].cash = 400; // nothing to pay with: only staying
    QStringList seen;
    f->platform.scripts["frm_borton"] = [&seen](QDialog& w) {
        auto& jail = static_cast<frm_borton&>(w);
        QVERIFY(!jail.cmd_fizet->isEnabled() && !jail.cmd_kartya->isEnabled());
        seen << jail.Label1[0]->text() + "|" + jail.Label1[1]->text() + "|" +
                    jail.Label1[2]->text() + "|" + jail.cmd_marad->text();
        jail.cmd_marad->click();
    };
    const int expectedRounds[] = {2, 1, 0};
    for (int turn = 0; turn < 3; ++turn) {
        // Staying passes the turn to player 2, so player 1 is put back for every round.
        state().currentPlayer = 1;
        board().Command1_Click();
        QCOMPARE(state().players[1].jailRounds, expectedRounds[turn]);
        QCOMPARE(state().currentPlayer, 2);
        QCOMPARE(board().lb_akt_player[0]->text(), QString("2"));
        QCOMPARE(board().lb_PlayNeve->text(), QString("Béla"));
        QVERIFY(!board().Timer1.isActive());
    }
    QCOMPARE(seen, (QStringList{
                       "Sajnos még maradnod kell|3|kört a börtönben.|&Kimaradsz még  3  körből",
                       "Sajnos még maradnod kell|2|kört a börtönben.|&Kimaradsz még  2  körből",
                       "Sajnos még maradnod kell|1|kört a börtönben.|&Kimaradsz még  1  körből"}));
    // The fourth press frees the player, and the dice roll.
    state().currentPlayer = 1;
    f->queueRoll(2, 3);
    board().Command1_Click();
    QCOMPARE(state().players[1].inJail, false);
    QVERIFY(board().Timer1.isActive());
    // Still three windows, one for each turn sat out: the fourth press did not ask again.
    QCOMPARE(f->platform.modalsRun.size(), 3);
    f->runDice();
    f->runSteps();
    QCOMPARE(state().players[1].field, 15);
}

// The rows sit on both sides of the 500 Ft fee, then try a card and a window closed without a
// choice. Every row starts with two rounds left, so staying leaves one.
void TestTurn::jailWayOut_data() {
    QTest::addColumn<int>("cash");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QString>("button"); // empty: only staying is offered
    QTest::addColumn<int>("cashAfter");
    QTest::newRow("exactly 500 Ft pays") << 500 << 0 << "cmd_fizet" << 0;
    QTest::newRow("499 Ft cannot") << 499 << 0 << "" << 499;
    QTest::newRow("a card") << 5000 << 1 << "cmd_kartya" << 5000;
    QTest::newRow("closed by its frame: staying") << 5000 << 1 << "close" << 5000;
}

void TestTurn::jailWayOut() {
    QFETCH(int, cash);
    QFETCH(int, cards);
    QFETCH(QString, button);
    QFETCH(int, cashAfter);
    turnOf(1, 10);
    state().players[1].inJail = true;
    state().players[1].jailRounds = 2;
    state().players[1].cash = cash;
    state().players[1].freeCards = cards;
    f->platform.scripts["frm_borton"] = [&](QDialog& w) {
        auto& jail = static_cast<frm_borton&>(w);
        QCOMPARE(jail.cmd_fizet->isEnabled(), cash >= 500);
        QCOMPARE(jail.cmd_kartya->isEnabled(), cards > 0);
        QCOMPARE(jail.Label1[0]->text(), button.isEmpty()
                                             ? QString("Sajnos még maradnod kell")
                                             : QString("Válassz az alábbi lehetőségek közül."));
        // Closing the window has the same result as staying, even with money and a card at hand.
        // An empty button name clicks nothing, and that too ends as a stay.
        if (button == "close")
            jail.close();
        else if (!button.isEmpty())
            jail.findChild<QPushButton*>(button)->click();
    };
    board().Command1_Click();
    // Only the two real button names begin with this prefix; an empty name and "close" both mean
    // that the player stays.
    const bool freed = button.startsWith("cmd_");
    QCOMPARE(state().players[1].cash, cashAfter);
    QCOMPARE(state().players[1].freeCards, button == "cmd_kartya" ? 0 : cards);
    QCOMPARE(state().players[1].inJail, !freed);
    QCOMPARE(state().players[1].jailRounds, freed ? 0 : 1);
    // Getting free keeps the turn but does not start the dice, so the timer is idle and the roll
    // button is on. Staying hands the turn to player 2.
    QCOMPARE(state().currentPlayer, freed ? 1 : 2);
    QCOMPARE(board().lb_Vagyon->text(), FormatCash(state().players[state().currentPlayer].cash));
    QVERIFY(!board().Timer1.isActive());
    QVERIFY(board().Command1->isEnabled());
    if (!freed) return;
    // The freed player rolls with the next press, in the same turn.
    f->roll(1, 2);
    QCOMPARE(state().players[1].field, 13);
}

// The button under the mouse speaks in the first person, the others address the player. Moving to
// another button, or onto the bare window, puts the earlier caption back.
void TestTurn::jailCaptionsUnderTheMouse() {
    state().currentPlayer = 1;
    // The window shows one round more than the state holds, so 2 reads as 3. In play the press has
    // already taken off the round by the time the window opens, as jailRounds shows: 3 on the
    // window, 2 afterwards.
    state().players[1].jailRounds = 2;
    frm_borton jail(board());
    jail.show();
    QCOMPARE(jail.windowTitle(), QString("BÖRTÖN"));
    // The enter event is sent to the buttons directly, so no real pointer has to be over the
    // window.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(jail.cmd_fizet, &enter);
    QCOMPARE(jail.cmd_fizet->text(), QString("&Fizetek 500 forintot és tovább megyek"));
    QCOMPARE(jail.cmd_kartya->text(), QString("&Szabaduló kártyával tovább mehetsz"));
    QCOMPARE(jail.cmd_marad->text(), QString("&Kimaradsz még  3  körből"));
    QApplication::sendEvent(jail.cmd_marad, &enter);
    QCOMPARE(jail.cmd_fizet->text(), QString("&Fizetsz 500 forintot és tovább mehetsz"));
    QCOMPARE(jail.cmd_marad->text(), QString("&Kimaradok még  3  körből"));
    QTest::mouseMove(&jail, QPoint(2, 2));
    QCOMPARE(jail.cmd_marad->text(), QString("&Kimaradsz még  3  körből"));
    // The number blinks.
    jail.Timer1_Timer();
    QCOMPARE(jail.Label1[1]->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(!jail.Timer1.isActive() && jail.Timer2.isActive());
    jail.Timer2_Timer();
    QCOMPARE(jail.Label1[1]->palette().color(QPalette::WindowText), QColor(0xFFFF00));
}

// The search goes upwards from the given player, wraps after 4, skips players who are not on the
// board, and may come back to the player it started from.
void TestTurn::nextPlayer_data() {
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("next");
    QTest::newRow("after 4, with 1 and 3 shown") << QList<int>{1, 3} << 4 << 1;
    QTest::newRow("only 1 shown") << QList<int>{1} << 1 << 1;
    QTest::newRow("skipping a hidden 3") << QList<int>{1, 2, 4} << 2 << 4;
    QTest::newRow("0 starts at 1") << QList<int>{2, 4} << 0 << 2;
}

void TestTurn::nextPlayer() {
    QFETCH(QList<int>, shown);
    QFETCH(int, num);
    QFETCH(int, next);
    for (int k = 1; k <= 4; ++k)
        state().players[k].onBoard = shown.contains(k);
    // The namespace is needed because inside this class the bare name means the test function
    // itself.
    QCOMPARE(zv::nextPlayer(state(), num), next);
    // The rest needs a real hand-over between two players on the board. Of the rows above, only
    // the one skipping a hidden 3 gets past this point, with the turn going from 2 to 4.
    if (num == 0 || num == next || !shown.contains(num)) return;
    // At the end of a move the turn passes so: the doubles are forgotten,
    // and the status area shows the next player's cash and field.
    state().players[next].cash = 1234;
    state().players[next].field = 17;
    turnOf(num, 0);
    f->roll(1, 2);
    QCOMPARE(state().currentPlayer, next);
    QCOMPARE(state().doubleRolled, false);
    QCOMPARE(state().doubleCount, 0);
    QCOMPARE(board().lb_Vagyon->text(), QString(" 1 234,-Ft"));
    QCOMPARE(board().lb_TelekNeve->text(), QString("SZERENCSE"));
}

// With manual dice the roll comes from a window that takes digits from 1 to 6 and moves the focus
// on after a valid one. OK is enabled once both boxes are filled, and until then the window cannot
// be closed.
void TestTurn::manualDice() {
    board().mnu_KeziDobas->trigger();
    turnOf(1, 0);
    int opened = 0;
    f->platform.scripts["frm_HandPlay"] = [&](QDialog& w) {
        ++opened;
        auto& d = static_cast<frm_HandPlay&>(w);
        QCOMPARE(d.windowTitle(), QString("Kézi Dobás "));
        QCOMPARE(d.Label2->text(), QString("Anna"));
        QTest::keyClicks(d.tx_dk1, "7");
        QVERIFY(d.tx_dk1->text().isEmpty());
        QVERIFY(!d.Cmd_OK->isEnabled());
        QTest::keyClicks(d.tx_dk1, "x");
        QVERIFY(d.tx_dk1->text().isEmpty());
        QTest::keyClicks(d.tx_dk1, "3");
        QCOMPARE(d.tx_dk1->text(), QString("3"));
        QCOMPARE(d.focusWidget(), d.tx_dk2);
        QTest::keyClick(d.tx_dk2, Qt::Key_Return); // empty: nothing happens
        QCOMPARE(d.focusWidget(), d.tx_dk2);
        QVERIFY(d.isVisible());
        // Its close box refuses while the dice are not in.
        d.close();
        QVERIFY(d.isVisible());
        QCOMPARE(f->platform.lastMessage().title, QString(" Figyelem !"));
        QCOMPARE(
            f->platform.lastMessage().text,
            QString("A beírt dobás értékek hibásak,\nvagy nincs beírva érték. \nANNA barátunk\n"
                    "így nem lehet az ablakot bezárni...\nSorry."));
        QCOMPARE(f->platform.lastMessage().icon, Icon::Stop);
        QTest::keyClicks(d.tx_dk2, "6");
        QVERIFY(d.Cmd_OK->isEnabled());
        QCOMPARE(d.focusWidget(), d.Cmd_OK);
        // Correcting puts the focus back in the first box, its digit selected.
        d.Cmd_Javit->click();
        QCOMPARE(d.focusWidget(), d.tx_dk1);
        // The focus event is sent by hand, so the selection it causes does not depend on the
        // window being active on the desktop.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(d.tx_dk1, &focus);
        QCOMPARE(d.tx_dk1->selectedText(), QString("3"));
        QTest::keyClick(d.Cmd_OK, Qt::Key_Enter);
        QVERIFY(!d.isVisible());
    };
    board().Command1_Click();
    // One press and one tick open the window a single time, and the next tick already ends the
    // rolling. The fifteen pairs of the automatic dice are not played.
    board().Timer1_Timer();
    QCOMPARE(opened, 1);
    QCOMPARE(state().dice1, 3);
    QCOMPARE(state().dice2, 6);
    QCOMPARE(state().stepsLeft, 9);
    QVERIFY(board().dobokocka_1->loadedPath().endsWith("dobokocka3.bmp"));
    board().Timer1_Timer(); // the next tick is the last
    QVERIFY(board().lepes_timer.isActive());
    f->runSteps();
    QCOMPARE(state().players[1].field, 9);
    // The one message is the refusal to close; entering the dice properly brings up no other.
    QCOMPARE(f->platform.messages.size(), 1);
}

void TestTurn::ticksWaitForModalWindows() {
    // With Qt's own modal loops and real timers: ticks that arrive while a
    // window opened by a tick is open are not the game's.
    QtPlatform qt;
    GameAssembly game(qt);
    GameState& s = game.state();
    Tabla& b = game.board();
    b.show();
    game.game().choosePlayers(2);
    s.currentPlayer = 1;
    s.tablePath = Table;
    b.mnu_KeziDobas->trigger();
    for (int k = 1; k <= 2; ++k)
        s.players[k].name = k == 1 ? "Anna" : "Béla";
    // The smallest intervals make ticks as frequent as possible, so that many would fall due while
    // a window is open.
    b.Slider1->setValue(1);
    b.Slider2->setValue(1);
    b.Timer1.setInterval(1);
    int dialogs = 0, cards = 0;
    // A modal window runs its own event loop, in which this timer keeps firing. That is how the
    // windows get answered while the call that opened them is still waiting.
    QTimer robot;
    QObject::connect(&robot, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The test for an empty first box keeps the robot from answering, and counting, the same
        // window twice.
        if (auto* d = qobject_cast<frm_HandPlay*>(modal);
            d && d->isVisible() && d->tx_dk1->text().isEmpty()) {
            ++dialogs;
            d->tx_dk1->setText("4");
            d->tx_dk2->setText("5");
            // Both boxes are filled first, because OK is disabled until the dice are in and
            // clicking a disabled button does nothing.
            d->Cmd_OK->click();
        } else if (modal && modal->objectName() == "frm_Telek") {
            ++cards;
            modal->close();
        }
    });
    robot.start(30);
    b.Command1_Click();
    // The move is over when both timers have stopped and the roll button is on again. The macro
    // keeps the event loop running while it waits, for ten seconds at most.
    QTRY_VERIFY_WITH_TIMEOUT(
        !b.Timer1.isActive() && !b.lepes_timer.isActive() && b.Command1->isEnabled(), 10000);
    // A tick handled while a window was open could open a second one or walk too far. One dice
    // window, one property window and a stop on field 9 (4 + 5) show that none was.
    QCOMPARE(dialogs, 1);
    QCOMPARE(cards, 1);
    QCOMPARE(s.players[1].field, 9);
    QCOMPARE(s.currentPlayer, 2);
}

void TestTurn::fullGame() {
    // Three players play a whole game with dice and cards from a seeded
    // generator, on a table whose rents are ten times the delivered ones so
    // that the game ends. The robot keeps its own account of every event
    // the players see (rent lines, purchases, houses, cards, taxes, START,
    // jail fees, mortgages, house sales, sales to the bank and to other
    // players) and checks the board after every press. ZV_SEED plays
    // another game.
    const int seed =
        qEnvironmentVariableIsSet("ZV_SEED") ? qEnvironmentVariableIntValue("ZV_SEED") : 20261213;
    // Covers every field except START, number 0, and multiplies the rents in place before the
    // robot begins to play.
    for (int n = 1; n <= 39; ++n) {
        change(n, [](TelekRecord& r) {
            for (std::int32_t& rent : r.Rent)
                rent *= 10;
        });
    }
    Robot robot(*f, static_cast<unsigned>(seed));
    robot.start({"Anna", "Béla", "Cili"});
    const bool played = robot.playToTheEnd(5000);
    // Printed before the checks, so that the counts are there to read even when the game has
    // failed.
    qInfo("%d presses, %d rolls, %d jail turns, %d mortgages, %d house sales, %d sales to the "
          "bank, %d to players, %lld windows",
          robot.presses, robot.rolls, robot.jailTurns, robot.mortgages, robot.houseSales,
          robot.bankSales, robot.playerSales, static_cast<long long>(f->platform.modalsRun.size()));
    QVERIFY2(played, qPrintable(robot.failure));
    // A game could finish without touching much of the code. These checks demand a fair number of
    // rolls and that cards, railway windows, mortgages and both kinds of sale really occurred.
    QVERIFY(robot.rolls > 80);
    QVERIFY(f->platform.modalsRun.contains("frmTip"));
    QVERIFY(f->platform.modalsRun.contains("frm_vasut"));
    QVERIFY(robot.mortgages > 0 && robot.bankSales > 0 && robot.playerSales > 0);
}

// The macro sets up a QApplication, which the widgets need, and runs the private slots. As the
// class with Q_OBJECT is defined in this source file, the generated moc code is included after it.
QTEST_MAIN(TestTurn)
#include "tst_turn.moc"
