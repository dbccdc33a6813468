#pragma once
// The board's pictures, drawn by code so they are sharp at any size: tokens,
// field faces, the centre, the dice, the sound switch and the game's icon.
// The delivered picture files are rendered from the same drawings.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace zv::art {

// Raised whenever a drawing of the board changes: the board's pictures kept
// from an earlier run are then drawn again.
constexpr int DrawingVersion = 1;

// The word under the game's name in the board's centre, in the language in
// use ("INGATLANJÁTÉK").
QString centreSubtitle();

void drawToken(QPainter& p, const QRectF& r, int player);
void drawLucky(QPainter& p, const QRectF& r);
void drawSurprise(QPainter& p, const QRectF& r);
void drawTrain(QPainter& p, const QRectF& r);
void drawPowerStation(QPainter& p, const QRectF& r);
void drawWaterworks(QPainter& p, const QRectF& r);
void drawStartArrow(QPainter& p, const QRectF& r);
void drawJailBars(QPainter& p, const QRectF& r);
void drawCentre(QPainter& p, const QRectF& r);
// A word's outline split into its letters, each with its holes, and letters
// whose outlines drawn `reach` wide would touch kept together: drawn one by
// one they give the same pixels as the word at once, for a fraction of the
// work (the raster engine scans a path in a small pool and starts again on a
// larger one each time a path outgrows it; a word's wide outline does that
// several times over, a letter's does not).
QList<QPainterPath> letterOutlines(const QPainterPath& word, qreal reach);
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

// The game's icon: the board seen from above, a ring of coloured fields
// round the centre with two dice on it. It is kept as plain shapes on a
// 256 x 256 canvas so that one drawing is both painted (the window icon, the
// PNG sizes) and written out as SVG. Small sizes get a simpler board.
struct IconShape {
    enum class Kind { RoundedRect, Ellipse, Polygon };
    Kind kind = Kind::RoundedRect;
    QString id;        // the element's id in the SVG
    QRectF rect;       // rounded rectangles and ellipses
    qreal radius = 0;  // the rounded rectangle's corners
    QPolygonF points;  // polygons
    QColor fill;       // top colour, or the only one
    QColor fillBottom; // if valid: a vertical gradient down to this
    QColor stroke;     // if valid: an outline of strokeWidth
    qreal strokeWidth = 0;
    qreal rotation = 0; // degrees clockwise about pivot
    QPointF pivot;
    bool clipped = true; // kept inside the board's rounded edge
};
struct IconDrawing {
    static constexpr qreal Canvas = 256;
    QRectF clip; // the board's rounded edge that clipped shapes stay inside
    qreal clipRadius = 0;
    std::vector<IconShape> shapes;
};
// The icon as drawn for `pixels` pixels (the SVG uses the largest).
IconDrawing appIcon(int pixels);
void drawAppIcon(QPainter& p, const QRectF& r);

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
