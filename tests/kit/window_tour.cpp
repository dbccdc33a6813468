// The game's windows opened one by one, each in a state that fills it.

#include "window_tour.h"

#include "engine/board.h"
#include "engine/telek_table.h"
#include "table_kit.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_play_info.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/frm_ajanlat.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/help/frm_help.h"
#include "windows/network/join_dialog.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"
#include "windows/story/naplo_panel.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv {

// Picks a branch by name, sets up the game it needs and calls check before returning. Windows
// built here are locals, shown without a modal loop, and gone when their branch ends, so check
// must not keep the reference it gets. Dialogs that the game opens itself are reached through a
// script stored under the dialog's name, and the board, the name entry and the log belong to the
// board. The return type has to stay void, because QFAIL and QVERIFY2 leave by a bare return.
void openWindow(BoardFixture& f, const QString& name, const WindowCheck& check) {
    GameState& s = f.state;
    Tabla& board = *f.board;
    const auto atLanding = [&](const QString& window, int player, int fieldNo, int first = 1,
                               int second = 2, int card = 0) {
        // The script has to be in place before the move, since the dialog opens during it.
        f.platform.scripts[window] = [&](QDialog& d) { check(d); };
        f.moveTo(player, fieldNo, first, second, card);
        // Taken out again so that a later landing that opens the same dialog does not run this
        // check.
        f.platform.scripts.remove(window);
    };
    if (name == QLatin1String("board")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili"),
                     QStringLiteral("Dóra")});
        // One property for each of the four players, so that all four owners have something to
        // mark.
        for (const auto& [fieldNo, owner] : {std::pair{1, 1}, {5, 2}, {12, 3}, {39, 4}})
            own(fieldNo, owner);
        // own writes the table directly and not through the running game, so the marks are asked
        // for here.
        board.game().showOwnerMarks();
        board.mnu_set_sebesseg_Click();
        check(board);
        board.Command2_Click();
    } else if (name == QLatin1String("names")) {
        f.choosePlayers({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili"),
                         QStringLiteral("Dóra")});
        check(*board.playName());
        board.playName()->Command1->click();
    } else if (name == QLatin1String("street")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // Player 2 holds three streets with 2, 0 and 5 houses, and player 1 lands on the last of
        // them, so the visitor is not the owner.
        own(21, 2, 2);
        own(23, 2);
        own(24, 2, 5);
        atLanding(QStringLiteral("frm_Telek"), 1, 24);
    } else if (name == QLatin1String("railway")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        own(5, 2);
        atLanding(QStringLiteral("frm_vasut"), 1, 5);
    } else if (name == QLatin1String("utility")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        own(12, 2);
        atLanding(QStringLiteral("frm_elektro"), 1, 12, 6, 5);
    } else if (name == QLatin1String("card")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // The 1 and 2 only repeat the defaults, because the card, here 13, is the parameter after
        // them.
        atLanding(QStringLiteral("frmTip"), 1, 17, 1, 2, 13);
    } else if (name == QLatin1String("mortgage") || name == QLatin1String("redeem")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // The longest names, a hotel and a mortgaged one among them.
        own(37, 1, 5);
        // Fields 37, 39 and 15 stay free of a mortgage while 26 and 28 carry one, so the same
        // set-up has properties for both names.
        own(39, 1, 3);
        own(26, 1, 0, true);
        own(28, 1, 0, true);
        own(15, 1);
        frm_Zalog window(board);
        window.show();
        // Both names open the same window; redeem differs only by this click, which must come
        // before the check.
        if (name == QLatin1String("redeem")) window.op_Zalogbol->click();
        check(window);
        window.close();
    } else if (name == QLatin1String("trade")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
        own(37, 2, 5);
        own(39, 2, 3);
        own(26, 2, 0, true);
        own(15, 2);
        frm_AdVet window(board);
        window.show();
        // The buttons are indexed by player number. Player 2 owns all four properties above, so he
        // has to be the one picked here; player 3 is the other side, which is why this game has
        // three players.
        window.Op_PlayerElado[2]->click();
        window.Op_PlayerVevo[3]->click();
        window.ListView1->clickRow(1);
        check(window);
        window.close();
    } else if (name == QLatin1String("player-info")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        own(39, 2, 5);
        // s refers to the fixture's own state, so the window, built afterwards on the same board,
        // can show the card.
        s.players[2].freeCards = 1;
        frm_play_info window(board, 2);
        window.show();
        check(window);
    } else if (name == QLatin1String("save") || name == QLatin1String("load")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        SaveSlotRecord saved;
        // Slots 0 and 2 are filled and slot 1 keeps its default, which leaves a gap between two
        // saves. The record goes straight to either window's constructor.
        saved.slot[0] = {QStringLiteral("Vasárnapi parti"), savePlayPath(0),
                         QStringLiteral("2026.12.06 - 17:42:10")};
        saved.slot[2] = {QStringLiteral("Nagy csata"), savePlayPath(2),
                         QStringLiteral("2026.12.12 - 21:03:55")};
        if (name == QLatin1String("save")) {
            frm_FileMent window(board, saved);
            window.show();
            check(window);
        } else {
            frm_FileBetolt window(board, saved);
            window.show();
            check(window);
        }
    } else if (name == QLatin1String("help")) {
        frm_Help window(board, &board);
        window.show();
        check(window);
    } else if (name == QLatin1String("log")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // A move is played first so that the game has something to log.
        f.roll(1, 2);
        board.mnu_Naplo_Click();
        check(*board.naploPanel());
        // Beside the board, not over its fields: every screen here has the
        // room.
        const QRect fields = board.boardOnScreen();
        // frameGeometry counts the title bar and borders too, so a frame edge lying over the
        // fields is caught as well.
        const QRect log = board.naploPanel()->frameGeometry();
        // Touching is allowed: with fields covering x 0 to 799, a log starting at 800 passes and
        // one starting at 799 in the same rows fails. On failure the macro returns at once, so the
        // second menu click below is not reached.
        QVERIFY2(!log.intersects(fields),
                 qPrintable(QStringLiteral("the log at %1,%2 %3x%4 over the board at %5,%6 %7x%8")
                                .arg(log.x())
                                .arg(log.y())
                                .arg(log.width())
                                .arg(log.height())
                                .arg(fields.x())
                                .arg(fields.y())
                                .arg(fields.width())
                                .arg(fields.height())));
        board.mnu_Naplo_Click();
    } else if (name == QLatin1String("statistics")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        f.roll(1, 2);
        f.platform.scripts[QStringLiteral("frm_Statisztika")] = [&](QDialog& d) { check(d); };
        board.mnu_Statisztika_Click();
    } else if (name == QLatin1String("offer")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // The other side of the offer is given a computer's seat for as long as the window is
        // open.
        s.players[2].seat = SeatAdvanced;
        own(1, 2);
        own(3, 1);
        // The lines read field, giver, taker, money: field 1 goes from player 2 to player 1 for
        // 300, and field 3 goes the other way for 0. The givers must match the owners set just
        // above.
        const Deal swap{2, {{1, 2, 1, 300}, {3, 1, 2, 0}}};
        frm_Ajanlat window(board, 1, swap);
        window.show();
        check(window);
        // The state belongs to the fixture and outlives this window, so the seat goes back to a
        // person.
        s.players[2].seat = SeatPerson;
    } else if (name == QLatin1String("manual-dice")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        frm_HandPlay window(board);
        window.show();
        check(window);
    } else if (name == QLatin1String("jail")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // Written straight into the state, so no throw or card is needed to bring the player to
        // jail.
        s.players[1].jailRounds = 2;
        s.players[1].freeCards = 1;
        frm_borton window(board);
        window.show();
        check(window);
    } else if (name == QLatin1String("bankrupt")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        frm_csod window(board);
        window.show();
        check(window);
    } else if (name == QLatin1String("game-over")) {
        f.startGame({QStringLiteral("Anna"), QStringLiteral("Béla")});
        // With player 2 out, player 1 is the only one of the two still active. The window is given
        // just the board, so this must be set before it is built.
        s.players[2].active = 0;
        frm_vege window(board);
        window.show();
        check(window);
    } else if (name == QLatin1String("join")) {
        JoinDialog window(&board, 4660);
        window.show();
        check(window);
    } else {
        // Without this a mistyped name would pass quietly, its check never having run.
        QFAIL(qPrintable(QStringLiteral("no such window: ") + name));
    }
}

} // namespace zv
