#include "windows/assets/end_window.h"

#include "engine/board.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"

#include <QLabel>
#include <cmath>

namespace zv {

EndWindow::EndWindow(BoardView& board, const QString& name, const QString& title, double widthTwips,
                     double heightTwips)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board), m_state(board.state()) {
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    setFixedSize(twipsRect(0, 0, widthTwips, heightTwips).size());
    lb_PlayNeve = makeLabel(this, QStringLiteral("lb_PlayNeve"), {}, {}, 12, true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &EndWindow::Timer1_Timer);
    Timer1.start();
}

void EndWindow::setName(const QString& name, double left, double top, const QColor& colour) {
    lb_PlayNeve->setText(name);
    setTextColor(lb_PlayNeve, colour);
    lb_PlayNeve->adjustSize(); // as wide as its text
    m_nameLeft = left;
    m_nameTop = top;
    lb_PlayNeve->move(twipsToPixels(left), twipsToPixels(top));
}

void EndWindow::Timer1_Timer() {
    // Over a larger board the window and its name are shown larger; the
    // name runs in the window's own twips all the same.
    const double f = windowScale(this);
    m_nameLeft -= 100;
    // The label's width is in pixels as shown, so dividing by the scale gives unscaled twips. A
    // name 900 twips wide is still placed at -900; the next tick makes it -1000, and it restarts
    // at 5200.
    const double width = lb_PlayNeve->width() * double(TwipsPerPixel) / f;
    if (m_nameLeft < -width) m_nameLeft = 5200;
    lb_PlayNeve->move(int(std::lround(twipsToPixels(m_nameLeft) * f)),
                      int(std::lround(twipsToPixels(m_nameTop) * f)));
}

void EndWindow::showEvent(QShowEvent* e) {
    placeOverBoard(this, m_board.boardWindow(), 1450, 4300);
    // As wide as its text again once its letters have grown with the board.
    lb_PlayNeve->adjustSize();
    QDialog::showEvent(e);
}

} // namespace zv
