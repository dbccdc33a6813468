// The help window, opened from the board's "&Leírás" and by F1.

#include "frm_help.h"
#include "platform.h"
#include "tabla.h"

#include <QApplication>

namespace zv {

void Tabla::mnu_HelpLeiras_Click() {
    // F1 in the street card opens the help over the card, not behind it.
    QWidget* const over = QApplication::activeModalWidget();
    MovePause pause(*this);
    frm_Help help(*this, over ? over : this);
    m_platform.runModal(help);
}

} // namespace zv
