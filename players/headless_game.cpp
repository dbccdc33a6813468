#include "players/headless_game.h"

#include "engine/card_rules.h"
#include "players/computer_players.h"

namespace zv {

HeadlessGame::HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                           std::uint64_t seed, bool quick)
    : m_store(std::move(table)), m_lucky(std::move(lucky)), m_surprise(std::move(surprise)),
      m_random(seed), m_game(m_state, m_store, *this, m_seats) {
    for (std::size_t row = 0; row < Strengths.size(); ++row) {
        m_computers[row] = makeComputerPlayer(Strengths[row].seat, quick);
        m_seats.setComputer(Strengths[row].seat, *m_computers[row]);
    }
    m_seats.setPeople(computer(SeatBeginner));
    // Nobody sees it: the game makes none of what is only shown.
    m_game.setShown(false);
    m_game.addListener(this);
    m_game.startUp();
}

HeadlessGame::~HeadlessGame() {
    m_game.removeListener(this);
}

double HeadlessGame::random() {
    // 53 random bits: uniform in [0, 1).
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;
}

std::optional<QByteArray> HeadlessGame::deck(const QString& fileName) {
    if (fileName == LuckyFile) return m_lucky;
    if (fileName == SurpriseFile) return m_surprise;
    return std::nullopt;
}

void HeadlessGame::gameEvent(const Game&, const GameEvent& event) {
    if (const auto* over = std::get_if<ev::GameOver>(&event)) m_winner = over->winner;
}

Decisions& HeadlessGame::computer(int seat) {
    const int row = strengthIndex(isComputerStrength(seat) ? seat : SeatBeginner);
    return *m_computers[static_cast<std::size_t>(row)];
}

void HeadlessGame::start(const QStringList& names, const PerPlayer<SeatValue>& seats,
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

void HeadlessGame::resume(const GameState& state, std::vector<TelekRecord> table,
                          std::uint64_t seed) {
    m_state = state;
    m_store = MemoryStore(std::move(table));
    m_random.seed(seed);
    m_winner = 0;
    m_presses = 0;
    m_game.resume();
}

bool HeadlessGame::press() {
    if (over() || !m_game.display().rollEnabled) return false;
    ++m_presses;
    m_game.press();
    while (m_game.timers().dice)
        m_game.diceTick();
    while (m_game.timers().steps)
        m_game.stepTick();
    return !over();
}

void HeadlessGame::play(int maxPresses) {
    while (m_presses < maxPresses && press()) {
    }
}

} // namespace zv
