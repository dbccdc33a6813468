/*
 * Sets up a game that plays without a window: the harness gets its dice and card bytes through
 * callbacks, and its seats get players owned here. Both public constructors end in the private
 * one, which fills the seats. A game can then be resumed from other positions with the same
 * players and cards.
 */
#include "players/headless_game.h"

#include "engine/card_rules.h"
#include "players/computer_players.h"

namespace zv {

HeadlessGame::HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                           std::uint64_t seed, bool quick)
    : HeadlessGame(
          std::move(table), std::move(lucky), std::move(surprise), [this] { return nextRandom(); },
          Shown::No, quick) {
    // Runs after the delegated constructor, since m_random does not exist until the members are
    // built.
    m_random.seed(seed);
}

HeadlessGame::HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                           Dice dice)
    : HeadlessGame(std::move(table), std::move(lucky), std::move(surprise), std::move(dice),
                   Shown::Yes, false) {}

// The cards are read only once a card is drawn, after the construction.
HeadlessGame::HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                           Dice dice, Shown shown, bool quick)
    : GameHarness(
          std::move(table), std::move(dice),
          [this](const QString& fileName) -> std::optional<QByteArray> {
              if (fileName == LuckyFile) return m_lucky;
              if (fileName == SurpriseFile) return m_surprise;
              return std::nullopt;
          },
          shown),
      m_lucky(std::move(lucky)), m_surprise(std::move(surprise)) {
    for (std::size_t row = 0; row < Strengths.size(); ++row) {
        m_computers[row] = makeComputerPlayer(Strengths[row].seat, quick);
        seats().setComputer(Strengths[row].seat, *m_computers[row]);
    }
    // Must follow the loop: computer() dereferences the row it fills.
    seats().setPeople(computer(SeatBeginner));
}

// The largest result is (2^53 - 1) / 2^53, so 1.0 never comes out.
double HeadlessGame::nextRandom() {
    // 53 random bits: uniform in [0, 1).
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53;
}

Decisions& HeadlessGame::computer(int seat) {
    const int row = strengthIndex(isComputerStrength(seat) ? seat : SeatBeginner);
    return *m_computers[static_cast<std::size_t>(row)];
}

void HeadlessGame::resume(const GameState& state, std::vector<TelekRecord> table,
                          std::uint64_t seed) {
    // Lookahead::weigh repeats a seed for each choice to give them equal dice. With dice passed in
    // from outside, the seed changes nothing.
    m_random.seed(seed);
    GameHarness::resume(state, std::move(table));
}

} // namespace zv
