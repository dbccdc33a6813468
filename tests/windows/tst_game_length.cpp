// A game of set length at the real board, offscreen: the names dialog's
// choice, the rounds counted on the board, kept by a save and a load (and an
// older or damaged save), the game-over window after the last round naming
// the richest and everyone's worth; a computer player's offer put to a
// person in "Ajánlat"; and a computer's turn at the quick pace.

#include "board_test.h"
#include "engine/game_story.h"
#include "engine/save_files.h"
#include "table_kit.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/board/frm_ajanlat.h"
#include "windows/board/frm_borton.h"
#include "windows/board/play_name.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace zv;

namespace {

// A computer player that makes one offer before its first roll, and
// otherwise answers everything the safest way.
class OfferingComputer : public Bystander {
public:
    Deal offer;
    std::optional<Outcome> outcome;
    void beforeRoll(Game& game) override {
        if (!outcome) outcome = game.makeDeal(offer);
    }
};

QStringList texts(const std::vector<QLabel*>& labels) {
    QStringList out;
    for (const QLabel* l : labels)
        out << l->text();
    return out;
}

void patch(const QString& file, int at, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray twoNumbers(int first, int second) {
    QByteArray out(4, '\0');
    out[0] = char(first & 0xFF);
    out[1] = char((first >> 8) & 0xFF);
    out[2] = char(second & 0xFF);
    out[3] = char((second >> 8) & 0xFF);
    return out;
}

} // namespace

class TestRounds : public BoardTest {
    Q_OBJECT
private slots:
    void namesDialogLength_data();
    void namesDialogLength();
    void roundsCountedSavedAndLoaded();
    void damagedLength_data();
    void damagedLength();
    void lastRoundEndsTheGame_data();
    void lastRoundEndsTheGame();
    void computerOffer_data();
    void computerOffer();
    void thinkingComputerOffers_data();
    void thinkingComputerOffers();
    void quickComputerTurn();
    void windowsGrowWithTheBoard();

private:
    ScriptedPlatform& platform() { return f->platform; }
    QStringList storyTexts() const {
        QStringList out;
        for (const StoryLine& line : f->board->story().lines())
            out << line.text();
        return out;
    }
    // A new game through the names dialog: its length (an index of
    // "Játék hossza") and the seats the computer plays (0: a person).
    void startGame(const QStringList& names, int length, const QList<int>& seats = {}) {
        f->choosePlayers(names);
        PlayName& dialog = *board().playName();
        for (int k = 0; k < seats.size(); ++k) {
            dialog.Gep[k]->setChecked(seats[k] != SeatPerson);
            if (seats[k] != SeatPerson) dialog.Erosseg[k]->setCurrentIndex(seats[k] - SeatBeginner);
        }
        dialog.JatekHossza->setCurrentIndex(length);
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    }
};

void TestRounds::namesDialogLength_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("shown"); // the board's round; empty: hidden
    QTest::newRow("Korlátlan: the game as ever") << 0 << 0 << "";
    QTest::newRow("50 kör") << 1 << 50 << "1. kör / 50";
    QTest::newRow("100 kör") << 2 << 100 << "1. kör / 100";
    QTest::newRow("200 kör") << 3 << 200 << "1. kör / 200";
}

void TestRounds::namesDialogLength() {
    QFETCH(int, index);
    QFETCH(int, limit);
    QFETCH(QString, shown);
    f->choosePlayers({"Anna", "Béla"});
    QComboBox* length = board().playName()->JatekHossza;
    QVERIFY(length->isEnabled());
    QCOMPARE(length->currentText(), QString("Korlátlan"));
    QStringList items;
    for (int i = 0; i < length->count(); ++i)
        items << length->itemText(i);
    QCOMPARE(items, (QStringList{"Korlátlan", "50 kör", "100 kör", "200 kör"}));
    length->setCurrentIndex(index);
    QTest::mouseClick(board().playName()->Command1, Qt::LeftButton);
    QCOMPARE(state().roundLimit, limit);
    QCOMPARE(state().round, 1);
    QCOMPARE(board().lb_Kor->text(), shown);
    QCOMPARE(board().lb_Kor->isVisible(), !shown.isEmpty());
}

void TestRounds::roundsCountedSavedAndLoaded() {
    startGame({"Anna", "Béla", "Cili"}, 1);
    f->roll(1, 3); // Anna: the income tax
    f->roll(2, 3); // Béla: a railway
    QCOMPARE(board().lb_Kor->text(), QString("1. kör / 50"));
    f->roll(2, 4); // Cili: a street, left for sale
    QCOMPARE(state().currentPlayer, 1);
    QCOMPARE(state().round, 2);
    QCOMPARE(board().lb_Kor->text(), QString("2. kör / 50"));
    // A double keeps the turn and the round.
    f->roll(3, 3); // Anna: the jail's visiting place
    QCOMPARE(state().currentPlayer, 1);
    QCOMPARE(state().round, 2);
    // The record keeps the length and the round at bytes 6 to 9.
    f->saveInto(0, QStringLiteral("Rövid"));
    QCOMPARE(BoardFixture::fileBytes("SavePlay0.dat").mid(2, 8),
             QByteArray("\x00\x00\x00\x00\x32\x00\x02\x00", 8));
    f->roll(1, 2);
    QCOMPARE(state().currentPlayer, 2);

    // A new game without a length shows no round, and its save none.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    startGame({"X", "Y"}, 0);
    QVERIFY(!board().lb_Kor->isVisible());
    f->saveInto(1, QStringLiteral("Korlátlan"));
    QCOMPARE(BoardFixture::fileBytes("SavePlay1.dat").mid(6, 4), QByteArray(4, '\0'));

    // The load brings the length and the round back, and Anna's turn.
    f->loadFrom(0);
    QCOMPARE(state().roundLimit, 50);
    QCOMPARE(state().round, 2);
    QCOMPARE(state().currentPlayer, 1);
    QVERIFY(board().lb_Kor->isVisible());
    QCOMPARE(board().lb_Kor->text(), QString("2. kör / 50"));
    QVERIFY(board().Command1->isEnabled());

    // A save from before games had a length holds zeros there: the game
    // goes on without one, its rounds counted from where its story is.
    patch("SavePlay0.dat", 6, QByteArray(4, '\0'));
    f->loadFrom(0);
    QCOMPARE(state().roundLimit, 0);
    QCOMPARE(state().round, 2);
    QVERIFY(!board().lb_Kor->isVisible());
    QVERIFY(board().Command1->isEnabled());
}

void TestRounds::damagedLength_data() {
    QTest::addColumn<int>("storedLimit");
    QTest::addColumn<int>("storedRound");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("round"); // when there is a limit
    QTest::addColumn<bool>("over");
    QTest::newRow("a length not offered: the next one offered") << 75 << 10 << 100 << 10 << false;
    QTest::newRow("round 0 of a length: the first") << 50 << 0 << 50 << 1 << false;
    QTest::newRow("a negative round: the first") << 200 << -7 << 200 << 1 << false;
    QTest::newRow("past the last round: over") << 50 << 300 << 50 << 51 << true;
    QTest::newRow("one past the last: over") << 100 << 101 << 100 << 101 << true;
    QTest::newRow("the last round: still played") << 100 << 100 << 100 << 100 << false;
    QTest::newRow("a negative length: none") << -50 << 5 << 0 << 0 << false;
    QTest::newRow("past the longest: none") << 5000 << 10 << 0 << 0 << false;
}

void TestRounds::damagedLength() {
    QFETCH(int, storedLimit);
    QFETCH(int, storedRound);
    QFETCH(int, limit);
    QFETCH(int, round);
    QFETCH(bool, over);
    startGame({"Anna", "Béla"}, 2);
    f->saveInto(2, QStringLiteral("Kézzel írt"));
    patch("SavePlay2.dat", 6, twoNumbers(storedLimit, storedRound));
    f->loadFrom(2);
    QVERIFY(platform().messages.isEmpty());
    QCOMPARE(state().roundLimit, limit);
    if (limit > 0) QCOMPARE(state().round, round);
    QCOMPARE(state().phase, over ? Phase::Over : Phase::Playing);
    QCOMPARE(board().Command1->isEnabled(), !over);
    QCOMPARE(board().lb_Kor->isVisible(), limit > 0);
    if (limit > 0)
        QCOMPARE(board().lb_Kor->text(),
                 QStringLiteral("%1. kör / %2").arg(std::min(round, limit)).arg(limit));
}

void TestRounds::lastRoundEndsTheGame_data() {
    QTest::addColumn<QList<int>>("cash");  // players 1 to 3
    QTest::addColumn<QList<int>>("owned"); // field, owner, houses, ...
    QTest::addColumn<int>("bankrupt");     // 0: none
    QTest::addColumn<QString>("how");      // how Cili's last turn ends
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("worths");
    QTest::addColumn<QString>("result"); // the log's last line
    // Anna, Béla and Cili; Cili's turn ends round 50 of 50. Field 1 is
    // owned mortgaged.
    QTest::newRow("worth, not cash, wins")
        << QList<int>{20000, 15000, 15000} << QList<int>{39, 2, 1} << 0 << "walk"
        << QStringList{"1. Béla", "2. Anna", "3. Cili"}
        << QStringList{"21 000,-Ft", "20 000,-Ft", "15 000,-Ft"}
        << "Végeredmény: Béla 21 000 Ft, Anna 20 000 Ft, Cili 15 000 Ft.";
    QTest::newRow("a mortgage and houses count at their price")
        << QList<int>{15000, 15000, 13000} << QList<int>{1, 3, 0, 3, 3, 3} << 0 << "walk"
        << QStringList{"1. Cili", "2. Anna", "3. Béla"}
        << QStringList{"15 900,-Ft", "15 000,-Ft", "15 000,-Ft"}
        << "Végeredmény: Cili 15 900 Ft, Anna 15 000 Ft, Béla 15 000 Ft.";
    QTest::newRow("the same worth: the greater cash")
        << QList<int>{14200, 15000, 15000} << QList<int>{3, 1, 0} << 0 << "walk"
        << QStringList{"1. Béla", "2. Cili", "3. Anna"}
        << QStringList{"15 000,-Ft", "15 000,-Ft", "15 000,-Ft"}
        << "Végeredmény: Béla 15 000 Ft, Cili 15 000 Ft, Anna 15 000 Ft.";
    QTest::newRow("the bankrupt last, a debt counted")
        << QList<int>{-500, -300, 14000} << QList<int>{} << 2 << "walk"
        << QStringList{"1. Cili", "2. Anna", "3. Béla"}
        << QStringList{"14 000,-Ft", "-  500,-Ft", "csődbe ment"}
        << "Végeredmény: Cili 14 000 Ft, Anna -500 Ft, Béla csődbe ment.";
    QTest::newRow("the round ends at a jail turn")
        << QList<int>{15000, 16000, 15000} << QList<int>{} << 0 << "jail"
        << QStringList{"1. Béla", "2. Anna", "3. Cili"}
        << QStringList{"16 000,-Ft", "15 000,-Ft", "15 000,-Ft"}
        << "Végeredmény: Béla 16 000 Ft, Anna 15 000 Ft, Cili 15 000 Ft.";
    QTest::newRow("the round ends at a third double")
        << QList<int>{15000, 15000, 17000} << QList<int>{} << 0 << "three doubles"
        << QStringList{"1. Cili", "2. Anna", "3. Béla"}
        << QStringList{"17 000,-Ft", "15 000,-Ft", "15 000,-Ft"}
        << "Végeredmény: Cili 17 000 Ft, Anna 15 000 Ft, Béla 15 000 Ft.";
    QTest::newRow("the round ends at a bankruptcy")
        << QList<int>{15000, 16000, -500} << QList<int>{} << 0 << "bankruptcy"
        << QStringList{"1. Béla", "2. Anna", "3. Cili"}
        << QStringList{"16 000,-Ft", "15 000,-Ft", "csődbe ment"}
        << "Végeredmény: Béla 16 000 Ft, Anna 15 000 Ft, Cili csődbe ment.";
}

void TestRounds::lastRoundEndsTheGame() {
    QFETCH(QList<int>, cash);
    QFETCH(QList<int>, owned);
    QFETCH(int, bankrupt);
    QFETCH(QString, how);
    QFETCH(QStringList, names);
    QFETCH(QStringList, worths);
    QFETCH(QString, result);
    startGame({"Anna", "Béla", "Cili"}, 1);
    // The last round, Cili to end it.
    state().round = 50;
    for (int p = 1; p <= 3; ++p)
        state().players[p].cash = cash[p - 1];
    for (int i = 0; i + 2 < owned.size(); i += 3)
        own(owned[i], owned[i + 1], owned[i + 2], owned[i] == 1);
    if (bankrupt) {
        state().players[bankrupt].active = false;
        state().players[bankrupt].onBoard = false;
    }
    QString winner;
    QStringList shownNames, shownWorths;
    platform().scripts["frm_vege"] = [&](QDialog& d) {
        auto& w = static_cast<frm_vege&>(d);
        winner = w.lb_PlayNeve->text();
        QCOMPARE(w.Label1->text(), QString("Nyerte meg 50 kör után, a legnagyobb vagyonnal."));
        shownNames = texts(w.lb_Nev);
        shownWorths = texts(w.lb_Ertek);
        QVERIFY(!w.cmd_Statisztika->isHidden());
        w.cmd_end->click();
    };
    state().currentPlayer = 3;
    if (how == "jail") {
        platform().scripts["frm_borton"] = [](QDialog& d) {
            static_cast<frm_borton&>(d).cmd_marad->click();
        };
        state().players[3].inJail = true;
        state().players[3].jailRounds = 2;
        board().Command1_Click();
    } else if (how == "three doubles") {
        state().doubleCount = 2;
        f->roll(2, 2);
        QCOMPARE(platform().lastMessage().title, QString(" BÖRTÖN !"));
    } else if (how == "bankruptcy") {
        // Nothing to mortgage or sell: Cili gives up.
        platform().answers.enqueue(Answer::Yes);
        platform().scripts["frm_csod"] = [](QDialog& d) {
            static_cast<frm_csod&>(d).cmd_csod->click();
        };
        board().Command1_Click();
    } else {
        f->moveTo(3, 10, 4, 5); // Cili walks onto the jail's visiting place
    }
    QCOMPARE(winner, names.front().mid(3));
    QCOMPARE(shownNames, names);
    QCOMPARE(shownWorths, worths);
    // Over: no more rolls, the last round shown, the story told.
    QCOMPARE(state().phase, Phase::Over);
    QVERIFY(!board().Command1->isEnabled());
    QCOMPARE(board().lb_Kor->text(), QString("50. kör / 50"));
    const QStringList told = storyTexts();
    QCOMPARE(
        told.mid(told.size() - 2),
        (QStringList{"Letelt a 50 kör: " + winner + " nyerte a játékot a legnagyobb vagyonnal.",
                     result}));
    board().Command1_Click();
    QCOMPARE(state().phase, Phase::Over);

    // Saved and loaded, it stays over.
    f->saveInto(4, QStringLiteral("Vége"));
    QCOMPARE(BoardFixture::fileBytes("SavePlay4.dat").mid(6, 4), twoNumbers(50, 51));
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    startGame({"X", "Y"}, 0);
    f->loadFrom(4);
    QCOMPARE(state().phase, Phase::Over);
    QVERIFY(!board().Command1->isEnabled());
    QCOMPARE(board().lb_Kor->text(), QString("50. kör / 50"));
}

void TestRounds::computerOffer_data() {
    QTest::addColumn<QList<int>>("sales"); // field, seller, buyer, price, ...
    QTest::addColumn<QString>("answer");   // the button, or "" to close the window
    QTest::addColumn<bool>("offersOn");
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("told"); // the log's line; empty: none
    // Anna (1) holds Török udvar (3), Gép 2 Piac tér (1).
    QTest::newRow("a purchase accepted")
        << QList<int>{3, 1, 2, 800} << "cmd_Elfogadom" << true
        << QStringList{"Anna adja:", "Gép 2 adja:"} << QStringList{"Török udvar", "800,-Ft"}
        << "Anna elfogadta Gép 2 ajánlatát.";
    QTest::newRow("a sale refused")
        << QList<int>{1, 2, 1, 1200} << "cmd_Nem" << true
        << QStringList{"Anna adja:", "Gép 2 adja:"} << QStringList{"1 200,-Ft", "Piac tér"}
        << "Anna nem fogadta el Gép 2 ajánlatát (Anna adná: 1 200 Ft; Gép 2 adná: Piac tér).";
    QTest::newRow("a swap accepted")
        << QList<int>{1, 2, 1, 300, 3, 1, 2, 0} << "cmd_Elfogadom" << true
        << QStringList{"Anna adja:", "Gép 2 adja:"}
        << QStringList{"Török udvar", "300,-Ft", "Piac tér"} << "Anna elfogadta Gép 2 ajánlatát.";
    QTest::newRow("closed: not accepted")
        << QList<int>{3, 1, 2, 800} << "" << true << QStringList{"Anna adja:", "Gép 2 adja:"}
        << QStringList{"Török udvar", "800,-Ft"}
        << "Anna nem fogadta el Gép 2 ajánlatát (Anna adná: Török udvar; Gép 2 adná: 800 Ft).";
    QTest::newRow("offers switched off: no window")
        << QList<int>{3, 1, 2, 800} << "" << false << QStringList{} << QStringList{} << "";
}

void TestRounds::computerOffer() {
    QFETCH(QList<int>, sales);
    QFETCH(QString, answer);
    QFETCH(bool, offersOn);
    QFETCH(QStringList, sides);
    QFETCH(QStringList, given);
    QFETCH(QString, told);
    OfferingComputer computer;
    computer.offer.proposer = 2;
    for (int i = 0; i + 3 < sales.size(); i += 4)
        computer.offer.sales.push_back(
            {sales[i], sales[i + 1], sales[i + 2], double(sales[i + 3])});
    f->assembly->seats().setSeat(2, computer);
    startGame({"Anna", ""}, 0, {SeatPerson, SeatAdvanced});
    own(3, 1);
    own(1, 2);
    if (!offersOn) board().mnu_GepiAjanlatok->trigger();
    QCOMPARE(board().game().computerOffers(), offersOn);
    QCOMPARE(board().computerOffers(), offersOn);

    QStringList shownSides, shownGiven;
    bool accepting = false;
    if (offersOn)
        platform().scripts["frm_Ajanlat"] = [&](QDialog& d) {
            auto& w = static_cast<frm_Ajanlat&>(d);
            QCOMPARE(w.windowTitle(), QString("Ajánlat"));
            QCOMPARE(w.lb_Ajanlo->text(), QString("Gép 2 (gép, Haladó)"));
            QCOMPARE(w.lb_Kinek->text(), QString("ajánlatot tesz Annának:"));
            // Nothing has changed hands while the person thinks.
            QCOMPARE(record(3).Owner, 1);
            shownSides = texts(w.lb_Ad);
            shownGiven = texts(w.lb_Mit);
            QVERIFY(w.cmd_Nem->isDefault());
            if (!answer.isEmpty()) {
                accepting = answer == "cmd_Elfogadom";
                w.findChild<QPushButton*>(answer)->click();
            } else {
                w.close();
            }
        };
    f->roll(1, 3); // Anna: the income tax
    const std::int32_t annaBefore = state().players[1].cash;
    const std::size_t linesBefore = board().story().lines().size();
    f->computerRoll(2, 3); // its offer before its roll, onto a railway
    board().computerTimer.stop();
    QCOMPARE(platform().modalsRun.contains("frm_Ajanlat"), offersOn);
    QCOMPARE(shownSides, sides);
    QCOMPARE(shownGiven, given);

    // Carried out, or nothing changed.
    QVERIFY(computer.outcome);
    QCOMPARE(computer.outcome->done(), accepting);
    if (!accepting) QVERIFY(*computer.outcome == Refusal::Declined);
    std::int64_t annaGets = 0;
    for (const Sale& sale : computer.offer.sales) {
        QCOMPARE(record(sale.field).Owner, accepting ? sale.buyer : sale.seller);
        if (accepting) annaGets += sale.seller == 1 ? sale.price : -sale.price;
    }
    QCOMPARE(std::int64_t(state().players[1].cash), annaBefore + annaGets);
    QStringList newLines = storyTexts().mid(int(linesBefore));
    QStringList offerLines = newLines.filter("ajánlat");
    QCOMPARE(offerLines, told.isEmpty() ? QStringList{} : QStringList{told});
    f->assembly->seats().clearSeat(2);
}

void TestRounds::thinkingComputerOffers_data() {
    QTest::addColumn<int>("strength");
    QTest::newRow("Haladó") << int(SeatAdvanced);
    QTest::newRow("Mester") << int(SeatMaster);
}

void TestRounds::thinkingComputerOffers() {
    QFETCH(int, strength);
    // The game's own computer player holds Piac tér (1) and wants Anna's
    // Török udvar (3), which completes its brown group against two. Its
    // group would earn it more from both than any price it could pay her
    // makes up to her, as it judges her side: it puts no offer to her,
    // through the real windows, in its turn or the next.
    startGame({"Anna", "", "Béla"}, 0, {SeatPerson, strength, SeatPerson});
    own(3, 1);
    own(1, 2);
    const std::int32_t annaBefore = state().players[1].cash;
    f->roll(1, 3);         // Anna: the income tax
    f->computerRoll(1, 3); // its turn; then the income tax
    board().computerTimer.stop();
    f->roll(1, 3); // Béla
    f->roll(2, 4); // Anna: visiting the jail
    f->computerRoll(2, 4);
    board().computerTimer.stop();
    QVERIFY(!platform().modalsRun.contains("frm_Ajanlat"));
    QCOMPARE(record(3).Owner, 1);
    QVERIFY(state().players[1].cash < annaBefore); // the tax, nothing sold
}

void TestRounds::quickComputerTurn() {
    startGame({"Anna", ""}, 0, {SeatPerson, SeatBeginner});
    // What a turn of the computer's takes, as the board's timers and the
    // windows it meets are set: its pause, every tick's interval, every
    // window shown.
    int planned = 0;
    f->afterTick = [&] {
        if (board().Timer1.isActive()) planned += board().Timer1.interval();
        if (board().lepes_timer.isActive()) planned += board().lepes_timer.interval();
    };
    int firstDice = 0;
    const auto computerTurn = [&] {
        planned = board().computerTimer.interval();
        platform().shownMs.clear();
        board().computerTimer.stop();
        f->queueRoll(1, 2);
        board().computerTimer_Timer();
        firstDice = board().Timer1.interval();
        planned += firstDice;
        f->runDice();
        f->runSteps();
        for (int ms : platform().shownMs)
            planned += ms;
    };
    QVERIFY(board().mnu_Kovetheto->isChecked());
    f->roll(1, 3); // Anna onto the income tax
    const int found = board().Timer1.interval();
    computerTurn(); // onto Török udvar, which it buys
    QVERIFY2(planned > 4000, qPrintable(QString::number(planned)));
    // Its press shows the first face at once, the next after the speed
    // panel's two steps.
    QCOMPARE(firstDice, 2 * board().Slider1->value());

    // Quick: the same turn in well under a second, every window still shown.
    board().mnu_Gyors->trigger();
    QVERIFY(board().game().quickComputers() && board().quickComputers());
    QVERIFY(!board().mnu_Kovetheto->isChecked());
    f->roll(1, 3); // Anna again
    QCOMPARE(board().computerTimer.interval(), 100);
    computerTurn(); // onto Nagykőrösi út
    QVERIFY2(planned <= 1000, qPrintable(QString::number(planned)));
    QCOMPARE(firstDice, 2);
    QCOMPARE(platform().shownFor.last(), QString("frm_Telek"));
    QCOMPARE(platform().shownMs, QList<int>{250});

    // Anna's own roll keeps the speed panel's pace: the first face at her
    // press, the next 20 ms after it, the token walks at 200 ms a step.
    f->queueRoll(1, 2);
    board().Command1_Click();
    QCOMPARE(board().Timer1.interval(), 20);
    board().Timer1_Timer();
    QCOMPARE(board().Timer1.interval(), 30);
    f->runDice();
    QCOMPARE(board().lepes_timer.interval(), 200);
    f->runSteps();

    // A quick roll cut short (a new game, a load) gives the dice's pace back.
    QVERIFY(board().computerTimer.isActive());
    board().computerTimer.stop();
    board().computerTimer_Timer();
    QCOMPARE(board().Timer1.interval(), 2); // its first face shown
    board().Timer1_Timer();                 // a frame of the dice's way: no throw drawn yet
    board().stopMove();
    QVERIFY(!board().Timer1.isActive());
    QCOMPARE(board().Timer1.interval(), found);

    // Back to "Követhető": the computer's pause is the speed panel's again.
    board().setQuickComputers(false);
    QVERIFY(board().mnu_Kovetheto->isChecked());
    QVERIFY(!board().game().quickComputers());
}

void TestRounds::windowsGrowWithTheBoard() {
    startGame({"Anna", "Gép 2"}, 2, {SeatPerson, SeatMaster});
    board().computerTimer.stop();
    QWidget* stage = board().centralWidget();
    const QSize base = stage->size();
    const QFont roundFont = board().lb_Kor->font();
    stage->resize(base * 2);
    QCOMPARE(board().boardScale(), 2.0);
    QCOMPARE(board().lb_Kor->font().pointSizeF(), roundFont.pointSizeF() * 2);

    // The offer, its controls and letters twice their size.
    own(3, 1);
    frm_Ajanlat offer(board(), 1, Deal{2, {{3, 1, 2, 800}}});
    const QSize built = offer.size();
    const QRect button = offer.cmd_Nem->geometry();
    const qreal points = offer.lb_Ajanlo->font().pointSizeF();
    offer.show();
    QVERIFY(qAbs(offer.width() - 2 * built.width()) <= 1);
    QVERIFY(qAbs(offer.height() - 2 * built.height()) <= 1);
    QVERIFY(qAbs(offer.cmd_Nem->geometry().left() - 2 * button.left()) <= 1);
    QCOMPARE(offer.lb_Ajanlo->font().pointSizeF(), points * 2);
    offer.close();

    // The winner's name runs through the larger game-over window at its
    // scale, under the window's first line.
    state().round = 101;
    frm_vege over(board());
    over.show();
    over.Timer1_Timer();
    QCOMPARE(over.lb_PlayNeve->x(), int(std::lround(twipsToPixels(1670) * 2.0)));
    QCOMPARE(over.lb_PlayNeve->y(), int(std::lround(twipsToPixels(450) * 2.0)));
    QVERIFY(over.lb_PlayNeve->y() >= over.Label2->geometry().bottom());
    over.close();
    stage->resize(base);
    state().round = 1;
}

QTEST_MAIN(TestRounds)
#include "tst_game_length.moc"
