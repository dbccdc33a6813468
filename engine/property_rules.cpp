#include "engine/property_rules.h"

#include "engine/game_state.h"
#include "engine/money.h"

#include <QCoreApplication>
#include <algorithm>

namespace zv {

const std::array<StreetGroup, 8>& streetGroups() {
    static const std::array<StreetGroup, 8> groups{{
        {1, {1, 3, 0}, {"Piac tér", "Török udvar", ""}, true},
        {2, {6, 8, 9}, {"Nagykőrösi út", "Lestár tér", "Kisfaludy út"}, false},
        {3, {11, 13, 14}, {"Egyetem utca", "Színház tér", "Janus Pannonius út"}, false},
        {4, {16, 18, 19}, {"Petőfi tér", "Nagyerdő", "Bethlen utca"}, false},
        {5, {21, 23, 24}, {"Móra park", "Oskola utca", "Dóm tér"}, true},
        {6, {26, 27, 29}, {"Dobó tér", "Almagyar utca", "Gárdonyi út"}, false},
        {7, {31, 32, 34}, {"Kőfaragó tér", "Óváros", "Ötvös utca"}, false},
        {8, {37, 39, 0}, {"Vörösmarty tér", "Dunakorzó", ""}, true},
    }};
    return groups;
}

std::optional<StreetGroup> groupOf(int fieldNo) {
    // Every rule asks it, at every landing and every house: looked up, not
    // searched for.
    static const std::array<std::int8_t, 40> groupAt = [] {
        // Filled with -1 because 0 is a valid index, that of the first group. The lookup holds
        // indexes, not group numbers: field 8 gives 1, and streetGroups()[1] is group 2.
        std::array<std::int8_t, 40> at{};
        at.fill(-1);
        const auto& groups = streetGroups();
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (int f : groups[g].fields)
                if (f > 0) at[static_cast<std::size_t>(f)] = static_cast<std::int8_t>(g);
        return at;
    }();
    if (fieldNo <= 0 || fieldNo >= 40 || groupAt[static_cast<std::size_t>(fieldNo)] < 0)
        return std::nullopt;
    return streetGroups()[static_cast<std::size_t>(groupAt[static_cast<std::size_t>(fieldNo)])];
}

namespace {

// The owner of a field's record; a field the table does not hold is the
// bank's.
int ownerIn(const std::vector<TelekRecord>& table, int fieldNo) {
    return fieldNo >= 1 && static_cast<std::size_t>(fieldNo) <= table.size()
               ? table[static_cast<std::size_t>(fieldNo) - 1].Owner
               : 0;
}

} // namespace

bool groupInOneHand(const std::vector<TelekRecord>& table, const StreetGroup& group) {
    // The first street sets the owner the others must match. Unowned streets match too: owners 0,
    // 0, 0 give true here, where groupOwner gives 0.
    const int first = ownerIn(table, group.fields[0]);
    for (int f : group.fields)
        if (f != 0 && ownerIn(table, f) != first) return false;
    return true;
}

int groupOwner(const std::vector<TelekRecord>& table, const StreetGroup& group) {
    return groupOwnerBy(group, [&](int f) { return ownerIn(table, f); });
}

bool canBuy(const TelekRecord& property, std::int32_t cash) {
    return property.Owner == 0 && property.Value >= 0 && property.Value < cash;
}

bool canPayForHouse(const TelekRecord& street, std::int32_t cash) {
    return street.HousePrice >= 0 && cash >= street.HousePrice;
}

std::int64_t streetRent(const TelekRecord& street, bool groupOwned) {
    // A damaged table may hold a house count the game never writes; it is
    // read as the nearest one there is.
    const int houses = std::clamp<int>(street.Houses, 0, HotelHouses);
    const std::int64_t rent = street.Rent[static_cast<std::size_t>(houses)];
    return groupOwned && houses == 0 ? GroupRentFactor * rent : rent;
}

std::int64_t railwayRent(const TelekRecord& railway, int held) {
    // Rent[0] is for one railway: held 3 reads Rent[2], while 0 and 5 read the nearest end.
    return railway.Rent[static_cast<std::size_t>(std::clamp(held, 1, 4) - 1)];
}

std::int64_t utilityRent(int dice1, int dice2, int held) {
    return std::int64_t(dice1 + dice2) * (held == 2 ? UtilityFactorBoth : UtilityFactorOne);
}

std::int32_t heldRent(std::int64_t rent) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rent, 0, CashMax));
}

QString paymentLine(const QString& payer, std::int64_t rent, const QString& owner) {
    //: A street card's line: the payer's name, the rent in the money format
    //: (" 1 200,-Ft"), the owner's name; the names in capitals.
    return QCoreApplication::translate("zv::PropertyRules", "%1 fizet %2-ot %3 tulajdonosnak")
        .arg(payer.trimmed().toUpper(), FormatCash(rent), owner.trimmed().toUpper());
}

QString hotelWord() {
    return QCoreApplication::translate("zv::PropertyRules", "Szálloda");
}

QString housesText(int houses) {
    if (houses == HotelHouses) return hotelWord();
    //: The houses on a street: "2 db. ház" (2 pieces of house).
    return QCoreApplication::translate("zv::PropertyRules", "%1 db. ház", nullptr, houses)
        .arg(houses);
}

} // namespace zv
