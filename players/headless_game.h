#pragma once
// A game no one watches: its seats answered by the computer players, its
// table in memory, its dice from a seeded generator, played by the engine's
// harness in place of the clock. The benchmark, the engine's soak and the
// computer players' tournaments play these, thousands a minute.

#include "engine/game_harness.h"

#include <QByteArray>
#include <array>
#include <memory>
#include <random>

namespace zv {

class HeadlessGame : public GameHarness {
public:
    // `table` is the property table the game starts from, `lucky` and
    // `surprise` the card files' bytes; every seat plays as a SimplePlayer
    // until set otherwise.
    // A game played inside a player's look ahead is `quick`: none of its
    // players looks ahead in turn.
    HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                 std::uint64_t seed, bool quick = false);
    // The same with the dice from elsewhere (a fuzzer's bytes), and the
    // game shown, so that what is only shown is made too.
    HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise, Dice dice);

    // A game in progress goes on here from a copy of its state and table,
    // the dice drawn afresh from `seed`.
    void resume(const GameState& state, std::vector<TelekRecord> table, std::uint64_t seed);
    // The computer player of a strength.
    Decisions& computer(int seat);

private:
    HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise, Dice dice,
                 Shown shown, bool quick);
    double nextRandom();

    QByteArray m_lucky, m_surprise;
    std::mt19937_64 m_random;
    // The computer player of each strength, by row of Strengths.
    std::array<std::unique_ptr<Decisions>, Strengths.size()> m_computers;
};

} // namespace zv
