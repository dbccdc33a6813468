/*
 * Shows the bankruptcy notice and holds it open until its button has been pressed. ClosingAllowed
 * carries that decision: cmd_csod_Click raises it and calls close(), while closeEvent and reject
 * read it and send an early attempt to refuse, which only shows a message.
 */
#include "windows/assets/frm_csod.h"

#include "engine/game.h"

#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace zv {

frm_csod::frm_csod(BoardView& board)
    : EndWindow(board, QStringLiteral("frm_csod"), tr("Csődeljárás vége..."), 5430, 2895) {
    const int w = width();
    Label2 = makeLabel(this, QStringLiteral("Label2"), {0, 8, w, 20}, tr("KEDVES"), 10, true,
                       Qt::AlignCenter);
    Label1 = makeLabel(this, QStringLiteral("Label1"), twipsRect(50, 840, 5325, 1080), {}, 10,
                       false, Qt::AlignCenter);
    Label1->setWordWrap(true);
    // The way out: the words point down at the only button that closes.
    Label3 = makeLabel(this, QStringLiteral("Label3"), {8, height() - 62, w - 16, 20},
                       tr("Innen már nincs vissza út. Nyomd meg !  ----->"), 9, false,
                       Qt::AlignRight | Qt::AlignVCenter);
    cmd_csod = new QPushButton(tr("&Tudomásul vettem !"), this);
    cmd_csod->setObjectName(QStringLiteral("cmd_csod"));
    // The button and Label3 both end 8 pixels from the right edge, and the label ends 4 pixels
    // above the button; move them together, or the words no longer lead to it.
    cmd_csod->setGeometry(w - 150, height() - 38, 142, 30);
    connect(cmd_csod, &QPushButton::clicked, this, &frm_csod::cmd_csod_Click);

    // Load.
    setName(m_board.game().display().name.trimmed(), 1920, 540, QColor(colours::Navy));
    ClosingAllowed = false;
    Label1->setText(
        tr("Sajnos minden vagyonodat elveszítetted, így csődbe mentél.\n"
           "Remélem azért nem ment el a kedved és legközelebb több szerencsével jársz. "));
}

void frm_csod::cmd_csod_Click() {
    // Must come before close(), which runs closeEvent at once and would otherwise meet the
    // refusal.
    ClosingAllowed = true;
    close();
}

void frm_csod::refuse() {
    m_board.platform().messageBox(this, tr("Sorry!"),
                                  tr("Csak a  ''Tudomásul vettem''  gombbal lehet \n"
                                     " bezárni az ablakot..."),
                                  Buttons::Ok, Icon::None);
}

void frm_csod::closeEvent(QCloseEvent* e) {
    if (ClosingAllowed) {
        EndWindow::closeEvent(e);
        return;
    }
    e->ignore();
    refuse();
}

// QDialog takes Esc straight to reject() without a close event, so the check in closeEvent alone
// would let the window vanish.
void frm_csod::reject() {
    // Esc is one more way of closing, refused like the others.
    if (ClosingAllowed)
        EndWindow::reject();
    else
        refuse();
}

} // namespace zv
