#pragma once
// The game as a player starts it: the desktop's name and icon, the program's
// and the player's folders, the game put together, and the board placed and
// set up as the player left it last time. The program's `main` is this and
// the event loop; the benchmark's start-up runs the very same.

#include "platform/qt_platform.h"
#include "program/command_line.h"
#include "program/settings_file.h"

#include <memory>

class QApplication;

namespace zv {

class GameAssembly;
class JoinedGame;
class QuitSignals;
class SingleCopy;
class Tabla;
struct JoinRequest;

class GameProgram {
public:
    // Everything before the board is shown; nothing when the game folder
    // cannot be made ready (the player has been told why).
    // `options` come from the command line.
    static std::unique_ptr<GameProgram> open(QApplication& app, const LaunchOptions& options = {});
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    Tabla& board();
    // The game joined over the network, while one is.
    JoinedGame* joined() const { return m_joined.get(); }
    // Joins a game hosted elsewhere: its board opens in place of this one's
    // until that game is over for this player.
    void join(const JoinRequest& request);

    // Ends the program without asking, as the desktop asks it to: a game
    // joined is left and a game hosted ends, each with a goodbye.
    void quitNow();

private:
    GameProgram();
    void endJoined(const QString& why);

    QtPlatform m_platform;
    // This copy's hold on the game folder, while it plays there.
    std::unique_ptr<SingleCopy> m_copy;
    // The board's size and place, and how the computer players play with
    // the people (in the user's configuration folder).
    SettingsFile m_settings;
    std::unique_ptr<GameAssembly> m_assembly;
    std::unique_ptr<JoinedGame> m_joined;
    std::unique_ptr<QuitSignals> m_quitSignals;
    bool m_quitting = false;
};

} // namespace zv
