#pragma once
// Players at the keyboard for the tests and the soak that play whole games:
// every window is answered the way a player might (buying, building,
// paying the jail fee, mortgaging and selling when in debt, going
// bankrupt), the robot keeps its own account of every player's cash from
// what the windows showed, and after every press it checks the board
// against it.

#include "engine/game_checks.h"
#include "fixture.h"

#include <QString>
#include <functional>
#include <random>

namespace zv {

class Robot {
public:
    // Sets up the windows' scripts on the fixture's seam; the game is to be
    // started with `names` by `start`. Dice and cards come from `seed`.
    Robot(BoardFixture& fixture, unsigned seed);
    ~Robot();

    void start(const QStringList& names);
    // One press of the roll button with everything it brings, then the
    // checks. False once a check has failed; `failure` says which.
    bool press();
    // Presses until the game is over or `maxPresses` were made; false when
    // a check failed or the game did not end.
    bool playToTheEnd(int maxPresses);
    bool over() const;
    // The checks of a game that has ended: one token left, one bankruptcy
    // for every other player, the winner named by the game-over window.
    bool checkTheEnd();

    // Restarts the account from the game as it stands.
    void reckonFromTheGame();

    // What the robot has counted of a game: enough to go on from a load.
    struct Account {
        PerPlayer<std::int64_t> cash{};
        int bankruptcies = 0;
        bool rolled = false; // the status line is written
    };
    Account account() const { return {expected, bankruptcies, m_rolled}; }
    // After a load: the account goes on from what it was when the game was
    // saved, and the players are learnt afresh from the board, since a slot
    // may hold the game of other players.
    void resumeFrom(const Account& saved);

    // Runs while a move is under way: after the press, before the dice's
    // first tick, and after the dice, before the token's first step. A new
    // game started there ends the press.
    std::function<void()> duringMove;

    // Whether the board paints what changed at the end of every press, as
    // on a screen; left false, a press delivers its windows' events but
    // paints nothing.
    bool paintBetweenPresses = false;
    // Whether the board is checked against the account after every press
    // (the benchmark times the game alone and leaves it to the end).
    bool checkEveryPress = true;

    QString failure;
    QString winner;
    int presses = 0, rolls = 0, manualRolls = 0, jailTurns = 0, mortgages = 0, houseSales = 0,
        bankSales = 0, playerSales = 0, bankruptcies = 0;
    PerPlayer<std::int64_t> expected{}; // in 64 bits, so a wrapped cash shows

    // The checks made after every press, made again between presses (after
    // a save or a load): every cash against the account, the player list
    // and status line, the tokens on their fields, the owner marks against
    // the table, no timer left running.
    bool checkAgain();

private:
    bool check(bool ok, const QString& what);
    void checkBoard(bool afterJailTurn);
    int digits(const QString& text) const;
    void installScripts();
    void settle();
    void learnPlayers();
    // The game on the board was given up for a new one.
    bool abandoned() const { return f.state.playerCount == 0; }

    BoardFixture& f;
    std::mt19937 m_random;
    QHash<QString, int> m_byName;
    int m_players = 0;
    // A jail turn rewrites the status line only, not the player list.
    bool m_afterJailTurn = false;
    bool m_rolled = false; // a press of this game has written the status line
    GameChecks m_checks;
};

} // namespace zv
