// Renders the game's windows in typical states into PNG files, so they can
// be looked at without playing up to them:
//   zv_snapshots OUTPUT_FOLDER [--first | --maximised] [--dark] [--language CODE]
// --first puts the board at the size it first opens at on the screen,
// --maximised maximises it (both for a real display, as under Xvfb);
// --dark starts the program as a desktop with a dark palette would;
// --language speaks another language (windows/common/languages.h), as the
// program does when it is chosen.

#include "engine/board.h"
#include "engine/telek_table.h"
#include "fixture.h"
#include "net/host.h"
#include "program/app_setup.h"
#include "program/joined_game.h"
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
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_tip.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/board_widgets.h"
#include "windows/editor/frm_adatbazis.h"
#include "windows/help/frm_help.h"
#include "windows/help/frm_nevjegy.h"
#include "windows/network/host_lobby.h"
#include "windows/network/join_dialog.h"
#include "windows/network/network_hosting.h"
#include "windows/saves/frm_filebetolt.h"
#include "windows/saves/frm_filement.h"
#include "windows/story/naplo_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QTest>
#include <QToolTip>
#include <cstdio>

using namespace zv;

namespace {

QDir out;

void shoot(QWidget& w, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!w.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// `window` with the hover text of `control` on it. The tooltip is a window
// of its own: it is drawn where it would stand, kept inside the picture as
// the screen's edge keeps it.
QPixmap withHover(QWidget& window, QWidget* control) {
    QToolTip::showText(control->mapToGlobal(control->rect().center()), control->toolTip(), control);
    QPixmap shot = window.grab();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->inherits("QTipLabel") || !w->isVisible()) continue;
        const QPixmap tip = w->grab();
        const QPoint where = window.mapFromGlobal(w->pos());
        QPainter p(&shot);
        p.drawPixmap(std::min(where.x(), shot.width() - tip.width()),
                     std::min(where.y(), shot.height() - tip.height()), tip);
    }
    QToolTip::hideText();
    return shot;
}

} // namespace

// A game across two boards in this process: the host's names dialog and
// waiting window, the join dialog, and the joiner's board in the host's
// turn and at its own landing.
void networkShots() {
    BoardFixture f;
    f.checkLeftovers = false;
    f.board->networkPort = 0;
    f.platform.answers.enqueue(Answer::Yes);
    f.board->mnu_HalozatiJatek_Click();
    PlayName& names = *f.board->playName();
    names.Text1[0]->setText(QStringLiteral("Anna"));
    names.Halozati[1]->setChecked(true);
    names.Text1[1]->setText(QStringLiteral("Béla"));
    shoot(names, QStringLiteral("network-names"));
    names.Command1->click();
    HostLobby& lobby = *f.board->hosting()->lobby();
    // Addresses of the machine the picture is made on are nobody's business.
    const auto hideAddresses = [&] {
        lobby.lb_Cim->setText(QStringLiteral("192.168.1.5, 127.0.0.1"));
    };
    hideAddresses();
    shoot(lobby, QStringLiteral("network-lobby-waiting"));

    net::Host& host = f.board->hosting()->host();
    JoinDialog dialog(nullptr, host.port());
    dialog.setRequest(
        {QStringLiteral("192.168.1.5"), host.port(), host.code(), QStringLiteral("Béla"), false});
    shoot(dialog, QStringLiteral("network-join"));

    JoinedGame joined(f.platform, {QStringLiteral("127.0.0.1"), host.port(), host.code(),
                                   QStringLiteral("Béla"), false});
    for (int i = 0; i < 200 && !host.seatTaken(2); ++i)
        QTest::qWait(10);
    hideAddresses();
    shoot(lobby, QStringLiteral("network-lobby-joined"));
    lobby.setGuessing(37);
    QTest::qWait(50); // laid out
    shoot(lobby, QStringLiteral("network-lobby-guessing"));
    // Béla's question open a while: the host sees him thinking.
    host.setAnswerTimes({100, 3600000, 50});
    lobby.cmd_Inditas->click();
    Tabla& theirs = joined.board();
    theirs.resize(f.board->size());
    theirs.show();
    f.roll(3, 4);
    QTest::qWait(100);
    shoot(theirs, QStringLiteral("network-joined-board"));
    f.platform.scripts[QStringLiteral("frm_Telek")] = [&](QDialog& card) {
        shoot(card, QStringLiteral("network-joined-card"));
        QTest::qWait(400);
        if (auto* thinking = f.board->findChild<QDialog*>(QStringLiteral("frm_Kapcsolat")))
            shoot(*thinking, QStringLiteral("network-seat-thinking"));
    };
    f.queueRoll(1, 2);
    theirs.Command1_Click();
    for (int i = 0; i < 100 && f.state.currentPlayer == 2; ++i) {
        f.runDice();
        f.runSteps();
        QTest::qWait(5);
    }
    f.platform.answers.enqueue(Answer::Yes);
    theirs.mnu_end_Click();
    // Béla gone: the host's board waits for him.
    QDialog* waiting = nullptr;
    for (int i = 0; i < 200 && !waiting; ++i) {
        QTest::qWait(10);
        waiting = f.board->findChild<QDialog*>(QStringLiteral("frm_Kapcsolat"));
    }
    QTest::qWait(50); // laid out
    if (waiting) shoot(*waiting, QStringLiteral("network-seat-lost"));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    const bool first = args.removeAll(QStringLiteral("--first")) > 0;
    const bool maximised = args.removeAll(QStringLiteral("--maximised")) > 0;
    QString language;
    if (const qsizetype at = args.indexOf(QStringLiteral("--language"));
        at >= 0 && at + 1 < args.size()) {
        language = args.takeAt(at + 1);
        args.removeAt(at);
    }
    if (dark) {
        QPalette p;
        const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE0, 0xE0, 0xE0);
        for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
            p.setColor(role, window);
        p.setColor(QPalette::Base, base);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(role, text);
        QApplication::setPalette(p);
    }
    setUpApplication(app);
    if (!language.isEmpty() &&
        !useLanguage(language, {QStringLiteral(ZV_PROGRAM_DIR "/translations")}))
        std::fprintf(stderr, "no translation for %s\n", qPrintable(language));
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: zv_snapshots OUTPUT_FOLDER [--first | --maximised] [--dark] "
                             "[--language CODE]\n");
        return 2;
    }
    out = QDir(args.first());
    out.mkpath(QStringLiteral("."));

    BoardFixture f;
    if (maximised)
        f.board->showMaximized();
    else if (first)
        f.board->placeOnScreen({});
    if (first || maximised) {
        if (!QTest::qWaitForWindowExposed(f.board))
            std::fprintf(stderr, "the board never showed\n");
        QTest::qWait(300); // the window manager's placing and framing
    }
    shoot(*f.board, QStringLiteral("board-start"));

    f.choosePlayers({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili")});
    shoot(*f.board, QStringLiteral("board-players"));
    shoot(*f.board->playName(), QStringLiteral("names-dialog"));

    f.board->playName()->Command1->click();
    // A game under way: a few owners, so every kind of owner mark shows.
    const int owned[][2] = {{1, 1},  {3, 1},  {5, 2},  {8, 3},  {12, 2},
                            {15, 1}, {24, 3}, {28, 1}, {32, 2}, {39, 3}};
    for (const auto& [fieldNo, owner] : owned)
        own(fieldNo, owner);
    f.board->game().showOwnerMarks();
    shoot(*f.board, QStringLiteral("board-game"));

    // The cards, as they open on landing.
    GameState& s = f.state;
    const auto atLanding = [&](const QString& window, int player, int fieldNo,
                               const std::function<void(QDialog&)>& look, int first = 1,
                               int second = 2, int card = 0) {
        f.platform.scripts[window] = look;
        f.moveTo(player, fieldNo, first, second, card);
        f.platform.scripts.remove(window);
    };
    own(21, 2, 2);
    own(23, 2);
    own(24, 2, 5);
    atLanding(QStringLiteral("frm_Telek"), 1, 24,
              [](QDialog& card) { shoot(card, QStringLiteral("card-street-yellow")); });
    own(16, 1, 1);
    own(18, 1);
    own(19, 1, 3);
    atLanding(QStringLiteral("frm_Telek"), 1, 18, [](QDialog& d) {
        static_cast<frm_Telek&>(d).cmd_Telek[2]->click();
        shoot(d, QStringLiteral("card-street-black"));
    });
    f.platform.scripts[QStringLiteral("frm_Telek")] = [](QDialog& card) {
        shoot(card, QStringLiteral("card-street-info"));
    };
    f.board->telek_mezo_Click(8);
    f.platform.scripts.remove(QStringLiteral("frm_Telek"));
    own(5, 3);
    own(25, 3, 0, true);
    f.board->game().showOwnerMarks();
    atLanding(QStringLiteral("frm_vasut"), 1, 15,
              [](QDialog& card) { shoot(card, QStringLiteral("card-railway-free")); });
    atLanding(QStringLiteral("frm_vasut"), 1, 5,
              [](QDialog& card) { shoot(card, QStringLiteral("card-railway-rent")); });
    own(12, 2);
    f.board->game().showOwnerMarks();
    atLanding(
        QStringLiteral("frm_elektro"), 1, 12,
        [](QDialog& d) {
            auto& card = static_cast<frm_elektro&>(d);
            card.Timer3_Timer();
            card.Timer3_Timer();
            shoot(card, QStringLiteral("card-power"));
        },
        6, 5);
    atLanding(QStringLiteral("frm_elektro"), 1, 28, [](QDialog& d) {
        static_cast<frm_elektro&>(d).Timer4_Timer();
        shoot(d, QStringLiteral("card-water"));
    });

    // The card window with a long card.
    atLanding(
        QStringLiteral("frmTip"), 1, 17,
        [](QDialog& card) { shoot(card, QStringLiteral("card-lucky")); }, 1, 2, 13);
    atLanding(
        QStringLiteral("frmTip"), 1, 22,
        [](QDialog& card) { shoot(card, QStringLiteral("card-surprise")); }, 1, 2, 12);

    // Mid-game: tokens on different sides, the dice at rest; player 1's
    // roll has handed the turn on.
    f.moveTo(1, 21, 3, 3);
    f.moveTo(1, 23, 1, 1);
    s.players[2].tokenLeft = 7620;
    s.players[2].tokenTop = 1950;
    s.players[2].field = 32;
    s.players[3].tokenLeft = jailSpotLeft(3);
    s.players[3].tokenTop = SpotTop;
    s.players[3].field = 10;
    f.board->placeTokens();
    f.board->game().refreshCash();
    f.board->showDice(6, 6);
    shoot(*f.board, QStringLiteral("board-midgame"));
    // The log of the game so far, as it tells it.
    f.board->mnu_Naplo_Click();
    shoot(*f.board->naploPanel(), QStringLiteral("log-game"));
    f.board->mnu_Naplo_Click();

    // The jail window: with a way out under the mouse, and with none.
    s.currentPlayer = 3;
    s.players[3].jailRounds = 2;
    s.players[3].freeCards = 1;
    {
        frm_borton jail(*f.board);
        jail.mouseOver(0);
        shoot(jail, QStringLiteral("jail-choice"));
    }
    s.players[3].freeCards = 0;
    s.players[3].cash = 300;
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
    // "Névjegy", also under a dark palette.
    {
        const AboutFacts facts{QStringLiteral("0.1"), f.platform.programFolder(),
                               QDir::currentPath(),
                               QStringLiteral("/home/anna/.config/zorvanta/zorvanta.conf")};
        frm_Nevjegy about(facts, f.board);
        shoot(about, QStringLiteral("about"));
        const QPalette light = QApplication::palette();
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x24, 0x24, 0x24));
        dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
        QApplication::setPalette(dark);
        frm_Nevjegy darkAbout(facts, f.board);
        shoot(darkAbout, QStringLiteral("about-dark"));
        QApplication::setPalette(light);
    }
    // The help window on each of its pages, and with a page that is missing.
    {
        frm_Help help(*f.board, f.board);
        for (int tab = 0; tab < help.SSTab1->count(); ++tab) {
            help.SSTab1->choose(tab);
            shoot(help, QStringLiteral("help-%1").arg(tab));
        }
        const QString folder = f.platform.folder;
        f.platform.folder = QDir::tempPath();
        help.SSTab1->choose(3);
        shoot(help, QStringLiteral("help-missing"));
        f.platform.folder = folder;
    }
    // The board explains itself: the speed panel open mid-game, the hover
    // texts of a field and of a token, and a player's information window.
    {
        f.board->mnu_set_sebesseg_Click();
        f.board->Slider2->setValue(350);
        shoot(*f.board, QStringLiteral("board-speed"));
        f.board->Command2_Click();
        own(3, 1, 2);
        own(39, 3, 5, true);
        const auto shootHover = [&](QWidget* control, const QString& name) {
            withHover(*f.board, control).save(out.filePath(name + QStringLiteral(".png")));
        };
        f.board->telek_mezo_MouseMove(38);
        shootHover(f.board->telek_mezo[38], QStringLiteral("hover-field"));
        f.board->Player_MouseMove(2);
        shootHover(f.board->Player[2], QStringLiteral("hover-token"));
        s.currentPlayer = 2;
        s.players[2].freeCards = 1;
        s.players[2].jailVisits = 2;
        s.players[2].field = 14;
        frm_play_info info(*f.board, 2);
        shoot(info, QStringLiteral("player-info"));
        s.players[1].field = 0;
        frm_play_info start(*f.board, 1);
        shoot(start, QStringLiteral("player-info-start"));
    }
    // The property table editor with a street selected, and the menu bar
    // once a maintainer has shown its hidden item.
    {
        frm_adatbazis editor(*f.board);
        editor.List1->setCurrentRow(23);
        editor.show();
        shoot(editor, QStringLiteral("editor"));
        // Ctrl+Shift+A: the item shows, and the editor opens and closes.
        emit f.board->findChild<QShortcut*>(QStringLiteral("EditorKey"))->activated();
        shoot(*f.board->menuBar(), QStringLiteral("editor-menu"));
        f.board->mnu_adatbazis->menuAction()->setVisible(false);
    }
    // The save dialog with three games saved, the loaded one chosen and the
    // other two locked, and the load dialog over the same slots.
    {
        SaveSlotRecord saved;
        const char* const names[] = {"Vasárnapi parti", "", "Nagy csata", "Győri kör", ""};
        const char* const times[] = {"2026.12.06 - 17:42:10", "", "2026.12.12 - 21:03:55",
                                     "2026.12.13 - 18:00:05", ""};
        for (int k = 0; k < SlotCount; ++k)
            if (*names[k])
                saved.slot[k] = {QString::fromUtf8(names[k]), savePlayPath(k),
                                 QString::fromUtf8(times[k])};
        s.saveSlot = 3;
        frm_FileMent save(*f.board, saved);
        save.show();
        shoot(save, QStringLiteral("save-dialog"));
        s.saveSlot = 0;
        frm_FileBetolt load(*f.board, saved);
        load.show();
        load.Option1[3]->click();
        shoot(load, QStringLiteral("load-dialog"));
    }
    // The mortgage window in both modes, a row selected and blinking; the
    // trade window mid-sale; the two end windows.
    {
        auto own2 = [](int n, int owner, int houses, bool mortgaged) {
            own(n, owner, houses, mortgaged);
        };
        own2(31, 2, 0, false);
        own2(32, 2, 3, false);
        own2(34, 2, 0, true);
        own2(35, 2, 0, false);
        own2(12, 2, 0, true);
        s.currentPlayer = 2;
        frm_Zalog window(*f.board);
        window.show();
        window.ListView1->clickRow(2);
        window.Timer1_Timer();
        shoot(window, QStringLiteral("mortgage-mode"));
        shoot(*f.board, QStringLiteral("mortgage-blinking-board"));
        window.op_Zalogbol->click();
        window.ListView2->clickRow(1);
        shoot(window, QStringLiteral("mortgage-redeem"));
        window.close();
    }
    {
        frm_AdVet window(*f.board);
        window.show();
        window.Op_PlayerElado[2]->click();
        window.Op_PlayerVevo[3]->click();
        window.ListView1->clickRow(2);
        window.tx_ar->setText(QStringLiteral("12 500"));
        shoot(window, QStringLiteral("trade"));
        // A price above the buyer's cash: the sale button greyed, with the
        // game's reason on hover.
        window.tx_ar->setText(QString::number(qint64(s.players[3].cash) + 1));
        withHover(window, window.cmd_Eladas)
            .save(out.filePath(QStringLiteral("trade-too-dear.png")));
        window.close();
    }
    // A buy refused under an open card (the cash spent meanwhile): the
    // game's reason in a message box over the card, as the real seam shows it.
    {
        own(8, 0);
        const int price = record(8).Value;
        s.players[2].cash = price + 1;
        f.platform.scripts[QStringLiteral("frm_Telek")] = [&](QDialog& d) {
            auto& card = static_cast<frm_Telek&>(d);
            s.players[2].cash = price - 1;
            card.cmd_Megvesz->click();
            const auto& m = f.platform.lastMessage();
            QMessageBox box(&card);
            box.setWindowTitle(m.title);
            box.setTextFormat(Qt::PlainText);
            box.setText(m.text);
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            box.show();
            shoot(card, QStringLiteral("buy-refused-card"));
            shoot(box, QStringLiteral("buy-refused"));
        };
        f.moveTo(2, 8);
        f.platform.scripts.remove(QStringLiteral("frm_Telek"));
    }
    {
        frm_csod window(*f.board);
        window.show();
        for (int i = 0; i < 5; ++i)
            window.Timer1_Timer();
        shoot(window, QStringLiteral("bankrupt"));
    }
    {
        s.players[1].active = 0;
        s.players[3].active = 0;
        frm_vege window(*f.board);
        window.show();
        shoot(window, QStringLiteral("game-over"));
    }
    // A computer player's offer to a person: a swap, with money on one side.
    {
        s.players[1].active = true;
        s.players[2].seat = SeatAdvanced;
        own(1, 2);
        own(3, 1);
        const Deal swap{2, {{1, 2, 1, 300}, {3, 1, 2, 0}}};
        frm_Ajanlat offer(*f.board, 1, swap);
        offer.show();
        shoot(offer, QStringLiteral("offer"));
        s.players[2].seat = SeatPerson;
    }
    // The settings menu with the computer players' pace and offers.
    {
        f.board->mnu_stup->popup(f.board->mapToGlobal(QPoint(60, 20)));
        f.board->mnu_GepiLepesek->popup(f.board->mapToGlobal(QPoint(260, 80)));
        shoot(*f.board->mnu_stup, QStringLiteral("settings-menu"));
        shoot(*f.board->mnu_GepiLepesek, QStringLiteral("settings-menu-pace"));
        f.board->mnu_GepiLepesek->hide();
        f.board->mnu_stup->hide();
    }
    // A game of a hundred rounds: the names dialog with its length, the
    // round on the board after the first, and the game-over window after
    // the last, which names the richest and lists everyone's worth.
    {
        f.platform.answers.enqueue(Answer::Yes);
        f.board->mnu_UjParti_Click();
        f.choosePlayers({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Cili"),
                         QStringLiteral("Dóra")});
        PlayName& names = *f.board->playName();
        names.Gep[2]->setChecked(true);
        names.Erosseg[2]->setCurrentIndex(2);
        names.JatekHossza->setCurrentIndex(2);
        shoot(names, QStringLiteral("names-dialog-length"));
        names.Gep[2]->setChecked(false);
        names.Command1->click();
        f.roll(1, 3);
        f.roll(2, 3);
        f.roll(2, 4);
        f.roll(4, 5);
        shoot(*f.board, QStringLiteral("board-rounds"));
        const int holdings[][3] = {{39, 2, 3}, {37, 2, 0}, {1, 4, 0}, {3, 4, 2}};
        for (const auto& [fieldNo, owner, houses] : holdings)
            own(fieldNo, owner, houses);
        s.players[1].cash = 18400;
        s.players[3].cash = 9100;
        s.round = 100;
        f.platform.scripts[QStringLiteral("frm_vege")] = [](QDialog& d) {
            static_cast<frm_vege&>(d).Timer1_Timer();
            shoot(d, QStringLiteral("game-over-rounds"));
        };
        f.moveTo(4, 10, 4, 5);
        shoot(*f.board, QStringLiteral("board-rounds-over"));
    }
    {
        // The log of a long game, scrolled to its top: the note that older
        // lines are left out, then the oldest it shows.
        for (int i = 0; i < NaploPanel::ShownLines + 10; ++i)
            f.board->story().tell(QStringLiteral("Gép 2 nem cserél (%1. gondolat)").arg(i + 1));
        f.board->mnu_Naplo_Click();
        NaploPanel& panel = *f.board->naploPanel();
        panel.txt_Naplo->verticalScrollBar()->setValue(0);
        shoot(panel, QStringLiteral("log-long-top"));
        f.board->mnu_Naplo_Click();
    }
    networkShots();
    return 0;
}
