// The board at any size: every control placed and lettered at the board's
// scale, the board square and centred in the window, and the window's size
// and place on the screen.

#include "engine/board.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// The board's own size in pixels, at scale 1.
QSize boardSizeAtOne() {
    return {twipsToPixels(BoardWidthTwips), twipsToPixels(BoardHeightTwips)};
}

// A rectangle at scale f, its edges rounded so that neighbours still meet.
QRect scaled(const QRect& r, double f) {
    const int left = int(std::lround(r.left() * f));
    const int top = int(std::lround(r.top() * f));
    const int right = int(std::lround((r.left() + r.width()) * f));
    const int bottom = int(std::lround((r.top() + r.height()) * f));
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

} // namespace

int Tabla::boardPixels(double twips) const {
    return int(std::lround(twips / TwipsPerPixel * m_scale));
}

void Tabla::captureLayout() {
    m_placed.clear();
    m_placed.push_back({m_surface, m_surface->geometry(), m_surface->font(), true});
    for (QWidget* w : m_surface->findChildren<QWidget*>())
        m_placed.push_back({w, w->geometry(), w->font(), w->testAttribute(Qt::WA_SetFont)});
}

void Tabla::rescale() {
    const QSize base = boardSizeAtOne();
    const QSize room = m_stage->size();
    const double f = std::max(0.25, std::min(double(room.width()) / base.width(),
                                             double(room.height()) / base.height()));
    m_scale = f;
    for (const Placed& p : m_placed) {
        if (!p.widget) continue;
        if (p.widget == m_surface) {
            const QSize size(int(std::lround(base.width() * f)), int(std::lround(base.height() * f)));
            m_surface->setGeometry(QRect(QPoint((room.width() - size.width()) / 2,
                                                (room.height() - size.height()) / 2),
                                         size));
        } else {
            p.widget->setGeometry(scaled(p.geometry, f));
        }
        if (!p.ownFont) continue;
        QFont font = p.font;
        if (p.font.pointSizeF() > 0)
            font.setPointSizeF(p.font.pointSizeF() * f);
        else if (p.font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::lround(p.font.pixelSize() * f))));
        p.widget->setFont(font);
    }
    // The tokens stand where the game puts them, the roll button's dice
    // grow with it.
    for (int k = 1; k <= MaxPlayers; ++k)
        if (Player[k]) Player[k]->move(boardPixels(m_state.TokenLeft[k]), boardPixels(m_state.TokenTop[k]));
    Command1->setIconSize(QSize(int(std::lround(76 * f)), int(std::lround(60 * f))));
}

void Tabla::placeOnScreen(const QByteArray& remembered) {
    if (!remembered.isEmpty() && restoreGeometry(remembered)) return;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int chrome = frameGeometry().height() - m_stage->height();
    const QSize base = boardSizeAtOne();
    const double f = std::max(1.0, (area.height() * 0.85 - chrome) / base.height());
    const QSize stage(int(std::lround(base.width() * f)), int(std::lround(base.height() * f)));
    resize(stage + QSize(width() - m_stage->width(), height() - m_stage->height()));
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

} // namespace zv
