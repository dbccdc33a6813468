#pragma once
// What a window opened from the board needs of it, and no more: the game
// and the seam, the board window to stand over, the colours of its fields
// (the mortgage and trade windows make a field blink), the windows the
// board opens for others (a street card's "&Zálog" and F1, a landing's
// card), and what a game played across computers shows and presses on it.

#include "engine/game_state.h"

#include <QColor>
#include <QRect>

class QDialog;
class QWidget;

namespace zv {

class Game;
class Platform;
struct PropertyVisit;
enum class Sound;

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
    // The card of the property a landing ended on, filled for that landing
    // (the board keeps one of each kind), not yet shown.
    virtual QDialog& propertyCard(const PropertyVisit& visit) = 0;

    // The dice's faces, 1..6 each, and a sound of the game.
    virtual void showDice(int first, int second) = 0;
    virtual void playSound(Sound sound) = 0;
    // "DOBÁS" pressed, as a player presses it.
    virtual void clickRoll() = 0;
    // The roll button takes the keyboard's focus when it is enabled.
    virtual void focusRoll() = 0;
    // The names confirmed and the game begun, what the table lacks told over
    // `parent`; false when no game could start (the table is a link).
    virtual bool startNamedGame(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                                int roundLimit, QWidget* parent) = 0;
};

} // namespace zv
