#pragma once
// The painted pieces of the board window: a field, a picture box, a rounded
// panel, the dice frame and the board's surface with its centre picture.

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QScreen;

namespace zv {

using Drawing = std::function<void(QPainter&, const QRectF&)>;

// One field of the ring: its colour and its face. START is field 0.
class FieldWidget : public QWidget {
    Q_OBJECT
public:
    FieldWidget(int fieldNo, QWidget* parent);
    int fieldNo() const { return m_fieldNo; }
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // What a click does: `clicked`.
    void activate();

signals:
    void clicked(int fieldNo);
    // The mouse moves over the field (with mouse tracking on, also unpressed).
    void mouseMoved(int fieldNo);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void paintField(QPainter& p);
    void paintFace(QPainter& p, const QRectF& r);
    int m_fieldNo;
    QColor m_color;
    QPixmap m_painted; // the field as last painted, for its colour and size
};

// A picture control: shows a loaded picture scaled to its size, or else a
// drawing of the game's own. A failed load leaves the picture as it was.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(Drawing drawing, QWidget* parent);

    // A picture file, decoded: null when the file is missing or unreadable.
    struct Picture {
        QPixmap pixmap;
        QString path;
        qint64 key = 0; // which decoded picture it is
        QString stamp;  // which file it was decoded from: its name, length and time
        bool isNull() const { return pixmap.isNull(); }
    };
    static Picture decode(const QString& path);
    // Shows a decoded picture; a null one changes nothing and gives false.
    bool showPicture(const Picture& picture);
    bool load(const QString& path) { return showPicture(decode(path)); }
    void setDrawing(Drawing drawing);
    bool hasLoadedPicture() const { return !m_picture.isNull(); }
    QString loadedPath() const { return m_path; }

signals:
    void clicked();
    // The mouse moves over the picture (with mouse tracking on, also unpressed).
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Whether the picture would be shown larger than its own pixels at this
    // density, and the drawing is shown instead.
    bool blownUp(qreal dpr) const;
    void coverOrNot();
    Drawing m_drawing;
    QPixmap m_picture;
    QString m_path;
    qint64 m_key = 0;   // the loaded picture, as Picture::key
    QString m_stamp;    // and as Picture::stamp
    int m_drawings = 0; // how often the drawing was changed since it was built
    QPixmap m_drawn;    // the drawing, made at the size last painted
};

// A soft rounded panel behind a group of controls, framed in the centre's
// panel colour over its own fill.
class RoundedPanel : public QWidget {
public:
    RoundedPanel(QColor fill, QWidget* parent) : QWidget(parent), m_fill(fill) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill;
};

// The rounded frame round the dice: a dotted border over a blue cross-hatch.
class DiceFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintFrame(QPainter& p);
    QPixmap m_painted;
};

// The window's light background with the centre picture inside the ring.
// Nothing of it ever changes, so it is drawn once per size and density and
// then copied where the board needs it.
class BoardSurface : public QWidget {
public:
    explicit BoardSurface(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_painted;
};

// While on, the board's pictures drawn for one size are shown stretched at
// another (the board being resized); off, each is drawn again at its size
// when next painted.
void stretchKeptPictures(bool on);

// The scale a window opened over the board is shown at (the board's, when
// the board is larger than its own size): what it paints in its own
// coordinates is scaled by it.
double windowScale(const QWidget* window);

// Where every window opened over the board stands: `right` and `down`
// twips from the board window's top left corner, grown with the board, then
// moved as little as it takes to stand whole on the board's screen.
void placeOverBoard(QWidget* window, const QWidget* board, double right, double down);
// A window's place moved as little as it takes to stand whole on `screen`'s
// free area (its frame allowed for before the desktop has drawn one).
QPoint keptOnScreen(const QWidget* window, QPoint place, const QScreen* screen);

// How much lighter a field is at its top than its colour (a gentle sheen,
// light enough that the owner marks still read on it), in percent.
constexpr int FieldSheen = 104;

// How far two colours stand apart for the eye, 1 : 1 to 21 : 1 (as the
// accessibility guidelines reckon it).
double contrastRatio(const QColor& a, const QColor& b);
// The colour a text is given on `ground`, or `other` where only that one
// reads well there (4.5 : 1).
QColor readableOn(const QColor& ground, const QColor& given, const QColor& other);

// A rectangle given in twips, in pixels.
QRect twipsRect(double x, double y, double w, double h);

// A label of the game's windows, named, placed, its font in points.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& text = {}, int points = 9, bool bold = false,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A hover text shown as it is written: a name typed by a player or a field's
// name from the table may look like markup, and is then shown escaped.
QString plainToolTip(const QString& text);
// The colour a widget writes its text in.
void setTextColor(QWidget* widget, const QColor& color);
// A caption fixed when its window is built (a label's or a button's) that a
// language words longer than the room laid out for it: written a little
// smaller, never below `smallestPoints`, rather than cut.
void fitCaption(QWidget* widget, double smallestPoints = 7);

} // namespace zv
