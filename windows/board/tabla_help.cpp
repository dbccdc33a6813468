// The help window, opened from the board's "&Leírás" and by F1, and the
// game's "&Névjegy".

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/help/frm_help.h"
#include "windows/help/frm_nevjegy.h"

#include <QApplication>
#include <QDir>

namespace zv {

void Tabla::mnu_HelpLeiras_Click() {
    // F1 in the street card opens the help over the card, not behind it.
    QWidget* const over = QApplication::activeModalWidget();
    MovePause pause(*this);
    frm_Help help(*this, over ? over : this);
    m_platform.runModal(help);
}

void Tabla::mnu_Nevjegy_Click() {
    MovePause pause(*this);
    // Every game runs in its game folder.
    frm_Nevjegy about({QCoreApplication::applicationVersion(),
                       QDir::toNativeSeparators(m_platform.programFolder()),
                       QDir::toNativeSeparators(QDir::currentPath()), settingsFile},
                      this);
    m_platform.runModal(about);
}

} // namespace zv
