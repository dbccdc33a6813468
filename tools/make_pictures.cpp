// Renders the picture files the game reads:
//   make_pictures PROGRAM_FOLDER WORK_FOLDER
// into the program's folder the dice faces dobokocka1.bmp .. dobokocka6.bmp
// and the sound switch's hbe.bmp (sounds on) and hki.bmp (sounds off); into
// the working-directory seed the utility card's pictures Elektro.jpg,
// vizmü.jpg, izzo0.jpg .. izzo3.jpg and csepp0.jpg .. csepp2.jpg.

#include "windows/common/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Qt removes the options it knows from argc here, so the count below sees just the two
    // folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures PROGRAM_FOLDER WORK_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir work(QString::fromLocal8Bit(argv[2]));
    // Making "." creates the work folder itself, with its parents. The program folder gets no such
    // call and must exist already, or its saves fail.
    work.mkpath(QStringLiteral("."));
    bool ok = true;
    // Both helpers share ok by reference and save before they consult it, so each picture is
    // attempted even after an earlier one failed.
    const auto save = [&](const QImage& image, const QString& name) {
        // BMP files carry no alpha here: flatten onto the background first.
        ok = image.convertToFormat(QImage::Format_RGB32).save(folder.filePath(name), "BMP") && ok;
    };
    // JPEG has no alpha channel either, hence the same conversion. The 92 is Qt's quality on a
    // scale of 0 to 100.
    const auto saveJpeg = [&](const QImage& image, const QString& name) {
        ok = image.convertToFormat(QImage::Format_RGB32).save(work.filePath(name), "JPG", 92) && ok;
    };
    // This QColor constructor ignores the alpha bits, so the six-digit value is an opaque grey,
    // not a transparent one.
    const QColor grey(0x808080);
    // The two scenes share size and background; the last argument of drawUtilityScene alone tells
    // them apart, false here and true for vizmü.jpg.
    saveJpeg(zv::art::render(
                 QSize(452, 212), grey,
                 [](QPainter& p, const QRectF& r) { zv::art::drawUtilityScene(p, r, false); }),
             QStringLiteral("Elektro.jpg"));
    saveJpeg(zv::art::render(
                 QSize(452, 212), grey,
                 [](QPainter& p, const QRectF& r) { zv::art::drawUtilityScene(p, r, true); }),
             QStringLiteral("vizmü.jpg"));
    // The loop number goes both to drawBulb and into the file name, so glow 2 is izzo2.jpg. The
    // drops below pair stage and name the same way, from 0 to 2.
    for (int glow = 0; glow <= 3; ++glow)
        saveJpeg(zv::art::render(
                     QSize(192, 212), grey,
                     [glow](QPainter& p, const QRectF& r) { zv::art::drawBulb(p, r, glow); }),
                 QStringLiteral("izzo%1.jpg").arg(glow));
    for (int stage = 0; stage <= 2; ++stage)
        saveJpeg(zv::art::render(
                     QSize(192, 212), grey,
                     [stage](QPainter& p, const QRectF& r) { zv::art::drawDrop(p, r, stage); }),
                 QStringLiteral("csepp%1.jpg").arg(stage));
    // Faces count from 1, unlike the bulbs and drops, so the number in the file name is the face
    // handed to drawDie.
    for (int face = 1; face <= 6; ++face)
        save(
            zv::art::render(QSize(100, 100), QColor(0xE6F4FF),
                            [face](QPainter& p, const QRectF& r) { zv::art::drawDie(p, r, face); }),
            QStringLiteral("dobokocka%1.bmp").arg(face));
    save(zv::art::render(QSize(64, 64), QColor(0xC0FFFF),
                         [](QPainter& p, const QRectF& r) {
                             zv::art::drawSpeaker(p, r, zv::art::Speaker::On);
                         }),
         QStringLiteral("hbe.bmp"));
    save(zv::art::render(QSize(64, 64), QColor(0xC0FFFF),
                         [](QPainter& p, const QRectF& r) {
                             zv::art::drawSpeaker(p, r, zv::art::Speaker::Off);
                         }),
         QStringLiteral("hki.bmp"));
    if (!ok)
        std::fprintf(stderr, "make_pictures: could not write every picture into %s\n", argv[1]);
    // 1 means at least one picture failed, though the others may have been written; 2 is kept for
    // wrong usage.
    return ok ? 0 : 1;
}
