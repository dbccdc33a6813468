// The game's story on the board: the log beside it ("&Napló", F6) and the
// chart of the players' wealth ("S&tatisztika", F7, and the game-over
// window's button).

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/story/frm_statisztika.h"
#include "windows/story/naplo_panel.h"

#include <QAction>
#include <QApplication>

namespace zv {

void Tabla::mnu_Naplo_Click() {
    if (!m_naplo) {
        m_naplo = std::make_unique<NaploPanel>(*this, m_story);
        // Closed by its own title bar: the menu's mark follows.
        connect(m_naplo.get(), &NaploPanel::hidden, this, [this] { mnu_Naplo->setChecked(false); });
    }
    if (m_naplo->isVisible()) {
        m_naplo->hide();
    } else {
        m_naplo->placeBeside();
        m_naplo->show();
    }
    mnu_Naplo->setChecked(m_naplo->isVisible());
}

void Tabla::note(const QString& text) {
    m_story.tell(text);
    lb_Uzenet->setText(text);
    m_noteTimer.start(6000);
}

void Tabla::mnu_Statisztika_Click() {
    // From the game-over window it opens over that window.
    QWidget* const over = QApplication::activeModalWidget();
    MovePause pause(*this);
    frm_Statisztika window(*this, m_story, over ? over : this);
    m_platform.runModal(window);
}

} // namespace zv
