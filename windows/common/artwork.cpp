/*
 * Draws the game's pictures as vector shapes: the players' tokens, the deck symbols, the pictures
 * for the property cards, the board's centre, the dice and the speaker icons. The draw functions
 * take a painter and a rectangle and place their shapes mostly by fractions of it, so a picture
 * grows with its area. They share no state, and each restores the painter it was given. Within a
 * picture the order of the calls is the stacking order, later shapes covering earlier ones. Small
 * helpers supply the token's colours and head, and the outlines of the game's name.
 */
#include "windows/common/artwork.h"
#include "windows/common/artwork_shapes.h"
#include "windows/common/palette.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace zv::art {

// The text is looked up on every call, so it follows the translator installed at that moment; with
// no translation found, the Hungarian source text comes back.
QString centreSubtitle() {
    //: Under the game's name in the board's centre: what kind of game it is.
    return QCoreApplication::translate("zv::Artwork", "INGATLANJÁTÉK");
}

namespace {

// The three shades of a token's fill, which drawToken runs from left to right to make the pawn
// look round.
struct TokenColours {
    QColor light, base, dark;
};

// The player number is clamped to 1 to 4 before it indexes the colour table, so 0 takes the first
// player's colour and 7 the fourth's. The light and dark shades are derived from the base, so a
// new base colour needs no other change.
TokenColours tokenColours(int player) {
    const QColor base(colours::TokenColours[std::clamp(player, 1, 4)]);
    return {base.lighter(165), base, base.darker(210)};
}

// Gives the closed outline of a head fitted to h, for drawToken to merge with the body. Unlike the
// colour, the shape is not clamped: player 1 and any number outside 2 to 4 get the round head of
// the default case.
QPainterPath tokenHead(const QRectF& h, int player) {
    QPainterPath path;
    switch (player) {
    case 2: { // a castle top with three battlements
        const qreal w = h.width(), t = h.top(), l = h.left();
        path.moveTo(l, h.bottom());
        path.lineTo(l, t);
        // Each tooth and each gap is a fifth of the width. The teeth start at 0, 0.4 and 0.8 of
        // it, and the third ends exactly at the right edge, so only the first two are followed by
        // a gap.
        for (int i = 0; i < 3; ++i) {
            const qreal x = l + w * (0.4 * i);
            path.lineTo(x + w * 0.2, t);
            path.lineTo(x + w * 0.2, t + h.height() * 0.3);
            if (i < 2) {
                path.lineTo(x + w * 0.4, t + h.height() * 0.3);
                path.lineTo(x + w * 0.4, t);
            }
        }
        path.lineTo(l + w, t);
        path.lineTo(l + w, h.bottom());
        path.closeSubpath();
        break;
    }
    case 3: { // a diamond
        path.moveTo(h.center().x(), h.top());
        path.lineTo(h.right(), h.center().y());
        path.lineTo(h.center().x(), h.bottom());
        path.lineTo(h.left(), h.center().y());
        path.closeSubpath();
        break;
    }
    case 4: { // a five-pointed star
        const QPointF c = h.center();
        // The outer points reach slightly past the rectangle: with a width of 100 the outer radius
        // is 54 and the inner one 24.3.
        const qreal ro = h.width() / 2 * 1.08, ri = ro * 0.45;
        // Ten points, 36 degrees apart, alternate between the two radii. The first lies at -90
        // degrees, which is straight up because y grows downwards, so the star stands on two
        // points.
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rr = i % 2 ? ri : ro;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            i ? path.lineTo(pt) : path.moveTo(pt);
        }
        path.closeSubpath();
        break;
    }
    default:
        path.addEllipse(h);
        break;
    }
    return path;
}

} // namespace

// Splits a text path into pieces that can be drawn one by one. It first cuts the path at every
// move, which yields one outline per contour, then joins the contours whose bounds, widened by
// reach on each side, overlap. A letter must stay together with its holes, since a hole drawn
// alone would be filled. An empty path gives an empty list.
QList<QPainterPath> letterOutlines(const QPainterPath& word, qreal reach) {
    QList<QPainterPath> outlines;
    for (int i = 0; i < word.elementCount(); ++i) {
        // A painter path begins with a move, so there is already an outline to extend when the
        // first line or curve arrives.
        const QPainterPath::Element e = word.elementAt(i);
        if (e.isMoveTo()) {
            outlines.append(QPainterPath());
            outlines.last().moveTo(e);
        } else if (e.isLineTo()) {
            outlines.last().lineTo(e);
        } else if (e.isCurveTo() && i + 2 < word.elementCount()) {
            // A curve takes up three elements: this one holds the first control point, the next
            // two the second control point and the end. The loop therefore skips two more, and the
            // bound test keeps both reads inside the path.
            outlines.last().cubicTo(e, word.elementAt(i + 1), word.elementAt(i + 2));
            i += 2;
        }
    }
    // A hole lies within its letter's bounds; an outline that touches two
    // groups joins them.
    QList<QPainterPath> grouped;
    // Runs parallel to grouped: entry k is the widened box of group k, so both lists must lose and
    // gain their entries together.
    QList<QRectF> bounds;
    for (const QPainterPath& outline : outlines) {
        QPainterPath group = outline;
        // The box spans the control points as well, so it is never smaller than the curve, though
        // it may be larger.
        QRectF b = outline.controlPointRect().adjusted(-reach, -reach, reach, reach);
        // Counting down keeps the indices valid while groups are taken out: removing entry 3
        // shifts nothing among 0 to 2, which are still to be tested.
        for (qsizetype k = grouped.size() - 1; k >= 0; --k)
            if (bounds[k].intersects(b)) {
                group.addPath(grouped.takeAt(k));
                b |= bounds.takeAt(k);
            }
        // A new path starts with the odd-even rule, so the rule of the source path is carried over
        // to have the holes filled, or left open, as they were in the whole word.
        group.setFillRule(word.fillRule());
        grouped.append(group);
        bounds.append(b);
    }
    return grouped;
}

void drawToken(QPainter& p, const QRectF& r, int player) {
    // A pawn: a flared base, a slim body and a head whose shape tells the
    // players apart as much as the colour does.
    p.save();
    // The body outline below starts at the left foot, climbs to the neck, crosses it and comes
    // down as a mirror image, so a change on one side needs its counterpart on the other.
    const TokenColours c = tokenColours(player);
    const qreal w = r.width(), h = r.height();
    QPainterPath body;
    body.moveTo(at(r, 0.06, 0.97));
    body.quadTo(at(r, 0.06, 0.80), at(r, 0.30, 0.74));
    body.quadTo(at(r, 0.40, 0.56), at(r, 0.38, 0.40));
    body.lineTo(at(r, 0.62, 0.40));
    body.quadTo(at(r, 0.60, 0.56), at(r, 0.70, 0.74));
    body.quadTo(at(r, 0.94, 0.80), at(r, 0.94, 0.97));
    body.closeSubpath();
    // The head is square, both sides taken from the width. In a token of 40 by 60 it measures 27.2
    // and ends at y 29, below the neck's top at 24, so head and body overlap and can merge into
    // one outline.
    const QRectF headRect(r.left() + w * 0.16, r.top() + h * 0.03, w * 0.68, w * 0.68);
    QPainterPath shape = body.united(tokenHead(headRect, player));
    // The collar covers the joint of head and neck. It is only added as a further subpath, and
    // simplified() then dissolves the overlap; otherwise the pen would also trace the lines inside
    // the figure.
    shape.addRect(QRectF(at(r, 0.22, 0.38), QSizeF(w * 0.56, h * 0.07)));
    shape = shape.simplified();

    QLinearGradient fill(r.topLeft(), r.topRight());
    fill.setColorAt(0.0, c.light);
    fill.setColorAt(0.45, c.base);
    fill.setColorAt(1.0, c.dark);
    // The outline is a sixteenth of the width but never under 0.8, a floor that applies to tokens
    // narrower than 12.8.
    p.setPen(QPen(QColor(20, 20, 30), std::max<qreal>(0.8, w / 16), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
    // A glint on the head.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(headRect.left() + headRect.width() * 0.22,
                         headRect.top() + headRect.height() * 0.25, headRect.width() * 0.22,
                         headRect.height() * 0.22));
    p.restore();
}

void drawLucky(QPainter& p, const QRectF& area) {
    // A four-leaf clover on a gold coin.
    p.save();
    const QRectF r = square(area).adjusted(1, 1, -1, -1);
    const QPointF c = r.center();
    const qreal s = r.width();
    // The gradient's centre sits up and left of the coin's, which makes the light seem to fall
    // from there.
    QRadialGradient coin(c - QPointF(s * 0.15, s * 0.15), s * 0.6);
    coin.setColorAt(0, QColor(0xFFF3B0));
    coin.setColorAt(0.7, QColor(0xF4C430));
    coin.setColorAt(1, QColor(0xC8961E));
    p.setPen(QPen(QColor(0x8A6A10), s * 0.04));
    p.setBrush(coin);
    p.drawEllipse(r.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));

    p.setPen(QPen(QColor(0x0B5D1E), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    // The stem comes before the leaves, so they cover its upper end.
    QPainterPath stem;
    stem.moveTo(c);
    stem.quadTo(c + QPointF(s * 0.05, s * 0.22), c + QPointF(s * 0.2, s * 0.34));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);

    const qreal leaf = s * 0.2;
    // The leaves point along the diagonals, at 45, 135, 225 and 315 degrees. One heart is drawn
    // upwards from the origin and turned into place, and the inner save and restore keep one
    // leaf's rotation from adding to the next.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * i);
        QPainterPath heart;
        heart.moveTo(0, 0);
        heart.cubicTo(-leaf * 0.9, -leaf * 0.3, -leaf * 0.7, -leaf * 1.35, 0, -leaf * 1.0);
        heart.cubicTo(leaf * 0.7, -leaf * 1.35, leaf * 0.9, -leaf * 0.3, 0, 0);
        QLinearGradient g(0, 0, 0, -leaf * 1.3);
        g.setColorAt(0, QColor(0x1E8C3A));
        g.setColorAt(1, QColor(0x4CD964));
        p.setPen(QPen(QColor(0x0B5D1E), s * 0.02));
        p.setBrush(g);
        p.drawPath(heart);
        p.restore();
    }
    p.restore();
}

void drawSurprise(QPainter& p, const QRectF& area) {
    // A wrapped present with a ribbon and a bow.
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    // The box starts at 0.42 and the lid ends at 0.46 of the height, so the lid, drawn second,
    // overlaps the box's upper edge.
    const QRectF box = part(r, 0.16, 0.42, 0.68, 0.52);
    const QRectF lid = part(r, 0.10, 0.30, 0.80, 0.16);
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, QColor(0xFF4D6D));
    g.setColorAt(1, QColor(0xB3123A));
    const QPen outline(QColor(0x5A0A1E), s * 0.025);
    p.setPen(outline);
    p.setBrush(g);
    p.drawRect(box);
    p.drawRect(lid);
    const QColor gold(0xFFD23F);
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x9A7300), s * 0.02));
    // One strip from the lid's top to the bottom of the box, so the ribbon runs unbroken over
    // both.
    p.drawRect(QRectF(r.center().x() - s * 0.07, lid.top(), s * 0.14, box.bottom() - lid.top()));
    // The bow: two loops and a knot.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        const QPointF knot(r.center().x(), lid.top());
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * s * 0.35, -s * 0.30),
                     knot + QPointF(side * s * 0.05, -s * 0.30), knot);
        p.drawPath(loop);
    }
    // The knot comes last, over the point where both loops start and end.
    p.drawEllipse(QPointF(r.center().x(), lid.top()), s * 0.05, s * 0.05);
    p.restore();
}

void drawTrain(QPainter& p, const QRectF& area) {
    // A steam locomotive, side on, heading left.
    p.save();
    // The engine keeps a width to height ratio of 1 to 0.6, whichever side of the area is the
    // tighter. An area of 88 by 76 gives 88 by 52.8, centred, which leaves 11.6 free above; the
    // upper steam puff needs 10.56 of that, as it rises beyond r.
    const qreal s = std::min(area.width(), area.height() * 1.6);
    const QRectF r(area.center().x() - s / 2, area.center().y() - s * 0.3, s, s * 0.6);
    const QColor body(0xE8E8F0), trim(0x20202A), red(0xD7263D);
    p.setPen(QPen(trim, std::max<qreal>(0.8, s * 0.02)));
    p.setBrush(body);
    p.drawRoundedRect(part(r, 0.15, 0.30, 0.55, 0.40), s * 0.04, s * 0.04); // boiler
    p.drawRect(part(r, 0.62, 0.10, 0.30, 0.60));                            // cab
    p.setBrush(QColor(0x8FD3FF));
    p.drawRect(part(r, 0.68, 0.18, 0.17, 0.18)); // cab window
    p.setBrush(trim);
    p.drawRect(part(r, 0.22, 0.08, 0.09, 0.24)); // chimney
    p.drawRect(part(r, 0.57, 0.04, 0.40, 0.08)); // roof
    p.setBrush(red);
    p.drawPolygon(
        QPolygonF({at(r, 0.15, 0.55), at(r, 0.02, 0.80), at(r, 0.15, 0.80)})); // cowcatcher
    p.drawRect(part(r, 0.10, 0.66, 0.85, 0.08));
    p.setBrush(trim);
    // The wheels are drawn in two passes over the same three centres, dark discs first and light
    // hubs on top, so both lists have to change together.
    for (qreal x : {0.25, 0.45, 0.75})
        p.drawEllipse(at(r, x, 0.82), s * 0.085, s * 0.085);
    p.setBrush(body);
    for (qreal x : {0.25, 0.45, 0.75})
        p.drawEllipse(at(r, x, 0.82), s * 0.03, s * 0.03);
    // Steam.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(at(r, 0.24, -0.02), s * 0.06, s * 0.05);
    p.drawEllipse(at(r, 0.34, -0.10), s * 0.08, s * 0.06);
    p.restore();
}

void drawPowerStation(QPainter& p, const QRectF& area) {
    // A plant with a chimney, and a lightning bolt in front.
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    const QColor wall(0xD8D2C4), trim(0x2A2A2A);
    p.setPen(QPen(trim, std::max<qreal>(0.8, s * 0.02)));
    p.setBrush(QColor(0xA0522D));
    // The chimney reaches down to 0.65 while the hall's roof there lies at 0.50; the hall, drawn
    // afterwards, hides its foot.
    p.drawRect(part(r, 0.66, 0.10, 0.12, 0.55)); // chimney
    p.setBrush(wall);
    // The points run up the left wall, over two sawtooth roofs and along a flat stretch on the
    // right, then down to the ground.
    QPolygonF hall({at(r, 0.08, 0.88), at(r, 0.08, 0.50), at(r, 0.30, 0.38), at(r, 0.30, 0.50),
                    at(r, 0.52, 0.38), at(r, 0.52, 0.50), at(r, 0.92, 0.50), at(r, 0.92, 0.88)});
    p.drawPolygon(hall);
    p.setBrush(QColor(0xFFE066));
    for (qreal x : {0.16, 0.38, 0.60, 0.78})
        p.drawRect(part(r, x, 0.60, 0.09, 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(at(r, 0.74, 0.06), s * 0.08, s * 0.05);
    p.drawEllipse(at(r, 0.84, 0.02), s * 0.07, s * 0.04);
    QPolygonF bolt({at(r, 0.46, 0.20), at(r, 0.28, 0.56), at(r, 0.42, 0.56), at(r, 0.34, 0.96),
                    at(r, 0.62, 0.46), at(r, 0.47, 0.46), at(r, 0.58, 0.20)});
    // The steam was drawn without a pen, so the bolt needs its outline pen set again. It is drawn
    // last and stands in front of the hall and its windows.
    p.setPen(QPen(QColor(0x5A4100), std::max<qreal>(0.8, s * 0.02)));
    p.setBrush(QColor(0xFFD000));
    p.drawPolygon(bolt);
    p.restore();
}

void drawWaterworks(QPainter& p, const QRectF& area) {
    // A tap with a falling drop.
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    const QColor steel(0x8C9BAB), dark(0x2B3A4A);
    p.setPen(QPen(dark, std::max<qreal>(0.8, s * 0.025)));
    // The gradient is laid from just above the pipe to just below it, in the painter's own
    // coordinates. The spout is filled with the same brush, so its shading continues that of the
    // pipe.
    QLinearGradient pipe(at(r, 0, 0.2), at(r, 0, 0.42));
    pipe.setColorAt(0, steel.lighter(140));
    pipe.setColorAt(1, steel.darker(130));
    p.setBrush(pipe);
    p.drawRect(part(r, 0.04, 0.22, 0.56, 0.16)); // pipe
    QPainterPath spout;
    spout.moveTo(at(r, 0.50, 0.22));
    spout.quadTo(at(r, 0.80, 0.22), at(r, 0.80, 0.52));
    spout.lineTo(at(r, 0.66, 0.52));
    spout.quadTo(at(r, 0.66, 0.38), at(r, 0.50, 0.38));
    spout.closeSubpath();
    p.drawPath(spout);
    p.setBrush(QColor(0xC0392B));
    p.drawRect(part(r, 0.36, 0.10, 0.08, 0.12));
    p.drawRoundedRect(part(r, 0.24, 0.05, 0.32, 0.07), s * 0.03, s * 0.03); // handle
    // The drop.
    QPainterPath drop;
    // The tip lies under the middle of the spout's mouth, which spans 0.66 to 0.80. The two curves
    // are mirror images that meet 0.36 lower.
    const QPointF tip = at(r, 0.73, 0.58);
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(s * 0.16, s * 0.22), tip + QPointF(s * 0.10, s * 0.36),
                 tip + QPointF(0, s * 0.36));
    drop.cubicTo(tip + QPointF(-s * 0.10, s * 0.36), tip + QPointF(-s * 0.16, s * 0.22), tip);
    QRadialGradient water(tip + QPointF(-s * 0.03, s * 0.22), s * 0.18);
    water.setColorAt(0, QColor(0xBDE8FF));
    water.setColorAt(1, QColor(0x1C7CD6));
    p.setPen(QPen(QColor(0x0D4A8A), std::max<qreal>(0.8, s * 0.02)));
    p.setBrush(water);
    p.drawPath(drop);
    p.restore();
}

void drawStartArrow(QPainter& p, const QRectF& r) {
    // A red arrow pointing left, towards field 1.
    p.save();
    const qreal w = r.width(), h = r.height();
    // The head takes the first 38 percent of the width at full height; the shaft keeps the middle
    // 44 percent of the height, from 0.28 to 0.72.
    QPolygonF arrow({QPointF(r.left(), r.center().y()), QPointF(r.left() + w * 0.38, r.top()),
                     QPointF(r.left() + w * 0.38, r.top() + h * 0.28),
                     QPointF(r.right(), r.top() + h * 0.28),
                     QPointF(r.right(), r.bottom() - h * 0.28),
                     QPointF(r.left() + w * 0.38, r.bottom() - h * 0.28),
                     QPointF(r.left() + w * 0.38, r.bottom())});
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF5A4E));
    g.setColorAt(1, QColor(0xB0160C));
    p.setPen(QPen(QColor(0x5A0500), std::max<qreal>(0.8, h * 0.06), Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(arrow);
    p.restore();
}

// Draws five bars that divide the width into six equal parts, at 10, 20, 30, 40 and 50 in a width
// of 60, with a rail along the top. The pen is translucent, so whatever was painted there before
// still shows through.
void drawJailBars(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(40, 40, 20, 150), std::max<qreal>(1.0, r.width() / 30)));
    for (int i = 1; i < 6; ++i) {
        const qreal x = r.left() + r.width() * i / 6.0;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.drawLine(QPointF(r.left(), r.top() + 1), QPointF(r.right(), r.top() + 1));
    p.restore();
}

void drawCentre(QPainter& p, const QRectF& r) {
    // The middle of the board: a soft glow, a city skyline along the bottom,
    // a frame, and the game's name.
    p.save();
    QRadialGradient glow(at(r, 0.45, 0.42), std::max(r.width(), r.height()) * 0.75);
    glow.setColorAt(0, QColor(0xF4FFFF));
    glow.setColorAt(0.6, QColor(0xD2F6F8));
    glow.setColorAt(1, QColor(0xA8E2E8));
    p.fillRect(r, glow);

    // Skyline: a domed house of parliament, towers and a chain bridge.
    QPainterPath city;
    const qreal base = r.bottom() - r.height() * 0.015;
    city.moveTo(r.left(), base);
    // Pairs of a horizontal position and a height above the base line, both as fractions of r,
    // from left to right. Two neighbours with the same position make a vertical wall; different
    // ones make a roof, as the peak of 0.26 between two points at 0.22 does.
    const std::array<std::pair<qreal, qreal>, 18> roofs{{{0.00, 0.10},
                                                         {0.06, 0.10},
                                                         {0.06, 0.16},
                                                         {0.11, 0.16},
                                                         {0.11, 0.08},
                                                         {0.16, 0.08},
                                                         {0.16, 0.22},
                                                         {0.18, 0.26},
                                                         {0.20, 0.22},
                                                         {0.20, 0.12},
                                                         {0.26, 0.12},
                                                         {0.26, 0.18},
                                                         {0.30, 0.18},
                                                         {0.30, 0.13},
                                                         {0.36, 0.13},
                                                         {0.36, 0.15},
                                                         {0.40, 0.15},
                                                         {0.40, 0.10}}};
    for (auto [fx, fh] : roofs)
        city.lineTo(r.left() + fx * r.width(), base - fh * r.height());
    city.lineTo(at(r, 0.40, 1.0));
    city.closeSubpath();
    QPainterPath dome;
    dome.addEllipse(QRectF(at(r, 0.085, 0.78), QSizeF(r.width() * 0.05, r.height() * 0.08)));
    city = city.united(dome);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7FC4CF));
    p.drawPath(city);
    // The bridge.
    p.setPen(QPen(QColor(0x7FC4CF), std::max<qreal>(1.0, r.width() / 200)));
    p.setBrush(Qt::NoBrush);
    // The roadway begins at 0.40 of the width, where the skyline ends, and the chain below is
    // measured from its height.
    const qreal deck = base - r.height() * 0.05;
    p.drawLine(QPointF(at(r, 0.40, 0).x(), deck), QPointF(r.right(), deck));
    for (qreal tx : {0.55, 0.82}) {
        p.setBrush(QColor(0x7FC4CF));
        p.drawRect(QRectF(QPointF(at(r, tx, 0).x() - r.width() * 0.012, deck - r.height() * 0.16),
                          QPointF(at(r, tx, 0).x() + r.width() * 0.012, base)));
    }
    // The towers left a solid brush behind; with it the open chain path would be filled as an
    // area.
    p.setBrush(Qt::NoBrush);
    QPainterPath chain;
    chain.moveTo(at(r, 0.40, 0).x(), deck - r.height() * 0.03);
    // A quadratic curve does not reach its control point. In the middle span that point lies 0.02
    // of the height below the deck, yet the chain's lowest point stays 0.07 above it, halfway
    // between the control point and the tower tops at 0.16.
    chain.quadTo(at(r, 0.475, 0).x(), deck, at(r, 0.55, 0).x(), deck - r.height() * 0.16);
    chain.quadTo(at(r, 0.685, 0).x(), deck + r.height() * 0.02, at(r, 0.82, 0).x(),
                 deck - r.height() * 0.16);
    chain.quadTo(at(r, 0.91, 0).x(), deck, r.right(), deck - r.height() * 0.03);
    p.drawPath(chain);

    // The game's name, left of the dice.
    const QRectF title = part(r, 0.05, 0.34, 0.42, 0.15);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(title.height() * 0.62)));
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("ZORVANTA"));
    const QRectF wb = word.boundingRect();
    // The smaller ratio makes the word fit the title box both ways without distortion. The font's
    // pixel size therefore does not settle the final size of the name.
    const qreal scale = std::min(title.width() / wb.width(), title.height() / wb.height());
    p.save();
    // The steps act on the word in reverse order: its centre moves to the origin, it is scaled,
    // tilted by 6 degrees with its right end up, and set on the middle of the title box.
    p.translate(title.center());
    p.rotate(-6);
    p.scale(scale, scale);
    p.translate(-wb.center());
    // Pen widths are scaled along with the word. Dividing by the scale cancels that for the first
    // part, so the shadow's stroke ends up 3 wide plus 1.2 times the scale: at a scale of 2 it is
    // 2.7 here and 5.4 when drawn.
    const qreal shadowPen = 3.0 / scale + 1.2;
    // Half the widest pen and a pixel, the antialiased edge.
    const QList<QPainterPath> outlines = letterOutlines(word, shadowPen / 2 + 1.0 / scale);
    p.setPen(QPen(QColor(0x0B2E6B), shadowPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // All the shadows are finished before the first golden letter, so no shadow can fall across
    // the face of a neighbour.
    for (const QPainterPath& letter : outlines)
        p.drawPath(letter.translated(1.5, 2.0));
    // The gradient spans the box of the whole word, so every letter has its colour bands at the
    // same height.
    QLinearGradient gold(wb.topLeft(), wb.bottomLeft());
    gold.setColorAt(0, QColor(0xFFE27A));
    gold.setColorAt(0.5, QColor(0xF5B301));
    gold.setColorAt(1, QColor(0xC77700));
    p.setPen(QPen(QColor(0x0B2E6B), 1.4 / scale + 0.8));
    p.setBrush(gold);
    for (const QPainterPath& letter : outlines)
        p.drawPath(letter);
    // Ends the tilt and the scaling; the subtitle and the frame are drawn upright in the
    // coordinates of r.
    p.restore();
    QFont small = font;
    small.setPixelSize(std::max(6, int(title.height() * 0.22)));
    small.setLetterSpacing(QFont::PercentageSpacing, 125);
    small.setBold(false);
    p.setFont(small);
    p.setPen(QColor(0x2E6D7C));
    p.drawText(part(r, 0.03, 0.50, 0.46, 0.06), Qt::AlignCenter, centreSubtitle());

    // A double frame.
    p.setPen(QPen(QColor(0x2E7D8C), 1.5));
    p.drawRect(r.adjusted(5, 5, -6, -6));
    p.setPen(QPen(QColor(0x2E7D8C), 0.8));
    p.drawRect(r.adjusted(8, 8, -9, -9));
    p.restore();
}

// Draws one die face, fitted as a square into the area. The pips come from four rules that add up,
// so there is no table of faces; a face of 0 or less than 0 is not meant to be passed.
void drawDie(QPainter& p, const QRectF& area, int face) {
    p.save();
    const QRectF r = square(area).adjusted(1, 1, -1, -1);
    const qreal s = r.width();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0xFFFFFF));
    g.setColorAt(1, QColor(0xDCDCE4));
    p.setPen(QPen(QColor(0x30303A), std::max<qreal>(1.0, s * 0.035)));
    p.setBrush(g);
    p.drawRoundedRect(r, s * 0.18, s * 0.18);
    // Draws one pip centred at the given fractions of the die. The single pip of face 1 is larger
    // and red; the others get a dark gradient shifted slightly up and left.
    const auto pip = [&](qreal fx, qreal fy) {
        QRadialGradient pg(at(r, fx - 0.03, fy - 0.03), s * 0.12);
        pg.setColorAt(0, QColor(0x5A5A66));
        pg.setColorAt(1, QColor(0x101014));
        p.setPen(Qt::NoPen);
        p.setBrush(face == 1 ? QBrush(QColor(0xC81E1E)) : QBrush(pg));
        p.drawEllipse(at(r, fx, fy), s * (face == 1 ? 0.12 : 0.09), s * (face == 1 ? 0.12 : 0.09));
    };
    const qreal a = 0.26, m = 0.5, b = 0.74;
    // Odd faces have the centre pip, faces from 2 up add one diagonal, from 4 up the other, and 6
    // the middle of both sides. So 5 is the centre and four corners, and 6 the four corners and
    // two side pips.
    if (face % 2 == 1) pip(m, m);
    if (face >= 2) pip(a, a), pip(b, b);
    if (face >= 4) pip(b, a), pip(a, b);
    if (face == 6) pip(a, m), pip(b, m);
    p.restore();
}

void drawRollDice(QPainter& p, const QRectF& r) {
    // Two dice tumbling: one tilted behind the other.
    p.save();
    // In an area of 90 by 60 this gives 60, so each die measures 38.4. Their centres lie 28.8
    // apart across and 12 down, so the second die partly covers the first.
    const qreal s = std::min(r.width() / 1.5, r.height());
    p.translate(r.center() + QPointF(-s * 0.22, -s * 0.08));
    p.rotate(-16);
    drawDie(p, QRectF(-s * 0.32, -s * 0.32, s * 0.64, s * 0.64), 5);
    // The first die's shift and tilt must be undone here, as the second is placed from the centre
    // of r again.
    p.restore();
    p.save();
    p.translate(r.center() + QPointF(s * 0.26, s * 0.12));
    p.rotate(12);
    drawDie(p, QRectF(-s * 0.32, -s * 0.32, s * 0.64, s * 0.64), 3);
    p.restore();
}

// Draws the same loudspeaker for each kind and then adds the sign to its right: sound waves, a
// cross or a quaver.
void drawSpeaker(QPainter& p, const QRectF& area, Speaker kind) {
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    const QColor ink(0x1F3A5F);
    p.setPen(QPen(ink, std::max<qreal>(1.0, s * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x4A90D9));
    p.drawPolygon(QPolygonF({at(r, 0.10, 0.38), at(r, 0.28, 0.38), at(r, 0.50, 0.16),
                             at(r, 0.50, 0.84), at(r, 0.28, 0.62), at(r, 0.10, 0.62)}));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Speaker::On:
        p.setPen(
            QPen(QColor(0x2E9E4F), std::max<qreal>(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree from three o'clock, anticlockwise.
        // Starting at -50 and spanning 100 degrees makes each arc open evenly about the
        // horizontal, and the growing rectangles set the waves further out.
        p.drawArc(part(r, 0.40, 0.32, 0.24, 0.36), -50 * 16, 100 * 16);
        p.drawArc(part(r, 0.36, 0.20, 0.40, 0.60), -50 * 16, 100 * 16);
        p.drawArc(part(r, 0.32, 0.08, 0.56, 0.84), -50 * 16, 100 * 16);
        break;
    case Speaker::Off:
        p.setPen(
            QPen(QColor(0xC62828), std::max<qreal>(1.2, s * 0.08), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(r, 0.62, 0.34), at(r, 0.90, 0.66));
        p.drawLine(at(r, 0.90, 0.34), at(r, 0.62, 0.66));
        break;
    case Speaker::Board: {
        // A quaver beside the speaker.
        p.setPen(QPen(ink, std::max<qreal>(1.0, s * 0.05)));
        p.setBrush(ink);
        p.drawEllipse(at(r, 0.70, 0.74), s * 0.09, s * 0.07);
        // The stem at 0.785 meets the right edge of the note's head, whose centre at 0.70 and
        // radius of 0.09 reach 0.79.
        p.drawLine(at(r, 0.785, 0.74), at(r, 0.785, 0.18));
        QPainterPath flag;
        flag.moveTo(at(r, 0.785, 0.18));
        flag.quadTo(at(r, 0.95, 0.30), at(r, 0.90, 0.48));
        // The flag is an open curve, and the ink brush would fill it in.
        p.setBrush(Qt::NoBrush);
        p.drawPath(flag);
        break;
    }
    }
    p.restore();
}

} // namespace zv::art
