#pragma once
// What a window opened from the board needs of it, and no more: the game
// and the seam, the board window to stand over, the colours of its fields
// (the mortgage and trade windows make a field blink), and the windows the
// board opens for others (a street card's "&Zálog" and F1).

#include <QColor>
#include <QRect>

class QWidget;

namespace zv {

class Game;
class Platform;
struct GameState;

class BoardView {
public:
    virtual ~BoardView() = default;

    // The game, to ask what the rules allow and to act; its state, to read.
    virtual Game& game() = 0;
    virtual const GameState& state() const = 0;
    virtual Platform& platform() = 0;
    // The board window: the owner of the windows opened over it, and what
    // their places are measured from.
    virtual QWidget* boardWindow() = 0;
    // Where the board itself stands on the screen: within a maximised
    // window it is a square with room beside it.
    virtual QRect boardOnScreen() = 0;
    virtual QColor fieldColor(int fieldNo) const = 0;
    virtual void setFieldColor(int fieldNo, const QColor& color) = 0;
    // The mortgage window for the current player, modal, as the board's
    // "&Zálog" opens it.
    virtual void openMortgageWindow() = 0;
    // The help window ("&Leírás").
    virtual void openHelp() = 0;
    // The chart of the players' wealth ("S&tatisztika").
    virtual void openStatistics() = 0;
};

} // namespace zv
