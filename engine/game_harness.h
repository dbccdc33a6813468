#pragma once
// A game driven in code where the board would drive it: its state, its
// table in memory, its seats, and a press played to the end of its move at
// once, with no clock. Where the dice and the cards come from is the
// driver's: a seeded generator for the headless games, a test's queue, a
// fuzzer's bytes.

#include "engine/game.h"
#include "engine/property_store.h"
#include "engine/seats.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zv {

class GameHarness : private Surroundings, private GameListener {
public:
    // Uniform in [0, 1), as Surroundings::random.
    using Dice = std::function<double()>;
    // A card file's bytes by its name, as Surroundings::deck.
    using Decks = std::function<std::optional<QByteArray>(const QString& fileName)>;
    // A game nobody sees makes none of what is only shown.
    enum class Shown { Yes, No };

    GameHarness(std::vector<TelekRecord> table, Dice dice, Decks decks, Shown shown = Shown::Yes);
    ~GameHarness() override;
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    // The state the game plays on; only the game changes it. A driver sets
    // a position up here before the game goes on from it.
    GameState& state() { return m_state; }
    // Every seat is answered by the people until set otherwise.
    Seats& seats() { return m_seats; }
    MemoryStore& table() { return m_store; }

    // A new game for these players (two to four names) in these seats; a
    // game of set length lasts `roundLimit` rounds (one of RoundLimits).
    void start(const QStringList& names, const PerPlayer<SeatValue>& seats = {},
               int roundLimit = 0);
    // A game in progress goes on here from a copy of its state and table.
    void resume(const GameState& state, std::vector<TelekRecord> table);
    // One press of the roll button and whatever it starts, to the end of the
    // move; false when the roll could not be pressed or the game is over.
    // A move that will not end is cut short (game().moving() tells).
    bool press();
    // Presses until the game is over or `maxPresses` have been made.
    void play(int maxPresses);
    bool over() const { return m_winner != 0; }
    int winner() const { return m_winner; }
    int presses() const { return m_presses; }

private:
    double random() override { return m_dice(); }
    std::optional<QByteArray> deck(const QString& fileName) override { return m_decks(fileName); }
    void gameEvent(const Game& game, const GameEvent& event) override;

    GameState m_state;
    MemoryStore m_store;
    Dice m_dice;
    Decks m_decks;
    Seats m_seats;
    Game m_game;
    int m_winner = 0;
    int m_presses = 0;
};

} // namespace zv
