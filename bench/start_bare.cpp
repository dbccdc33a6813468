// The yardstick of the start-up: a bare Qt main window with the board's menu
// bar, at the size the board's window opened at (given as WIDTH HEIGHT),
// shown and painted once.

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
    for (const char* menu : {"&Fájl", "&Beállítások", "Há&lózat", "&Játékosok", "&Help"})
        window.menuBar()->addMenu(QString::fromUtf8(menu));
    window.setCentralWidget(new Surface(&window));
    const QStringList args = QCoreApplication::arguments();
    const QSize size = args.size() >= 3 ? QSize(args[1].toInt(), args[2].toInt()) : QSize();
    window.resize(size.isValid() ? size : QSize(550, 552));
    window.show();
    return app.exec();
}
