// The game's icon: the board from above, drawn from plain shapes so that the
// painted sizes and the SVG are one drawing.

#include "windows/common/artwork.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace zv::art {
namespace {

// Shapes are placed in these canvas units, and drawAppIcon scales them to the wanted size only
// when painting.
constexpr qreal C = IconDrawing::Canvas;

struct Colours {
    QRgb top, right, bottom, left; // the ring's sides, clockwise from the top
};

// Without a fillBottom the colour stays invalid, which drawAppIcon takes as a flat fill. The
// outline stays off and clipping stays on unless the caller changes them.
IconShape roundedRect(const QString& id, const QRectF& r, qreal radius, QColor fill,
                      QColor fillBottom = {}) {
    IconShape s;
    s.kind = IconShape::Kind::RoundedRect;
    s.id = id;
    s.rect = r;
    s.radius = radius;
    s.fill = fill;
    s.fillBottom = fillBottom;
    return s;
}

// A field of the ring with the board's gentle sheen: lighter at the top.
IconShape field(const QString& id, const QRectF& r, QRgb colour) {
    // The ring colours have no alpha bits, and fromRgb makes them opaque all the same.
    const QColor base = QColor::fromRgb(colour);
    return roundedRect(id, r, 0, base.lighter(112), base);
}

// One die, face up, turned by `angle` about its centre.
void addDie(std::vector<IconShape>& out, const QString& id, QPointF centre, qreal size, qreal angle,
            int face, qreal outline) {
    const QRectF body(centre.x() - size / 2, centre.y() - size / 2, size, size);
    IconShape die = roundedRect(id, body, size * 0.18, QColor(0xFFFFFF), QColor(0xDCDCE4));
    die.stroke = QColor(0x30303A);
    die.strokeWidth = outline;
    die.rotation = angle;
    // The body and its pips share the die's centre as pivot. The pips are placed as if the die
    // were upright, and the common turn then carries them along with the face.
    die.pivot = centre;
    // Shapes are painted in list order, so the body must go in before its pips.
    out.push_back(die);
    const qreal a = 0.26, m = 0.5, b = 0.74;
    QList<QPointF> pips;
    if (face % 2 == 1) pips << QPointF(m, m);
    if (face >= 2) pips << QPointF(a, a) << QPointF(b, b);
    if (face >= 4) pips << QPointF(b, a) << QPointF(a, b);
    if (face == 6) pips << QPointF(a, m) << QPointF(b, m);
    const qreal radius = size * (face == 1 ? 0.13 : 0.1);
    int n = 0;
    for (const QPointF& f : pips) {
        IconShape pip;
        pip.kind = IconShape::Kind::Ellipse;
        pip.id = QStringLiteral("%1-pip%2").arg(id).arg(++n);
        // For the five, centred at (111, 116) with size 54, the body starts at (84, 89) and its
        // first corner pip lies at about (98, 103) before the turn.
        const QPointF c(body.left() + f.x() * size, body.top() + f.y() * size);
        pip.rect = QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        pip.fill = face == 1 ? QColor(0xC81E1E) : QColor(0x1A1A22);
        pip.rotation = angle;
        pip.pivot = centre;
        out.push_back(pip);
    }
}

// The full board: two fields on each side between the corners, START with
// its arrow, and two dice tumbling in the centre.
IconDrawing fullIcon() {
    IconDrawing d;
    const qreal edge = 13, ring = 58, gap = 1.5;
    // These come to 71, 185 and 128: the inner edges of the ring and the line between the two
    // fields of a side.
    const qreal in0 = edge + ring, in1 = C - edge - ring, mid = C / 2;
    d.clip = QRectF(edge, edge, C - 2 * edge, C - 2 * edge);
    // The dark tile starts at 8 with radius 48 and the clip at 13 with radius 43. The 5 units
    // taken from both keep the rim equally wide round the corners.
    d.clipRadius = 43;
    IconShape tile =
        roundedRect(QStringLiteral("tile"), QRectF(8, 8, C - 16, C - 16), 48, QColor(0x1E2A30));
    // The tile must stay unclipped, or the dark rim outside the clip would be lost.
    tile.clipped = false;
    d.shapes.push_back(tile);
    // Cells reach past the rounded edge; the clip gives the board its shape.
    const auto cell = [&](const QString& id, qreal x0, qreal y0, qreal x1, qreal y1, QRgb c) {
        d.shapes.push_back(
            field(id, QRectF(QPointF(x0 + gap, y0 + gap), QPointF(x1 - gap, y1 - gap)), c));
    };
    const qreal out0 = 0, out1 = C;
    cell(QStringLiteral("parking"), out0, out0, in0, in0, 0x00C000);
    cell(QStringLiteral("top-red"), in0, out0, mid, in0, 0xC00000);
    cell(QStringLiteral("top-yellow"), mid, out0, in1, in0, 0xFFFF00);
    cell(QStringLiteral("go-to-jail"), in1, out0, out1, in0, 0x808000);
    cell(QStringLiteral("right-green"), in1, in0, out1, mid, 0x80FF80);
    cell(QStringLiteral("right-blue"), in1, mid, out1, in1, 0x0000FF);
    cell(QStringLiteral("start"), in1, in1, out1, out1, 0x00C000);
    cell(QStringLiteral("bottom-magenta"), mid, in1, in1, out1, 0xC000C0);
    cell(QStringLiteral("bottom-cyan"), in0, in1, mid, out1, 0x00C0C0);
    cell(QStringLiteral("jail"), out0, in1, in0, out1, 0x808000);
    cell(QStringLiteral("left-pink"), out0, mid, in0, in1, 0xFF80FF);
    cell(QStringLiteral("left-orange"), out0, in0, in0, mid, 0xFF8000);
    d.shapes.push_back(
        roundedRect(QStringLiteral("centre"),
                    QRectF(QPointF(in0 + gap, in0 + gap), QPointF(in1 - gap, in1 - gap)), 2,
                    QColor(0xF4FFFF), QColor(0xA8E2E8)));
    // START's red arrow points on, towards the first field.
    IconShape arrow;
    arrow.kind = IconShape::Kind::Polygon;
    arrow.id = QStringLiteral("start-arrow");
    // The box runs from (191, 203) to (235, 227), within the visible part of the START corner.
    const QRectF a(in1 + 6, in1 + 18, 44, 24);
    arrow.points =
        QPolygonF({QPointF(a.left(), a.center().y()), QPointF(a.left() + a.width() * 0.42, a.top()),
                   QPointF(a.left() + a.width() * 0.42, a.top() + a.height() * 0.28),
                   QPointF(a.right(), a.top() + a.height() * 0.28),
                   QPointF(a.right(), a.bottom() - a.height() * 0.28),
                   QPointF(a.left() + a.width() * 0.42, a.bottom() - a.height() * 0.28),
                   QPointF(a.left() + a.width() * 0.42, a.bottom())});
    arrow.fill = QColor(0xFF5A4E);
    arrow.fillBottom = QColor(0xB0160C);
    arrow.stroke = QColor(0x5A0500);
    arrow.strokeWidth = 2;
    d.shapes.push_back(arrow);
    addDie(d.shapes, QStringLiteral("die-five"), QPointF(111, 116), 54, -16, 5, 2.5);
    // The second die is added later and so lies over the first. Its tilt goes the other way.
    addDie(d.shapes, QStringLiteral("die-three"), QPointF(147, 141), 54, 12, 3, 2.5);
    return d;
}

// At the smallest sizes every edge falls on a whole pixel: a side of the
// ring is one colour and the centre is one die showing four, whose pips
// land on whole pixels too.
IconDrawing smallIcon(int pixels) {
    IconDrawing d;
    const qreal u = C / pixels; // one pixel on the canvas
    // At 16 pixels the ring is 2 wide and the inner edges lie at 3 and 13, which leaves 10 pixels
    // for the die.
    const int ring = qRound(pixels * 0.125), in0 = 1 + ring, in1 = pixels - 1 - ring;
    const qreal corner = 3.5 * pixels / 16;
    d.clip = QRectF(u, u, C - 2 * u, C - 2 * u);
    // The clip lies one pixel inside the tile, so its radius is one pixel less, 2.5 instead of 3.5
    // at 16 pixels, and the rim keeps its width round the corners.
    d.clipRadius = (corner - 1) * u;
    IconShape tile =
        roundedRect(QStringLiteral("tile"), QRectF(0, 0, C, C), corner * u, QColor(0x1E2A30));
    tile.clipped = false;
    d.shapes.push_back(tile);
    const Colours c{0xC00000, 0x0000FF, 0xC000C0, 0xFF8000};
    // The sides overlap at the corners and the later one wins: right over top, bottom over right,
    // left over bottom, and the green square over the bottom right corner. Some rectangles run
    // past the canvas, where the clip cuts them off.
    d.shapes.push_back(field(QStringLiteral("top"), QRectF(0, 0, C, in0 * u), c.top));
    d.shapes.push_back(field(QStringLiteral("right"), QRectF(in1 * u, 0, C, C), c.right));
    d.shapes.push_back(field(QStringLiteral("bottom"), QRectF(0, in1 * u, C, C), c.bottom));
    d.shapes.push_back(field(QStringLiteral("left"), QRectF(0, in0 * u, in0 * u, C), c.left));
    d.shapes.push_back(field(QStringLiteral("start"), QRectF(in1 * u, in1 * u, C, C), 0x00C000));
    // The die fills the centre; its one-pixel outline lies inside it.
    const QRectF body = QRectF(in0 * u, in0 * u, (in1 - in0) * u, (in1 - in0) * u)
                            .adjusted(u / 2, u / 2, -u / 2, -u / 2);
    IconShape die =
        roundedRect(QStringLiteral("die"), body, 1.5 * u, QColor(0xFFFFFF), QColor(0xDCDCE4));
    die.stroke = QColor(0x30303A);
    die.strokeWidth = u;
    d.shapes.push_back(die);
    const qreal pip = std::max(1, qRound(pixels / 16.0)) * u;
    // At 16 pixels this is 2.5 pixels, so the pips lie at 5.5 and 10.5, the centres of whole
    // pixels.
    const qreal offset = qRound((in1 - in0) * 0.5) * u / 2;
    const QPointF centre(C / 2, C / 2);
    int n = 0;
    for (const QPointF& at : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
        IconShape dot;
        dot.kind = IconShape::Kind::Ellipse;
        dot.id = QStringLiteral("die-pip%1").arg(++n);
        const QPointF c = centre + at * offset;
        // The circle is a fifth wider than the pip size, so it covers more of the corners of its
        // square.
        dot.rect = QRectF(c.x() - pip * 0.6, c.y() - pip * 0.6, pip * 1.2, pip * 1.2);
        dot.fill = QColor(0x1A1A22);
        d.shapes.push_back(dot);
    }
    return d;
}

} // namespace

IconDrawing appIcon(int pixels) {
    // Up to 24 pixels the simple board is used, and from 25 the full one.
    return pixels <= 24 ? smallIcon(pixels) : fullIcon();
}

void drawAppIcon(QPainter& p, const QRectF& r) {
    const qreal side = std::min(r.width(), r.height());
    // The layout is chosen by the shorter side in the painter's own units, before any scaling the
    // caller has set.
    const IconDrawing d = appIcon(qRound(side));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    p.scale(side / C, side / C);
    QPainterPath clip;
    clip.addRoundedRect(d.clip, d.clipRadius, d.clipRadius);
    for (const IconShape& s : d.shapes) {
        p.save();
        // The clip is set before the turn, since it would otherwise be tilted with the die. The
        // save round each shape drops both again for the next one.
        if (s.clipped) p.setClipPath(clip);
        if (s.rotation != 0) {
            p.translate(s.pivot);
            p.rotate(s.rotation);
            p.translate(-s.pivot);
        }
        // Polygons leave rect empty, so their gradient takes its height from the points.
        const QRectF bounds = s.kind == IconShape::Kind::Polygon ? s.points.boundingRect() : s.rect;
        if (s.fillBottom.isValid()) {
            QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
            g.setColorAt(0, s.fill);
            g.setColorAt(1, s.fillBottom);
            p.setBrush(g);
        } else {
            p.setBrush(s.fill);
        }
        // Shapes without an outline need an explicit empty pen, or they would get whatever pen the
        // caller had set.
        p.setPen(s.stroke.isValid()
                     ? QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                     : QPen(Qt::NoPen));
        switch (s.kind) {
        case IconShape::Kind::RoundedRect:
            p.drawRoundedRect(s.rect, s.radius, s.radius);
            break;
        case IconShape::Kind::Ellipse:
            p.drawEllipse(s.rect);
            break;
        case IconShape::Kind::Polygon:
            p.drawPolygon(s.points);
            break;
        }
        p.restore();
    }
    p.restore();
}

} // namespace zv::art
