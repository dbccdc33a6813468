#pragma once
// The board's pictures, drawn by code so they are sharp at any size: tokens,
// field faces, the centre, the dice and the sound switch. The delivered
// picture files are rendered from the same drawings.

#include <QImage>
#include <QRectF>

class QPainter;

namespace zv::art {

void drawToken(QPainter& p, const QRectF& r, int player);
void drawLucky(QPainter& p, const QRectF& r);
void drawSurprise(QPainter& p, const QRectF& r);
void drawTrain(QPainter& p, const QRectF& r);
void drawPowerStation(QPainter& p, const QRectF& r);
void drawWaterworks(QPainter& p, const QRectF& r);
void drawStartArrow(QPainter& p, const QRectF& r);
void drawJailBars(QPainter& p, const QRectF& r);
void drawCentre(QPainter& p, const QRectF& r);
// The utility card's large picture: the power works, or the water works.
void drawUtilityScene(QPainter& p, const QRectF& r, bool water);
// The utility card's bulb, from off (0) to full glow (3).
void drawBulb(QPainter& p, const QRectF& r, int glow);
// The utility card's tap: a drop forming (0), falling (1), splashing (2).
void drawDrop(QPainter& p, const QRectF& r, int stage);
void drawDie(QPainter& p, const QRectF& r, int face);
void drawRollDice(QPainter& p, const QRectF& r);
// The speaker of the sound switch: on with waves, off with a cross, or the
// board's own picture shown before the switch is first used.
enum class Speaker { On, Off, Board };
void drawSpeaker(QPainter& p, const QRectF& r, Speaker kind);

// Renders a drawing into an image of `size` pixels on `background`.
template <typename Draw> QImage render(QSize size, QColor background, Draw draw);

} // namespace zv::art

#include <QPainter>

template <typename Draw> QImage zv::art::render(QSize size, QColor background, Draw draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
