#pragma once
// A short game of the engine alone for a fuzz target: a table and perhaps a
// saved game from the input, the dice from the input's remaining bytes,
// computer players in every seat (the simple one unless the saved game
// names another strength), and after every press the checks that must
// hold whatever the input (GameChecks).

#include "engine/board.h"
#include "engine/game.h"
#include "engine/game_checks.h"
#include "engine/seats.h"
#include "fuzz_check.h"
#include "players/computer_players.h"

#include <QByteArray>
#include <memory>

namespace zv::fuzz {

class EngineGame : private Surroundings {
public:
    EngineGame(std::vector<TelekRecord> table, QByteArray dice)
        : m_store(std::move(table)), m_dice(std::move(dice)),
          m_game(m_state, m_store, *this, m_seats), m_checks(m_game) {
        // Each seat to the computer player of the strength the game names.
        for (std::size_t row = 0; row < Strengths.size(); ++row) {
            m_computers[row] = makeComputerPlayer(Strengths[row].seat);
            m_seats.setComputer(Strengths[row].seat, *m_computers[row]);
        }
        m_seats.setPeople(*m_computers[static_cast<std::size_t>(strengthIndex(SeatBeginner))]);
        m_game.startUp();
    }

    Game& game() { return m_game; }
    // The state a saved game or a test's position is put into.
    GameState& state() { return m_state; }

    // The cash every player starts from, as the game stands now.
    void countFromHere() { m_checks.countFromHere(); }

    // Presses the roll button up to `presses` times, checking after each.
    void play(int presses) {
        for (int i = 0; i < presses && m_game.display().rollEnabled; ++i) {
            m_game.press();
            for (int tick = 0; tick < 40 && m_game.timers().dice; ++tick)
                m_game.diceTick();
            for (int tick = 0; tick < 60 && m_game.timers().steps; ++tick)
                m_game.stepTick();
            check();
        }
    }

    void check() {
        const QString wrong = m_checks.check();
        if (!wrong.isEmpty()) ZV_FAIL(qPrintable(wrong));
    }

private:
    double random() override {
        if (m_dice.isEmpty()) return 0.5;
        const auto b = static_cast<unsigned char>(m_dice[m_at++ % m_dice.size()]);
        return (b + 0.5) / 256.0;
    }
    std::optional<QByteArray> deck(const QString&) override {
        static const QByteArray cards = [] {
            QByteArray b = "Kártyák\r\n";
            for (int n = 1; n <= 15; ++n)
                b += "Kártya " + QByteArray::number(n) + "\r\n";
            return b;
        }();
        return cards;
    }

    GameState m_state;
    MemoryStore m_store;
    QByteArray m_dice;
    qsizetype m_at = 0;
    std::array<std::unique_ptr<Decisions>, Strengths.size()> m_computers;
    Seats m_seats;
    Game m_game;
    GameChecks m_checks;
};

} // namespace zv::fuzz
