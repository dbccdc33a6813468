// The game's start-up for the benchmark: everything the program does until
// the board is shown and painted once, then it ends.

#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "program/game_assembly.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QEvent>

namespace {

// Ends the program at the board's first paint. (With exit, not quit: quit
// would first ask the board to close, and the board asks the players.)
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::setUpApplication(app);
    zv::QtPlatform platform;
    zv::GameAssembly game(platform);
    zv::Tabla& board = game.board();
    FirstPaint paint;
    // The board's surface, under its fields: painted first.
    board.START->parentWidget()->installEventFilter(&paint);
    board.show();
    return app.exec();
}
