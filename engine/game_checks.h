#pragma once
// What must hold of a game between two presses, whatever happened in them:
// every player's cash is where he started plus what the events said, every
// token on the board stands on its field and every player in the game has
// one there, the owner marks are the table's owners, nobody who went
// bankrupt owns anything, a house is built only on a street and never past
// a hotel, a game of set length is not played past its last round, and no
// timer runs. The engine's soak, the fuzz targets and the robot
// that plays through the windows all check a game with it.

#include "engine/events.h"
#include "engine/game_state.h"

#include <QString>
#include <cstdint>

namespace zv {

class Game;

class GameChecks : private GameListener {
public:
    explicit GameChecks(Game& game);
    ~GameChecks() override;
    GameChecks(const GameChecks&) = delete;
    GameChecks& operator=(const GameChecks&) = delete;

    // The cash every player starts from, as the game stands now; a new game
    // starts it again by itself.
    void countFromHere();
    // What is wrong, in a sentence; empty when everything holds.
    QString check() const;

    int bankruptcies() const { return m_bankruptcies; }

private:
    void gameEvent(const Game& game, const GameEvent& event) override;

    Game& m_game;
    PerPlayer<std::int64_t> m_cash{};
    PerPlayer<bool> m_bankrupt{};
    int m_bankruptcies = 0;
    QString m_wrongHouse; // a house built where none may stand
};

} // namespace zv
