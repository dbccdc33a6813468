#pragma once
// Players at the keyboard for the tests and the soak that play whole games:
// every window is answered the way a player might (buying, building,
// paying the jail fee, mortgaging and selling when in debt, going
// bankrupt), the robot keeps its own account of every player's cash from
// what the windows showed, and after every press it checks the board
// against it.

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

    // Restarts the account from the game as it stands, after a load.
    void reckonFromTheGame();

    QString failure;
    QString winner;
    int presses = 0, rolls = 0, jailTurns = 0, mortgages = 0, houseSales = 0, bankSales = 0,
        playerSales = 0, bankruptcies = 0;
    PerPlayer<std::int64_t> expected{}; // in 64 bits, so a wrapped cash shows

private:
    bool check(bool ok, const QString& what);
    void checkBoard(bool afterJailTurn);
    int digits(const QString& text) const;
    void installScripts();

    BoardFixture& f;
    std::mt19937 m_random;
    QHash<QString, int> m_byName;
    int m_players = 0;
};

} // namespace zv
