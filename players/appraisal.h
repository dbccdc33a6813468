#pragma once
// How a computer player sizes up the game at one moment: who owns what,
// what each property asks of a visitor now and once its group is built,
// what every player could raise in debt, and what a player's position is
// worth in forints, rent to come included. A what-if works on a copy: the
// table can be changed here without touching the game's.

#include "engine/game_state.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"

#include <cstdint>
#include <vector>

namespace zv {

// How often a move ends on each field, against an even one in forty: the
// stretch after the jail is met most, the last corner least.
double landingShare(int fieldNo);

class Appraisal {
public:
    Appraisal(const GameState& state, std::vector<TelekRecord> table);

    const GameState& state() const { return m_state; }
    // A field's record, or nothing for a field the table does not hold.
    const TelekRecord* record(int fieldNo) const;
    int owner(int fieldNo) const;
    std::int32_t cash(int player) const { return m_cash[player]; }
    // What-ifs.
    void setCash(int player, std::int64_t cash);
    void setOwner(int fieldNo, int player);
    void setHouses(int fieldNo, int houses);
    void setMortgaged(int fieldNo, bool mortgaged);
    bool inGame(int player) const;
    // The players in the game besides `player`.
    int opponents(int player) const;

    // Properties a player holds of a group, and the group's one owner (0
    // when its streets are in different hands or the bank's).
    int heldInGroup(const StreetGroup& group, int player) const;
    int groupOwner(const StreetGroup& group) const;
    int railways(int player) const;
    int utilities(int player) const;

    // What a visitor pays on a field as things stand: nothing on a field
    // nobody owns or a mortgaged one.
    double rent(int fieldNo) const;
    // The street's rent with `houses` on it and its group complete.
    double builtRent(int fieldNo, int houses) const;
    // The rent one opponent's move is expected to bring `player`: as things
    // stand, or with every complete group built as the owner plans and can
    // pay for.
    double income(int player, bool built) const;
    // The houses a street an owner plans for a complete group (3 unless
    // set).
    void planHouses(int houses) { m_planned = houses; }
    // The rent `player` is expected to pay at one move of his own.
    double exposure(int player) const;
    // The biggest rent on the board `player` could land on.
    double worstRent(int player) const;
    // All `player` could raise: houses sold back, every property mortgaged
    // and then sold back to the bank.
    std::int64_t liquidity(int player) const;
    // Properties nobody owns.
    int forSale() const;

    // A player's position in forints: cash and what can be raised, and the
    // rent of the next `moves` moves of everyone, won and paid.
    double value(int player, double moves) const;
    // The position against the others': what is worth being ahead.
    double standing(int player, double moves) const;

private:
    TelekRecord* change(int fieldNo);

    const GameState& m_state;
    std::vector<TelekRecord> m_table;
    PerPlayer<std::int32_t> m_cash{};
    int m_planned = 3;
    // Worked out once for each state of the table.
    void count() const;
    mutable PerPlayer<std::int64_t> m_liquidity{};
    mutable PerPlayer<int> m_railways{}, m_utilities{};
    mutable bool m_counted = false;
};

} // namespace zv
