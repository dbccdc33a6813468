/*
 * Builds the state and platform first, since the board is constructed from both, then runs Qt's
 * event loop.
 */
#include "app_setup.h"
#include "game_state.h"
#include "qt_platform.h"
#include "tabla.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::setUpApplication(app);
    zv::GameState state;
    zv::QtPlatform platform;
    zv::Tabla board(state, platform);
    board.show();
    return app.exec();
}
