// The yardstick of the start-up: a bare Qt main window of the board's size
// with one menu bar, shown and painted once.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class Surface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&Fájl", "&Beállítások", "&Játékosok", "&Help"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    auto* surface = new Surface(&window);
    surface->setFixedSize(550, 529); // the board's client area
    window.setCentralWidget(surface);
    window.show();
    return app.exec();
}
