#pragma once
// The four seats at the table: each player's choices answered by whoever
// plays that seat, as the game state says (a person at the windows, the
// computer player of a strength), or by whoever was set for one seat (a
// test's answers, a player elsewhere). The game's question goes to the
// seat of the player it concerns, the current player; an offer to the
// player it is made to.

#include "engine/decisions.h"
#include "engine/game.h"

#include <array>

namespace zv {

class Seats : public ForwardingDecisions {
public:
    // People answer every seat until the game gives one to the computer.
    explicit Seats(Decisions& people) : m_people(&people) {}
    // The people are set once the windows they answer through are there.
    Seats() = default;
    void setPeople(Decisions& people) { m_people = &people; }
    // The computer player of a strength, for every seat of that strength.
    void setComputer(SeatValue strength, Decisions& player) {
        if (const int row = strengthIndex(strength); row >= 0)
            m_computer[static_cast<std::size_t>(row)] = &player;
    }
    // Whoever answers for one player, whoever the game says plays it.
    void setSeat(int player, Decisions& decisions) {
        if (isPlayer(player)) m_seat[player] = &decisions;
    }
    void clearSeat(int player) {
        if (isPlayer(player)) m_seat[player] = nullptr;
    }
    Decisions& seat(const GameState& state, int player) {
        if (!isPlayer(player)) return *m_people;
        if (m_seat[player]) return *m_seat[player];
        const int row = strengthIndex(state.players[player].seat);
        if (row >= 0 && m_computer[static_cast<std::size_t>(row)])
            return *m_computer[static_cast<std::size_t>(row)];
        return *m_people;
    }

protected:
    // The game's question goes to the current player's seat; an offer to
    // the seat of the player it is made to.
    Decisions& answerer(Game& game) override {
        return seat(game.state(), game.state().currentPlayer);
    }
    Decisions& offerAnswerer(Game& game, int player) override { return seat(game.state(), player); }

private:
    // Before the people are set: every choice the safest there is.
    Bystander m_nobody;
    Decisions* m_people = &m_nobody;
    std::array<Decisions*, Strengths.size()> m_computer{}; // by row of Strengths
    std::array<Decisions*, MaxPlayers + 1> m_seat{};
};

} // namespace zv
