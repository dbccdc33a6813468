// Renders the game's icon for the desktop:
//   make_icons ICON_FOLDER NAME SIZE...
// writes ICON_FOLDER/hicolor/scalable/apps/NAME.svg and for each size
// ICON_FOLDER/hicolor/SIZExSIZE/apps/NAME.png, all from art::appIcon.

#include "windows/common/artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

namespace {

using zv::art::IconDrawing;
using zv::art::IconShape;

// QString::number always uses the C locale, so the decimal point stays a point whatever the
// desktop's language. Six significant digits are kept: 341.33333 becomes 341.333.
QString num(qreal v) {
    return QString::number(v, 'g', 6);
}

// Gives #rrggbb for both the fill and the stroke attributes; the alpha of a colour is not carried
// into the SVG.
QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// The drawing as SVG: one element per shape with the shape's id, a
// gradient of its own where it has one, and the board's clip.
QByteArray svg(const IconDrawing& d) {
    // Gradients turn up while the shapes are walked, yet they are printed ahead of them, so
    // definitions and shapes collect in two strings that are joined at the end. The stream appends
    // to body.
    QString defs, body;
    QTextStream out(&body);
    defs += QStringLiteral("    <clipPath id=\"board-edge\">\n"
                           "      <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"/>\n"
                           "    </clipPath>\n")
                .arg(num(d.clip.x()), num(d.clip.y()), num(d.clip.width()), num(d.clip.height()),
                     num(d.clipRadius));
    bool inClip = false;
    for (const IconShape& s : d.shapes) {
        // A group opens or closes only where the clipped flag changes, so neighbouring clipped
        // shapes share one group and the painting order stays that of d.shapes. Flags no, yes,
        // yes, no open the group before the second shape and close it before the fourth.
        if (s.clipped != inClip) {
            out << (s.clipped ? "  <g clip-path=\"url(#board-edge)\">\n" : "  </g>\n");
            inClip = s.clipped;
        }
        QString fill = colour(s.fill);
        // An invalid fillBottom means a plain fill. The gradient's id is built from the shape's,
        // so shape ids must be unique within a drawing.
        if (s.fillBottom.isValid()) {
            const QString id = s.id + QStringLiteral("-fill");
            // The coordinates 0 to 1 are fractions of the shape's own bounding box, SVG's default
            // for gradients, so the blend runs from its top to its bottom whatever its size.
            defs += QStringLiteral(
                        "    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                        "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
                        "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
                        "    </linearGradient>\n")
                        .arg(id, colour(s.fill), colour(s.fillBottom));
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        QString paint = QStringLiteral("fill=\"%1\"").arg(fill);
        if (s.stroke.isValid())
            paint += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\"")
                         .arg(colour(s.stroke), num(s.strokeWidth));
        if (s.rotation != 0)
            paint += QStringLiteral(" transform=\"rotate(%1 %2 %3)\"")
                         .arg(num(s.rotation), num(s.pivot.x()), num(s.pivot.y()));
        out << "    <";
        switch (s.kind) {
        case IconShape::Kind::RoundedRect:
            out << "rect id=\"" << s.id << "\" x=\"" << num(s.rect.x()) << "\" y=\""
                << num(s.rect.y()) << "\" width=\"" << num(s.rect.width()) << "\" height=\""
                << num(s.rect.height()) << "\"";
            if (s.radius > 0) out << " rx=\"" << num(s.radius) << "\"";
            break;
        case IconShape::Kind::Ellipse:
            // The rectangle is the ellipse's bounding box, while SVG wants centre and radii: x 10
            // and width 20 give cx 20 and rx 10.
            out << "ellipse id=\"" << s.id << "\" cx=\"" << num(s.rect.center().x()) << "\" cy=\""
                << num(s.rect.center().y()) << "\" rx=\"" << num(s.rect.width() / 2) << "\" ry=\""
                << num(s.rect.height() / 2) << "\"";
            break;
        case IconShape::Kind::Polygon: {
            QStringList points;
            for (const QPointF& pt : s.points)
                points << num(pt.x()) + QLatin1Char(',') + num(pt.y());
            out << "polygon id=\"" << s.id << "\" points=\"" << points.join(QLatin1Char(' '))
                << "\"";
            break;
        }
        }
        out << " " << paint << "/>\n";
    }
    // When the last shape is clipped, no later change of flag closes the group, so it is closed
    // here.
    if (inClip) out << "  </g>\n";
    const QString c = num(IconDrawing::Canvas);
    // The three-argument arg() substitutes in one pass, so a percent sign inside defs or body is
    // never taken for a placeholder.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <title>Zorvanta</title>\n"
                          "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(c, defs, body)
        .toUtf8();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // The result of mkpath is not looked at: without the folder, the open below fails and reports
    // it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The flush is part of the test because write() may only fill a buffer, and a full disk can
    // show first when the bytes leave it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    // Built before the arguments are counted, since Qt takes its own options, such as -platform,
    // out of argc and argv.
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons ICON_FOLDER NAME SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool ok = writeFile(folder.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name)),
                        svg(zv::art::appIcon(int(IconDrawing::Canvas))));
    for (int k = 3; k < argc; ++k) {
        // atoi gives 0 for text that does not start with a number, which the range check then
        // turns away. Files written for earlier sizes stay.
        const int size = std::atoi(argv[k]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "make_icons: not a size: %s\n", argv[k]);
            return 2;
        }
        const QImage image =
            zv::art::render(QSize(size, size), Qt::transparent,
                            [](QPainter& p, const QRectF& r) { zv::art::drawAppIcon(p, r); });
        // The name goes in last, so a %1 within it would not be replaced by the size. Size 48
        // gives hicolor/48x48/apps/NAME.png.
        const QString path =
            folder.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // save() stands before ok, so a failure does not stop the later sizes from being written,
        // and one failure keeps ok false to the end.
        ok = image.save(path, "PNG") && ok;
    }
    if (!ok) std::fprintf(stderr, "make_icons: could not write every icon into %s\n", argv[1]);
    return ok ? 0 : 1;
}
