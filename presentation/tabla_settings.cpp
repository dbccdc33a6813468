// The board's two switches: sounds on and off, and dice typed by hand.

#include "board_widgets.h"
#include "platform.h"
#include "tabla.h"

#include <QAction>

namespace zv {

// Qt has already flipped the check mark when these run.
void Tabla::mnu_Hangok_Click() {
    const bool on = mnu_Hangok->isChecked();
    m_state.SoundOn = logical(on);
    // A picture that cannot be loaded leaves the switch working all the same.
    Image6->load(m_platform.programFolder() + (on ? QStringLiteral("/hbe.bmp") : QStringLiteral("/hki.bmp")));
}

void Tabla::mnu_KeziDobas_Click() { m_state.ManualDice = logical(mnu_KeziDobas->isChecked()); }

} // namespace zv
