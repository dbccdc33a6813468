// The help window, opened from the board's "&Leírás" and by F1.

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/help/frm_help.h"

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
