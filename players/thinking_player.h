#pragma once
// The computer players that think ("Haladó", "Mester"): they keep cash
// against the rents they may meet, value a property by what it completes or
// blocks, build where it pays most (three houses a street first), choose
// the jail by the state of the board, raise money where it costs least to
// lose, trade with the other computer players when both come out ahead, and
// accept an offer only when it is worth more to them than it costs. "Mester"
// also buys, first, the street another computer player would sell to the
// one who holds the rest of its group. Where a "Kezdő", who never trades,
// holds the rest of their group and nothing is left to buy, they give the
// group back to the bank rather than let the game stand still.

#include "engine/decisions.h"

#include <vector>

namespace zv {

class Appraisal;

// How a thinking player weighs things; the two strengths differ here.
struct Style {
    // Moves of rent, won and paid, a position's worth looks ahead.
    double horizon = 12;
    // Cash kept back when buying and building, as a share of the worst
    // rent on the board, and at least this much.
    double reserveShare = 0.5;
    std::int32_t reserveFloor = 500;
    // Unowned properties left above which leaving the jail pays.
    int jailLeaveForSale = 6;
    // An expected rent per move above which the jail is the safer place.
    double jailStayExposure = 250;
    // Deals with the other computer players, and how much better off a deal
    // must leave this player (in forints) before it is made or accepted.
    bool trades = true;
    double dealMargin = 300;
    // Mortgages other properties to put houses on a complete group.
    bool mortgagesToBuild = true;
    // Houses a street planned for a complete group when valuing it.
    int plannedHouses = 3;
    // Prices a deal by what the other computer player's own strength will
    // accept, not by its own.
    bool readsMinds = false;
    // When every property is owned and nobody can build, gives a group
    // whose other streets one player who never trades holds back to the
    // bank, so that the game can move again; and never buys a street only
    // to keep such a player from a group.
    bool breaksDeadlocks = true;
    // Sells or swaps away a street that completes another player's group,
    // when the price is right.
    bool handsOutGroups = true;
    // Buys from another computer player the streets it would sell to the
    // one who holds the rest of their group, counting this share of the
    // rent that group would cost this player as gained.
    double blockShare = 0;
    // Games played on from each choice of a decision worth weighing, and
    // their length in rounds; none: the rules of thumb alone decide.
    int lookaheadGames = 0;
    int lookaheadRounds = 24;
};

Style advancedStyle();
Style masterStyle();

class ThinkingPlayer : public Decisions {
public:
    explicit ThinkingPlayer(Style style) : m_style(style) {}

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
    void beforeRoll(Game& game) override;
    bool acceptsDeal(Game& game, int player, const Deal& deal) override;

    const Style& style() const { return m_style; }

private:
    std::int32_t reserve(const Appraisal& board, int me) const;
    bool worthBuying(const Appraisal& board, int me, int fieldNo) const;
    void build(Game& game, int fieldNo);
    void redeem(Game& game);
    // Raises cash up to `target` by mortgages and house sales, the least
    // missed first; `groups` lets it touch complete groups too.
    void raise(Game& game, std::int64_t target, bool groups);
    void proposeDeals(Game& game);
    void breakDeadlock(Game& game);
    // How much better off a deal leaves `player` as one of `style` sees it.
    static double dealGain(const Appraisal& board, int player, const Deal& deal,
                           const Style& style);

    Style m_style;
};

} // namespace zv
