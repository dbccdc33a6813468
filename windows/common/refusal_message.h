#pragma once
// A request the game refused, told to the player in the game's own words.

class QWidget;

namespace zv {

class Platform;
struct Outcome;

// "Hiba!" with the refusal's reason and the exclamation icon; nothing for
// an outcome that is no refusal (a file's failure is told by the board).
void tellRefusal(Platform& platform, QWidget* parent, const Outcome& outcome);

} // namespace zv
