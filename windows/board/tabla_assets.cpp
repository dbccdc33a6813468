// The board's "&Zálog" and "&Adás-Vétel" buttons, also run by the game for
// a player in debt.

#include "platform/platform.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/tabla.h"

#include <QToolButton>

namespace zv {
namespace {

// After a window that moves money: the cash labels, and the roll button
// ready for the next press.
void afterMoneyWindow(Tabla& board) {
    if (board.state().currentPlayer > 0) board.game().refreshCash();
    board.focusRoll();
}

} // namespace

void Tabla::cmd_Zalog_Click() {
    {
        MovePause pause(*this);
        m_platform.runModal(mortgageWindow());
    }
    afterMoneyWindow(*this);
}

void Tabla::focusRoll() {
    if (Command1->isEnabled()) Command1->setFocus();
}

void Tabla::openMortgageWindow() {
    m_platform.runModal(mortgageWindow());
}

void Tabla::cmd_advet_Click() {
    {
        MovePause pause(*this);
        m_platform.runModal(tradeWindow());
    }
    afterMoneyWindow(*this);
}

} // namespace zv
