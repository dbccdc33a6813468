// Network play from the board: a game hosted here for players on other
// computers, and the way to one hosted elsewhere.

#include "platform/platform.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/network/game_hosting.h"
#include "windows/network/join_dialog.h"
#include "windows/network/network_hosting.h"

#include <QAction>
#include <QMenu>

namespace zv {

void Tabla::mnu_HalozatiJatek_Click() {
    if (m_game.followsJudge()) return;
    if (!beginNewGame()) return;
    // The reset comes only after beginNewGame returns true: a refused question, or a hosted game
    // that goes on, leaves the game untouched.
    m_game.reset();
    // A playerCount of 0 or 1 opens the names for 2 players, while 3 stays 3.
    openNames(std::max(2, m_state.playerCount), true);
}

void Tabla::setHosting(GameHosting* hosting) {
    // Without this the former hosting's portChosen would still change networkPort, and setting the
    // same hosting twice would connect it twice.
    if (m_hosting) m_hosting->disconnect(this);
    m_hosting = hosting;
    // The port chosen is the one offered next time.
    if (m_hosting)
        connect(m_hosting, &GameHosting::portChosen, this,
                [this](quint16 port) { networkPort = port; });
}

NetworkHosting* Tabla::hosting() const {
    // Null has two causes, no hosting set or no current game in it, so callers test the result
    // before use.
    return m_hosting ? m_hosting->current() : nullptr;
}

void Tabla::hostNetworkGame(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                            const PerPlayer<bool>& network, int roundLimit) {
    if (m_hosting) m_hosting->hostNew(names, seats, network, roundLimit, networkPort);
}

bool Tabla::waitsElsewhere(const QString& title) {
    // True means the player has been told and the caller must give up its action.
    if (!hosting() || !hosting()->waitsForAnswer()) return false;
    m_platform.messageBox(this, title,
                          tr("A játék most egy hálózati játékos válaszára vár.\n"
                             "Várd meg, amíg válaszol, vagy amíg a gép átveszi "
                             "a helyét."),
                          Buttons::Ok, Icon::Exclamation);
    return true;
}

void Tabla::mnu_Csatlakozas_Click() {
    openJoinDialog(m_lastJoin);
}

void Tabla::openJoinDialog(const JoinRequest& filledIn) {
    if (m_game.followsJudge()) return;
    JoinDialog dialog(this, filledIn.port > 0 ? filledIn.port : NetworkHosting::defaultPort());
    dialog.setRequest(filledIn);
    m_platform.runModal(dialog);
    const JoinRequest* request = dialog.request();
    if (!request) return;
    // Opened from the menu, filledIn is m_lastJoin itself, so this assignment changes it too. The
    // copy is kept before the signal goes out, and the next dialog starts from it.
    m_lastJoin = *request;
    emit joinRequested(*request);
}

void Tabla::setJoined(int seat) {
    // A seat of 0 or more makes mnu_end_Click leave the joined game instead of ending the program.
    m_joinedSeat = seat;
    // The game is the host's: it is begun, saved and loaded there.
    for (QAction* item : {mnu_UjParti, mnu_ment, mnu_betolt, mnu_player_num->menuAction(),
                          mnu_halozat->menuAction(), mnu_adatbazis->menuAction()})
        item->setEnabled(false);
}

void Tabla::showWholeGame() {
    placeTokens();
    for (int k = 1; k < FieldCount; ++k)
        showOwnerMark(k);
    // While either die is 0 there is no throw to show, and the dice are left as they are.
    if (m_state.dice1 >= 1 && m_state.dice2 >= 1) showDice(m_state.dice1, m_state.dice2);
    showDisplay();
}

} // namespace zv
