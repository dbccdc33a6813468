// The board at any size: every control placed and lettered at the board's
// scale, the board square and centred in the window, and the window's size
// and place on the screen.

#include "engine/board.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"

#include <QGuiApplication>
#include <QMenu>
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
    m_resizeRest.setSingleShot(true);
    m_resizeRest.setInterval(150);
    connect(&m_resizeRest, &QTimer::timeout, this, [this] {
        stretchKeptPictures(false);
        m_surface->update();
    });
    // A board gone in the middle of a drag leaves the pictures sharp.
    connect(this, &QObject::destroyed, [] { stretchKeptPictures(false); });
    m_placed.clear();
    m_placed.push_back(asBuilt(m_surface, true));
    for (QWidget* w : m_surface->findChildren<QWidget*>())
        m_placed.push_back(asBuilt(w));
}

void Tabla::rescale() {
    const QSize base = boardSizeAtOne();
    const QSize room = m_stage->size();
    const double f = std::max(
        0.25, std::min(double(room.width()) / base.width(), double(room.height()) / base.height()));
    // A drag of the window's corner: its steps show the pictures stretched,
    // drawn again at their size once it rests.
    if (f != m_scale && m_surface->isVisible()) {
        stretchKeptPictures(true);
        m_resizeRest.start();
    }
    m_scale = f;
    // The style grows the board's own tick marks and sliders by it too.
    setProperty("zvScale", f);
    for (const Placed& p : m_placed) {
        if (!p.widget) continue;
        if (p.widget == m_surface) {
            const QSize size = scaled(base, f);
            m_surface->setGeometry(QRect(
                QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2),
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
    scaleMenus(f);
}

void Tabla::scaleMenus(double f) {
    // The menus' letters grow with the board's on a large screen, in
    // quarter steps: the menu bar's height takes from the board's room, and
    // a step too fine would make the two chase each other.
    if (!m_menuFont) m_menuFont = menuBar()->font();
    const double step = std::max(1.0, std::floor(f * 4) / 4);
    QFont font = scaledFont(*m_menuFont, step);
    if (menuBar()->font() == font) return;
    menuBar()->setFont(font);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setFont(font);
}

QRect Tabla::boardOnScreen() {
    return QRect(m_surface->mapToGlobal(QPoint(0, 0)), m_surface->size());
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
        connect(window, &QObject::destroyed, this,
                [this](QObject* gone) { m_windows.erase(gone); });
    }
    ScaledWindow& w = kept->second;
    const double from = w.scale;
    // The board's scale, unless the window would not then fit on the
    // screen: a window larger than the screen cannot be read whole.
    double f = m_scale;
    if (const QScreen* screen = this->screen()) {
        const QSize atOne = scaled(window->size(), 1.0 / from);
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const QSize room =
            screen->availableGeometry().size() -
            QSize(2 * border,
                  border + style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        f = std::min(
            {f, double(room.width()) / atOne.width(), double(room.height()) / atOne.height()});
        f = std::max(f, std::min(1.0, m_scale));
    }
    if (w.scale == f) {
        window->move(keptOnScreen(window, window->pos(), screen()));
        return;
    }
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
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
    // Each window stands where it places itself against the board (at the
    // board's scale); grown, it may now reach past the screen's edge.
    window->move(keptOnScreen(window, window->pos(), screen()));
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
