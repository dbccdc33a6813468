#pragma once
// The four seats at the table: each player's choices answered by whoever
// plays that seat (a person at the windows, a computer player). The game's
// question goes to the seat of the player it concerns, the current player.

#include "engine/decisions.h"
#include "engine/game.h"

#include <array>

namespace zv {

class Seats : public Decisions {
public:
    // Every seat answered by `everyone` until set otherwise.
    explicit Seats(Decisions& everyone) { m_seat.fill(&everyone); }
    void setSeat(int player, Decisions& decisions) {
        if (player >= 1 && player <= MaxPlayers) m_seat[player] = &decisions;
    }
    Decisions& seat(int player) {
        return *m_seat[player >= 1 && player <= MaxPlayers ? player : 0];
    }

    std::pair<int, int> manualDice(Game& game) override { return current(game).manualDice(game); }
    void cardDrawn(Game& game, const DrawnCard& card) override {
        current(game).cardDrawn(game, card);
    }
    void propertyVisit(Game& game, const PropertyVisit& visit) override {
        current(game).propertyVisit(game, visit);
    }
    int jailChoice(Game& game) override { return current(game).jailChoice(game); }
    void raiseCash(Game& game) override { current(game).raiseCash(game); }
    void trade(Game& game) override { current(game).trade(game); }
    bool giveUp(Game& game) override { return current(game).giveUp(game); }
    void notice(Game& game, const Notice& notice) override { current(game).notice(game, notice); }
    void bankrupt(Game& game) override { current(game).bankrupt(game); }
    void gameOver(Game& game) override { current(game).gameOver(game); }
    void beforeRoll(Game& game) override { current(game).beforeRoll(game); }
    // An offer goes to the player it is made to, whoever's turn it is.
    bool acceptsDeal(Game& game, int player, const Deal& deal) override {
        return seat(player).acceptsDeal(game, player, deal);
    }

private:
    Decisions& current(Game& game) { return seat(game.state().CurrentPlayer); }
    std::array<Decisions*, MaxPlayers + 1> m_seat{};
};

} // namespace zv
