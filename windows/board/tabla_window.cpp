// The board's window on the desktop: over the whole screen or in its own
// size and place.

#include "windows/board/tabla.h"

#include <QAction>
#include <QEvent>
#include <QTimer>

namespace zv {
namespace {

// The board is a tool window (a small title bar, no place in the task bar),
// which window managers never put over the whole screen (openbox, for one,
// does not offer it): over the screen it is an ordinary window.
void setToolWindow(QWidget& window, bool tool) {
    const Qt::WindowFlags type = tool ? Qt::Tool : Qt::Window;
    if ((window.windowFlags() & Qt::WindowType_Mask) == type) return;
    const bool shown = window.isVisible();
    // This hides the window.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | type);
    // The player's keys go on reaching the board, as before.
    if (shown) {
        window.show();
        window.activateWindow();
    }
}

} // namespace

bool Tabla::fullScreenOn() const {
    return windowState().testFlag(Qt::WindowFullScreen);
}

void Tabla::setFullScreenOn(bool on) {
    mnu_TeljesKepernyo->setChecked(on);
    if (on == fullScreenOn()) return;
    // The other flags stay: a maximised board comes back maximised. Before
    // the window is shown this only notes the state, which showing honours.
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, on));
    setToolWindow(*this, !on);
}

// Qt has already flipped the check mark.
void Tabla::mnu_TeljesKepernyo_Click() {
    setFullScreenOn(mnu_TeljesKepernyo->isChecked());
}

void Tabla::changeEvent(QEvent* event) {
    // The desktop may end the full screen by itself (its own key, another
    // window made full): the menu says how the board is, and the board is
    // its tool window again, once this change is through.
    if (event->type() == QEvent::WindowStateChange && mnu_TeljesKepernyo) {
        mnu_TeljesKepernyo->setChecked(fullScreenOn());
        if (!fullScreenOn())
            QTimer::singleShot(0, this, [this] {
                if (!fullScreenOn()) setToolWindow(*this, true);
            });
    }
    QMainWindow::changeEvent(event);
}

} // namespace zv
