#include "players/appraisal.h"

#include "engine/board.h"

#include <algorithm>
#include <array>

namespace zv {

double landingShare(int fieldNo) {
    // Counted over many whole games: where moves end, forty times the share
    // of each field. A token leaving the jail walks the second side.
    static constexpr std::array<double, FieldCount> share{
        0.86, 0.87, 0.89, 0.90, 0.92, 0.95, 0.96, 0.97, 0.97, 0.94, //
        0.92, 0.91, 0.94, 0.95, 1.00, 1.07, 1.12, 1.18, 1.16, 1.14, //
        1.11, 1.11, 1.09, 1.08, 1.08, 1.08, 1.09, 1.08, 1.06, 1.05, //
        1.07, 1.05, 1.03, 1.03, 0.98, 0.94, 0.89, 0.86, 0.86, 0.86};
    return fieldNo >= 0 && fieldNo < FieldCount ? share[static_cast<std::size_t>(fieldNo)] : 0.0;
}

namespace {

// A utility's rent for the average throw of two dice.
constexpr double AverageThrow = 7.0;

double probability(int fieldNo) {
    return landingShare(fieldNo) / FieldCount;
}

} // namespace

Appraisal::Appraisal(const GameState& state, std::vector<TelekRecord> table)
    : m_state(state), m_table(std::move(table)) {
    for (int p = 1; p <= MaxPlayers; ++p)
        m_cash[p] = state.players[p].cash;
}

const TelekRecord* Appraisal::record(int fieldNo) const {
    if (fieldNo < 1 || static_cast<std::size_t>(fieldNo) > m_table.size()) return nullptr;
    return &m_table[static_cast<std::size_t>(fieldNo) - 1];
}

TelekRecord* Appraisal::change(int fieldNo) {
    if (fieldNo < 1 || static_cast<std::size_t>(fieldNo) > m_table.size()) return nullptr;
    m_counted = false;
    return &m_table[static_cast<std::size_t>(fieldNo) - 1];
}

void Appraisal::setOwner(int fieldNo, int player) {
    if (TelekRecord* r = change(fieldNo)) r->Owner = player;
}

void Appraisal::setHouses(int fieldNo, int houses) {
    if (TelekRecord* r = change(fieldNo)) r->Houses = houses;
}

void Appraisal::setMortgaged(int fieldNo, bool mortgaged) {
    if (TelekRecord* r = change(fieldNo)) r->Mortgaged = mortgaged;
}

int Appraisal::owner(int fieldNo) const {
    const TelekRecord* r = record(fieldNo);
    return r && r->Owner >= 1 && r->Owner <= MaxPlayers ? r->Owner : 0;
}

void Appraisal::setCash(int player, std::int64_t cash) {
    m_cash[player] = static_cast<std::int32_t>(std::clamp<std::int64_t>(cash, INT32_MIN, INT32_MAX));
}

bool Appraisal::inGame(int player) const {
    return player >= 1 && player <= m_state.playerCount && m_state.players[player].active;
}

int Appraisal::opponents(int player) const {
    int n = 0;
    for (int q = 1; q <= MaxPlayers; ++q)
        n += q != player && inGame(q);
    return n;
}

int Appraisal::heldInGroup(const StreetGroup& group, int player) const {
    int n = 0;
    for (int f : group.fields)
        n += f != 0 && owner(f) == player;
    return n;
}

int Appraisal::groupOwner(const StreetGroup& group) const {
    return zv::groupOwner(m_table, group);
}

int Appraisal::railways(int player) const {
    count();
    return player >= 1 && player <= MaxPlayers ? m_railways[player] : 0;
}

int Appraisal::utilities(int player) const {
    count();
    return player >= 1 && player <= MaxPlayers ? m_utilities[player] : 0;
}

void Appraisal::count() const {
    if (m_counted) return;
    m_liquidity.fill(0);
    m_railways.fill(0);
    m_utilities.fill(0);
    for (int f = 1; f < FieldCount; ++f) {
        const TelekRecord* r = record(f);
        const int o = owner(f);
        if (!r || o == 0) continue;
        m_liquidity[o] += std::int64_t(std::max(r->Value, 0)) +
                          std::int64_t(r->Houses) * std::max(r->HousePrice, 0);
        if (!r->Mortgaged) m_liquidity[o] += std::max(r->Value, 0) / 2;
        m_railways[o] += field(f).kind == FieldKind::Railway;
        m_utilities[o] += field(f).kind == FieldKind::Utility;
    }
    m_counted = true;
}

double Appraisal::rent(int fieldNo) const {
    const TelekRecord* r = record(fieldNo);
    const int o = owner(fieldNo);
    if (!r || o == 0 || r->Mortgaged) return 0;
    switch (field(fieldNo).kind) {
    case FieldKind::Street: {
        const auto group = groupOf(fieldNo);
        return double(heldRent(streetRent(*r, group && groupOwner(*group) == o)));
    }
    case FieldKind::Railway: return double(heldRent(railwayRent(*r, railways(o))));
    case FieldKind::Utility: return AverageThrow * (utilities(o) == 2 ? 200 : 100);
    default: return 0;
    }
}

double Appraisal::builtRent(int fieldNo, int houses) const {
    const TelekRecord* r = record(fieldNo);
    if (!r || !isStreet(fieldNo)) return 0;
    TelekRecord built = *r;
    built.Houses = std::clamp(houses, 0, HotelHouses);
    return double(heldRent(streetRent(built, true)));
}

double Appraisal::income(int player, bool built) const {
    double sum = 0;
    for (int f = 1; f < FieldCount; ++f) {
        if (owner(f) != player) continue;
        double r = rent(f);
        if (built && isStreet(f)) {
            const auto group = groupOf(f);
            const TelekRecord* rec = record(f);
            if (group && rec && groupOwner(*group) == player && rec->Houses < m_planned &&
                rec->HousePrice > 0) {
                // The houses the owner could pay for, spread over the group.
                const int streets = group->fields[2] ? 3 : 2;
                const std::int64_t each = std::int64_t(rec->HousePrice) * streets;
                const std::int64_t means = std::max(0, m_cash[player]) + liquidity(player);
                const int affordable =
                    static_cast<int>(std::clamp<std::int64_t>(means / each, 0, m_planned));
                r = std::max(r, builtRent(f, std::max<int>(rec->Houses, affordable)));
            }
        }
        sum += probability(f) * r;
    }
    return sum;
}

double Appraisal::exposure(int player) const {
    double sum = 0;
    for (int f = 1; f < FieldCount; ++f) {
        const int o = owner(f);
        if (o != 0 && o != player && inGame(o)) sum += probability(f) * rent(f);
    }
    return sum;
}

double Appraisal::worstRent(int player) const {
    double worst = 0;
    for (int f = 1; f < FieldCount; ++f) {
        const int o = owner(f);
        if (o != 0 && o != player && inGame(o)) worst = std::max(worst, rent(f));
    }
    return worst;
}

std::int64_t Appraisal::liquidity(int player) const {
    count();
    return player >= 1 && player <= MaxPlayers ? m_liquidity[player] : 0;
}

int Appraisal::forSale() const {
    int n = 0;
    for (int f = 1; f < FieldCount; ++f)
        n += field(f).ownable && owner(f) == 0;
    return n;
}

double Appraisal::value(int player, double moves) const {
    const double rents =
        moves * (income(player, true) * opponents(player) - exposure(player));
    return double(m_cash[player]) + double(liquidity(player)) + rents;
}

double Appraisal::standing(int player, double moves) const {
    double others = 0;
    int n = 0;
    for (int q = 1; q <= MaxPlayers; ++q)
        if (q != player && inGame(q)) {
            others += value(q, moves);
            ++n;
        }
    return value(player, moves) - (n ? others / n : 0.0);
}

} // namespace zv
