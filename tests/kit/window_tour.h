#pragma once
// Every window of the game opened on a test's board, in a state that fills
// it: the layout, the dark desktop and the translation tests look at each
// while it is open.

#include "fixture.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace zv {

using WindowCheck = std::function<void(QWidget&)>;

// Opens the window `name` ("board", "names", "street", "railway", "utility",
// "card", "mortgage", "redeem", "trade", "player-info", "save", "load",
// "help", "log", "statistics", "offer", "manual-dice", "jail", "bankrupt",
// "game-over", "join") on the board of `f` and hands it to `check` while it
// is open; an unknown name fails the running test.
void openWindow(BoardFixture& f, const QString& name, const WindowCheck& check);

} // namespace zv
