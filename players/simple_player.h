#pragma once
// The simplest computer player: it buys whatever it lands on when it can
// pay, builds whenever it can, pays to leave jail when it can, sells in a
// fixed order when in debt, gives up when nothing is left, and never
// trades. It needs no window and thinks no further than the rule at hand:
// the computer player "Kezdő".

#include "engine/decisions.h"

namespace zv {

class SimplePlayer : public Decisions {
public:
    std::pair<int, int> manualDice(Game& game) override;
    void cardDrawn(Game&, const DrawnCard&) override {}
    void propertyVisit(Game& game, const PropertyVisit& visit) override;
    JailChoiceValue jailChoice(Game& game) override;
    void raiseCash(Game& game) override;
    void trade(Game& game) override;
    bool giveUp(Game& game) override;
    void notice(Game&, const Notice&) override {}
    void bankrupt(Game&) override {}
    void gameOver(Game&) override {}
    // It never trades.
    bool acceptsDeal(Game&, int, const Deal&) override { return false; }
};

} // namespace zv
