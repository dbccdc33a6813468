/*
 * Works out worth, mortgage, redemption and trade sums, and turns a typed price into a number. A
 * sale runs from readPrice through coversPrice to cashAfterSale, and dealSides nets several sales
 * into one side a player. The functions share no state and change nothing they are given, so the
 * caller stores the results. Fractions stay in doubles until roundedCash makes them cash.
 */
#include "engine/asset_rules.h"

#include "engine/money.h"
#include "engine/property_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

std::int64_t worth(const TelekRecord& property) {
    return std::int64_t(property.Value) + std::int64_t(property.Houses) * property.HousePrice;
}

std::int64_t propertiesWorth(const std::vector<TelekRecord>& table, int player) {
    constexpr std::int64_t Limit = std::int64_t(1) << 62;
    // Clamped after each addition and not once at the end, so that every record is added to a sum
    // already within the limit. The limit of 2^62 also leaves playerWorth room to add any 32-bit
    // cash.
    std::int64_t sum = 0;
    for (const TelekRecord& r : table)
        if (r.Owner == player) sum = std::clamp<std::int64_t>(sum + worth(r), -Limit, Limit);
    return sum;
}

std::int64_t playerWorth(std::int32_t cash, const std::vector<TelekRecord>& table, int player) {
    return std::int64_t(cash) + propertiesWorth(table, player);
}

// The limits are tested before the cast, because converting a double outside the integer's range
// is undefined; an infinite amount ends at a limit too.
std::int32_t roundedCash(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= double(CashMax)) return std::int32_t(CashMax);
    if (amount <= double(CashMin)) return std::int32_t(CashMin);
    // The current rounding mode is to the nearest, a half to the even one.
    return static_cast<std::int32_t>(std::nearbyint(amount));
}

double mortgagePayout(std::int32_t value) {
    return double(value) * MortgageShare;
}

// Rounds the sum, not the payout: a payout ending in a half takes cash 1 to 2 (from 1.5) but
// leaves cash 2 at 2 (from 2.5).
std::int32_t cashAfterMortgage(std::int32_t cash, std::int32_t value) {
    return roundedCash(double(cash) + mortgagePayout(value));
}

double redemptionCost(std::int32_t value) {
    return mortgagePayout(value) * RedemptionRate;
}

bool canRedeem(std::int32_t cash, std::int32_t value) {
    return !(double(cash) < redemptionCost(value));
}

// Does not ask canRedeem itself, so a caller that must refuse a poor player does that first.
std::int32_t cashAfterRedemption(std::int32_t cash, std::int32_t value) {
    return roundedCash(double(cash) - redemptionCost(value));
}

// Reads up to the first character that cannot continue the number: "1 500 Ft" gives 1500, "12.5.3"
// gives 12.5, "- 5" gives -5.
double readPrice(const QString& text) {
    QString number;
    bool digits = false, point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
        if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && number.isEmpty()) {
            number += c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    // A price of more digits than any cash has is infinite, which no cash
    // can pay, rather than a number a double rounds or gives up on.
    const QString whole = number.section(QLatin1Char('.'), 0, 0);
    // Leading zeros do not count, so "0001500" has four digits.
    qsizetype significant = 0;
    for (const QChar c : whole)
        if (c.isDigit() && (significant > 0 || c != QLatin1Char('0'))) ++significant;
    if (significant > 15)
        return number.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                   : std::numeric_limits<double>::infinity();
    return number.toDouble();
}

bool coversPrice(std::int32_t cash, double price) {
    return !std::isnan(price) && price <= cash;
}

// Within half a forint of a limit the sum still rounds onto it; exactly half above is refused,
// exactly half below is held at CashMin.
std::optional<std::int32_t> cashAfterSale(std::int32_t cash, double price, bool buyer) {
    const double after = buyer ? double(cash) - price : double(cash) + price;
    if (std::isnan(after) || after >= double(CashMax) + 0.5 || after < double(CashMin) - 0.5)
        return std::nullopt;
    return roundedCash(after);
}

// If 1 sells to 2 for 500 and buys from 2 for 300, the nets are -200 and 200, so 1 pays 0 and 2
// pays 200.
std::vector<DealSide> dealSides(const Deal& deal, int first) {
    PerPlayer<DealSide> side{};
    PerPlayer<bool> in{};
    for (const Sale& sale : deal.sales) {
        const std::int64_t price = roundedCash(sale.price);
        if (isPlayer(sale.seller)) {
            in[sale.seller] = true;
            side[sale.seller].fields.push_back(sale.field);
            side[sale.seller].pays -= price;
        }
        if (isPlayer(sale.buyer)) {
            in[sale.buyer] = true;
            side[sale.buyer].pays += price;
        }
    }
    std::vector<DealSide> sides;
    const auto take = [&](int p) {
        // Clearing the flag lists a player once, though he may be first, proposer and in the seat
        // loop.
        if (!isPlayer(p) || !in[p]) return;
        in[p] = false;
        side[p].player = p;
        side[p].pays = std::max<std::int64_t>(side[p].pays, 0);
        sides.push_back(side[p]);
    };
    take(first);
    take(deal.proposer);
    for (int p = 1; p <= MaxPlayers; ++p)
        take(p);
    return sides;
}

// A text longer than 12 characters is kept whole and widens the column.
QString listValue(std::int64_t amount) {
    return FormatCashList(amount).rightJustified(12, QLatin1Char(' '));
}

QString listHouses(int houses, bool redeemList) {
    if (houses == HotelHouses) return hotelWord();
    if (houses == 0 && redeemList) return QCoreApplication::translate("zv::Assets", "Üres");
    return QString::number(houses);
}

} // namespace zv
