#pragma once
// Every choice a player makes, asked by the game at the moment the rules
// need it. A person answers through the windows (each call returns when the
// window has closed); a computer player or a test answers in code. While a
// call runs, the one asked may use the game's actions (buy, build,
// mortgage, sell) as the rules allow at that moment.

#include "engine/card_file.h"
#include "engine/game_state.h"
#include "engine/telek_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

class Game;

// A card drawn from a deck, as the card window shows it.
struct DrawnCard {
    bool lucky = true; // else Surprise
    int number = 0;    // 1..15; 0 when the deck's file was missing
    QString title;     // "Szerencse-kártya", "Meglepetés-kártya"
    QString text;      // the card's line, or what the missing file says
    CardLines lines;   // the deck file as read, line 1 first
};

// The current player has landed on a property: what the card of the
// landing shows. The rent is settled before the card opens.
struct PropertyVisit {
    enum class Rent { None, Paid, Mortgaged };
    int field = 0;
    Rent rent = Rent::None;
    int owner = 0;           // who received the rent, or whose mortgaged property it is
    std::int32_t amount = 0; // the rent paid
    bool groupOwned = false; // a street's group is in one hand (or in none)
    // The table as it was read for the landing; nothing when it could not
    // be read (nothing was paid, and nothing can be bought from it).
    std::optional<std::vector<TelekRecord>> table;
};

// A message the players acknowledge: title and text with "\n" breaks.
struct Notice {
    QString title;
    QString text;
};

// A sale of one property between two players at a price.
struct Sale {
    int field = 0;
    int seller = 0;
    int buyer = 0;
    double price = 0; // a price typed by hand may have a fraction
};

// What one player proposes to another: one sale, or several taken together
// or not at all (a swap is two sales with the prices set off).
struct Deal {
    int proposer = 0;
    std::vector<Sale> sales;
};

// What a player who declined a deal would agree to instead, for the people
// to read: he buys nothing offered; he sells nothing of a group with houses
// on it; he sells at `price` or above.
struct DealTerms {
    enum class Kind { BuysNone, SellsNoneOfGroup, SellsAtLeast };
    Kind kind = Kind::BuysNone;
    std::int64_t price = 0;
};

class Decisions {
public:
    virtual ~Decisions() = default;

    // The two dice typed in by hand ("Kézi dobás"): faces 1..6. Others are
    // asked again, and at the third time the dice are thrown.
    virtual std::pair<int, int> manualDice(Game& game) = 0;
    // A card has been drawn; it takes effect when this returns.
    virtual void cardDrawn(Game& game, const DrawnCard& card) = 0;
    // The card of the property the current player landed on, the rent
    // settled: buy it, build on its group, raise money. Returns when done.
    virtual void propertyVisit(Game& game, const PropertyVisit& visit) = 0;
    // A jail turn: pay 500 Ft, use a card, or stay. A choice the rules do
    // not allow is asked again, and at the third time the player stays.
    virtual JailChoiceValue jailChoice(Game& game) = 0;
    // In debt at the roll: first the mortgage window, then the trade
    // window, then the question whether to give up.
    virtual void raiseCash(Game& game) = 0;
    virtual void trade(Game& game) = 0;
    virtual bool giveUp(Game& game) = 0;
    // Messages of the turn that only need an OK (off to jail).
    virtual void notice(Game& game, const Notice& notice) = 0;
    // The current player has gone bankrupt: acknowledged.
    virtual void bankrupt(Game& game) = 0;
    // One player is left: the winner is named.
    virtual void gameOver(Game& game) = 0;

    // The current player is out of debt and about to roll or take a jail
    // turn: what a person does with the board's "&Zálog" and "&Adás-Vétel"
    // buttons before pressing "DOBÁS". People have had their chance.
    virtual void beforeRoll(Game&) {}
    // Whether `player` agrees to a deal another proposes. People sharing the
    // computer agree by making the sale themselves.
    virtual bool acceptsDeal(Game&, int /*player*/, const Deal&) { return true; }
    // What `player`, having declined `deal`, would agree to; nothing when
    // he keeps his reasons.
    virtual std::optional<DealTerms> dealTerms(Game&, int /*player*/, const Deal&) {
        return std::nullopt;
    }
};

// Answers every question the safest way and does nothing of its own:
// stays in jail, throws no dice of its own (1 and 1), gives up in debt,
// agrees to no deal. A seat nobody answers for yet.
class Bystander : public Decisions {
public:
    std::pair<int, int> manualDice(Game&) override { return {1, 1}; }
    void cardDrawn(Game&, const DrawnCard&) override {}
    void propertyVisit(Game&, const PropertyVisit&) override {}
    JailChoiceValue jailChoice(Game&) override { return JailStays; }
    void raiseCash(Game&) override {}
    void trade(Game&) override {}
    bool giveUp(Game&) override { return true; }
    void notice(Game&, const Notice&) override {}
    void bankrupt(Game&) override {}
    void gameOver(Game&) override {}
    bool acceptsDeal(Game&, int, const Deal&) override { return false; }
};

// Passes every question on to whoever `answerer` names for it: a wrapper
// that changes one answer (the first jail choice, a seat that leaves once)
// overrides that question alone, and a question added to Decisions is
// passed on here once for every wrapper.
class ForwardingDecisions : public Decisions {
public:
    std::pair<int, int> manualDice(Game& g) override { return answerer(g).manualDice(g); }
    void cardDrawn(Game& g, const DrawnCard& c) override { answerer(g).cardDrawn(g, c); }
    void propertyVisit(Game& g, const PropertyVisit& v) override {
        answerer(g).propertyVisit(g, v);
    }
    JailChoiceValue jailChoice(Game& g) override { return answerer(g).jailChoice(g); }
    void raiseCash(Game& g) override { answerer(g).raiseCash(g); }
    void trade(Game& g) override { answerer(g).trade(g); }
    bool giveUp(Game& g) override { return answerer(g).giveUp(g); }
    void notice(Game& g, const Notice& n) override { answerer(g).notice(g, n); }
    void bankrupt(Game& g) override { answerer(g).bankrupt(g); }
    void gameOver(Game& g) override { answerer(g).gameOver(g); }
    void beforeRoll(Game& g) override { answerer(g).beforeRoll(g); }
    bool acceptsDeal(Game& g, int player, const Deal& d) override {
        return offerAnswerer(g, player).acceptsDeal(g, player, d);
    }
    std::optional<DealTerms> dealTerms(Game& g, int player, const Deal& d) override {
        return offerAnswerer(g, player).dealTerms(g, player, d);
    }

protected:
    // Who answers the question the game asks now of its current player.
    virtual Decisions& answerer(Game& game) = 0;
    // Who answers for `player`, asked about another's offer to him; the
    // current player's answerer unless a wrapper knows better.
    virtual Decisions& offerAnswerer(Game& game, int /*player*/) { return answerer(game); }
};

} // namespace zv
