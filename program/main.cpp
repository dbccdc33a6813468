/*
 * Opens the game, shows its board and runs the event loop; when no game could be opened it exits
 * with code 1.
 */
#include "program/game_folder.h"
#include "program/game_program.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared after app, so it is destroyed while the QApplication still exists.
    const std::unique_ptr<zv::GameProgram> program = zv::GameProgram::open(app);
    if (!program) return 1;
    program->board().show();
    QTimer::singleShot(0, &program->board(), [] { qCInfo(zv::lcStart) << "board shown"; });
    return app.exec();
}
