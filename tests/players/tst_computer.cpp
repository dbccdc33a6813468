// Computer players at the real board, offscreen: the names dialog's
// computer seats, a computer's turn that runs by itself and shows what it
// met, a game saved and loaded with its computers, a trade a computer
// must agree to, and a game of computers alone played to its end; the same
// chance plays the same game at the board as in a headless game.

#include "board_test.h"
#include "engine/board.h"
#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "players/game_digest.h"
#include "players/headless_game.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/board/play_name.h"
#include "windows/cards/card_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <random>

using namespace zv;

class TestComputer : public BoardTest {
    Q_OBJECT
private slots:
    void namesDialogSeats();
    void computerTurnRunsByItself();
    void jailAndCardsShownAndClosed();
    void savedWithItsComputers();
    void tradeNeedsConsent_data();
    void tradeNeedsConsent();
    void computersAlonePlayToTheEnd();
    void sameChanceSameGame_data();
    void sameChanceSameGame();

private:
    // Who plays each seat, players 1 to 4.
    QList<int> seats() {
        QList<int> who;
        for (int p = 1; p <= MaxPlayers; ++p)
            who << state().players[p].seat;
        return who;
    }
    ScriptedPlatform& platform() { return f->platform; }
    // A new game through the names dialog; `seats` ticks "Gép" and picks
    // the strength of each row (0 leaves the row a person's).
    void startGame(const QStringList& names, const QList<int>& seats) {
        f->choosePlayers(names);
        PlayName& dialog = *board().playName();
        for (int k = 0; k < seats.size(); ++k) {
            dialog.Gep[k]->setChecked(seats[k] != SeatPerson);
            if (seats[k] != SeatPerson) dialog.Erosseg[k]->setCurrentIndex(seats[k] - SeatBeginner);
        }
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    }
};

void TestComputer::namesDialogSeats() {
    f->choosePlayers({"Anna", "", "Zoli"});
    PlayName& dialog = *board().playName();
    dialog.Form_Activate();
    // Three rows in play, the fourth shut; no strength until "Gép" is ticked.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(dialog.Gep[k]->isEnabled(), k < 3);
        QVERIFY(!dialog.Erosseg[k]->isEnabled());
        QCOMPARE(dialog.Erosseg[k]->currentText(), QString("Haladó"));
        QCOMPARE(dialog.Erosseg[k]->count(), 3);
    }
    // An empty row ticked gets a name; a typed name stays.
    dialog.Gep[1]->setChecked(true);
    QCOMPARE(dialog.Text1[1]->text(), QString("Gép 2"));
    QVERIFY(dialog.Erosseg[1]->isEnabled());
    dialog.Gep[2]->setChecked(true);
    QCOMPARE(dialog.Text1[2]->text(), QString("Zoli"));
    dialog.Erosseg[2]->setCurrentIndex(2);
    dialog.Gep[2]->setChecked(false);
    QVERIFY(!dialog.Erosseg[2]->isEnabled());
    dialog.Gep[2]->setChecked(true);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QVERIFY(platform().messages.isEmpty());
    QCOMPARE(state().players[2].name, QString("Gép 2"));
    QCOMPARE(seats(), (QList<int>{SeatPerson, SeatAdvanced, SeatMaster, SeatPerson}));
    // Anna rolls first: the computers wait for their turns.
    QVERIFY(board().Command1->isEnabled());
    QVERIFY(!board().computerTimer.isActive());
}

void TestComputer::computerTurnRunsByItself() {
    startGame({"Anna", ""}, {SeatPerson, SeatBeginner});
    f->roll(1, 3); // Anna onto the income tax
    // The computer's turn: nobody presses for it, nor uses its mortgage
    // window; the people may still trade.
    QCOMPARE(state().currentPlayer, 2);
    QVERIFY(board().computerTimer.isActive());
    QVERIFY(!board().Command1->isEnabled());
    QVERIFY(!board().cmd_Zalog->isEnabled());
    QVERIFY(board().cmd_advet->isEnabled());
    QVERIFY(!board().Form_KeyDown(Qt::Key_Space));

    // It rolls 1 + 2 onto "Török udvar", buys it, and the card says so.
    QString strip;
    bool buyLocked = false;
    platform().watchShown = [&](QDialog& d) {
        if (auto* card = qobject_cast<CardWindow*>(&d)) {
            strip = card->lb_Gep->text();
            buyLocked = !card->cmd_Megvesz->isEnabled() && card->lb_Gep->isVisible();
        }
    };
    platform().scripts.standing("frm_Telek") = [](QDialog&) { QFAIL("a person's card opened"); };
    f->computerRoll(1, 2);
    platform().scripts.remove("frm_Telek");
    QCOMPARE(platform().shownFor, QStringList{"frm_Telek"});
    QCOMPARE(platform().shownMs.value(0), 1500); // a second and a half at the default speed
    QCOMPARE(strip, QString("Gép 2 (gép, Kezdő): megveszi"));
    QVERIFY(buyLocked);
    QCOMPARE(record(3).Owner, 2);
    QCOMPARE(state().players[2].cash, 15000 - 800);
    QVERIFY(platform().modalsRun.isEmpty());

    // Back to Anna, whose buttons are hers again.
    QCOMPARE(state().currentPlayer, 1);
    QVERIFY(!board().computerTimer.isActive());
    QVERIFY(board().Command1->isEnabled());
    QVERIFY(board().cmd_Zalog->isEnabled());

    // A slower step speed shows the computer's windows longer, a faster one
    // shortens its pause.
    board().Slider2->setValue(400);
    f->roll(2, 3); // Anna onto "Kisfaludy út", which she leaves
    QVERIFY(board().computerTimer.isActive());
    QCOMPARE(board().computerTimer.interval(), 1600);
    board().computerTimer.stop();
}

void TestComputer::jailAndCardsShownAndClosed() {
    startGame({"Gép 1", "Béla"}, {SeatMaster, SeatPerson});
    // The computer starts: a double onto the Lucky field, and the card it
    // draws sends it to jail.
    QVERIFY(board().computerTimer.isActive());
    f->computerRoll(1, 1, 13);
    QVERIFY(platform().shownFor.contains("frmTip"));
    QVERIFY(isTrue(state().players[1].inJail));
    // Béla's turn, then the computer's jail turn: its window shows its
    // choice and closes by itself.
    QCOMPARE(state().currentPlayer, 2);
    f->roll(2, 3);
    QVERIFY(board().computerTimer.isActive());
    platform().shownFor.clear();
    board().computerTimer.stop();
    board().computerTimer_Timer();
    QCOMPARE(platform().shownFor, QStringList{"frm_borton"});
    // Early in the game with everything for sale, the Mester leaves: it pays
    // and rolls on at its next press.
    QVERIFY(!isTrue(state().players[1].inJail));
    QCOMPARE(state().players[1].cash, 15000 - 500);
    QVERIFY(board().computerTimer.isActive());
    board().computerTimer.stop();
    QCOMPARE(platform().modalsRun, QStringList{"frm_vasut"}); // Béla's railway card
}

void TestComputer::savedWithItsComputers() {
    startGame({"Anna", "", ""}, {SeatPerson, SeatAdvanced, SeatMaster});
    f->roll(1, 3);
    board().computerTimer.stop();
    f->saveInto(1, QStringLiteral("Gépekkel"));
    const QByteArray play = BoardFixture::fileBytes("SavePlay1.dat");
    QCOMPARE(play.size(), SaveGameRecordLength);
    QCOMPARE(play.mid(2, 8), QByteArray("\x00\x02\x03\x00\x00\x00\x00\x00", 8));

    // A new game of people only, then the save again: the computers play on.
    platform().answers.enqueue(Answer::Yes);
    board().mnu_UjParti_Click();
    // The names dialog keeps what was ticked last; unticked, the seats are
    // people's.
    QVERIFY(board().playName()->Gep[1]->isChecked());
    startGame({"X", "Y"}, {SeatPerson, SeatPerson});
    QCOMPARE(state().players[2].seat, SeatPerson);
    f->loadFrom(1);
    QCOMPARE(seats(), (QList<int>{SeatPerson, SeatAdvanced, SeatMaster, SeatPerson}));
    QCOMPARE(state().currentPlayer, 2);
    QVERIFY(board().computerTimer.isActive());
    f->computerRoll(2, 3); // onto "Déli Pu.", a railway
    QCOMPARE(platform().shownFor, QStringList{"frm_vasut"});
    board().computerTimer.stop();

    // A save from before there were computers holds zeros there: people.
    QByteArray old = BoardFixture::fileBytes("SavePlay1.dat");
    old.replace(2, 8, QByteArray(8, '\0'));
    QFile file("SavePlay1.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    f->loadFrom(1);
    QCOMPARE(seats(), (QList<int>{0, 0, 0, 0}));
    QVERIFY(!board().computerTimer.isActive());
    QVERIFY(board().Command1->isEnabled());
}

void TestComputer::tradeNeedsConsent_data() {
    QTest::addColumn<int>("buyerSeat");
    QTest::addColumn<int>("seller");
    QTest::addColumn<int>("buyer");
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("sold");
    QTest::addColumn<QString>("told");
    // Anna (1) is a person, player 2 the computer at the given strength.
    QTest::newRow("Kezdő never buys") << int(SeatBeginner) << 1 << 2 << "600" << false
                                      << "Gép 2 (gép) nem fogadta el az ajánlatot:\n"
                                         "a telek és a pénz marad, ahol volt.\n\n"
                                         "Kezdő gépként nem vásárol ajánlatból, csak a bankból.";
    QTest::newRow("Kezdő sells at twice the price")
        << int(SeatBeginner) << 2 << 1 << "1200" << true << "Gép 2 (gép) elfogadta az ajánlatot.";
    QTest::newRow("and says so below it")
        << int(SeatBeginner) << 2 << 1 << "1199" << false
        << "Gép 2 (gép) nem fogadta el az ajánlatot:\na telek és a pénz marad, ahol volt.\n\n"
           "Kezdő gépként a telkét az ára kétszereséért adja el:\n"
           "ezért a telekért legalább 1 200 Ft.";
    QTest::newRow("Haladó buys what completes its group")
        << int(SeatAdvanced) << 1 << 2 << "800" << true << "Gép 2 (gép) elfogadta az ajánlatot.";
    QTest::newRow("Haladó will not pay any price")
        << int(SeatAdvanced) << 1 << 2 << "9000" << false
        << "Gép 2 (gép) nem fogadta el az ajánlatot:\na telek és a pénz marad, ahol volt.";
    QTest::newRow("nor give its street away")
        << int(SeatAdvanced) << 2 << 1 << "1" << false
        << "Gép 2 (gép) nem fogadta el az ajánlatot:\na telek és a pénz marad, ahol volt.";
    QTest::newRow("between people as ever") << int(SeatPerson) << 1 << 2 << "1" << true << "";
}

void TestComputer::tradeNeedsConsent() {
    QFETCH(int, buyerSeat);
    QFETCH(int, seller);
    QFETCH(int, buyer);
    QFETCH(QString, price);
    QFETCH(bool, sold);
    QFETCH(QString, told);
    startGame({"Anna", "Gép 2"}, {SeatPerson, buyerSeat});
    // Player 2 holds "Piac tér"; the other street of the group, "Török
    // udvar", is Anna's.
    own(1, 2);
    own(3, 1);
    const int field = seller == 1 ? 3 : 1;
    platform().scripts["frm_AdVet"] = [&](QDialog& d) {
        auto& w = static_cast<frm_AdVet&>(d);
        w.Op_PlayerElado[seller]->click();
        w.Op_PlayerVevo[buyer]->click();
        QCOMPARE(w.ListView1->rows(), 1);
        w.ListView1->clickRow(1);
        w.tx_ar->setText(price);
        w.cmd_Eladas->click();
    };
    board().cmd_advet_Click();
    QCOMPARE(record(field).Owner, sold ? buyer : seller);
    const std::int32_t moved = sold ? price.toInt() : 0;
    QCOMPARE(state().players[buyer].cash, 15000 - moved);
    QCOMPARE(state().players[seller].cash, 15000 + moved);
    if (told.isEmpty()) {
        QVERIFY(platform().messages.isEmpty());
    } else {
        QCOMPARE(platform().messages.size(), 1);
        QCOMPARE(platform().lastMessage().title, QString("Adás-Vétel"));
        QCOMPARE(platform().lastMessage().text, told);
    }
}

void TestComputer::computersAlonePlayToTheEnd() {
    // Rents ten times the delivered ones, so that a game ends soon.
    for (int n = 1; n <= TelekRecordCount; ++n)
        change(n, [](TelekRecord& r) {
            for (std::int32_t& rent : r.Rent)
                rent *= 10;
        });
    std::mt19937 random(7);
    platform().moreRandom = [&] { return std::uniform_real_distribution<double>(0, 1)(random); };
    startGame({"", "", ""}, {SeatMaster, SeatAdvanced, SeatBeginner});
    QStringList winner;
    platform().scripts["frm_vege"] = [&](QDialog&) { winner << state().players[1].name; };
    int presses = 0;
    while (board().computerTimer.isActive() && presses < 3000) {
        board().computerTimer.stop();
        board().computerTimer_Timer();
        f->runDice();
        f->runSteps();
        ++presses;
    }
    QVERIFY2(presses < 3000, "the computers' game did not end");
    qInfo("the computers' game ended after %d presses", presses);
    // The game-over window waited for a person; one token is left.
    QCOMPARE(winner.size(), 1);
    int left = 0;
    for (int p = 1; p <= 3; ++p)
        left += isTrue(state().players[p].active);
    QCOMPARE(left, 1);
    QVERIFY(!board().Command1->isEnabled());
    QVERIFY(platform().modalsRun == QStringList{"frm_vege"});
    QVERIFY(platform().shownFor.contains("frm_csod"));
}

namespace {

QByteArray programFile(const char* name) {
    QFile file(QStringLiteral(ZV_PROGRAM_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rules events' digest, and the dice as the board is shown them: how
// many frames each roll turned through, and whether it stopped on its throw.
class Watched : public GameDigest {
public:
    QList<int> framesARoll;
    bool stoppedOnThrow = true;
    void gameEvent(const Game& game, const GameEvent& event) override {
        GameDigest::gameEvent(game, event);
        if (std::holds_alternative<ev::RollStarted>(event)) m_frames = 0;
        if (const auto* shown = std::get_if<ev::DiceShown>(&event)) {
            ++m_frames;
            m_last = {shown->first, shown->second};
        }
        if (const auto* rolled = std::get_if<ev::DiceRolled>(&event)) {
            framesARoll << m_frames;
            stoppedOnThrow = stoppedOnThrow && m_last == std::pair{rolled->first, rolled->second};
        }
    }

private:
    int m_frames = 0;
    std::pair<int, int> m_last;
};

} // namespace

void TestComputer::sameChanceSameGame_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QList<int>>("seats");
    QTest::newRow("Kezdő") << quint64(11)
                           << QList<int>{SeatBeginner, SeatBeginner, SeatBeginner, SeatBeginner};
    QTest::newRow("Haladó, Kezdő")
        << quint64(12) << QList<int>{SeatAdvanced, SeatBeginner, SeatAdvanced, SeatBeginner};
}

void TestComputer::sameChanceSameGame() {
    // The board's game and a headless one from the same seed: the board
    // turns the dice through their frames, the headless game throws them at
    // once, and both play the same game.
    QFETCH(quint64, seed);
    QFETCH(QList<int>, seats);
    constexpr int Presses = 150;

    HeadlessGame headless(TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
                          programFile("Lucky.txt"), programFile("Surprise.txt"), seed);
    Watched unseen;
    headless.game().addListener(&unseen);
    PerPlayer<SeatValue> seated{};
    for (int k = 1; k <= MaxPlayers; ++k)
        seated[k] = static_cast<SeatValue>(seats[k - 1]);
    headless.start({"", "", "", ""}, seated);
    headless.play(Presses);
    headless.game().removeListener(&unseen);

    // The same chance as the headless game's: 53 bits of the same generator.
    std::mt19937_64 random(seed);
    platform().moreRandom = [&] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };
    Watched shown;
    f->assembly->game().addListener(&shown);
    startGame({"", "", "", ""}, seats);
    int presses = 0;
    for (; board().computerTimer.isActive() && presses < Presses; ++presses) {
        board().computerTimer.stop();
        board().computerTimer_Timer();
        f->runDice();
        f->runSteps();
    }
    board().computerTimer.stop(); // the next computer's press is not this test's
    f->assembly->game().removeListener(&shown);
    platform().moreRandom = nullptr;

    QCOMPARE(presses, headless.presses());
    QVERIFY(shown.framesARoll.size() > 100);
    QCOMPARE(shown.value(), unseen.value());
    QCOMPARE(unseen.framesARoll, QList<int>(unseen.framesARoll.size(), 0));
    QCOMPARE(shown.framesARoll, QList<int>(shown.framesARoll.size(), DiceTicksPerRoll));
    QVERIFY(shown.stoppedOnThrow);
}

QTEST_MAIN(TestComputer)
#include "tst_computer.moc"
