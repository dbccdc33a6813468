// Renders the picture files the game reads from its folder:
//   make_pictures PROGRAM_FOLDER
// the dice faces dobokocka1.bmp .. dobokocka6.bmp and the sound switch's
// hbe.bmp (sounds on) and hki.bmp (sounds off).

#include "artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    const auto save = [&](const QImage& image, const QString& name) {
        // BMP files carry no alpha here: flatten onto the background first.
        ok = image.convertToFormat(QImage::Format_RGB32).save(folder.filePath(name), "BMP") && ok;
    };
    for (int face = 1; face <= 6; ++face)
        save(zv::art::render(QSize(100, 100), QColor(0xE6F4FF),
                             [face](QPainter& p, const QRectF& r) { zv::art::drawDie(p, r, face); }),
             QStringLiteral("dobokocka%1.bmp").arg(face));
    save(zv::art::render(QSize(64, 64), QColor(0xC0FFFF),
                         [](QPainter& p, const QRectF& r) { zv::art::drawSpeaker(p, r, zv::art::Speaker::On); }),
         QStringLiteral("hbe.bmp"));
    save(zv::art::render(QSize(64, 64), QColor(0xC0FFFF),
                         [](QPainter& p, const QRectF& r) { zv::art::drawSpeaker(p, r, zv::art::Speaker::Off); }),
         QStringLiteral("hki.bmp"));
    if (!ok) std::fprintf(stderr, "make_pictures: could not write every picture into %s\n", argv[1]);
    return ok ? 0 : 1;
}
