#pragma once
// A game no one watches: its seats answered in code, its table in memory,
// its dice from a seeded generator, and a loop in place of the clock. The
// benchmark, the engine's soak and the computer players' tournaments play
// these, thousands a minute.

#include "engine/game.h"
#include "engine/seats.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <random>

namespace zv {

class HeadlessGame : private Surroundings, private GameListener {
public:
    // `table` is the property table the game starts from, `lucky` and
    // `surprise` the card files' bytes; every seat plays as a SimplePlayer
    // until set otherwise.
    // A game played inside a player's look ahead is `quick`: none of its
    // players looks ahead in turn.
    HeadlessGame(std::vector<TelekRecord> table, QByteArray lucky, QByteArray surprise,
                 std::uint64_t seed, bool quick = false);
    ~HeadlessGame() override;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Game& game() { return m_game; }
    // The state the game plays on; only the game changes it. A test sets a
    // position up here before the game goes on from it.
    GameState& state() { return m_state; }
    Seats& seats() { return m_seats; }
    MemoryStore& table() { return m_store; }

    // A new game for these players (two to four names), each seat played
    // by the computer player of its strength; a person's seat is answered
    // by whoever was set for it, "Kezdő" when nobody was. A game of set
    // length lasts `roundLimit` rounds (one of RoundLimits).
    void start(const QStringList& names, const PerPlayer<SeatValue>& seats = {},
               int roundLimit = 0);
    // A game in progress goes on here from a copy of its state and table,
    // the dice drawn afresh from `seed`.
    void resume(const GameState& state, std::vector<TelekRecord> table, std::uint64_t seed);
    // The computer player of a strength.
    Decisions& computer(int seat);
    // One press of the roll button and whatever it starts, to the end of the
    // move; false once the game is over.
    bool press();
    // Presses until the game is over or `maxPresses` have been made.
    void play(int maxPresses);
    bool over() const { return m_winner != 0; }
    int winner() const { return m_winner; }
    int presses() const { return m_presses; }

private:
    double random() override;
    std::optional<QByteArray> deck(const QString& fileName) override;
    void gameEvent(const Game& game, const GameEvent& event) override;

    GameState m_state;
    MemoryStore m_store;
    QByteArray m_lucky, m_surprise;
    std::mt19937_64 m_random;
    // The computer player of each strength, by row of Strengths.
    std::array<std::unique_ptr<Decisions>, Strengths.size()> m_computers;
    Seats m_seats;
    Game m_game;
    int m_winner = 0;
    int m_presses = 0;
};

} // namespace zv
