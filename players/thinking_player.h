#pragma once
// The computer players that think ("Haladó", "Mester"): they keep cash
// against the rents they may meet, value a property by what it completes or
// blocks, build where it pays most (three houses a street first, never on a
// mortgaged street), choose the jail by the state of the board, raise money
// where it costs least to lose and redeem only what they will not need to
// mortgage again, and trade: they offer every other player a deal that
// leaves both ahead as they see it (a "Kezdő" its asking price, a person
// what leaves him ahead by their own judgement of his side, at most once a
// round, never what makes a computer's group whole or leaves a group of
// his all in computers' hands but late in a game), never offer again what
// was refused until the board changes (to a person, until it is clearly
// better for him), and hand nobody a whole
// group unless paid what that group will earn him from everyone. Whoever
// asks them for the same again and again is asked more. In a game of set
// length they plan for the rounds left. "Mester" also counts what a group
// of its own will earn it, so it trades groups with other "Mester"
// players, buys, first, the street another player would sell to the one
// who holds the rest of its group, and weighs its offers and its jail by
// playing the game on from each choice.

#include "engine/decisions.h"

#include <cstdint>
#include <map>
#include <optional>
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
    // Rounds of what a group a deal makes whole earns its new owner from
    // everyone, counted as that deal's cost when the group is another's
    // (no more than the rounds a game of set length has left), and as its
    // gain when the group is this player's own.
    double groupThreatMoves = 10;
    double ownGroupMoves = 0;
    // Buys from another player the streets he would sell to the
    // one who holds the rest of their group, counting this share of the
    // rent that group would cost this player as gained.
    double blockShare = 0;
    // In the last round of a game of set length: sells a street's houses,
    // at their price, to mortgage it where the half its mortgage raises is
    // more than the rent its houses would still bring, and buys what it
    // lands on while it can pay, to mortgage it too.
    bool endsForWorth = false;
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
    void mortgageForTheEnd(Game& game);
    // Raises cash up to `target` by mortgages and house sales, the least
    // missed first; `groups` lets it touch complete groups too.
    void raise(Game& game, std::int64_t target, bool groups);
    void proposeDeals(Game& game);
    // Of the offers found, the one that leaves this player better when the
    // game is played on from each on `table`, the game's table as read for
    // them; nothing when it could not be read.
    std::optional<Deal> lookAhead(Game& game, const std::vector<TelekRecord>& table,
                                  const std::vector<Deal>& offers);
    // How much better off a deal leaves `player` as one of `style` sees it.
    static double dealGain(const Appraisal& board, int player, const Deal& deal,
                           const Style& style);
    // Offers refused, not made again while the board (owners, houses and
    // mortgages) stands as it did.
    bool refusedBefore(const Appraisal& board, const Deal& deal) const;
    void remember(const Appraisal& board, const Deal& deal);
    static std::uint64_t boardKey(const Appraisal& board);

    Style m_style;
    // What this player refused to sell to one who asked: the least it will
    // take from him for those fields from now on, and how often he asked.
    struct Asked {
        double least = 0;
        int refusals = 0;
    };
    // For each seat this player plays: the offers refused on the board as
    // it stood, the round at which a person was last offered a deal, what
    // it refused each player, and what each person refused of its offers
    // (his side of it as this player judged it), by the fields moved.
    struct Memory {
        std::uint64_t board = 0;
        std::vector<std::vector<std::int64_t>> refused;
        long turns = 0;
        long personOffered = -1;
        int round = 0;
        std::map<std::pair<int, std::uint64_t>, Asked> asked;
        std::map<std::pair<int, std::uint64_t>, double> personRefused;
    };
    static void forgetOldGame(Memory& memory, const GameState& s);
    PerPlayer<Memory> m_memory{};
};

} // namespace zv
