#pragma once
// A board ready for a test: a fresh working directory holding a fresh copy of
// the delivered property table, a fresh game state, the scripted seam and
// the board window itself, offscreen.

#include "game_state.h"
#include "scripted_platform.h"
#include "tabla.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace zv {

class BoardFixture {
public:
    BoardFixture();
    ~BoardFixture();

    GameState state;
    ScriptedPlatform platform;
    std::unique_ptr<Tabla> board;

    QString workDir() const { return m_dir.path(); }
    // The bytes of a file in the working directory.
    static QByteArray fileBytes(const QString& name = QStringLiteral("SaveTab.dat"));

    // Opens the players menu, chooses the player count and types the names
    // into the names dialog; "Rendben" is left to the caller.
    void choosePlayers(const QStringList& names);
    // Makes the board the active window, as a player's click would, so that
    // its shortcuts work.
    bool activateBoard();
    // The whole set-up of a game, "Rendben" included.
    void startGame(const QStringList& names);

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
};

} // namespace zv
