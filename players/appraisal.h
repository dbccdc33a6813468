#pragma once
// How a computer player sizes up the game at one moment: who owns what,
// what each property asks of a visitor now and once its group is built,
// what every player could raise in debt, and what a player's position is
// worth in forints, rent to come included. A what-if works on a copy: the
// table can be changed here without touching the game's.
//
// A thinking player weighs hundreds of what-ifs a turn, so a copy is cheap
// (the records themselves are shared, only owners, houses and mortgages are
// its own) and the sums are worked out once for each state of the board,
// then kept until a what-if changes what they rest on.

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

// How often a move ends on each field, against an even one in forty: the
// stretch after the jail is met most, the last corner least.
double landingShare(int fieldNo);

// The rounds a game of set length has left, the one under way counted
// whole; a game that goes on until one player is left has no end in
// sight (NoEnd).
constexpr int NoEnd = 1 << 20;
int roundsLeft(const GameState& state);

class Appraisal {
public:
    // The players in the game and their cash are taken as they stand now.
    Appraisal(const GameState& state, std::vector<TelekRecord> table);
    // A what-if starts from the original's sums: they are worked out in the
    // original first, once for all the what-ifs made from it.
    Appraisal(const Appraisal& other);
    Appraisal& operator=(const Appraisal&) = delete;

    const GameState& state() const { return m_state; }
    // A field's record, or nothing for a field the table does not hold; what
    // the what-ifs changed shows. The pointer holds until the next change.
    const TelekRecord* record(int fieldNo) const;
    int owner(int fieldNo) const {
        return fieldNo >= 1 && fieldNo < FieldCount ? m_board.owners[std::size_t(fieldNo)] : 0;
    }
    std::int32_t cash(int player) const { return m_board.cash[player]; }
    // What-ifs.
    void setCash(int player, std::int64_t cash);
    void setOwner(int fieldNo, int player);
    void setHouses(int fieldNo, int houses);
    void setMortgaged(int fieldNo, bool mortgaged);
    bool inGame(int player) const {
        return player >= 1 && player <= MaxPlayers && m_board.inGame[player];
    }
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
    void planHouses(int houses);
    // The rent `player` is expected to pay at one move of his own.
    double exposure(int player) const;
    // The biggest rent on the board `player` could land on.
    double worstRent(int player) const;
    // All `player` could raise: houses sold back, every property mortgaged
    // and then sold back to the bank.
    std::int64_t liquidity(int player) const;
    // Properties nobody owns.
    int forSale() const;

    // A player's position in forints: cash and what can be raised (in the
    // last round of a game of set length, what worth will count), and the
    // rent of the next `moves` moves of everyone, won and paid.
    double value(int player, double moves) const;
    // The position against the others': what is worth being ahead.
    double standing(int player, double moves) const;

private:
    // What the what-ifs change of a property.
    struct Holding {
        int owner = 0; // as the record says, a player or anything else
        int houses = 0;
        bool mortgaged = false;
    };
    // The board as this appraisal sees it: the table as read, shared by
    // every what-if made from it, and what the what-ifs made of it.
    struct Board {
        std::shared_ptr<const std::vector<TelekRecord>> table;
        std::array<Holding, FieldCount> holdings{};
        std::array<std::int8_t, FieldCount> owners{}; // a player or 0
        PerPlayer<std::int32_t> cash{};
        PerPlayer<bool> inGame{};
        int planned = 3;
        bool changed = false; // holdings differ from the table's
    };
    // What follows from the board, worked out when first asked for; the
    // counts are kept up to date by the what-ifs from then on.
    struct Sums {
        bool counted = false, totalled = false;
        PerPlayer<std::int64_t> liquidity{};
        // What mortgages would raise, on streets without houses and with.
        PerPlayer<std::int64_t> halves{}, housedHalves{};
        PerPlayer<int> railways{}, utilities{};
        std::array<int, 8> groupOwners{}; // in the order of streetGroups()
        std::array<double, FieldCount> rent{};
        // For each player, and for the bank at 0.
        PerPlayer<double> income{}, exposure{}, worst{}; // totalled
        // The income with the groups built, for each once asked for.
        PerPlayer<bool> builtKnown{};
        PerPlayer<double> builtIncome{};
    };

    const TelekRecord* tableRecord(int fieldNo) const;
    Holding* change(int fieldNo);
    void changed(int fieldNo);
    // Adds a field's part to its owner's counts (`sign` 1) or takes it out
    // (-1).
    void hold(int fieldNo, int sign) const;
    void rentsAround(int fieldNo) const;
    void count() const;
    void countBuilt(const PerPlayer<bool>& wanted) const;
    const Sums& summed() const;
    double rentNow(int fieldNo) const;
    // What liquidity counts that the game's end will not: the mortgages
    // its owner can no longer take out.
    double unraisedAtTheEnd(int player) const;

    const GameState& m_state;
    Board m_board;
    mutable Sums m_sums;
    // The table with the what-ifs, made when a record of a changed board is
    // asked for.
    mutable std::vector<TelekRecord> m_records;
};

} // namespace zv
