#pragma once
// Buying and rent: the sums the street, railway and utility cards work out.

#include "engine/game_state.h"
#include "engine/telek_table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// The eight colour groups of streets, in board order.
struct StreetGroup {
    int number;                       // 1..8
    std::array<int, 3> fields;        // the third is 0 in a group of two
    std::array<const char*, 3> names; // UTF-8; the building buttons' captions
    bool yellowTexts;
};

const std::array<StreetGroup, 8>& streetGroups();
// The group of a street, or nothing for any other field.
std::optional<StreetGroup> groupOf(int fieldNo);

// The four railways and the two utilities.
constexpr std::array<int, 4> RailwayFields{5, 15, 25, 35};
constexpr std::array<int, 2> UtilityFields{12, 28};

// The one player who holds every street of a group, each street's owner as
// `ownerOf(field)` gives it; 0 when they are in several hands or the bank's.
template <typename OwnerOf> int groupOwnerBy(const StreetGroup& group, OwnerOf ownerOf) {
    const int owner = ownerOf(group.fields[0]);
    if (!isPlayer(owner)) return 0;
    for (int f : group.fields)
        if (f != 0 && ownerOf(f) != owner) return 0;
    return owner;
}
// The same in a table (record n of field n, at most 39).
int groupOwner(const std::vector<TelekRecord>& table, const StreetGroup& group);
// Whether every street of the group has the same owner, the bank included:
// what the street card calls a group in one hand (its uses ask for an
// owner besides).
bool groupInOneHand(const std::vector<TelekRecord>& table, const StreetGroup& group);
// How many of `fields` `owner` holds, mortgaged ones included.
template <std::size_t N>
int heldBy(const std::vector<TelekRecord>& table, int owner, const std::array<int, N>& fields) {
    int held = 0;
    for (int n : fields)
        if (n >= 1 && static_cast<std::size_t>(n) <= table.size() && table[n - 1].Owner == owner)
            ++held;
    return held;
}

// A property can be bought when nobody owns it and the player has strictly
// more cash than its price. A negative price (a hand-edited table) is no
// gift: such a property cannot be bought.
bool canBuy(const TelekRecord& property, std::int32_t cash);
// Houses can be paid for while the cash is at least the house price; a
// negative house price cannot be built for.
bool canPayForHouse(const TelekRecord& street, std::int32_t cash);

// The rents, formed in 64 bits. What a player pays is `heldRent` of them:
// never below 0, never past what cash can hold.
// A street's rent with its houses; doubled on a complete group without
// houses.
std::int64_t streetRent(const TelekRecord& street, bool groupOwned);
// The rent of a railway whose owner holds `held` railways (1..4).
std::int64_t railwayRent(const TelekRecord& railway, int held);
// A utility asks the dice times its factor, the larger when its owner holds
// both.
std::int64_t utilityRent(int dice1, int dice2, int held);
std::int32_t heldRent(std::int64_t rent);

// "ANNA fizet   300,-Ft-ot BÉLA tulajdonosnak"
QString paymentLine(const QString& payer, std::int64_t rent, const QString& owner);
// What the game calls a hotel, as a label or a list writes it.
QString hotelWord();
// The houses line of a street card: "2 db. ház", or "Szálloda" for a hotel.
QString housesText(int houses);

} // namespace zv
