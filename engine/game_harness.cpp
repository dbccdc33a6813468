#include "engine/game_harness.h"

namespace zv {

namespace {

// Far more ticks than any move takes (fifteen faces of the dice, a walk
// round the board and a card's walk after it); a move still running after
// them would run for ever.
constexpr int MoveTickBound = 1000;

} // namespace

GameHarness::GameHarness(std::vector<TelekRecord> table, Dice dice, Decks decks, Shown shown)
    : m_store(std::move(table)), m_dice(std::move(dice)), m_decks(std::move(decks)),
      m_game(m_state, m_store, *this, m_seats) {
    m_game.setShown(shown == Shown::Yes);
    m_game.addListener(this);
    m_game.startUp();
}

GameHarness::~GameHarness() {
    m_game.removeListener(this);
}

void GameHarness::gameEvent(const Game&, const GameEvent& event) {
    if (const auto* over = std::get_if<ev::GameOver>(&event)) m_winner = over->winner;
}

void GameHarness::start(const QStringList& names, const PerPlayer<SeatValue>& seats,
                        int roundLimit) {
    m_winner = 0;
    m_presses = 0;
    m_game.newGame();
    m_game.choosePlayers(static_cast<int>(names.size()));
    PerPlayer<QString> typed{};
    for (int k = 1; k <= names.size() && k <= MaxPlayers; ++k)
        typed[k] = names[k - 1];
    m_game.confirmNames(typed, seats, roundLimit);
}

void GameHarness::resume(const GameState& state, std::vector<TelekRecord> table) {
    m_state = state;
    m_store = MemoryStore(std::move(table));
    m_winner = 0;
    m_presses = 0;
    m_game.resume();
}

bool GameHarness::press() {
    if (over() || !m_game.display().rollEnabled) return false;
    ++m_presses;
    m_game.press();
    for (int tick = 0; tick < MoveTickBound && m_game.timers().dice; ++tick)
        m_game.diceTick();
    for (int tick = 0; tick < MoveTickBound && m_game.timers().steps; ++tick)
        m_game.stepTick();
    return !over();
}

void GameHarness::play(int maxPresses) {
    while (m_presses < maxPresses && press()) {
    }
}

} // namespace zv
