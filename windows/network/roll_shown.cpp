#include "windows/network/roll_shown.h"

#include "engine/game.h"
#include "engine/turn_rules.h"
#include "windows/common/board_view.h"

#include <QRandomGenerator>
#include <algorithm>

namespace zv {

RollShown::RollShown(BoardView& board) : m_board(board) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RollShown::frame);
    m_board.game().addListener(this);
}

RollShown::~RollShown() {
    m_board.game().removeListener(this);
}

void RollShown::gameEvent(const Game&, const GameEvent& event) {
    std::visit(Overloaded{
                   [&](const ev::RollStarted&) {
                       m_frames = 0;
                       frame();
                   },
                   [&](const ev::DiceRolled& e) {
                       stop();
                       m_board.showDice(e.first, e.second);
                   },
                   [&](const ev::GameStarted&) { stop(); },
                   [&](const ev::GameLoaded&) { stop(); },
                   [](const auto&) {},
               },
               event);
}

void RollShown::frame() {
    // Faces of no meaning, from a generator of the board's own: the game's
    // chance is the host's.
    QRandomGenerator* faces = QRandomGenerator::global();
    m_board.showDice(int(faces->bounded(1, 7)), int(faces->bounded(1, 7)));
    const Game& game = m_board.game();
    if (game.soundOn()) m_board.playSound(Sound::Dice);
    // Slower at every frame, as the host's dice, and at that pace until the
    // throw comes.
    m_frames = std::min(m_frames + 1, DiceTicksPerRoll);
    m_timer.start(std::max(1, game.diceSpeed()) * m_frames);
}

void RollShown::stop() {
    m_timer.stop();
    m_frames = 0;
}

} // namespace zv
