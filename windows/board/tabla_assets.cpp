// The board's "&Zálog" and "&Adás-Vétel" buttons, also run by the roll
// button for a player in debt, and the way a bankrupt player leaves.

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/tabla.h"
#include "windows/common/file_messages.h"

#include <QLabel>
#include <QToolButton>

namespace zv {

namespace {

// After a window that moves money: the cash labels, and the roll button
// ready for the next press.
void afterMoneyWindow(Tabla& board) {
    if (board.state().CurrentPlayer > 0) board.RefreshCashLabels();
    if (board.Command1->isEnabled()) board.Command1->setFocus();
}

} // namespace

void Tabla::cmd_Zalog_Click() {
    {
        MovePause pause(*this);
        m_platform.runModal(mortgageWindow());
    }
    afterMoneyWindow(*this);
}

void Tabla::cmd_advet_Click() {
    {
        MovePause pause(*this);
        m_platform.runModal(tradeWindow());
    }
    afterMoneyWindow(*this);
}

bool Tabla::settleDebt() {
    GameState& s = m_state;
    for (;;) {
        const int p = s.CurrentPlayer;
        s.PlayerActive[p] = True;
        if (s.PlayerCash[p] < 0) cmd_Zalog_Click();
        if (s.PlayerCash[p] < 0) cmd_advet_Click();
        if (s.PlayerCash[p] >= 0) return true;
        const Answer answer = m_platform.messageBox(
            this, QStringLiteral(" C S Ő D ! "),
            QStringLiteral("Biztos hogy nincs több eladható\nvagy zálogba adható ingatlanod? \n"),
            Buttons::YesNo, Icon::Question);
        if (answer == Answer::Yes) return false;
    }
}

void Tabla::bankruptcy() {
    GameState& s = m_state;
    {
        frm_csod window(*this);
        m_platform.runModal(window);
    }
    const int p = s.CurrentPlayer;
    // What the bankrupt owned is the bank's again, for sale to the others.
    const auto owned = TelekTable::tryReadAll(s.TelekPath);
    if (!owned) {
        tellReadFailed(m_platform, this, s.TelekPath);
    } else if (TelekTable::returnToBank(s.TelekPath, p)) {
        for (std::size_t i = 0; i < owned->size(); ++i)
            if ((*owned)[i].Owner == p) setOwnerMark(static_cast<int>(i) + 1, 0);
    } else {
        tellWriteFailed(m_platform, this, s.TelekPath);
    }
    showToken(p, false);
    s.PlayerActive[p] = False;
    int shown = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        if (isTrue(s.PlayerOnBoard[k])) ++shown;
    if (shown == 1) {
        {
            frm_vege window(*this);
            m_platform.runModal(window);
        }
        Command1->setEnabled(false);
        return;
    }
    KovetkezoPlayer(s.CurrentPlayer);
    // The number and the doubles count are the next player's: the bankrupt
    // player's last double is not shown as his.
    showTurn();
    showCurrentCash();
}

} // namespace zv
