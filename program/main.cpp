#include "platform/qt_platform.h"
#include "program/app_setup.h"
#include "program/game_assembly.h"
#include "program/game_folder.h"
#include "windows/board/tabla.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

// The build says how an installed game is laid out and what the desktop
// knows it by.
#ifndef ZV_APP_ID
#define ZV_APP_ID "zorvanta"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zv::setUpApplication(app);
    zv::setUpDesktopIdentity(QStringLiteral(ZV_APP_ID));
    zv::QtPlatform platform;
    zv::InstallLayout layout;
#ifdef ZV_INSTALLED_DATA
    layout.dataFolder = QStringLiteral(ZV_INSTALLED_DATA);
    layout.installedSeed = QStringLiteral(ZV_INSTALLED_SEED);
    layout.buildSeed = QStringLiteral(ZV_BUILD_SEED);
#endif
    const zv::ProgramFolders folders =
        zv::findProgramFolders(QCoreApplication::applicationDirPath(), layout);
    platform.setProgramFolder(folders.program);
    // The sound and print modules: beside the program in a build, in the
    // library folder when installed.
    const QString bin = QCoreApplication::applicationDirPath();
    QStringList modules{bin};
#ifdef ZV_INSTALLED_MODULES
    modules << QDir::cleanPath(bin + QStringLiteral("/" ZV_INSTALLED_MODULES));
#endif
    platform.setModuleFolders(modules);
    // A game started from the desktop's menu would otherwise run in the
    // home folder: it runs in the player's game folder, wherever it starts.
    if (!zv::enterGameFolder(platform, zv::defaultGameFolder(), folders.seed)) return 1;
    // A save cut short when the game last ran is finished or forgotten now.
    zv::tidyGameFolder(platform);
    zv::GameAssembly assembly(platform);
    zv::Tabla& board = assembly.board();
    // The board's size and place, and how the computer players play with
    // the people, as the player left them last time (Qt's settings, in the
    // user's configuration folder).
    QSettings settings(QStringLiteral("zorvanta"), QStringLiteral("zorvanta"));
    board.placeOnScreen(settings.value(QStringLiteral("tabla/ablak")).toByteArray());
    board.setQuickComputers(settings.value(QStringLiteral("tabla/gepi_lepesek")).toString() ==
                            QStringLiteral("gyors"));
    board.setComputerOffers(settings.value(QStringLiteral("tabla/gepi_ajanlatok"), true).toBool());
    QObject::connect(&board, &zv::Tabla::leaving, &board, [&] {
        settings.setValue(QStringLiteral("tabla/ablak"), board.windowPlace());
        settings.setValue(QStringLiteral("tabla/gepi_lepesek"), board.quickComputers()
                                                                    ? QStringLiteral("gyors")
                                                                    : QStringLiteral("kovetheto"));
        settings.setValue(QStringLiteral("tabla/gepi_ajanlatok"), board.computerOffers());
        settings.sync();
    });
    board.show();
    QTimer::singleShot(0, &board, [] { qCInfo(zv::lcStart) << "board shown"; });
    return app.exec();
}
