#pragma once
// The computer player of each strength the game knows (Strengths): the
// simple one, or a thinking one and the style it weighs things in. The
// board's seats, the headless games and the fuzz targets all make their
// players here, so a strength plays the same wherever it sits.

#include "engine/decisions.h"
#include "players/thinking_player.h"

#include <memory>
#include <optional>

namespace zv {

// A player for a seat of strength `seat`; "Kezdő" for a value no computer
// plays. A `quick` one looks no games ahead: it plays inside another's
// look ahead.
std::unique_ptr<Decisions> makeComputerPlayer(int seat, bool quick = false);
// The style a computer player of strength `seat` thinks in; none for the
// simple player and for a seat no computer plays.
std::optional<Style> strengthStyle(int seat);

} // namespace zv
