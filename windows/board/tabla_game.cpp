// The board window's game handlers: start-up, new game, the choice of
// players, exit, and the roll keys.

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/network/network_hosting.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace zv {

void Tabla::Form_Load() {
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    setWindowTitle(QStringLiteral("ZORVANTA     "));
    m_game.startUp();
}

void Tabla::mnu_end_Click() {
    if (m_joinedSeat >= 0) {
        // A game joined over the network is left; the program goes on.
        const Answer answer =
            m_platform.messageBox(this, tr(" Kilépés "), tr("Kilépsz a hálózati játékból?\n\n"),
                                  Buttons::YesNo, Icon::Question);
        if (answer != Answer::Yes) return;
        m_exiting = true;
        emit leavingJoinedGame();
        return;
    }
    const Answer answer = m_platform.messageBox(
        this, tr(" Kilépés "), tr("Biztos hogy Befejezed?\n\n"), Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) return;
    endProgram();
}

void Tabla::endProgram() {
    m_exiting = true;
    // The hosting itself stays until the program ends: a question of one
    // of its seats may be waiting under this very call.
    if (NetworkHosting* hosted = hosting()) hosted->close();
    emit leaving();
    m_platform.exitProgram();
}

void Tabla::mnu_UjParti_Click() {
    beginNewGame();
}

bool Tabla::beginNewGame() {
    if (waitsElsewhere(tr(" Új játék kezdése "))) return false;
    // A game hosted on the network ends only when its host says so.
    if (hosting() && !hosting()->stop(this)) return false;
    const Answer answer = m_platform.messageBox(this, tr(" Új játék kezdése "),
                                                tr("Biztos hogy új játékot\nakarsz kezdeni?\n"),
                                                Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) return false;
    // A table that could be read but not cleared is told; one missing or
    // unreadable is told when the names are confirmed.
    const PropertyStore::NewTable table = m_game.newGame();
    if (table == PropertyStore::NewTable::Unwritable)
        tellWriteFailed(m_platform, this, NewGameTable);
    if (table == PropertyStore::NewTable::Linked || table == PropertyStore::NewTable::Unreadable)
        tellNewGameRefused(m_platform, this, table == PropertyStore::NewTable::Unreadable);
    return true;
}

bool Tabla::startNamedGame(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                           int roundLimit, QWidget* parent) {
    // The players are told when the table cannot give them a proper game;
    // the game starts all the same.
    const PropertyStore::NewTable table = m_game.confirmNames(names, seats, roundLimit);
    // No game starts on a link, nor on a table that cannot be read; the
    // names stay for another try.
    if (table == PropertyStore::NewTable::Linked || table == PropertyStore::NewTable::Unreadable) {
        tellNewGameRefused(m_platform, parent, table == PropertyStore::NewTable::Unreadable);
        return false;
    }
    if (table == PropertyStore::NewTable::Unwritable)
        tellWriteFailed(m_platform, parent, NewGameTable);
    const int records = m_game.table().newGameRecords();
    if (records < TelekRecordCount)
        tellTableIncomplete(m_platform, parent, NewGameTable, records, true);
    return true;
}

void Tabla::mnu_player_num_Click() {
    m_game.reset();
}

void Tabla::mnu_jatekos_Click(int players) {
    openNames(players, false);
}

void Tabla::openNames(int players, bool network) {
    m_game.choosePlayers(players);
    if (!m_playName) m_playName = new PlayName(*this);
    m_playName->setNetworkGame(network);
    placeOverBoard(m_playName, this, 1500, 4500);
    if (m_playName->isVisible()) m_playName->raise();
    m_playName->show();
    m_playName->activateWindow();
    m_playName->Form_Activate();
}

bool Tabla::Form_KeyDown(int key) {
    const bool rollKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A computer player's roll is its own.
    if (!rollKey || !m_game.display().rollEnabled || computerTurn() || remoteTurn()) return false;
    Command1_Click();
    return true;
}

} // namespace zv
