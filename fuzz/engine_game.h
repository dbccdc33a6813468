#pragma once
// A short game of the engine alone for a fuzz target: a table and perhaps a
// saved game from the input, the dice from the input's remaining bytes,
// computer players in every seat (the simple one unless the saved game
// names a stronger one), and after every press the checks that must
// hold whatever the input: every cash is the start plus what the events
// said, the owner marks are the table's owners, every token stands on its
// field, no timer runs after a move, a bankrupt player owns nothing.

#include "engine/board.h"
#include "engine/game.h"
#include "engine/seats.h"
#include "fuzz_check.h"
#include "players/simple_player.h"
#include "players/thinking_player.h"

#include <QByteArray>

namespace zv::fuzz {

class EngineGame : private Surroundings, private GameListener {
public:
    EngineGame(std::vector<TelekRecord> table, QByteArray dice)
        : m_store(std::move(table)), m_dice(std::move(dice)), m_seats(m_simple),
          m_game(m_state, m_store, *this, m_seats) {
        m_game.addListener(this);
        m_game.startUp();
    }
    ~EngineGame() override { m_game.removeListener(this); }

    Game& game() { return m_game; }
    GameState& state() { return m_state; }

    // Each seat to the computer player of the strength the game names.
    void seatPlayers() {
        for (int k = 1; k <= MaxPlayers; ++k) {
            const int seat = m_state.players[k].seat;
            m_seats.setSeat(k, seat == SeatMaster     ? static_cast<Decisions&>(m_master)
                               : seat == SeatAdvanced ? static_cast<Decisions&>(m_advanced)
                                                      : static_cast<Decisions&>(m_simple));
        }
    }

    // The cash every player starts from, as the game stands now.
    void countFromHere() {
        for (int k = 1; k <= MaxPlayers; ++k)
            m_cash[k] = m_state.players[k].cash;
    }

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
        ZV_CHECK(!m_game.moving());
        for (int k = 1; k <= MaxPlayers; ++k) {
            ZV_CHECK(m_state.players[k].cash == m_cash[k]);
            if (m_state.players[k].onBoard) {
                const TwipRect r = fieldRect(m_state.players[k].field);
                ZV_CHECK(m_state.players[k].field >= 0 && m_state.players[k].field < FieldCount);
                ZV_CHECK(m_state.players[k].tokenLeft >= r.x && m_state.players[k].tokenLeft < r.x + r.w);
                ZV_CHECK(m_state.players[k].tokenTop >= r.y && m_state.players[k].tokenTop < r.y + r.h);
            }
        }
        const std::vector<TelekRecord>& table = m_store.records();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const int owner =
                table[i].Owner >= 1 && table[i].Owner <= MaxPlayers ? table[i].Owner : 0;
            if (field(n).ownable)
                ZV_CHECK(m_game.display().ownerMark[static_cast<std::size_t>(n)] == owner);
            if (owner && m_bankrupt[static_cast<std::size_t>(owner)]) ZV_FAIL("a bankrupt owns");
        }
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
    void gameEvent(Game&, const GameEvent& e) override {
        if (e.kind == GameEvent::Kind::CashChanged) m_cash[e.player] += e.amount;
        if (e.kind == GameEvent::Kind::Bankrupt)
            m_bankrupt[static_cast<std::size_t>(e.player)] = true;
    }

    GameState m_state;
    MemoryStore m_store;
    QByteArray m_dice;
    qsizetype m_at = 0;
    SimplePlayer m_simple;
    ThinkingPlayer m_advanced{advancedStyle()};
    ThinkingPlayer m_master{masterStyle()};
    Seats m_seats;
    Game m_game;
    PerPlayer<std::int64_t> m_cash{};
    std::array<bool, MaxPlayers + 1> m_bankrupt{};
};

} // namespace zv::fuzz
