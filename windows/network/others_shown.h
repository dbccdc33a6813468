#pragma once
// On a joiner's board, what the other players decided at their own screens
// (and the host's computer players at its), shown for a moment as a
// computer's turn is shown: the card of a landing with what was done there
// ("Anna: megveszi"), a Lucky or Surprise card drawn, the jail window with
// the door taken; and the end of the game, which a person closes. It learns
// all of it from the game's events as the host tells them; the seat's own
// decisions are its own windows already.

#include "engine/decisions.h"
#include "engine/events.h"

#include <functional>
#include <optional>
#include <vector>

namespace zv {

class BoardView;

class OthersShown : private GameListener {
public:
    // `ownSeat` tells the joiner's seat (0: a watcher, whose every player
    // is another).
    OthersShown(BoardView& board, std::function<int()> ownSeat);
    ~OthersShown() override;
    OthersShown(const OthersShown&) = delete;
    OthersShown& operator=(const OthersShown&) = delete;

private:
    void gameEvent(const Game& game, const GameEvent& event) override;
    bool other(int player) const;
    // The landing under way is over: its card, with what was done there.
    void endVisit(const Game& game);
    // Shows a window for a while; nothing else is shown meanwhile.
    void show(const std::function<void()>& window);

    struct Visit {
        int player = 0;
        PropertyVisit visit;
        std::vector<GameEvent> did;
    };

    BoardView& m_board;
    std::function<int()> m_ownSeat;
    std::optional<Visit> m_visit;
    bool m_showing = false; // a window is open: what comes meanwhile is not shown
};

} // namespace zv
