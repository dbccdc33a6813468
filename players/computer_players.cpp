#include "players/computer_players.h"

#include "players/simple_player.h"

namespace zv {
namespace {

// One row for each of the engine's strengths, in its order: the style a
// thinking player of it weighs things in, or none for the simple player.
struct StrengthPlayer {
    SeatValue seat;
    Style (*style)();
};
constexpr std::array<StrengthPlayer, Strengths.size()> Players{{
    {SeatBeginner, nullptr},
    {SeatAdvanced, &advancedStyle},
    {SeatMaster, &masterStyle},
}};

constexpr bool eachStrengthPlays() {
    for (std::size_t i = 0; i < Strengths.size(); ++i)
        if (Players[i].seat != Strengths[i].seat) return false;
    return true;
}
static_assert(eachStrengthPlays(), "every strength needs its player, in the engine's order");

} // namespace

std::optional<Style> strengthStyle(int seat) {
    const int row = strengthIndex(seat);
    if (row < 0 || !Players[static_cast<std::size_t>(row)].style) return std::nullopt;
    return Players[static_cast<std::size_t>(row)].style();
}

std::unique_ptr<Decisions> makeComputerPlayer(int seat, bool quick) {
    std::optional<Style> style = strengthStyle(seat);
    if (!style) return std::make_unique<SimplePlayer>();
    if (quick) style->lookaheadGames = 0;
    return std::make_unique<ThinkingPlayer>(*style);
}

} // namespace zv
