#pragma once
// The sums of mortgage, redemption, house sale and trade, and how the
// mortgage and trade lists write a property. Amounts that pass through a
// fraction are worked out in floating point and rounded half to even; no
// result leaves what cash can hold.

#include "engine/decisions.h"
#include "engine/telek_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

// A property's worth: its price and its houses at the house price, what the
// bank pays for it, mortgaged or not.
std::int64_t worth(const TelekRecord& property);
// The worth of everything `player` owns in a table, held far inside 64 bits
// whatever a hand-edited table holds.
std::int64_t propertiesWorth(const std::vector<TelekRecord>& table, int player);
// A player's total worth: cash and the worth of his properties.
std::int64_t playerWorth(std::int32_t cash, const std::vector<TelekRecord>& table, int player);

// What a mortgage pays out: the mortgage share of Value, not rounded.
double mortgagePayout(std::int32_t value);
// The cash after mortgaging a property: cash + the payout, rounded.
std::int32_t cashAfterMortgage(std::int32_t cash, std::int32_t value);
// What redeeming costs: the payout times the redemption rate, not rounded
// (6000 costs 3300.0000000000005, so 3300 Ft is not enough).
double redemptionCost(std::int32_t value);
bool canRedeem(std::int32_t cash, std::int32_t value);
// The cash after redeeming: cash - the cost, rounded.
std::int32_t cashAfterRedemption(std::int32_t cash, std::int32_t value);

// A typed trade price: the number the text begins with, blanks skipped
// wherever they stand, a sign and a decimal point taken; 0 when the text
// begins with no number.
double readPrice(const QString& text);
// Whether a buyer's cash covers a price: a price that is not a number
// never does.
bool coversPrice(std::int32_t cash, double price);
// The cash of a buyer (pays the price) or a seller (gets it) after a sale,
// rounded; nothing when it would leave what cash can hold.
std::optional<std::int32_t> cashAfterSale(std::int32_t cash, double price, bool buyer);

// What one player gives in a deal: the properties he sells, and the money
// he pays when he pays more than he gets (each price rounded as the cash
// it moves).
struct DealSide {
    int player = 0;
    std::vector<int> fields;
    std::int64_t pays = 0;
};
// Every player of a deal but the bank, `first` first, then the one who
// proposed it, then the others by seat.
std::vector<DealSide> dealSides(const Deal& deal, int first);

// The value column of the lists: "###,###,##0\ \F\t\." brought to 12
// characters with spaces in front.
QString listValue(std::int64_t amount);
// The houses column: "Szálloda" for a hotel; in the redeem list 0 is "Üres".
QString listHouses(int houses, bool redeemList = false);

// A rounded amount of cash, half to even, held at the limits.
std::int32_t roundedCash(double amount);

} // namespace zv
