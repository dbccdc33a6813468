#include "program/app_setup.h"

#include "windows/common/artwork.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace zv {

bool setUpApplication(QApplication& app) {
    // One look on every desktop, so the board is laid out as drawn.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

void setUpDesktopIdentity(const QString& desktopFileName) {
    QCoreApplication::setApplicationName(QStringLiteral("Zorvanta"));
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(appIcon());
}

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(
            art::render(QSize(size, size), Qt::transparent,
                        [](QPainter& p, const QRectF& r) { art::drawAppIcon(p, r); })));
    return icon;
}

} // namespace zv
