/*
 * Moves a token field by field and picks the next player and a die's number; both walks repeat
 * stepFrom, and the game state is only read.
 */
#include "engine/turn_rules.h"

#include "engine/board.h"

#include <algorithm>

namespace zv {

Step stepFrom(int player, int field, double left, double top) {
    const int to = (field + 1) % FieldCount;
    if (field <= 8) return {to, left - 721, top, false};
    if (field == 9) return {to, left - 900, top, false};
    if (field == 10) return {to, left, top - 1200, false};
    if (field <= 18) return {to, left, top - 690, false};
    if (field == 19) return {to, left, top - 870, false};
    if (field == 20) return {to, left + 900, top, false};
    if (field <= 29) return {to, left + 721, top, false};
    if (field == 30) return {to, left, top + 1200, false};
    if (field <= 38) return {to, left, top + 690, false};
    // From field 39 the place is set outright, so an offset carried round the board ends here.
    return {0, startSpotLeft(player), SpotTop, true};
}

Step walkTo(int player, int from, double left, double top, int to) {
    Step at{from, left, top, false};
    // No step is taken when `from` is already `to`; ontoStart tells of the last step only, not of
    // START passed on the way.
    while (at.field != to)
        at = stepFrom(player, at.field, at.left, at.top);
    return at;
}

Step walkFromStart(int player, int to) {
    return walkTo(player, 0, startSpotLeft(player), SpotTop, to);
}

int nextPlayer(const GameState& state, int num) {
    for (int i = 1; i <= MaxPlayers; ++i) {
        // After player 3 this tries 4, 1 and 2; a negative `num` counts as 0.
        const int k = (std::max(num, 0) + i - 1) % MaxPlayers + 1;
        if (k != num && state.players[k].onBoard) return k;
    }
    return num;
}

int dieFromRandom(double r) {
    // 0.5 gives 4; 1.0 would give 7 and is held at 6.
    return std::clamp(static_cast<int>(6.0 * r + 1.0), 1, 6);
}

} // namespace zv
