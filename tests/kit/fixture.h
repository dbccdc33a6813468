#pragma once
// A board ready for a test: a fresh working directory holding a fresh copy of
// the delivered property table, a fresh game state, the scripted seam and
// the board window itself, offscreen.

#include "engine/game_state.h"
#include "program/game_assembly.h"
#include "scripted_platform.h"
#include "windows/board/tabla.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace zv {

class BoardFixture {
    // The test's folder comes first: the game is put together in it.
    QTemporaryDir m_dir;
    QString m_oldDir;

public:
    BoardFixture();
    ~BoardFixture();

    ScriptedPlatform platform;
    // The game as the program puts it together: its state, which a test may
    // set a position up in, and the board.
    std::unique_ptr<GameAssembly> assembly;
    GameState& state;
    Tabla* board;

    QString workDir() const { return m_dir.path(); }
    // At its end a test fails that left scripted input unused or a timer
    // running; a test that means to can switch the check off.
    bool checkLeftovers = true;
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

    // Queues a roll: the pair the dice stop on (the faces they show on
    // their way are the game's own).
    void queueRoll(int first, int second);
    // Queues the random number that draws card `number` (1..15).
    void queueCard(int number) { platform.randoms.enqueue((number - 0.5) / 15.0); }
    // Runs after every tick of runDice and runSteps, if set (the benchmark
    // lets the board paint there).
    std::function<void()> afterTick;
    // Ticks the dice timer, then the step timer, for as long as each runs.
    void runDice();
    void runSteps();
    // A whole roll of the current player: queue, press, dice, walk, landing;
    // with `card`, the number of the card its landing draws.
    void roll(int first, int second, int card = 0);
    // The turn of `player`, out of jail, whose roll of `first` + `second`
    // ends on `fieldNo`: his token is put as many fields back (a walk past
    // START pays, so the bonus is taken from his cash beforehand), and the roll
    // runs to the end of its landing, its windows scripted as the test set
    // them.
    void moveTo(int player, int fieldNo, int first = 1, int second = 2, int card = 0);
    // Saves into slot `row` through the save dialog, typing `name` first
    // unless it is null; loads slot `row` through the load dialog.
    void saveInto(int row, const QString& name = QString());
    void loadFrom(int row);
    // A computer player's roll: its pause ends, it presses, dice, walk,
    // landing. The pause must be running.
    void computerRoll(int first, int second, int card = 0);

private:
    std::unique_ptr<GameAssembly> assemble();
};

} // namespace zv
