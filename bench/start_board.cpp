// The game's start-up for the benchmark: the program as a player starts it
// (its icon, the game folder, the board placed as the settings say), until
// the board is shown and painted once; then it prints the window's size, so
// that the bare window is measured at the same size, and ends.

#include "program/game_program.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QEvent>
#include <cstdio>

namespace {

// Ends the program once the board's first paint is done. (With exit, not
// quit: quit would first ask the board to close, and the board asks the
// players.)
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued: the fields and everything above the surface are painted
            // in the same pass, before the queue is served again.
            QMetaObject::invokeMethod(
                qApp,
                [w = m_window] {
                    std::printf("%d %d\n", w->width(), w->height());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::unique_ptr<zv::GameProgram> program = zv::GameProgram::open(app);
    if (!program) return 1;
    zv::Tabla& board = program->board();
    FirstPaint paint(&board);
    // The board's surface, under its fields: painted first.
    board.START->parentWidget()->installEventFilter(&paint);
    board.show();
    return app.exec();
}
