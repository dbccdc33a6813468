// The utility card's pictures: the works, the bulb and the dripping tap.

#include "windows/common/artwork.h"
#include "windows/common/artwork_shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace zv::art {

// Both scenes share one sky and ground and differ only in what stands on them, painted back to
// front. The clip holds everything inside r, and the final restore gives the caller back its own
// clip, pen and brush.
void drawUtilityScene(QPainter& p, const QRectF& r, bool water) {
    p.save();
    p.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, water ? QColor(0x7EC8F0) : QColor(0x9FB8D8));
    sky.setColorAt(1, QColor(0xE8F4FA));
    p.fillRect(r, sky);
    // Rolling ground.
    QPainterPath ground;
    ground.moveTo(r.left(), r.bottom());
    // The ground line starts 0.78 down the left edge and ends 0.74 down the right; the tower and
    // the pylons below take their foot height from the 0.78.
    ground.lineTo(r.left(), r.top() + r.height() * 0.78);
    ground.cubicTo(at(r, 0.3, 0.68), at(r, 0.6, 0.86), at(r, 1.0, 0.74));
    ground.lineTo(r.right(), r.bottom());
    ground.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5E9B4C));
    p.drawPath(ground);
    const qreal h = r.height();
    if (water) {
        // A water tower beside the tap.
        const QRectF tank(r.left() + r.width() * 0.10, r.top() + h * 0.12, r.width() * 0.22,
                          h * 0.26);
        p.setPen(QPen(QColor(0x2B3A4A), 1.5));
        p.setBrush(QColor(0x3D7EBF));
        p.drawRoundedRect(tank, 6, 6);
        p.setBrush(QColor(0x8C9BAB));
        // The legs start at the tank's bottom, 0.12 + 0.26 = 0.38 of the height, and are 0.40
        // long, so they end at 0.78, where the ground begins on the left.
        for (qreal fx : {0.13, 0.28})
            p.drawRect(
                QRectF(r.left() + r.width() * fx, tank.bottom(), r.width() * 0.02, h * 0.40));
        // The brace crosses halfway down the legs and runs between their middles: 0.13 and 0.28,
        // each plus half the leg width of 0.02.
        p.drawLine(QPointF(r.left() + r.width() * 0.14, tank.bottom() + h * 0.2),
                   QPointF(r.left() + r.width() * 0.29, tank.bottom() + h * 0.2));
        drawWaterworks(
            p, QRectF(r.left() + r.width() * 0.42, r.top() + h * 0.06, r.width() * 0.5, h * 0.9));
    } else {
        // Pylons carrying the lines away from the plant.
        p.setPen(QPen(QColor(0x3A3A3A), 1.4));
        for (qreal fx : {0.08, 0.26}) {
            // Only the pylon's place follows the width; its spread is taken from the height, so a
            // wider card does not flatten it.
            const qreal x = r.left() + r.width() * fx;
            p.drawLine(QPointF(x, r.top() + h * 0.2), QPointF(x - h * 0.06, r.top() + h * 0.78));
            p.drawLine(QPointF(x, r.top() + h * 0.2), QPointF(x + h * 0.06, r.top() + h * 0.78));
            p.drawLine(QPointF(x - h * 0.08, r.top() + h * 0.28),
                       QPointF(x + h * 0.08, r.top() + h * 0.28));
        }
        // The wires meet the pylons at 0.08 and 0.26 on the crossarm height of 0.28. The last one
        // ends at 0.48, inside the station's rectangle that begins at 0.40, so the station has to
        // be painted after it.
        p.drawLine(at(r, 0.0, 0.30), at(r, 0.08, 0.28));
        p.drawLine(at(r, 0.08, 0.28), at(r, 0.26, 0.28));
        p.drawLine(at(r, 0.26, 0.28), at(r, 0.48, 0.40));
        drawPowerStation(
            p, QRectF(r.left() + r.width() * 0.40, r.top() + h * 0.04, r.width() * 0.56, h * 0.92));
    }
    p.restore();
}

// A glow of 0 is the unlit bulb and 1 to 3 are rising brightness. Everything is measured from the
// centred square, so the bulb stays round in an area of any proportions.
void drawBulb(QPainter& p, const QRectF& area, int glow) {
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    const QPointF c = at(r, 0.5, 0.38);
    if (glow > 0) {
        QRadialGradient halo(c, s * (0.30 + 0.07 * glow));
        // The strength grows by 50 a step: 140, 190, then 240 at glow 3, which leaves no room
        // below 255 for a fourth step.
        halo.setColorAt(0, QColor(255, 240, 150, 90 + 50 * glow));
        halo.setColorAt(1, QColor(255, 240, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, s * 0.5, s * 0.5);
        p.setPen(
            QPen(QColor(255, 230, 120, 60 + 60 * glow), s * 0.025, Qt::SolidLine, Qt::RoundCap));
        // Rays appear at full glow only: eight of them, 45 degrees apart, starting at 0.30 to stay
        // clear of the glass, whose radius is 0.22.
        for (int i = 0; i < 8 && glow == 3; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.30,
                       c + QPointF(std::cos(a), std::sin(a)) * s * 0.44);
        }
    }
    QPainterPath glass;
    glass.addEllipse(c, s * 0.22, s * 0.22);
    QPainterPath neck;
    neck.moveTo(at(r, 0.36, 0.50));
    neck.quadTo(at(r, 0.40, 0.62), at(r, 0.40, 0.68));
    neck.lineTo(at(r, 0.60, 0.68));
    neck.quadTo(at(r, 0.60, 0.62), at(r, 0.64, 0.50));
    neck.closeSubpath();
    // Circle and neck are merged into one outline; drawn separately, the pen would leave a seam
    // where they overlap.
    glass = glass.united(neck);
    const std::array<QColor, 4> fill{QColor(0xDADADA), QColor(0xFFE9A8), QColor(0xFFE066),
                                     QColor(0xFFF7C2)};
    p.setPen(QPen(QColor(0x505050), s * 0.02));
    // The clamp keeps the index within the four colours, as at() throws beyond them.
    p.setBrush(fill.at(static_cast<std::size_t>(std::clamp(glow, 0, 3))));
    p.drawPath(glass);
    p.setPen(QPen(glow ? QColor(0xE07000) : QColor(0x6A6A6A), s * 0.02));
    // Without this the open filament path would be filled as if it were closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(at(r, 0.44, 0.62));
    filament.lineTo(at(r, 0.44, 0.42));
    filament.cubicTo(at(r, 0.47, 0.34), at(r, 0.53, 0.34), at(r, 0.56, 0.42));
    filament.lineTo(at(r, 0.56, 0.62));
    p.drawPath(filament);
    p.setPen(QPen(QColor(0x404040), s * 0.015));
    p.setBrush(QColor(0xA8A8A8));
    // Three bands of 0.06 continue the neck from 0.68 down to 0.86; the contact drawn next
    // overlaps the lowest one.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(part(r, 0.39, 0.68 + i * 0.06, 0.22, 0.06), 2, 2);
    p.setBrush(QColor(0x404040));
    p.drawEllipse(at(r, 0.5, 0.87), s * 0.04, s * 0.025);
    p.restore();
}

// Stage 0 hangs a small drop at the spout, 1 shows a larger one in the air, and any other value
// shows the splash.
void drawDrop(QPainter& p, const QRectF& area, int stage) {
    p.save();
    const QRectF r = square(area);
    const qreal s = r.width();
    // A short spout at the top.
    p.setPen(QPen(QColor(0x2B3A4A), s * 0.02));
    p.setBrush(QColor(0x8C9BAB));
    p.drawRect(part(r, 0.10, 0.06, 0.48, 0.09));
    // The spout's mouth ends at 0.06 + 0.16 = 0.22 and its middle is 0.44 + 0.07 = 0.51; the drop
    // and the puddle use the same numbers and must move with it.
    p.drawRect(part(r, 0.44, 0.06, 0.14, 0.16));
    // The tip is the drop's top point and size its height. The call leaves its own pen and brush
    // set, so anything drawn after it must choose new ones.
    const auto drop = [&](QPointF tip, qreal size) {
        QPainterPath d;
        d.moveTo(tip);
        d.cubicTo(tip + QPointF(size * 0.55, size * 0.6), tip + QPointF(size * 0.35, size),
                  tip + QPointF(0, size));
        d.cubicTo(tip + QPointF(-size * 0.35, size), tip + QPointF(-size * 0.55, size * 0.6), tip);
        QRadialGradient water(tip + QPointF(-size * 0.1, size * 0.65), size * 0.55);
        water.setColorAt(0, QColor(0xBDE8FF));
        water.setColorAt(1, QColor(0x1C7CD6));
        p.setPen(QPen(QColor(0x0D4A8A), s * 0.015));
        p.setBrush(water);
        p.drawPath(d);
    };
    const qreal x = at(r, 0.51, 0).x();
    // A puddle waits below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A90D9));
    p.drawEllipse(at(r, 0.51, 0.90), s * 0.22, s * 0.04);
    switch (stage) {
    case 0:
        drop(QPointF(x, at(r, 0, 0.22).y()), s * 0.12);
        break;
    case 1:
        drop(QPointF(x, at(r, 0, 0.48).y()), s * 0.20);
        break;
    default: {
        p.setPen(QPen(QColor(0x1C7CD6), s * 0.02, Qt::SolidLine, Qt::RoundCap));
        // The ripples are outlines only; a brush here would cover the puddle already painted
        // beneath them.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(r, 0.51, 0.90), s * 0.30, s * 0.07);
        p.drawEllipse(at(r, 0.51, 0.90), s * 0.38, s * 0.09);
        p.setBrush(QColor(0x4A90D9));
        p.setPen(Qt::NoPen);
        // The comparison counts as 1 for the two inner droplets, lifting them to 0.75, while the
        // outer two stay at 0.80, which gives an arc.
        for (qreal fx : {0.36, 0.46, 0.58, 0.68})
            p.drawEllipse(at(r, fx, 0.80 - (fx == 0.46 || fx == 0.58) * 0.05), s * 0.025,
                          s * 0.025);
        break;
    }
    }
    p.restore();
}

} // namespace zv::art
