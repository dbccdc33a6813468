#pragma once
// The simplest computer player: it buys whatever it lands on when it can
// pay, builds whenever it can, pays to leave jail when it can, sells in a
// fixed order when in debt, gives up when nothing is left, and never
// offers a deal; it sells a property of its own only when offered at least
// twice its price, and none of a group with houses on it. It needs no
// window and thinks no further than the rule at hand: the computer player
// "Kezdő".

#include "engine/decisions.h"

#include <cstdint>
#include <optional>
#include <vector>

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
    // Only sales of its own properties, each at its asking price.
    bool acceptsDeal(Game& game, int player, const Deal& deal) override;
    // The questions asked as values alone.
    Reply answer(Game& game, const Asked& asked) override;
    // As a buyer nothing; as a seller its asking price, or none for a group
    // with houses on it.
    std::optional<DealTerms> dealTerms(Game& game, int player, const Deal& deal) override;

    // The least `player` sells field `fieldNo` for when playing this way:
    // twice its price; nothing when it is not the player's, or houses
    // stand on its group.
    static std::optional<std::int64_t> askingPrice(const std::vector<TelekRecord>& table,
                                                   int fieldNo, int player);
};

} // namespace zv
