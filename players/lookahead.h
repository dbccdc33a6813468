#pragma once
// A look ahead: the choices of one decision weighed by playing the game on
// from each, many times over, with the engine. Every choice is a copy of
// the game as it would stand once made; each game played on from it throws
// fresh dice, the same dice for every choice, so that what differs between
// them is the choice and not the luck. Where a player stands at the end is
// its score: its position against the others', rent to come included, far
// below any other when it has gone bankrupt.

#include "engine/decisions.h"
#include "engine/game_state.h"
#include "engine/telek_table.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

class Game;

// The game as it would stand after one choice.
struct Position {
    GameState state;
    std::vector<TelekRecord> table;
    // The answer to the player's first jail question when that is the
    // choice; the player answers as it always does otherwise.
    std::optional<JailChoiceValue> jail;
};

struct LookaheadBudget {
    int games = 8;   // played on from each choice
    int rounds = 24; // each game's length
    // Presses played on, all choices together, after which no further
    // game is begun (one begun for some choices is dropped): a decision
    // never keeps the table waiting, and the same position is weighed the
    // same on any machine.
    int presses = 300;
};

class Lookahead {
public:
    explicit Lookahead(LookaheadBudget budget) : m_budget(budget) {}

    // The position as it stands: the game's state and `table`, the game's
    // table as the caller has read it, with the current move's end played
    // out — the turn passed on unless a double lets the player roll again.
    static Position now(const Game& game, std::vector<TelekRecord> table, bool turnEnded);

    // The average score of `player` after each choice, in its order; the
    // games are seeded from the state, so the same position weighs the
    // same.
    std::vector<double> weigh(Game& game, int player, const std::vector<Position>& choices) const;
    // The choice that scores best; the first among equals.
    std::size_t best(Game& game, int player, const std::vector<Position>& choices) const;

private:
    LookaheadBudget m_budget;
};

// The thread's own CPU time in microseconds: what a decision costs,
// whatever else the machine is doing.
long threadMicros();

} // namespace zv
