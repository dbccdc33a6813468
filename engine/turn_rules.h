#pragma once
// The turn's rules that need no window: one step of a token, and who plays
// next.

#include "engine/game_state.h"
#include "engine/rules.h"

namespace zv {

// The random pairs the dice show before they stop; the tick after them is
// the roll's last.
constexpr int DiceTicksPerRoll = 15;

struct Step {
    int field;        // where the token stands after the step
    double left, top; // its place, in twips
    bool ontoStart;   // the step went onto START, which pays
};

// One step forward from `field`, the token standing at (left, top). The
// places add up step by step, so a token walks on from wherever it stood
// (its jail spot, say) until START puts it back on its own spot.
Step stepFrom(int player, int field, double left, double top);

// Step by step from field `from`, the token standing at (left, top), on to
// field `to`: where the token then stands.
Step walkTo(int player, int from, double left, double top, int to);
// Where a token stands on field `to` when it walked there from START.
Step walkFromStart(int player, int to);

// The player after `num` in the order 1, 2, 3, 4, 1, ... whose token is on
// the board; `num` itself when no other token is. 0 starts at player 1.
int nextPlayer(const GameState& state, int num);

// A die from r in [0, 1): the whole part of 6r + 1.
int dieFromRandom(double r);

} // namespace zv
