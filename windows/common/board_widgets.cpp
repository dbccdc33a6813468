#include "windows/common/board_widgets.h"

#include "engine/board.h"
#include "windows/common/artwork.h"
#include "windows/common/kept_pictures.h"
#include "windows/common/palette.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextOption>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace zv {

namespace {
// Whether the board is being resized (stretchKeptPictures).
bool stretching = false;
} // namespace

void stretchKeptPictures(bool on) {
    stretching = on;
}

double windowScale(const QWidget* window) {
    const QVariant scale = window->property("zvScale");
    return scale.isValid() ? scale.toDouble() : 1.0;
}

QPoint keptOnScreen(const QWidget* window, QPoint place, const QScreen* screen) {
    if (!screen) return place;
    QSize size = window->frameGeometry().size();
    if (size == window->size()) {
        // Not framed yet: a title bar and a border are allowed for.
        const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        size += QSize(2 * border, border + window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    const QRect area = screen->availableGeometry();
    place.setX(
        std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    place.setY(
        std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    return place;
}

void placeOverBoard(QWidget* window, const QWidget* board, double right, double down) {
    const double f = windowScale(board);
    const QPoint offset(int(std::lround(twipsToPixels(right) * f)),
                        int(std::lround(twipsToPixels(down) * f)));
    const QPoint place =
        keptOnScreen(window, board->frameGeometry().topLeft() + offset, board->screen());
    if (window->pos() != place) window->move(place);
}

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ground, const QColor& given, const QColor& other) {
    constexpr double Readable = 4.5;
    const double g = contrastRatio(given, ground);
    return g < Readable && contrastRatio(other, ground) > g ? other : given;
}

QRect twipsRect(double x, double y, double w, double h) {
    const int left = twipsToPixels(x), top = twipsToPixels(y);
    return QRect(left, top, twipsToPixels(x + w) - left, twipsToPixels(y + h) - top);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                  int points, bool bold, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    // Names typed by the players are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    QFont f = label->font();
    f.setPointSize(points);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void fitCaption(QWidget* widget, double smallestPoints) {
    auto* label = qobject_cast<QLabel*>(widget);
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!label && !button) return;
    QString text = label ? label->text() : button->text();
    // The access key's mark is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int room = widget->contentsRect().width();
    if (button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    QFont f = widget->font();
    if (f.pointSizeF() <= 0 || QFontMetrics(f).horizontalAdvance(text) <= room) return;
    // With a margin for the letters' widths at the sizes the board shows
    // the window at, which round differently.
    room = int(room * 0.95);
    while (f.pointSizeF() - 0.5 >= smallestPoints && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    widget->setFont(f);
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}

FieldWidget::FieldWidget(int fieldNo, QWidget* parent)
    : QWidget(parent), m_fieldNo(fieldNo), m_color(QColor::fromRgb(field(fieldNo).color)) {
    const TwipRect r = fieldRect(fieldNo);
    setGeometry(twipsRect(r.x, r.y, r.w, r.h));
    setObjectName(fieldNo == 0 ? QStringLiteral("START")
                               : QStringLiteral("telek_mezo(%1)").arg(fieldNo - 1));
    // Reached by Tab and walked with the arrow keys; a click leaves the
    // focus where it was (on the roll button, for Enter).
    setFocusPolicy(Qt::TabFocus);
}

void FieldWidget::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    m_painted = QPixmap();
    update();
}

void FieldWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked(m_fieldNo);
}

void FieldWidget::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(m_fieldNo);
    QWidget::mouseMoveEvent(e);
}

namespace {

// The density of what a painter paints on: the screen's, or that of the
// image the board is grabbed into.
qreal densityOf(QPainter& p) {
    return p.paintEngine()->paintDevice()->devicePixelRatioF();
}

// Whether a kept picture was made for this size and density.
bool fits(const QPixmap& kept, const QSize& pixels, qreal dpr) {
    return !kept.isNull() && kept.size() == pixels && kept.devicePixelRatioF() == dpr;
}

// What never changes is drawn once per size and density into `kept` (on a
// transparent ground, or an opaque one the drawing covers) and then copied;
// the board's own pictures are also kept for the next run, drawn as
// `variant`. While the board is being resized, a picture kept for another
// size is shown stretched instead: drawn again at each step of a drag, the
// pictures of a board the size of a 4K screen would take longer than a
// frame.
enum class Ground { Transparent, Covered };
template <typename Draw>
QPixmap keptPicture(QPixmap& kept, QPainter& onto, const QWidget* owner, const QString& variant,
                    Ground ground, Draw draw) {
    const QSize size = owner->size();
    const qreal dpr = densityOf(onto);
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (!fits(kept, pixels, dpr) && stretching && !kept.isNull()) {
        QPixmap stretched = kept.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        stretched.setDevicePixelRatio(dpr);
        return stretched;
    }
    if (!fits(kept, pixels, dpr)) kept = keptpictures::find(owner, variant, pixels, dpr);
    if (!fits(kept, pixels, dpr)) {
        kept = QPixmap(pixels);
        kept.setDevicePixelRatio(dpr);
        if (ground == Ground::Transparent) kept.fill(Qt::transparent);
        {
            QPainter p(&kept);
            draw(p);
        }
        keptpictures::drawn(owner, variant, kept);
    }
    return kept;
}

} // namespace

void FieldWidget::paintEvent(QPaintEvent*) {
    // A field changes only its colour: it is drawn once per colour, size and
    // density, then copied, which keeps a token's step cheap.
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), keptPicture(m_painted, p, this, m_color.name(), Ground::Transparent,
                                            [this](QPainter& draw) { paintField(draw); }));
    // The field the keyboard is on: a ring in two colours, seen on every
    // field's colour.
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = std::max(2.0, width() / 24.0);
        const QRectF ring = QRectF(rect()).adjusted(w, w, -w, -w);
        p.setPen(QPen(Qt::white, w * 2));
        p.drawRoundedRect(ring, w, w);
        p.setPen(QPen(QColor(colours::DiceLine), w));
        p.drawRoundedRect(ring, w, w);
    }
}

void FieldWidget::activate() {
    emit clicked(m_fieldNo);
}

void FieldWidget::keyPressEvent(QKeyEvent* e) {
    // The ring of fields is walked in board order; Enter does what a click does.
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a street opens anything (its card); on another field Enter
        // is the board's, the roll.
        if (isStreet(m_fieldNo)) {
            activate();
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    const int target = (m_fieldNo + step + FieldCount) % FieldCount;
    for (FieldWidget* other :
         parentWidget()->findChildren<FieldWidget*>(Qt::FindDirectChildrenOnly))
        if (other->fieldNo() == target) other->setFocus(Qt::TabFocusReason);
}

void FieldWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void FieldWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void FieldWidget::paintField(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A gentle sheen keeps the flat colours from looking like paper cut-outs.
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0, m_color.lighter(FieldSheen));
    sheen.setColorAt(1, m_color);
    p.fillRect(r, sheen);
    paintFace(p, r.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(colours::Ink), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void FieldWidget::paintFace(QPainter& p, const QRectF& r) {
    const FieldInfo& info = field(m_fieldNo);
    const QString text = faceText(m_fieldNo);
    QFont f = font();
    f.setBold(true);
    // The words grow with the field, as the board's other texts grow with it.
    const TwipRect asGiven = fieldRect(m_fieldNo);
    const double s = std::max(0.25, double(height()) / std::max(1, twipsToPixels(asGiven.h)));
    // The size the field gives its words, or as much smaller as they need
    // to stand whole in `where` (letters do not grow quite in step with the
    // field, and a long word would run past its edges).
    const auto fit = [&](const QRectF& where, qreal points, int flags) {
        f.setPointSizeF(points * s);
        for (int i = 0; i < 12 && f.pointSizeF() > 4; ++i) {
            const QRectF needed = QFontMetricsF(f).boundingRect(where, flags, text);
            if (needed.width() <= where.width() + 0.5 && needed.height() <= where.height() + 0.5)
                break;
            f.setPointSizeF(f.pointSizeF() * 0.93);
        }
        p.setFont(f);
    };
    const auto write = [&](const QRectF& where, qreal points, int flags) {
        fit(where, points, flags | Qt::TextWordWrap);
        p.setPen(QColor::fromRgb(info.faceTextColor));
        p.drawText(where, flags | Qt::TextWordWrap, text);
    };
    switch (info.face) {
    case Face::None:
        break;
    case Face::StartArrow:
        f.setLetterSpacing(QFont::PercentageSpacing, 108);
        // Clear of the keyboard's focus frame, which START often has.
        fit(r.adjusted(r.width() * 0.08, 1, -r.width() * 0.08, -r.height() * 0.5), 11,
            Qt::AlignCenter);
        p.setPen(QColor(colours::StartGreen));
        p.drawText(r.adjusted(1, 1, 1, 1).adjusted(0, 0, 0, -r.height() * 0.5), Qt::AlignCenter,
                   text);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.5), Qt::AlignCenter, text);
        art::drawStartArrow(p, QRectF(r.left() + r.width() * 0.08, r.top() + r.height() * 0.56,
                                      r.width() * 0.84, r.height() * 0.34));
        break;
    case Face::Text:
        if (info.kind == FieldKind::Jail) {
            art::drawJailBars(p, QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.28,
                                        r.width() * 0.6, r.height() * 0.34));
            write(r.adjusted(0, 0, 0, -r.height() * 0.66), 7.5, Qt::AlignHCenter | Qt::AlignTop);
        } else if (info.kind == FieldKind::IncomeTax) {
            write(r, 6.5, Qt::AlignCenter);
        } else {
            write(r, 7.5, Qt::AlignCenter);
        }
        break;
    case Face::LuckyPicture:
        art::drawLucky(p, r.adjusted(2, 4, -2, -4));
        break;
    case Face::SurprisePicture:
        art::drawSurprise(p, r.adjusted(2, 4, -2, -4));
        break;
    case Face::PowerStation:
        art::drawPowerStation(p, r.adjusted(1, 3, -1, -3));
        break;
    case Face::Waterworks:
        art::drawWaterworks(p, r.adjusted(1, 3, -1, -3));
        break;
    case Face::Train: {
        // The word keeps clear of the owner mark when the mark sits at the top.
        const qreal band = std::max<qreal>(11 * s, r.height() * 0.3);
        const TwipRect& field = asGiven;
        const TwipRect mark = ownerMarkRect(m_fieldNo);
        QRectF words(r.left() - 2, r.top(), r.width() + 4, band);
        if (mark.y < field.y + field.h / 2) {
            const qreal markWidth = twipsToPixels(mark.w) * s - 2;
            words = mark.x > field.x + field.w / 2 ? words.adjusted(0, 0, -markWidth, 0)
                                                   : words.adjusted(markWidth, 0, 0, 0);
        }
        write(words, 6.5, Qt::AlignHCenter | Qt::AlignTop);
        art::drawTrain(p, r.adjusted(1, band, -1, 0));
        break;
    }
    }
}

PictureBox::PictureBox(Drawing drawing, QWidget* parent)
    : QWidget(parent), m_drawing(std::move(drawing)) {}

namespace {

// Pictures are decoded once and kept with the length and time of the file
// they came from: a file replaced on disk is read again, a missing one
// fails. The game shows a few dozen pictures at most.
struct KeptPicture {
    qint64 size = 0;
    timespec time{};
    QPixmap pixmap;
};

QHash<QString, KeptPicture>& keptPictures() {
    static QHash<QString, KeptPicture> kept;
    return kept;
}

QImage readPicture(const QString& path) {
    // A ".bmp" is read as one straight away: finding its reader among the
    // image plugins would load every plugin there is. Whatever else a player
    // put under the name is still read by its contents.
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        QImageReader bmp(path, "bmp");
        bmp.setAutoDetectImageFormat(false);
        if (QImage image = bmp.read(); !image.isNull()) return image;
    }
    return QImageReader(path).read();
}

} // namespace

PictureBox::Picture PictureBox::decode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    KeptPicture& kept = keptPictures()[path];
    if (kept.pixmap.isNull() || kept.size != st.st_size || kept.time.tv_sec != st.st_mtim.tv_sec ||
        kept.time.tv_nsec != st.st_mtim.tv_nsec) {
        QImage image = readPicture(path);
        if (image.isNull()) {
            keptPictures().remove(path);
            return {};
        }
        kept = {st.st_size, st.st_mtim, QPixmap::fromImage(std::move(image))};
    }
    return {kept.pixmap, path, kept.pixmap.cacheKey(),
            QStringLiteral("%1 %2 %3.%4")
                .arg(path)
                .arg(kept.size)
                .arg(kept.time.tv_sec)
                .arg(kept.time.tv_nsec)};
}

bool PictureBox::showPicture(const Picture& picture) {
    if (picture.isNull()) return false;
    if (picture.key == m_key && !m_picture.isNull()) return true; // showing it already
    m_picture = picture.pixmap;
    m_path = picture.path;
    m_key = picture.key;
    m_stamp = picture.stamp;
    coverOrNot();
    update();
    return true;
}

bool PictureBox::blownUp(qreal dpr) const {
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    return m_drawing && !m_picture.isNull() &&
           (pixels.width() > m_picture.width() || pixels.height() > m_picture.height());
}

void PictureBox::coverOrNot() {
    // A picture without transparency covers the whole box, so nothing
    // beneath it needs painting when it changes (the dice change fifteen
    // times a roll); a drawing shown in its place does not.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel() &&
                                              !blownUp(devicePixelRatioF()));
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    coverOrNot();
}

void PictureBox::setDrawing(Drawing drawing) {
    m_drawing = std::move(drawing);
    ++m_drawings;
    m_picture = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_path.clear();
    m_key = 0;
    m_stamp.clear();
    m_drawn = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal dpr = densityOf(p);
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // A picture is never blown up past its own pixels: where the box is
    // larger (a large board, a dense screen) the game's own drawing of it,
    // from which the delivered pictures are rendered, is drawn instead.
    if (!m_picture.isNull() && !blownUp(dpr)) {
        // Scaled once per size with area averaging at the screen's pixel
        // density and drawn pixel for pixel, so that the picture stays sharp
        // on a scaled screen: the dice faces hold twice the pixels of their
        // boxes, exactly what a screen at 200 % shows. The scaled picture is
        // kept too: the dice show the same six faces all game long.
        const QString scaledKey =
            QStringLiteral("zv:%1@%2x%3").arg(m_key).arg(pixels.width()).arg(pixels.height());
        QPixmap scaled;
        if (!QPixmapCache::find(scaledKey, &scaled)) {
            // The board's dice as scaled in the last run, when the same file.
            scaled = keptpictures::find(this, m_stamp, pixels, 1.0);
            if (scaled.isNull()) {
                scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                keptpictures::drawn(this, m_stamp, scaled);
            }
            QPixmapCache::insert(scaledKey, scaled);
        }
        scaled.setDevicePixelRatio(dpr);
        p.drawPixmap(QPointF(0, 0), scaled);
    } else if (m_drawing) {
        p.drawPixmap(QPointF(0, 0),
                     keptPicture(m_drawn, p, this, QStringLiteral("drawing %1").arg(m_drawings),
                                 Ground::Transparent, [this](QPainter& draw) {
                                     draw.setRenderHint(QPainter::Antialiasing);
                                     draw.setRenderHint(QPainter::SmoothPixmapTransform);
                                     m_drawing(draw, QRectF(rect()));
                                 }));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved();
    QWidget::mouseMoveEvent(e);
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(colours::PanelEdge), 1));
    p.setBrush(m_fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void DiceFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), keptPicture(m_painted, p, this, {}, Ground::Transparent,
                                            [this](QPainter& draw) { paintFrame(draw); }));
}

void DiceFrame::paintFrame(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colours::DicePale));
    p.drawRoundedRect(r, 10, 10);
    p.setBrush(QBrush(QColor(colours::DiceHatch), Qt::DiagCrossPattern));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QPen(QColor(colours::DiceLine), 1.5, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 10, 10);
}

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the kept picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QPixmap picture =
        keptPicture(m_painted, p, this, {}, Ground::Covered, [this](QPainter& draw) {
            draw.setRenderHint(QPainter::Antialiasing);
            draw.fillRect(rect(), QColor(colours::LightCyan));
            // The centre's place is given at the board's own size; the
            // surface may be shown larger, and the picture is drawn for it.
            const double f = double(width()) / twipsToPixels(BoardWidthTwips);
            const QRectF centre(twipsRect(900, 875, 7380 - 900, 7080 - 875));
            art::drawCentre(draw, QRectF(centre.topLeft() * f, centre.size() * f));
        });
    // Only the part asked for: a token's step repaints two small squares.
    const QRect part = e->rect();
    const qreal dpr = picture.devicePixelRatioF();
    p.drawPixmap(part, picture,
                 QRectF(QPointF(part.topLeft()) * dpr, QSizeF(part.size()) * dpr).toRect());
}

} // namespace zv
