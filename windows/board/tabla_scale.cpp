// The board at any size: every control placed and lettered at the board's
// scale, the board square and centred in the window, and the window's size
// and place on the screen.

#include "engine/board.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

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

QSize scaled(const QSize& size, double f) {
    return {int(std::lround(size.width() * f)), int(std::lround(size.height() * f))};
}

// A font at scale f, in points or pixels as it was given.
QFont scaledFont(const QFont& base, double f) {
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * f);
    else if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * f))));
    return font;
}

} // namespace

int Tabla::boardPixels(double twips) const {
    return int(std::lround(twips / TwipsPerPixel * m_scale));
}

// A control as built: its place, and its font when it has one of its own
// (the others follow their parent's).
Tabla::Placed Tabla::asBuilt(QWidget* widget, bool ownFont) {
    return {widget, widget->geometry(), widget->font(),
            ownFont || widget->testAttribute(Qt::WA_SetFont)};
}

void Tabla::captureLayout() {
    m_placed.clear();
    m_placed.push_back(asBuilt(m_surface, true));
    for (QWidget* w : m_surface->findChildren<QWidget*>())
        m_placed.push_back(asBuilt(w));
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
            const QSize size = scaled(base, f);
            m_surface->setGeometry(QRect(QPoint((room.width() - size.width()) / 2,
                                                (room.height() - size.height()) / 2),
                                         size));
        } else {
            p.widget->setGeometry(scaled(p.geometry, f));
        }
        if (p.ownFont) p.widget->setFont(scaledFont(p.font, f));
    }
    // The tokens stand where the game puts them, the roll button's dice
    // grow with it.
    placeTokens();
    Command1->setIconSize(QSize(int(std::lround(76 * f)), int(std::lround(60 * f))));
}

void Tabla::placeTokens() {
    for (int k = 1; k <= MaxPlayers; ++k) {
        if (!Player[k]) continue;
        const PlayerState& p = m_state.players[k];
        Player[k]->move(boardPixels(p.tokenLeft), boardPixels(p.tokenTop));
        if (Player[k]->isVisibleTo(this) != p.onBoard) Player[k]->setVisible(p.onBoard);
    }
}

void Tabla::scaleWindow(QWidget* window) {
    auto kept = m_windows.find(window);
    if (kept == m_windows.end()) {
        // As built, at the board's own size.
        ScaledWindow w;
        w.placed.push_back(asBuilt(window, true));
        if (!window->layout())
            for (QWidget* c : window->findChildren<QWidget*>())
                if (!c->isWindow()) w.placed.push_back(asBuilt(c));
        kept = m_windows.emplace(window, std::move(w)).first;
        connect(window, &QObject::destroyed, this, [this](QObject* gone) { m_windows.erase(gone); });
    }
    ScaledWindow& w = kept->second;
    if (w.scale == m_scale) return;
    const double f = m_scale;
    // Where it stands against the board, at the board's scale.
    const QPoint board = frameGeometry().topLeft();
    const QPoint offset = window->pos() - board;
    const double from = w.scale;
    w.scale = f;
    window->setProperty("zvScale", f);
    for (const Placed& p : w.placed) {
        if (!p.widget) continue;
        if (p.widget != window) p.widget->setGeometry(scaled(p.geometry, f));
        if (p.ownFont) p.widget->setFont(scaledFont(p.font, f));
    }
    // From the size it has now: a window may have changed its own since
    // (a card with the computer's strip, or without).
    const QSize size = scaled(window->size(), f / from);
    if (window->minimumSize() == window->maximumSize()) window->setFixedSize(size);
    else window->resize(size);
    QPoint place = board + QPoint(int(std::lround(offset.x() / from * f)),
                                  int(std::lround(offset.y() / from * f)));
    // Never off the screen.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - size.width())));
        place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    window->move(place);
}

WindowPlace Tabla::windowPlace() const {
    // Over the whole screen the board keeps its own size and place (and
    // whether it is maximised), which it takes again when it leaves it.
    const bool maximised = isMaximized();
    return {maximised || isFullScreen() ? normalGeometry() : geometry(), maximised};
}

void Tabla::placeOnScreen(const std::optional<WindowPlace>& remembered) {
    if (remembered && remembered->normal.isValid()) {
        setGeometry(withinScreen(remembered->normal));
        // On the screen the place was brought to, whatever screen it was
        // maximised on.
        if (remembered->maximised) setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The menu bar above the board is all the window adds to it.
    const int menu = menuBar()->sizeHint().height();
    const QSize base = boardSizeAtOne();
    const double f = std::max(1.0, (area.height() * 0.85 - menu) / base.height());
    resize(scaled(base, f) + QSize(0, menu));
    move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

QRect Tabla::withinScreen(const QRect& wanted) const {
    // The screen most of it was on, or the one the window is on now: a
    // place remembered from a screen no longer there (a laptop undocked)
    // comes to this one.
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return wanted;
    // The frame the window manager draws round the window is not known
    // before it is first shown: a title bar and a border are allowed for.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QMargins frame(border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this),
                         border, border);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(minimumSizeHint());
    return {QPoint(std::clamp(wanted.x(), room.left(),
                              std::max(room.left(), room.right() + 1 - size.width())),
                   std::clamp(wanted.y(), room.top(),
                              std::max(room.top(), room.bottom() + 1 - size.height()))),
            size};
}

} // namespace zv
