// The board explains itself: hover texts of the fields and tokens, a street's
// card for information, the player information window, the sounds and the
// speed panel, through the real board with the mouse and keys of a player.

#include "board_test.h"
#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "table_kit.h"
#include "windows/assets/frm_play_info.h"
#include "windows/cards/frm_telek.h"
#include "windows/common/board_widgets.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QtEndian>
#include <cmath>
#include <cstdlib>

using namespace zv;

namespace {

const QString Table = QStringLiteral("SaveTab.dat");

// A property of the table before a test: who owns it, its houses and
// mortgage, and, where the test needs other sums, its price and house price.
struct Holding {
    int field, owner, houses;
    bool mortgaged;
    int value = -1, housePrice = -1; // -1: as delivered
};

void hold(const Holding& h) {
    own(h.field, h.owner, h.houses, h.mortgaged);
    change(h.field, [&](TelekRecord& r) {
        if (h.value >= 0) r.Value = h.value;
        if (h.housePrice >= 0) r.HousePrice = h.housePrice;
    });
}

QString soundName(const QString& path) {
    return path.section('/', -1);
}

// Where a slider's handle stands, as its style draws it.
QRect handleRect(QSlider* slider) {
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle,
                                           slider);
}

// What the player information window showed, line by line.
struct InfoLines {
    QString name, number, cash, worth, properties, cards, place, jail;
    QList<bool> tokens;
    QString player; // who plays the seat
    QString title;
    QSize size;
    QPoint pos;
};

} // namespace

Q_DECLARE_METATYPE(QList<Holding>)

class TestPresentation : public BoardTest {
    Q_OBJECT
private slots:

    // Hover texts and the street click.
    void fieldHover_data();
    void fieldHover();
    void hoverFollowsTheTable();
    void noGameYet();
    void afterAResetTheLastTable();
    void tokenHover();
    void clicksThatOpenNothing_data();
    void clicksThatOpenNothing();
    void streetClickShowsTheCard();
    void tokenAboveAField();
    void clickDuringAMoveWaits();

    // The player information window.
    void playerInfo_data();
    void playerInfo();
    void playerInfoWindow();
    void playerInfoWithoutAGame();
    void playerInfoHugeTable();

    // Sounds and the speed panel.
    void soundSwitch();
    void soundSwitchWithoutPictures();
    void switchingOffDuringAMove();
    void soundForEachEvent_data();
    void soundForEachEvent();
    void speedPanel();
    void speedPanelPlace();
    void soundFiles_data();
    void soundFiles();
    void missingOrBrokenSoundIsSilent();

private:
    // A point of a control of the board, in the window's coordinates.
    QPoint at(QWidget* w, QPoint inside = QPoint(-1, -1)) {
        if (inside.x() < 0) inside = w->rect().center();
        return w->mapTo(f->board, inside);
    }
    void hover(QWidget* w, QPoint inside = QPoint(-1, -1)) {
        // From outside the board, so every move is a move onto the control.
        QTest::mouseMove(board().windowHandle(), QPoint(2, 2));
        QTest::mouseMove(board().windowHandle(), at(w, inside));
    }
    void click(QWidget* w, QPoint inside = QPoint(-1, -1)) {
        QTest::mouseClick(board().windowHandle(), Qt::LeftButton, {}, at(w, inside));
    }
    QString hoverField(int fieldNo) {
        hover(board().telek_mezo[fieldNo - 1]);
        return board().telek_mezo[fieldNo - 1]->toolTip();
    }
    // Puts a token on a field where walking from START would have put it.
    void putOn(int player, int fieldNo) {
        const Step place = walkFromStart(player, fieldNo);
        state().players[player].tokenLeft = place.left;
        state().players[player].tokenTop = place.top;
        state().players[player].field = fieldNo;
        board().placeTokens();
    }
    // Opens player k's information window by a click on the token and
    // returns what it showed.
    InfoLines openInfo(int player);
};

// ---------------------------------------------------------------------------
// Hover texts and the street click

void TestPresentation::fieldHover_data() {
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("two houses") << QList<Holding>{{3, 1, 2, false}} << 3
                                << "3 - Török udvar  Ház(ak): 2 db.";
    QTest::newRow("four houses") << QList<Holding>{{1, 2, 4, false}} << 1
                                 << "1 - Piac tér  Ház(ak): 4 db.";
    QTest::newRow("a hotel, mortgaged")
        << QList<Holding>{{39, 2, 5, true}} << 39 << "39 - Dunakorzó  Szálloda ZÁLOGBAN";
    QTest::newRow("a railway, mortgaged")
        << QList<Holding>{{5, 3, 0, true}} << 5 << "5 - Déli Pu. ZÁLOGBAN";
    QTest::newRow("a bare street") << QList<Holding>{} << 6 << "6 - Nagykőrösi út";
    QTest::newRow("the Lucky field") << QList<Holding>{} << 2 << "2 - SZERENCSE";
    QTest::newRow("the water works") << QList<Holding>{{28, 1, 0, false}} << 28 << "28 - Vízművek";
    QTest::newRow("a house count the game never builds")
        << QList<Holding>{{8, 1, 6, false}} << 8 << "8 - Lestár tér";
}

void TestPresentation::fieldHover() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, field);
    QFETCH(QString, text);
    f->startGame({"Anna", "Béla", "Cili"});
    for (const Holding& h : holdings)
        hold(h);
    QCOMPARE(hoverField(field), text);
}

void TestPresentation::hoverFollowsTheTable() {
    f->startGame({"Anna", "Béla"});
    QCOMPARE(hoverField(3), QString("3 - Török udvar"));
    hold({3, 1, 1, false});
    QCOMPARE(hoverField(3), QString("3 - Török udvar  Ház(ak): 1 db."));
    hold({3, 1, 0, true});
    QCOMPARE(hoverField(3), QString("3 - Török udvar ZÁLOGBAN"));
    // The owner mark in the field's corner is part of the field.
    hold({3, 1, 2, false});
    board().game().showOwnerMarks();
    QLabel* mark = board().lb_Birtokos[3];
    FieldWidget* field = board().telek_mezo[2];
    hover(field, field->mapFrom(mark->parentWidget(), mark->geometry().center()));
    QCOMPARE(field->toolTip(), QString("3 - Török udvar  Ház(ak): 2 db."));
    // Neither the hover nor anything else wrote to the table.
    const QByteArray before = BoardFixture::fileBytes();
    hoverField(3);
    hoverField(39);
    QCOMPARE(BoardFixture::fileBytes(), before);
}

void TestPresentation::noGameYet() {
    // Straight after start: no table in use, no player.
    QVERIFY(state().tablePath.isEmpty());
    QCOMPARE(state().currentPlayer, 0);
    hold({3, 1, 2, false});
    QVERIFY(hoverField(3).isEmpty());
    board().telek_mezo_Click(0);
    board().telek_mezo_Click(38);
    QVERIFY(f->platform.modalsRun.isEmpty());
    // Players chosen, names not yet confirmed: still no table in use, and
    // a card with nothing on it is not shown.
    f->choosePlayers({"Anna", "Béla"});
    QCOMPARE(state().currentPlayer, 1);
    QVERIFY(hoverField(3).isEmpty());
    click(board().telek_mezo[0]);
    QVERIFY(f->platform.modalsRun.isEmpty());
}

void TestPresentation::afterAResetTheLastTable() {
    f->startGame({"Anna", "Béla"});
    hold({39, 2, 5, true});
    // Opening the players menu resets the game but keeps the table in use.
    emit board().mnu_player_num->aboutToShow();
    QCOMPARE(state().playerCount, 0);
    QCOMPARE(state().tablePath, Table);
    QCOMPARE(hoverField(39), QString("39 - Dunakorzó  Szálloda ZÁLOGBAN"));
    QString line;
    f->platform.scripts["frm_Telek"] = [&](QDialog& d) {
        line = static_cast<frm_Telek&>(d).lb_fizetendo->text();
    };
    click(board().telek_mezo[36]);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Telek"});
    QCOMPARE(line, QString(" I N F O R M Á C I Ó !"));
    // An opponent's mortgaged street says so in its place.
    click(board().telek_mezo[38]);
    QCOMPARE(line, QString(" ZÁLOGBAN VAN !"));
}

void TestPresentation::tokenHover() {
    f->startGame({"Anna", "  Béla  ", "Cili"});
    putOn(2, 13);
    hover(board().Player[2]);
    QCOMPARE(board().Player[2]->toolTip(), QString("2. számú játékos - Béla "));
    hover(board().Player[3]);
    QCOMPARE(board().Player[3]->toolTip(), QString("3. számú játékos - Cili "));
    // The field under token 2 heard nothing of it.
    QVERIFY(board().telek_mezo[12]->toolTip().isEmpty());
    // Set whether or not a game runs.
    emit board().mnu_player_num->aboutToShow();
    board().Player_MouseMove(4);
    QCOMPARE(board().Player[4]->toolTip(), QString("4. számú játékos -  "));
}

void TestPresentation::clicksThatOpenNothing_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("Surprise 7") << 7;
    QTest::newRow("railway 15") << 15;
    QTest::newRow("Lucky 2") << 2;
    QTest::newRow("income tax 4") << 4;
    QTest::newRow("jail 10") << 10;
    QTest::newRow("power works 12") << 12;
    QTest::newRow("water works 28") << 28;
    QTest::newRow("go to jail 30") << 30;
    QTest::newRow("super tax 38") << 38;
}

void TestPresentation::clicksThatOpenNothing() {
    QFETCH(int, field);
    f->startGame({"Anna", "Béla"});
    hold({field, 2, 0, false});
    click(board().telek_mezo[field - 1]);
    QVERIFY(f->platform.modalsRun.isEmpty());
    QVERIFY(f->platform.messages.isEmpty());
}

void TestPresentation::streetClickShowsTheCard() {
    f->startGame({"Anna", "Béla"});
    hold({9, 2, 3, false});
    const QByteArray table = BoardFixture::fileBytes();
    struct Seen {
        bool info = false;
        int shown = 0;
        QString name, line, houses;
        bool building = true, mortgage = true;
    } seen;
    f->platform.scripts["frm_Telek"] = [&](QDialog& d) {
        auto& card = static_cast<frm_Telek&>(d);
        seen.info = card.informationMode();
        seen.shown = card.shownStreet();
        seen.name = card.lb_TelekNeve->text();
        seen.line = card.lb_fizetendo->text();
        seen.houses = card.lb_HazDb->text();
        seen.building = card.cmd_Telek[0]->isEnabled() || card.cmd_Telek[1]->isEnabled() ||
                        card.cmd_Telek[2]->isEnabled();
        seen.mortgage = card.cmd_Zalog->isEnabled();
        card.cmd_Vissza->click();
    };
    click(board().telek_mezo[8]);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_Telek"});
    QVERIFY(seen.info);
    QCOMPARE(seen.shown, 9);
    QCOMPARE(seen.name, QString("Kisfaludy út"));
    QCOMPARE(seen.line, QString(" I N F O R M Á C I Ó !"));
    QCOMPARE(seen.houses, QString("3 db. ház"));
    QVERIFY(!seen.building);
    QVERIFY(!seen.mortgage);
    // An opponent's street shown for information costs nothing.
    QCOMPARE(state().players[1].cash, 15000);
    QCOMPARE(state().players[2].cash, 15000);
    QCOMPARE(BoardFixture::fileBytes(), table);
    // Closed by its close box as well.
    f->platform.scripts.remove("frm_Telek");
    click(board().telek_mezo[36]);
    QCOMPARE(f->platform.modalsRun.size(), 2);
}

void TestPresentation::tokenAboveAField() {
    f->startGame({"Anna", "Béla"});
    putOn(1, 1);
    PictureBox* token = board().Player[1];
    FieldWidget* field = board().telek_mezo[0];
    QVERIFY(field->geometry().contains(token->geometry()));
    // A click on the token is the token's ...
    int shown = 0;
    f->platform.scripts["frm_play_info"] = [&](QDialog& d) {
        shown = static_cast<frm_play_info&>(d).player();
    };
    click(token);
    QCOMPARE(f->platform.modalsRun, QStringList{"frm_play_info"});
    QCOMPARE(shown, 1);
    // ... and one beside it on the same field is the field's.
    const QRect t = token->geometry().translated(-field->pos());
    const QPoint beside(t.left() > field->width() / 2 ? 4 : field->width() - 4,
                        field->height() / 2);
    QVERIFY(!t.contains(beside));
    click(field, beside);
    QCOMPARE(f->platform.modalsRun, (QStringList{"frm_play_info", "frm_Telek"}));
}

void TestPresentation::clickDuringAMoveWaits() {
    // The walk does not go on behind a window opened from the board, nor
    // would its landing open a card over it.
    f->startGame({"Anna", "Béla"});
    f->queueRoll(3, 4);
    f->queueCard(1); // field 7: a Surprise card that only pays
    board().Command1_Click();
    f->runDice();
    board().lepes_timer_Timer();
    QVERIFY(board().lepes_timer.isActive());
    bool walking = true;
    f->platform.scripts["frm_Telek"] = [&](QDialog&) { walking = board().lepes_timer.isActive(); };
    board().telek_mezo_Click(38);
    QVERIFY(!walking);
    QVERIFY(board().lepes_timer.isActive());
    QCOMPARE(board().lepes_timer.interval(), 200);
    f->platform.scripts["frm_play_info"] = [&](QDialog&) {
        walking = board().lepes_timer.isActive();
    };
    walking = true;
    board().Player_Click(2);
    QVERIFY(!walking);
    QVERIFY(board().lepes_timer.isActive());
    f->runSteps();
    QCOMPARE(state().players[1].field, 7);
}

// ---------------------------------------------------------------------------
// The player information window

InfoLines TestPresentation::openInfo(int player) {
    InfoLines seen;
    f->platform.scripts["frm_play_info"] = [&](QDialog& d) {
        auto& w = static_cast<frm_play_info&>(d);
        seen = {w.Label1->text(),
                w.Label6->text(),
                w.Label3->text(),
                w.Label7->text(),
                w.Label9->text(),
                w.Label4->text(),
                w.Label5->text(),
                w.Label8->text(),
                {},
                w.lb_Jatszik->text(),
                w.windowTitle(),
                w.size(),
                w.pos()};
        for (PictureBox* token : w.Image1)
            seen.tokens << token->isVisible();
    };
    click(board().Player[player]);
    return seen;
}

void TestPresentation::playerInfo_data() {
    QTest::addColumn<QList<Holding>>("holdings");
    QTest::addColumn<int>("cash");
    QTest::addColumn<QString>("worth");
    QTest::addColumn<QString>("properties");
    // Player 2's table: what each row gives player 1 and 3 does not count.
    QTest::newRow("street with two houses and a mortgaged railway")
        << QList<Holding>{{37, 2, 2, false, 6000, 1000}, {15, 2, 0, true, 4000}, {39, 1, 3, false}}
        << 14000 << " 26 000,-Ft"
        << "2 db. ház, 2 telek.";
    QTest::newRow("three bare properties")
        << QList<Holding>{{1, 2, 0, false}, {12, 2, 0, false}, {25, 2, 0, true}, {3, 3, 0, false}}
        << 15000 << " 19 100,-Ft"
        << "3 telek, még nem épített...";
    QTest::newRow("nothing") << QList<Holding>{{1, 1, 0, false}} << 15000 << " 15 000,-Ft"
                             << " még nincs ingatlan vagyona...";
    QTest::newRow("a hotel counts five")
        << QList<Holding>{{39, 2, 5, false}, {37, 2, 1, false}} << 500 << " 20 100,-Ft"
        << "6 db. ház, 2 telek.";
    QTest::newRow("in debt") << QList<Holding>{{6, 2, 0, false}} << -2500 << "- 1 500,-Ft"
                             << "1 telek, még nem épített...";
}

void TestPresentation::playerInfo() {
    QFETCH(QList<Holding>, holdings);
    QFETCH(int, cash);
    QFETCH(QString, worth);
    QFETCH(QString, properties);
    f->startGame({"Anna", "Béla", "Cili"});
    for (const Holding& h : holdings)
        hold(h);
    state().players[2].cash = cash;
    const QByteArray table = BoardFixture::fileBytes();
    const InfoLines seen = openInfo(2);
    QCOMPARE(seen.cash, FormatCash(cash));
    QCOMPARE(seen.worth, worth);
    QCOMPARE(seen.properties, properties);
    QCOMPARE(BoardFixture::fileBytes(), table);
    QCOMPARE(state().players[2].cash, cash);
}

void TestPresentation::playerInfoWindow() {
    f->startGame({"Anna", " Béla ", "Cili", "Dani"});
    InfoLines seen = openInfo(2);
    QCOMPARE(seen.title, QString("Játékos információ"));
    QCOMPARE(seen.size, twipsRect(0, 0, 5565, 2820).size());
    QCOMPARE(seen.pos,
             board().frameGeometry().topLeft() + QPoint(twipsToPixels(1300), twipsToPixels(4050)));
    QCOMPARE(seen.name, QString(" Béla ")); // as stored
    QCOMPARE(seen.number, QString("2"));
    QCOMPARE(seen.tokens, (QList<bool>{false, true, false, false}));
    QCOMPARE(seen.cards, QString(" NINCS"));
    QCOMPARE(seen.jail, QString(" még egyszer sem!"));
    QCOMPARE(seen.place, QString("0. mező  - STARTMEZŐ"));
    QCOMPARE(seen.player, QString("Ember"));

    // Another player, somewhere on the board, with a past.
    putOn(4, 12);
    state().players[4].freeCards = 2;
    state().players[4].jailVisits = 2;
    seen = openInfo(4);
    QCOMPARE(seen.number, QString("4"));
    QCOMPARE(seen.tokens, (QList<bool>{false, false, false, true}));
    QCOMPARE(seen.place, QString("12. mező  - Elektromos művek"));
    QCOMPARE(seen.cards, QString("2 db. áll rendelkezésére."));
    QCOMPARE(seen.jail, QString("2 alkalommal"));
    state().players[4].seat = SeatMaster;
    QCOMPARE(openInfo(4).player, QString("Gép – Mester"));
    state().players[4].seat = SeatPerson;
    // The field's name is the table's, trimmed.
    change(14, [](TelekRecord& r) { r.Name = QStringLiteral("  Janus Pannonius út"); });
    putOn(4, 14);
    state().players[4].jailVisits = 1;
    seen = openInfo(4);
    QCOMPARE(seen.place, QString("14. mező  - Janus Pannonius út"));
    QCOMPARE(seen.jail, QString("1 alkalommal"));
    QCOMPARE(f->platform.modalsRun.size(), 4);
}

void TestPresentation::playerInfoWithoutAGame() {
    QCOMPARE(state().currentPlayer, 0);
    board().Player_Click(1);
    QVERIFY(f->platform.modalsRun.isEmpty());
    frm_play_info window(board(), 1);
    QVERIFY(!window.loaded());
    QVERIFY(window.Label1->text().isEmpty());
}

void TestPresentation::playerInfoHugeTable() {
    // A hand-edited table may hold sums no cash can: the worth is held at
    // the limits of cash, never wrapped.
    f->startGame({"Anna", "Béla"});
    for (int n : {1, 3, 6, 8})
        hold({n, 1, 5, false, 2000000000, 2000000000});
    state().players[1].cash = 2000000000;
    QCOMPARE(openInfo(1).worth, FormatCash(2147483647));
    for (int n : {1, 3, 6, 8})
        hold({n, 2, -30000, false, 0, 2000000000});
    state().players[2].cash = -2000000000;
    InfoLines seen = openInfo(2);
    QCOMPARE(seen.worth, FormatCash(-2147483647 - 1));
    QCOMPARE(seen.properties, QString("4 telek, még nem épített..."));
    QCOMPARE(holdingsOf({}, 1).properties, 0);
}

// ---------------------------------------------------------------------------
// Sounds and the speed panel

void TestPresentation::soundSwitch() {
    Tabla& b = board();
    const QString folder = f->platform.folder;
    QVERIFY(!b.Image6->hasLoadedPicture()); // the board's own speaker at first
    QVERIFY(f->activateBoard());
    // F5 twice: on again, with the "on" picture.
    QTest::keyClick(&b, Qt::Key_F5);
    QVERIFY(!board().game().soundOn());
    QVERIFY(!b.mnu_Hangok->isChecked());
    QCOMPARE(b.Image6->loadedPath(), folder + "/hki.bmp");
    QTest::keyClick(&b, Qt::Key_F5);
    QVERIFY(board().game().soundOn());
    QVERIFY(b.mnu_Hangok->isChecked());
    QCOMPARE(b.Image6->loadedPath(), folder + "/hbe.bmp");
    // The menu item, and a click on the speaker.
    b.mnu_Hangok->trigger();
    QVERIFY(!board().game().soundOn());
    QCOMPARE(b.Image6->loadedPath(), folder + "/hki.bmp");
    click(b.Image6);
    QVERIFY(board().game().soundOn());
    QVERIFY(b.mnu_Hangok->isChecked());
    QCOMPARE(b.Image6->loadedPath(), folder + "/hbe.bmp");
    // Sounds off: a whole roll asks for none.
    click(b.Image6);
    f->startGame({"Anna", "Béla"});
    f->roll(2, 3);
    QCOMPARE(state().players[1].field, 5);
    QVERIFY(f->platform.sounds.isEmpty());
    // Neither a new game nor a reset touches the switch.
    emit b.mnu_player_num->aboutToShow();
    QVERIFY(!board().game().soundOn());
    QVERIFY(!b.mnu_Hangok->isChecked());
}

void TestPresentation::soundSwitchWithoutPictures() {
    QTemporaryDir empty;
    f->platform.folder = empty.path();
    Tabla& b = board();
    b.mnu_Hangok->trigger();
    QVERIFY(!board().game().soundOn());
    QVERIFY(!b.mnu_Hangok->isChecked());
    QVERIFY(!b.Image6->hasLoadedPicture()); // the picture stays as it was
    b.mnu_Hangok->trigger();
    QVERIFY(board().game().soundOn());
    QVERIFY(b.mnu_Hangok->isChecked());
}

void TestPresentation::switchingOffDuringAMove() {
    f->startGame({"Anna", "Béla"});
    f->queueRoll(3, 4);
    f->queueCard(1); // field 7: a Surprise card that only pays
    board().Command1_Click();
    f->runDice();
    board().lepes_timer_Timer();
    board().lepes_timer_Timer();
    board().mnu_Hangok->trigger(); // off, two steps into the walk
    f->runSteps();
    QCOMPARE(state().players[1].field, 7);
    QCOMPARE(f->platform.sounds.count(f->platform.folder + "/Step.wav"), 2);
    QCOMPARE(f->platform.sounds.count(f->platform.folder + "/Kocka.wav"), 16);
    QVERIFY(!f->platform.sounds.contains(f->platform.folder + "/Lucky.wav"));
}

void TestPresentation::soundForEachEvent_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("die1");
    QTest::addColumn<int>("die2");
    QTest::addColumn<QString>("window"); // the window the landing opens, if any
    QTest::addColumn<QString>("sound");  // the last sound asked for before it
    QTest::newRow("income tax") << 0 << 1 << 3 << ""
                                << "Ado.wav";
    QTest::newRow("super tax") << 33 << 2 << 3 << ""
                               << "Ado.wav";
    QTest::newRow("railway 5") << 0 << 1 << 4 << "frm_vasut"
                               << "Vonat.wav";
    QTest::newRow("railway 35") << 31 << 1 << 3 << "frm_vasut"
                                << "Vonat.wav";
    QTest::newRow("water works") << 24 << 1 << 3 << "frm_elektro"
                                 << "Viz.wav";
    QTest::newRow("power works: steps only") << 7 << 2 << 3 << "frm_elektro"
                                             << "Step.wav";
    QTest::newRow("street: steps only") << 0 << 2 << 4 << "frm_Telek"
                                        << "Step.wav";
    QTest::newRow("go to jail") << 25 << 2 << 3 << ""
                                << "borton.wav";
    QTest::newRow("Surprise card") << 0 << 3 << 4 << "frmTip"
                                   << "Lucky.wav";
    QTest::newRow("Lucky card") << 13 << 1 << 3 << "frmTip"
                                << "Lucky.wav";
}

void TestPresentation::soundForEachEvent() {
    QFETCH(int, from);
    QFETCH(int, die1);
    QFETCH(int, die2);
    QFETCH(QString, window);
    QFETCH(QString, sound);
    f->startGame({"Anna", "Béla"});
    putOn(1, from);
    const QString folder = f->platform.folder;
    QString before;
    if (!window.isEmpty())
        f->platform.scripts[window] = [&](QDialog&) {
            before = soundName(f->platform.sounds.last());
        };
    f->queueRoll(die1, die2);
    if (window == "frmTip") f->queueCard(from == 13 ? 2 : 1); // cash only
    board().Command1_Click();
    f->runDice();
    // Every tick of the dice, the last one included, and every step.
    QCOMPARE(f->platform.sounds.count(folder + "/Kocka.wav"), 16);
    f->runSteps();
    QCOMPARE(f->platform.sounds.count(folder + "/Step.wav"), die1 + die2);
    if (sound != "borton.wav") QCOMPARE(state().players[1].field, from + die1 + die2);
    if (window.isEmpty()) {
        QCOMPARE(soundName(f->platform.sounds.last()), sound);
    } else {
        QVERIFY(f->platform.modalsRun.contains(window));
        QCOMPARE(before, sound);
    }
    // Each sound from the program's folder, by its own name.
    for (const QString& path : f->platform.sounds)
        QCOMPARE(path.section('/', 0, -2), folder);
}

void TestPresentation::speedPanel() {
    Tabla& b = board();
    QVERIFY(!b.Frame1->isVisible());
    QCOMPARE(b.Frame1->title(), QString("SEBESSÉG"));
    QVERIFY(b.lb_seb1[0]->text().isEmpty());
    QVERIFY(b.lb_seb1[1]->text().isEmpty());
    QCOMPARE(b.Label6[0]->text(), QString("Dobókocka "));
    QCOMPARE(b.Label6[1]->text(), QString("Lépés "));
    QCOMPARE(b.Label10->text(), QString("gyors <--  --> lassú"));
    QCOMPARE(b.Command2->text(), QString("&Elrejt"));
    QCOMPARE(b.mnu_set_sebesseg->text(), QString("&Sebesség"));
    for (QLabel* l : b.Label6) {
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0x0000C0));
        QVERIFY(l->alignment() & Qt::AlignRight);
    }
    const struct {
        QSlider* slider;
        int maximum;
    } sliders[] = {{b.Slider1, 100}, {b.Slider2, 1000}};
    for (const auto& [slider, maximum] : sliders) {
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 10);
        QCOMPARE(slider->tickInterval(), 10);
        QVERIFY(slider->tickPosition() != QSlider::NoTicks);
    }

    // Opened: the start values.
    b.mnu_set_sebesseg->trigger();
    QVERIFY(b.Frame1->isVisible());
    QCOMPARE(b.lb_seb1[0]->text(), QString("10"));
    QCOMPARE(b.lb_seb1[1]->text(), QString("200"));

    // Keys: arrows by one, page keys by ten.
    b.Slider1->setFocus();
    QTest::keyClick(b.Slider1, Qt::Key_Right);
    QCOMPARE(b.lb_seb1[0]->text(), QString("11"));
    QTest::keyClick(b.Slider1, Qt::Key_PageUp);
    QCOMPARE(b.lb_seb1[0]->text(), QString("21"));
    QTest::keyClick(b.Slider1, Qt::Key_Left);
    QTest::keyClick(b.Slider1, Qt::Key_PageDown);
    QCOMPARE(b.Slider1->value(), 10);
    QCOMPARE(b.lb_seb1[0]->text(), QString("10"));
    QTest::keyClick(b.Slider2, Qt::Key_End);
    QCOMPARE(b.lb_seb1[1]->text(), QString("1000"));

    // Dragged by the mouse: the label follows while the handle moves.
    QWindow* window = b.windowHandle();
    const QPoint grip = handleRect(b.Slider2).center();
    QTest::mousePress(window, Qt::LeftButton, {}, at(b.Slider2, grip));
    QVERIFY(b.Slider2->isSliderDown());
    QTest::mouseMove(window, at(b.Slider2, grip - QPoint(25, 0)));
    const int halfway = b.Slider2->value();
    QVERIFY(halfway < 1000);
    QCOMPARE(b.lb_seb1[1]->text(), QString::number(halfway));
    QTest::mouseMove(window, at(b.Slider2, grip - QPoint(50, 0)));
    QVERIFY(b.Slider2->value() < halfway);
    QCOMPARE(b.lb_seb1[1]->text(), QString::number(b.Slider2->value()));
    QVERIFY(b.Slider2->isSliderDown());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(b.Slider2, grip - QPoint(50, 0)));
    const int stepSpeed = b.Slider2->value();
    // A click on the groove beside the handle pages towards the mouse.
    const QRect handle = handleRect(b.Slider1);
    click(b.Slider1, QPoint(1, handle.center().y()));
    QCOMPARE(b.Slider1->value(), 1); // 10 less 10, held at the minimum
    QCOMPARE(b.lb_seb1[0]->text(), QString("1"));

    // The game goes on while the panel is shown, and reads the sliders.
    f->startGame({"Anna", "Béla"});
    QVERIFY(b.Frame1->isVisible());
    QVERIFY(b.Command1->isEnabled());
    f->queueRoll(1, 2);
    b.Command1_Click();
    QCOMPARE(b.lepes_timer.interval(), stepSpeed);
    f->runDice();
    QCOMPARE(b.Timer1.interval(), 1 + 15 * 1);
    f->runSteps();

    // "Elrejt" hides the panel; the sliders keep their values, and the
    // panel opens again with them.
    QTest::mouseClick(b.Command2, Qt::LeftButton);
    QVERIFY(!b.Frame1->isVisible());
    QCOMPARE(b.Slider1->value(), 1);
    QCOMPARE(b.Slider2->value(), stepSpeed);
    b.lb_seb1[0]->clear();
    b.mnu_set_sebesseg->trigger();
    QCOMPARE(b.lb_seb1[0]->text(), QString("1"));
    QCOMPARE(b.lb_seb1[1]->text(), QString::number(stepSpeed));
}

void TestPresentation::speedPanelPlace() {
    // In the middle of the board, clear of the status area, the roll button,
    // the dice and the player list; everything inside it can be read whole.
    Tabla& b = board();
    b.mnu_set_sebesseg->trigger();
    const QRect panel = b.Frame1->geometry();
    const QRect centre = twipsRect(900, 875, 7380 - 900, 7080 - 875);
    QVERIFY(centre.contains(panel));
    for (QWidget* w : std::initializer_list<QWidget*>{
             b.Command1, b.lb_akt_player[0], b.lb_PlayNeve, b.lb_Vagyon, b.lb_TelekNeve, b.dk_keret,
             b.lb_akt_player[1], b.lb_vagyon[4][0], b.cmd_advet})
        QVERIFY2(!panel.intersects(w->geometry()), qPrintable(w->objectName()));
    for (QWidget* w : b.Frame1->findChildren<QWidget*>())
        QVERIFY2(b.Frame1->rect().contains(w->geometry()), qPrintable(w->objectName()));
    QVERIFY(b.Label10->fontMetrics().horizontalAdvance(b.Label10->text()) <= b.Label10->width());
    for (QLabel* l : b.Label6)
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    QVERIFY(b.lb_seb1[1]->fontMetrics().horizontalAdvance("1000") <= b.lb_seb1[1]->width());
}

void TestPresentation::soundFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("longest"); // seconds
    for (const char* name :
         {"Kocka.wav", "Step.wav", "Lucky.wav", "borton.wav", "Viz.wav", "Ado.wav"})
        QTest::newRow(name) << QString(name) << 1.0;
    QTest::newRow("Vonat.wav") << QString("Vonat.wav") << 1.5;
}

void TestPresentation::soundFiles() {
    QFETCH(QString, name);
    QFETCH(double, longest);
    QFile file(QStringLiteral(ZV_PROGRAM_DIR) + '/' + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    QVERIFY(bytes.size() >= 44);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(qsizetype(u32(4)) + 8, bytes.size());
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    // The chunks: a plain PCM format, then the samples.
    qsizetype at = 12, data = -1, dataSize = 0;
    bool format = false;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        QVERIFY(at + 8 + size <= bytes.size());
        if (id == "fmt ") {
            QVERIFY(size >= 16);
            QCOMPARE(u16(at + 8), quint16(1));      // PCM
            QCOMPARE(u16(at + 10), quint16(1));     // mono
            QCOMPARE(u32(at + 12), quint32(22050)); // samples a second
            QCOMPARE(u32(at + 16), quint32(44100)); // bytes a second
            QCOMPARE(u16(at + 20), quint16(2));
            QCOMPARE(u16(at + 22), quint16(16)); // bits
            format = true;
        } else if (id == "data") {
            data = at + 8;
            dataSize = size;
        }
        at += 8 + size + (size & 1);
    }
    QVERIFY(format);
    QVERIFY(data > 0);
    const qsizetype count = dataSize / 2;
    const double seconds = double(count) / 22050;
    QVERIFY2(seconds >= 0.05 && seconds <= longest, qPrintable(QString::number(seconds)));
    int peak = 0;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int v = qFromLittleEndian<qint16>(bytes.constData() + data + 2 * i);
        peak = std::max(peak, std::abs(v));
        sum += v;
    }
    // Loud enough to hear, and well below full scale: nothing clips.
    QVERIFY2(peak > 8000 && peak < 29000, qPrintable(QString::number(peak)));
    // No DC offset.
    QVERIFY2(std::abs(sum / double(count)) < 0.005 * 32768,
             qPrintable(QString::number(sum / count)));
    // Faded in and out: no click at either end.
    const auto sample = [&](qsizetype i) {
        return qFromLittleEndian<qint16>(bytes.constData() + data + 2 * i);
    };
    QVERIFY(std::abs(sample(0)) <= 16);
    QVERIFY(std::abs(sample(count - 1)) <= 16);
}

void TestPresentation::missingOrBrokenSoundIsSilent() {
    // The real seam: a missing file and a file that is no sound are
    // silence; no window, no crash, and the next sound still plays.
    QTemporaryDir dir;
    QFile broken(dir.filePath("Step.wav"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF\x10\0\0\0WAVEnonsense", 20);
    broken.close();
    QtPlatform qt;
    qt.playSound(dir.filePath("Kocka.wav"));
    qt.playSound(broken.fileName());
    qt.playSound(QStringLiteral(ZV_PROGRAM_DIR) + "/Step.wav");
    QTest::qWait(100);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!(w->isVisible() && qobject_cast<QMessageBox*>(w)), qPrintable(w->objectName()));
    // The game goes on without its sound files: the test program's own
    // folder has none.
    QVERIFY(!QFile::exists(qt.programFolder() + "/Kocka.wav"));
    GameAssembly game(qt);
    GameState& s = game.state();
    Tabla& b = game.board();
    game.game().choosePlayers(2);
    s.currentPlayer = 1;
    s.tablePath = Table;
    b.Command1->setEnabled(true);
    b.Timer1.setInterval(1);
    b.Slider1->setValue(1);
    b.Slider2->setValue(1);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
    b.Command1_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!b.Timer1.isActive() && !b.lepes_timer.isActive(), 10000);
    QVERIFY(s.players[1].field > 0);
}

QTEST_MAIN(TestPresentation)
#include "tst_hover_and_sounds.moc"
