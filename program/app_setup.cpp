#include "program/app_setup.h"

#include "windows/common/artwork.h"
#include "windows/common/languages.h"
#include "windows/common/scaled_style.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>
#include <vector>

namespace zv {

bool setUpApplication(QApplication&, const QStringList& translationFolders) {
    // One look on every desktop, so the board is laid out as drawn.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new ScaledStyle(fusion));
        // And one light palette on every desktop: the board, the cards and
        // the help pages are drawn on light grounds of their own, which a
        // dark desktop's light text would vanish on.
        QApplication::setPalette(fusion->standardPalette());
    }
    return useLanguage(QString::fromLatin1(languages().front().code), translationFolders);
}

namespace {

// The language now in use, as asked for, and the translators installed
// for it: asked for the same again (the program asks for the desktop's
// after setting the application up, and the player's after reading the
// settings), nothing is read again.
struct InUse {
    QString code;
    QStringList folders;
    bool found = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

InUse& inUse() {
    static InUse language;
    return language;
}

bool install(const QLocale& locale, const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders)
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            inUse().translators.push_back(std::move(translator));
            return true;
        }
    return false;
}

bool installAll(const LanguageRow& row, const QStringList& translationFolders) {
    const bool gamesOwn = &row == &languages().front();
    const QLocale locale(QString::fromLatin1(row.code));
    QLocale::setDefault(locale);
    setLanguageInUse(QString::fromLatin1(row.code));
    // The package carries the one file of Qt's translations the game needs,
    // sparing a player all of Qt's languages for it.
    const QStringList qtFolders =
        translationFolders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    if (gamesOwn) return install(locale, QStringLiteral("qtbase"), qtFolders);
    const bool own = install(locale, QStringLiteral("zorvanta"), translationFolders);
    // Qt speaks English by itself.
    install(locale, QStringLiteral("qtbase"), qtFolders);
    return own;
}

} // namespace

bool useLanguage(const QString& code, const QStringList& translationFolders) {
    const LanguageRow& row = languageOf(code);
    InUse& now = inUse();
    if (now.code == QLatin1String(row.code) && now.folders == translationFolders) return now.found;
    for (const auto& translator : now.translators)
        QCoreApplication::removeTranslator(translator.get());
    now.translators.clear();
    now.code = QString::fromLatin1(row.code);
    now.folders = translationFolders;
    now.found = installAll(row, translationFolders);
    return now.found;
}

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at a size only when that size is first asked for: read from the
// build's picture of that size, or drawn where there is none. A desktop that
// never shows the window's icon pays nothing for it.
class AppIcon : public QIconEngine {
public:
    explicit AppIcon(QString pictures) : m_pictures(std::move(pictures)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& made : m_made)
            if (made.size() == size) return made;
        QImage image;
        if (!m_pictures.isEmpty() && size.width() == size.height())
            image.load(m_pictures.arg(size.width()));
        if (image.size() != size)
            image = art::render(size, Qt::transparent,
                                [](QPainter& p, const QRectF& r) { art::drawAppIcon(p, r); });
        m_made.push_back(QPixmap::fromImage(image));
        return m_made.back();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        // X11 takes a window's icon at every size offered, each decoded at
        // every start; its window managers scale one well enough.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) return {QSize(64, 64)};
        QList<QSize> sizes;
        for (const int size : IconSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIcon(*this); }
    QString key() const override { return QStringLiteral("zorvanta"); }

private:
    QString m_pictures; // with %1 for the size; empty when there are none
    QList<QPixmap> m_made;
};

} // namespace

void setUpDesktopIdentity(const QString& desktopFileName, const QStringList& iconFolders) {
    QCoreApplication::setApplicationName(QStringLiteral("Zorvanta"));
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(appIcon(desktopFileName, iconFolders));
}

QIcon appIcon(const QString& name, const QStringList& iconFolders) {
    QString pictures;
    if (!name.isEmpty())
        for (const QString& folder : iconFolders) {
            const QString each = QDir(folder).filePath(QStringLiteral("hicolor/%1x%1/apps/") +
                                                       name + QStringLiteral(".png"));
            if (QFileInfo(each.arg(IconSizes[0])).isFile()) {
                pictures = each;
                break;
            }
        }
    return QIcon(new AppIcon(pictures));
}

} // namespace zv
