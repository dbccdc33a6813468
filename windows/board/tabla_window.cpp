// The board's window on the desktop: over the whole screen or in its own
// size and place.

#include "windows/board/tabla.h"

#include <QAction>
#include <QEvent>

namespace zv {

bool Tabla::fullScreenOn() const {
    return windowState().testFlag(Qt::WindowFullScreen);
}

void Tabla::setFullScreenOn(bool on) {
    // The other flags stay: a maximised board comes back maximised. Before
    // the window is shown this only notes the state, which showing honours.
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, on));
    mnu_TeljesKepernyo->setChecked(on);
}

// Qt has already flipped the check mark.
void Tabla::mnu_TeljesKepernyo_Click() {
    setFullScreenOn(mnu_TeljesKepernyo->isChecked());
}

void Tabla::changeEvent(QEvent* event) {
    // The desktop may end the full screen by itself (its own key, another
    // window made full): the menu says how the board is.
    if (event->type() == QEvent::WindowStateChange && mnu_TeljesKepernyo)
        mnu_TeljesKepernyo->setChecked(fullScreenOn());
    QMainWindow::changeEvent(event);
}

} // namespace zv
