#pragma once
// On a joiner's board the dice turn by themselves: the host sends a roll's
// start and its throw, not the faces on the way. From the start the board
// shows faces of its own at the pace of the dice, slowing as they do, with
// their rattle, until the throw comes and shows the faces thrown.

#include "engine/events.h"

#include <QObject>
#include <QTimer>

namespace zv {

class BoardView;

class RollShown : public QObject, private GameListener {
public:
    explicit RollShown(BoardView& board);
    ~RollShown() override;

private:
    void gameEvent(const Game& game, const GameEvent& event) override;
    void frame();
    void stop();

    BoardView& m_board;
    QTimer m_timer;
    int m_frames = 0;
};

} // namespace zv
