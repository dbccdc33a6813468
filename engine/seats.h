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

class Seats : public Decisions {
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

    std::pair<int, int> manualDice(Game& game) override { return current(game).manualDice(game); }
    void cardDrawn(Game& game, const DrawnCard& card) override {
        current(game).cardDrawn(game, card);
    }
    void propertyVisit(Game& game, const PropertyVisit& visit) override {
        current(game).propertyVisit(game, visit);
    }
    JailChoiceValue jailChoice(Game& game) override { return current(game).jailChoice(game); }
    void raiseCash(Game& game) override { current(game).raiseCash(game); }
    void trade(Game& game) override { current(game).trade(game); }
    bool giveUp(Game& game) override { return current(game).giveUp(game); }
    void notice(Game& game, const Notice& notice) override { current(game).notice(game, notice); }
    void bankrupt(Game& game) override { current(game).bankrupt(game); }
    void gameOver(Game& game) override { current(game).gameOver(game); }
    void beforeRoll(Game& game) override { current(game).beforeRoll(game); }
    bool acceptsDeal(Game& game, int player, const Deal& deal) override {
        return seat(game.state(), player).acceptsDeal(game, player, deal);
    }

private:
    Decisions& current(Game& game) { return seat(game.state(), game.state().currentPlayer); }

    // Before the people are set: every choice the safest there is.
    Bystander m_nobody;
    Decisions* m_people = &m_nobody;
    std::array<Decisions*, Strengths.size()> m_computer{}; // by row of Strengths
    std::array<Decisions*, MaxPlayers + 1> m_seat{};
};

} // namespace zv
