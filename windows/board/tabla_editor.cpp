// The way to the property table editor: the hidden "&Adatbázis" menu. A
// maintainer presses Ctrl+Shift+A on the board; the menu then shows in the
// menu bar for the rest of the session, and the editor opens.

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/editor/frm_adatbazis.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

namespace zv {

void Tabla::buildEditorAccess() {
    // Hidden, the item keeps no access key: its Alt+A would make the board's
    // "&Adás-Vétel" ambiguous, and Alt+A would only pass the focus around.
    QAction* item = mnu_adatbazis->menuAction();
    item->setText(tr("Adatbázis"));
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), this);
    key->setObjectName(QStringLiteral("EditorKey"));
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this, item] {
        item->setText(tr("&Adatbázis"));
        item->setVisible(true);
        mnu_adatbazis_Click();
    });
    // The menu has no items: choosing it in the menu bar (by mouse or Alt+A)
    // opens the editor instead of an empty drop-down, once the menu bar is
    // done opening it.
    connect(mnu_adatbazis, &QMenu::aboutToShow, this, [this] {
        QTimer::singleShot(0, this, [this] {
            mnu_adatbazis->hide();
            mnu_adatbazis_Click();
        });
    });
}

void Tabla::mnu_adatbazis_Click() {
    // Not while the dice roll or a token walks: the move would go on, and
    // land, under the editor.
    if (m_game.moving() || waitsElsewhere(tr("Adatbázis"))) return;
    frm_adatbazis editor(*this, m_editorRecord);
    m_platform.runModal(editor);
    m_editorRecord = editor.SelectedRecord;
}

} // namespace zv
