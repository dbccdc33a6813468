/*
 * Keeps a dialog at one size and place, fills a property list from the table through a callback
 * that picks and words the rows, and recolours one square of the board. No blink state is kept
 * here: the present colour is asked of the board, so the derived window runs the timer and
 * remembers the square's own colour.
 */
#include "windows/assets/asset_window.h"

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/telek_table.h"
#include "windows/assets/asset_list.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/common/palette.h"

namespace zv {

AssetWindow::AssetWindow(BoardView& board, const QString& name, const QString& title)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board), m_state(board.state()) {
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(414, 386);
}

void AssetWindow::fillList(AssetList* list, const RowOf& row) {
    // Cleared before the read, so a failed read leaves no rows of an earlier seller.
    list->clear();
    const auto table = m_board.game().table().readAll();
    if (!table) {
        tellReadFailed(m_board.platform(), this, m_state.tablePath);
        return;
    }
    // Records count from 0 and fields from 1: record 0 is handed to `row` as field 1.
    for (std::size_t i = 0; i < table->size(); ++i)
        if (const auto columns = row(int(i + 1), (*table)[i])) list->appendRow(*columns);
}

void AssetWindow::blink(int fieldNo, const QColor& own) {
    m_board.setFieldColor(fieldNo,
                          m_board.fieldColor(fieldNo) != own ? own : QColor(colours::BlinkGrey));
}

void AssetWindow::giveColourBack(int fieldNo, const QColor& own) {
    if (fieldNo > 0) m_board.setFieldColor(fieldNo, own);
}

void AssetWindow::place() {
    placeOverBoard(this, m_board.boardWindow(), 1050, 1530);
}

void AssetWindow::showEvent(QShowEvent* e) {
    place();
    QDialog::showEvent(e);
}

void AssetWindow::moveEvent(QMoveEvent* e) {
    // The window stays where it is put, over the middle of the board.
    QDialog::moveEvent(e);
    // Moves before the window is visible need no correction, as showEvent places it.
    if (isVisible()) place();
}

} // namespace zv
