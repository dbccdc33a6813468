#pragma once
// Buying and rent: the sums the street, railway and utility cards work out.

#include "engine/telek_table.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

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
// A utility asks 100 times the dice, 200 times when its owner holds both.
std::int64_t utilityRent(int dice1, int dice2, int held);
std::int32_t heldRent(std::int64_t rent);

// "ANNA fizet   300,-Ft-ot BÉLA tulajdonosnak"
QString paymentLine(const QString& payer, std::int64_t rent, const QString& owner);
// The houses line of a street card: "2 db. ház", or "Szálloda" for a hotel.
QString housesText(int houses);

} // namespace zv
