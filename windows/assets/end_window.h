#pragma once
// What the bankruptcy and the game-over windows share: a small window over
// the board with a player's name running through it from right to left.

#include <QDialog>
#include <QTimer>

class QLabel;

namespace zv {

struct GameState;
class BoardView;

class EndWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* lb_PlayNeve = nullptr;
    QTimer Timer1;

    // Moves the name 100 twips to the left; once it has left the window
    // completely it enters again from 5200 twips.
    void Timer1_Timer();
    double nameLeft() const { return m_nameLeft; }

protected:
    EndWindow(BoardView& board, const QString& name, const QString& title, double widthTwips,
              double heightTwips);
    // The running name, starting at (left, top) twips.
    void setName(const QString& name, double left, double top, const QColor& colour);
    void showEvent(QShowEvent* e) override;

    BoardView& m_board;
    const GameState& m_state;

private:
    double m_nameLeft = 0;
    double m_nameTop = 0;
};

} // namespace zv
