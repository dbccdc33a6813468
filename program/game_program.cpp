#include "program/game_program.h"

#include "program/app_setup.h"
#include "program/game_assembly.h"
#include "program/game_folder.h"
#include "program/joined_game.h"
#include "program/quit_signals.h"
#include "program/single_copy.h"
#include "windows/board/tabla.h"
#include "windows/common/kept_pictures.h"
#include "windows/common/languages.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QTimer>
#include <utility>

// The build says how an installed game is laid out and what the desktop
// knows it by.
#ifndef ZV_APP_ID
#define ZV_APP_ID "zorvanta"
#endif

namespace zv {

GameProgram::GameProgram() = default;

GameProgram::~GameProgram() {
    m_quitSignals.reset();
    m_joined.reset();
    // What was drawn since the board's pictures were last written (the
    // board resized) is kept for the next start.
    keptpictures::close();
}

void GameProgram::quitNow() {
    if (std::exchange(m_quitting, true)) return;
    if (m_joined) m_joined->leave();
    board().endProgram();
}

namespace {

// One board takes the other's place on the screen, full screen included.
void followPlace(Tabla& board, const Tabla& other) {
    const bool full = other.fullScreenOn();
    board.setGeometry(full ? other.normalGeometry() : other.geometry());
    board.setFullScreenOn(full);
}

} // namespace

void GameProgram::join(const JoinRequest& request) {
    if (m_joined) return;
    m_joined = std::make_unique<JoinedGame>(m_platform, request);
    Tabla& joined = m_joined->board();
    QObject::connect(
        m_joined.get(), &JoinedGame::ended, &board(),
        [this](const QString& why) { endJoined(why); }, Qt::QueuedConnection);
    followPlace(joined, board());
    joined.show();
    board().hide();
}

void GameProgram::endJoined(const QString& why) {
    // The joined game tells its end once nothing of it is open or waiting:
    // it is torn down here, at the event loop's top.
    if (!m_joined) return;
    followPlace(board(), m_joined->board());
    board().show();
    m_joined.reset();
    if (!why.isEmpty())
        m_platform.messageBox(&board(),
                              QCoreApplication::translate("zv::JoinedGame", "Hálózati játék"), why,
                              Buttons::Ok, Icon::Exclamation);
}

Tabla& GameProgram::board() {
    return m_assembly->board();
}

std::unique_ptr<GameProgram> GameProgram::open(QApplication& app, const LaunchOptions& options) {
    QCoreApplication::setApplicationVersion(programVersion());
    const QString bin = QCoreApplication::applicationDirPath();
    InstallLayout layout;
#ifdef ZV_INSTALLED_DATA
    layout.dataFolder = QStringLiteral(ZV_INSTALLED_DATA);
    layout.installedSeed = QStringLiteral(ZV_INSTALLED_SEED);
    layout.buildSeed = QStringLiteral(ZV_BUILD_SEED);
#endif
    // The icon's pictures: made by the build beside the program, installed
    // with the desktop's icons.
    QStringList iconFolders{QDir(bin).filePath(QStringLiteral("desktop/icons"))};
#ifdef ZV_INSTALLED_ICONS
    iconFolders << QDir::cleanPath(QDir(bin).filePath(QStringLiteral(ZV_INSTALLED_ICONS)));
#endif
    setUpDesktopIdentity(QStringLiteral(ZV_APP_ID), iconFolders);

    std::unique_ptr<GameProgram> program(new GameProgram);
    QtPlatform& platform = program->m_platform;
    const ProgramFolders folders = findProgramFolders(bin, layout);
    // The desktop's language from the first message on; the player's own
    // choice once his settings are read.
    const QStringList translations{QDir(folders.program).filePath(QStringLiteral("translations"))};
    setUpApplication(app, translations);
    const QString desktop = desktopLanguage(QProcessEnvironment::systemEnvironment());
    useLanguage(desktop, translations);
    platform.setProgramFolder(folders.program);
    // The sound and print modules: beside the program in a build, in the
    // library folder when installed.
    QStringList modules{bin};
#ifdef ZV_INSTALLED_MODULES
    modules << QDir::cleanPath(QDir(bin).filePath(QStringLiteral(ZV_INSTALLED_MODULES)));
#endif
    platform.setModuleFolders(modules);
    // A game started from the desktop's menu would otherwise run in the
    // home folder: it runs in the player's game folder, wherever it starts.
    const QString gameFolder =
        options.gameFolder.isEmpty() ? defaultGameFolder() : options.gameFolder;
    if (!enterGameFolder(platform, gameFolder, folders.seed)) return nullptr;
    // Only one copy plays on a game folder; a second one ends here, before
    // it touches anything in it.
    program->m_copy = claimGameFolder(platform, QDir::currentPath());
    if (!program->m_copy) return nullptr;
    // A save cut short when the game last ran is finished or forgotten now.
    tidyGameFolder(platform);
    loadSettings(platform, program->m_settings);
    const QString chosen = chosenLanguage(program->m_settings);
    const QString language = chosen.isEmpty() ? desktop : chosen;
    if (language != desktop) useLanguage(language, translations);

    program->m_assembly = std::make_unique<GameAssembly>(platform);
    Tabla& board = program->board();
    applyBoardSettings(program->m_settings, board);
    board.showLanguage(language, chosen);
    // The board's unchanging pictures come from the cache when they were
    // drawn for this look before.
    keptpictures::open(keptpictures::defaultFile(), board.pictureLook());
    board.settingsFile = QDir::toNativeSeparators(program->m_settings.path());
    if (options.join)
        QTimer::singleShot(0, &board,
                           [&board, join = *options.join] { board.openJoinDialog(join); });
    // A copy started on this folder again brings this one's window forward.
    program->m_copy->listen([program = program.get()] {
        bringToFront(program->m_joined ? &program->m_joined->board() : &program->board());
    });
    program->m_quitSignals =
        std::make_unique<QuitSignals>([program = program.get()] { program->quitNow(); });
    QObject::connect(
        &board, &Tabla::joinRequested, &board,
        [program = program.get()](const JoinRequest& request) { program->join(request); });
    QObject::connect(&board, &Tabla::leaving, &board, [&board, &settings = program->m_settings] {
        keepBoardSettings(settings, board);
        settings.save();
    });
    return program;
}

} // namespace zv
