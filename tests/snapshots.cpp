// Renders the game's windows in typical states into PNG files, so they can
// be looked at without playing up to them:  zv_snapshots OUTPUT_FOLDER

#include "app_setup.h"
#include "board.h"
#include "board_widgets.h"
#include "fixture.h"
#include "frm_borton.h"
#include "frm_elektro.h"
#include "frm_handplay.h"
#include "frm_telek.h"
#include "frm_tip.h"
#include "frm_vasut.h"
#include "play_name.h"
#include "telek_table.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

using namespace zv;

namespace {

// Set once in main from the program's argument, before the first shoot(), which builds each file
// path from it.
QDir out;

// Reads the field's record, replaces the owner, the houses and the mortgage flag, and writes it
// back, so prices, rents and the rest keep their values. The flag is stored as -1 for true and 0
// for false. The owner mark on the board is not touched; setOwnerMark does that.
void own(int fieldNo, int owner, int houses = 0, bool mortgaged = false) {
    auto r = *TelekTable::read(QStringLiteral("SaveTab.dat"), fieldNo);
    r.Owner = static_cast<std::int16_t>(owner);
    r.Houses = static_cast<std::int16_t>(houses);
    r.Mortgaged = mortgaged ? -1 : 0;
    TelekTable::write(QStringLiteral("SaveTab.dat"), fieldNo, r);
}

// grab() paints the widget into a pixmap without it having to be shown. A picture that cannot be
// written is reported on stderr and the run goes on with the next one.
void shoot(QWidget& w, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!w.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zv_snapshots OUTPUT_FOLDER\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));

    // One fixture serves the whole run, so each picture builds on the state the earlier ones left;
    // moving a block changes what later pictures show.
    BoardFixture f;
    shoot(*f.board, QStringLiteral("board-start"));

    f.choosePlayers({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    shoot(*f.board, QStringLiteral("board-players"));
    shoot(*f.board->playName(), QStringLiteral("names-dialog"));

    f.board->playName()->Command1->click();
    // A game under way: a few owners, so every kind of owner mark shows.
    const int owned[][2] = {{1, 1},  {3, 1},  {5, 2},  {8, 3},  {12, 2},
                            {15, 1}, {24, 3}, {28, 1}, {32, 2}, {39, 3}};
    // These are marks on the board only. The records in SaveTab.dat, which own() writes, stay as
    // they were.
    for (const auto& [fieldNo, owner] : owned)
        f.board->setOwnerMark(fieldNo, owner);
    shoot(*f.board, QStringLiteral("board-game"));

    // The cards, as they open on landing.
    GameState& s = f.state;
    // Table and state are filled in before the card is built, because the form is handed nothing
    // but the board. Here player 1 stands on field 24, which belongs to player 2 and has five
    // houses.
    own(21, 2, 2);
    own(23, 2);
    own(24, 2, 5);
    s.CurrentPlayer = 1;
    s.PlayerPos[1] = 24;
    {
        frm_Telek card(*f.board);
        shoot(card, QStringLiteral("card-street-yellow"));
    }
    own(16, 1, 1);
    own(18, 1);
    own(19, 1, 3);
    // This time the player on the field is also its owner.
    s.PlayerPos[1] = 18;
    {
        frm_Telek card(*f.board);
        card.cmd_Telek[2]->click();
        shoot(card, QStringLiteral("card-street-black"));
    }
    s.InfoField = 9;
    {
        frm_Telek card(*f.board);
        shoot(card, QStringLiteral("card-street-info"));
    }
    own(5, 3);
    own(25, 3, 0, true);
    // Field 15 carries an owner mark from the list above, but own() was not called for it, so its
    // record still has the owner it started with.
    s.PlayerPos[1] = 15;
    {
        frm_vasut card(*f.board);
        shoot(card, QStringLiteral("card-railway-free"));
    }
    s.PlayerPos[1] = 5;
    {
        frm_vasut card(*f.board);
        shoot(card, QStringLiteral("card-railway-rent"));
    }
    own(12, 2);
    s.Dice1 = 6;
    s.Dice2 = 5;
    s.PlayerPos[1] = 12;
    {
        frm_elektro card(*f.board);
        // main never enters the event loop, so the timer handlers are called by hand to bring the
        // card to the stage worth a picture.
        card.Timer3_Timer();
        card.Timer3_Timer();
        shoot(card, QStringLiteral("card-power"));
    }
    s.PlayerPos[1] = 28;
    {
        frm_elektro card(*f.board);
        card.Timer4_Timer();
        shoot(card, QStringLiteral("card-water"));
    }

    // Mid-game: tokens on different sides, the dice at rest.
    f.board->placeToken(1, 951, 60);
    // The token's place on the screen and the field number in the state are set separately, so the
    // two have to be kept in step here.
    s.PlayerPos[1] = 21;
    f.board->placeToken(2, 7620, 1950);
    s.PlayerPos[2] = 32;
    f.board->placeToken(3, jailSpotLeft(3), SpotTop);
    s.PlayerPos[3] = 10;
    s.CurrentPlayer = 2;
    f.board->setAktPlayer(0, QStringLiteral("2"));
    f.board->setAktPlayer(1, QStringLiteral("1"));
    f.board->TelekNeve_rutin();
    f.board->RefreshCashLabels();
    f.board->dobokocka_1->load(f.board->dicePath(6));
    f.board->dobokocka_2->load(f.board->dicePath(6));
    shoot(*f.board, QStringLiteral("board-midgame"));

    // The card window with a long card.
    s.CardFile = QStringLiteral("Lucky.txt");
    f.queueCard(13);
    {
        frmTip card(*f.board);
        shoot(card, QStringLiteral("card-lucky"));
    }
    s.CardFile = QStringLiteral("Surprise.txt");
    f.queueCard(12);
    {
        frmTip card(*f.board);
        shoot(card, QStringLiteral("card-surprise"));
    }
    // The jail window: with a way out under the mouse, and with none.
    s.CurrentPlayer = 3;
    s.PlayerJailRounds[3] = 2;
    s.PlayerFreeCards[3] = 1;
    {
        frm_borton jail(*f.board);
        jail.mouseOver(0);
        shoot(jail, QStringLiteral("jail-choice"));
    }
    s.PlayerFreeCards[3] = 0;
    // 300 is less than the 500 Ft it costs to leave, and the free card is gone, so neither way out
    // is left.
    s.PlayerCash[3] = 300;
    {
        frm_borton jail(*f.board);
        jail.Timer1_Timer();
        jail.Timer2_Timer();
        shoot(jail, QStringLiteral("jail-stay"));
    }
    // The manual dice, one die in.
    {
        frm_HandPlay dice(*f.board);
        dice.tx_dk1->setText(QStringLiteral("4"));
        shoot(dice, QStringLiteral("manual-dice"));
    }
    return 0;
}
