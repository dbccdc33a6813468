#include "platform/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace zv {

QtPlatform::QtPlatform() : m_random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}

QtPlatform::~QtPlatform() = default;

namespace {

void prepareBox(QMessageBox& box, const QString& title, const QString& text, Icon icon) {
    box.setWindowTitle(title);
    // Messages carry the players' names: plain text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    }
}

} // namespace

Answer QtPlatform::messageBox(QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons, Icon icon) {
    if (m_ending) return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    QMessageBox box(parent);
    prepareBox(box, title, text, icon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

QString QtPlatform::inputBox(QWidget* parent, const QString& title, const QString& prompt,
                             const QString& defaultText) {
    if (m_ending) return QString();
    bool ok = false;
    QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

int QtPlatform::runModal(QDialog& window) {
    if (m_ending) {
        window.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    const int result = window.exec();
    // The board keeps some windows to open them again; hidden, such a window
    // must not stay the active one, or the board's own keys would go nowhere
    // on a desktop that does not hand activation back by itself.
    if (QWidget* owner = window.parentWidget(); owner && owner->isVisible())
        owner->activateWindow();
    return result;
}

void QtPlatform::showFor(QDialog& window, int ms, const std::function<void()>& finish) {
    if (m_ending) {
        if (finish) finish();
        return;
    }
    bool finished = false;
    const auto end = [&] {
        if (finished) return;
        finished = true;
        if (finish) finish();
    };
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        end();
        if (window.isVisible()) window.close();
    });
    timer.start(ms);
    runModal(window);
    end();
}

void QtPlatform::noticeFor(QWidget* parent, const QString& title, const QString& text, Icon icon,
                           int ms) {
    if (m_ending) return;
    QMessageBox box(parent);
    prepareBox(box, title, text, icon);
    box.setStandardButtons(QMessageBox::Ok);
    QTimer::singleShot(ms, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}

void QtPlatform::playSound(const QString& path) {
    // A new sound cuts off the one still playing. A sound file that is
    // missing is silence; one that cannot be played ends in the effect's
    // error state, which nobody is shown either.
    if (!m_soundLoaded) {
        m_soundLoaded = true;
        using Create = QObject* (*)();
        if (const auto create = reinterpret_cast<Create>(
                moduleFunction("zorvanta_sound", "zorvanta_new_sound_effect")))
            m_sound.reset(create());
    }
    if (!m_sound) return;
    QMetaObject::invokeMethod(m_sound.get(), "stop");
    if (!QFileInfo(path).isFile()) return;
    m_sound->setProperty("source", QUrl::fromLocalFile(path));
    QMetaObject::invokeMethod(m_sound.get(), "play");
}

QFunctionPointer QtPlatform::moduleFunction(const char* module, const char* name) const {
    const QStringList folders = m_moduleFolders.isEmpty()
                                    ? QStringList{QCoreApplication::applicationDirPath()}
                                    : m_moduleFolders;
    // Only the program's own folders, by full path: never a library found
    // by the loader's search. A loaded module stays loaded.
    for (const QString& folder : folders) {
        const QString path =
            folder + QStringLiteral("/lib") + QLatin1String(module) + QStringLiteral(".so");
        if (!QFileInfo(path).isFile()) continue;
        QLibrary library(path);
        if (const QFunctionPointer function = library.resolve(name)) return function;
    }
    return nullptr;
}

bool QtPlatform::hasModule(const char* module) const {
    const QByteArrayView name(module);
    return moduleFunction(module, name == "zorvanta_print" ? "zorvanta_print_text"
                                  : name == "zorvanta_chart"
                                      ? "zorvanta_new_wealth_chart"
                                      : "zorvanta_new_sound_effect") != nullptr;
}

double QtPlatform::random() {
    return m_random.generateDouble();
}

void QtPlatform::printText(const QString& text, const QSizeF& pageTwips, const QString& fontFamily,
                           int points) {
    using Print = void (*)(const QString&, double, double, const QString&, int);
    const auto print =
        reinterpret_cast<Print>(moduleFunction("zorvanta_print", "zorvanta_print_text"));
    if (!print) return;
    // Twips are 1/20 of a point.
    print(text, pageTwips.width() / 20.0, pageTwips.height() / 20.0, fontFamily, points);
}

QString QtPlatform::saveFileName(QWidget* parent, const QString& title, const QString& suggested) {
    //: The file type of a save dialog's filter; "(*.png)" stays as it is.
    return QFileDialog::getSaveFileName(
        parent, title, suggested, QCoreApplication::translate("zv::QtPlatform", "PNG kép (*.png)"));
}

QWidget* QtPlatform::wealthChart(const WealthChart& chart, QWidget* parent) {
    using Create = QWidget* (*)(const WealthChart&, QWidget*);
    if (const auto create =
            reinterpret_cast<Create>(moduleFunction("zorvanta_chart", "zorvanta_new_wealth_chart")))
        return create(chart, parent);
    //: Shown in the statistics window in place of the chart; %1 is the
    //: file name of the chart's module.
    auto* missing =
        new QLabel(QCoreApplication::translate("zv::QtPlatform",
                                               "A grafikon nem rajzolható meg: a %1 nem található.")
                       .arg(QStringLiteral("libzorvanta_chart.so")),
                   parent);
    missing->setAlignment(Qt::AlignCenter);
    missing->setWordWrap(true);
    return missing;
}

QString QtPlatform::clockText() {
    // The Hungarian short date and the time to the second, as a save slot
    // shows when it was saved.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd - HH:mm:ss"));
}

QString QtPlatform::programFolder() {
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void QtPlatform::exitProgram() {
    // The program ends once every call under way has returned to the event
    // loop's top; no window opened meanwhile would be seen (Qt runs no
    // event loop after an exit), so none is opened.
    m_ending = true;
    QCoreApplication::exit(0);
}

} // namespace zv
