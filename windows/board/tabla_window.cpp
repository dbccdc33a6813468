// The board's window on the desktop: over the whole screen or in its own
// size and place.

#include "windows/board/tabla.h"

#include "platform/platform.h"
#include "windows/common/languages.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace zv {
namespace {

// The board is a tool window (a small title bar, no place in the task bar),
// which window managers never put over the whole screen (openbox, for one,
// does not offer it): over the screen it is an ordinary window.
void setToolWindow(QWidget& window, bool tool) {
    const Qt::WindowFlags type = tool ? Qt::Tool : Qt::Window;
    if ((window.windowFlags() & Qt::WindowType_Mask) == type) return;
    const bool shown = window.isVisible();
    QWidget* const active = QApplication::activeWindow();
    // This hides the window.
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | type);
    if (!shown) return;
    window.show();
    // A window open over the board without holding it (the names dialog)
    // stays over it: the board's window on the desktop is a new one now.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible()) {
            // Told again: Qt keeps the old one, whose desktop window is gone.
            if (QWindow* handle = child->windowHandle()) {
                handle->setTransientParent(nullptr);
                handle->setTransientParent(window.windowHandle());
            }
            child->raise();
        }
    // The player's keys go on reaching the window they reached, the board
    // or the one over it.
    if (active && active != &window && active->isVisible())
        active->activateWindow();
    else
        window.activateWindow();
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

void Tabla::showLanguage(const QString& inUse, const QString& chosen) {
    m_languageInUse = inUse;
    m_chosenLanguage = chosen;
    const QString ticked = chosen.isEmpty() ? inUse : chosen;
    for (QAction* language : mnu_Nyelv->actions())
        language->setChecked(language->data().toString() == ticked);
}

// The windows take their texts when they are made: a language chosen now
// is spoken from the next start, as the player is told in that language.
void Tabla::chooseLanguage(const QString& code) {
    const bool change = code != (m_chosenLanguage.isEmpty() ? m_languageInUse : m_chosenLanguage);
    m_chosenLanguage = code;
    if (!change || code == m_languageInUse) return;
    const LanguageRow& row = languageOf(code);
    m_platform.messageBox(this, QString::fromUtf8(row.ownName),
                          QString::fromUtf8(row.fromNextStart), Buttons::Ok, Icon::None);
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
