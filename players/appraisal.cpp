/*
 * Weighs each player's position in forints from a board that can be altered without touching the
 * game's table. The constructor copies owners, houses, mortgages and cash into a board of its own,
 * and the first question about rents or means fills the sums kept beside it. From then on a
 * what-if adjusts the counts for the field it changes and marks the totals stale, so the next
 * question rebuilds only those. Value and standing sit on top, joining cash, what could be raised
 * and expected rents. Const methods write these kept sums, so one appraisal must not be asked from
 * two threads at once.
 */
#include "players/appraisal.h"

#include <algorithm>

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

// The round under way counts whole: with a limit of 30, round 30 leaves 1 and round 31 leaves 0. A
// round number below 1 is taken as the first, so it leaves 30.
int roundsLeft(const GameState& state) {
    if (state.roundLimit <= 0) return NoEnd;
    return std::max(0, state.roundLimit - std::max(state.round, 1) + 1);
}

namespace {

// A utility's rent for the average throw of two dice.
constexpr double AverageThrow = 7.0;

// What the board says of a field, asked for every field at every sum: read
// once.
struct FieldFacts {
    FieldKind kind = FieldKind::Start;
    bool ownable = false;
    int group = -1;         // the street's place in streetGroups()
    int streets = 0;        // in its group
    double probability = 0; // of a move ending here
};

using FieldTable = std::array<FieldFacts, FieldCount>;

// Fields in no street group keep group -1 and 0 streets, which later code tests before it indexes
// or divides by them.
FieldTable readFacts() {
    FieldTable a{};
    for (int f = 0; f < FieldCount; ++f) {
        FieldFacts& x = a[std::size_t(f)];
        x.kind = field(f).kind;
        x.ownable = field(f).ownable;
        // The shares are relative to an even field, so dividing by the number of fields makes a
        // probability: 1.18 for field 17 becomes 0.0295.
        x.probability = landingShare(f) / FieldCount;
    }
    const auto& groups = streetGroups();
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (int f : groups[g].fields)
            if (f > 0) {
                a[std::size_t(f)].group = int(g);
                // A group of two streets has 0 in its third place.
                a[std::size_t(f)].streets = groups[g].fields[2] ? 3 : 2;
            }
    return a;
}

// The board's own table is a constant, so this can be read before main.
const FieldTable Facts = readFacts();

} // namespace

// The state is held by reference and must outlive the appraisal and every copy of it; the table is
// taken over. Cash and who is in the game are copied here, so later changes to them in the state
// do not show.
Appraisal::Appraisal(const GameState& state, std::vector<TelekRecord> table) : m_state(state) {
    // Record n is field n; there are no more fields to hold.
    if (table.size() >= std::size_t(FieldCount)) table.resize(FieldCount - 1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TelekRecord& r = table[i];
        // The holding keeps the owner just as the record has it, so that a rebuilt record gives it
        // back unaltered; the owners array beside it turns anyone who is not a player into 0, and
        // the sums go by that one.
        m_board.holdings[i + 1] = {r.Owner, r.Houses, r.Mortgaged};
        m_board.owners[i + 1] = static_cast<std::int8_t>(isPlayer(r.Owner) ? r.Owner : 0);
    }
    m_board.table = std::make_shared<const std::vector<TelekRecord>>(std::move(table));
    for (int p = 1; p <= MaxPlayers; ++p) {
        m_board.cash[p] = state.players[p].cash;
        m_board.inGame[p] = p <= state.playerCount && state.players[p].active;
    }
}

// Summing the original first means that the copy starts with nothing stale, and a what-if on it
// pays only for what it changes. The copy shares the table but has its own holdings and sums.
Appraisal::Appraisal(const Appraisal& other)
    : m_state(other.m_state), m_board(other.m_board), m_sums(other.summed()),
      m_records(other.m_records) {}

const TelekRecord* Appraisal::tableRecord(int fieldNo) const {
    const std::vector<TelekRecord>& table = *m_board.table;
    if (fieldNo < 1 || static_cast<std::size_t>(fieldNo) > table.size()) return nullptr;
    return &table[static_cast<std::size_t>(fieldNo) - 1];
}

// Until a what-if is made the answer points into the shared table. After one, the whole table is
// copied once with the holdings written in, and each later what-if mends its own record there.
const TelekRecord* Appraisal::record(int fieldNo) const {
    const TelekRecord* r = tableRecord(fieldNo);
    if (!r || !m_board.changed) return r;
    if (m_records.empty()) {
        m_records = *m_board.table;
        for (std::size_t i = 0; i < m_records.size(); ++i) {
            const Holding& h = m_board.holdings[i + 1];
            m_records[i].Owner = h.owner;
            m_records[i].Houses = h.houses;
            m_records[i].Mortgaged = h.mortgaged;
        }
    }
    return &m_records[static_cast<std::size_t>(fieldNo) - 1];
}

// A what-if on a counted board takes the field out of the counts, changes
// it, puts it back and works out again the rents it bears on: the rest of
// the board stays counted.
Appraisal::Holding* Appraisal::change(int fieldNo) {
    // A field the table lacks gives null, and the setters then do nothing.
    if (!tableRecord(fieldNo)) return nullptr;
    m_board.changed = true;
    // This must come before the caller writes: the field's part is worked out from its present
    // owner, houses and mortgage, and taking it out afterwards would subtract the wrong amount,
    // perhaps from the wrong player.
    if (m_sums.counted) hold(fieldNo, -1);
    return &m_board.holdings[std::size_t(fieldNo)];
}

void Appraisal::changed(int fieldNo) {
    if (m_sums.counted) {
        // The new owner's counts go in before the rents are worked out, because a railway's or
        // utility's rent reads how many its owner holds.
        hold(fieldNo, 1);
        rentsAround(fieldNo);
    }
    m_sums.totalled = false;
    // Every player's built income is dropped, not just the owner's, since both the former and the
    // new owner may have other means or a group made or broken.
    m_sums.builtKnown.fill(false);
    if (!m_records.empty()) {
        TelekRecord& r = m_records[std::size_t(fieldNo) - 1];
        const Holding& h = m_board.holdings[std::size_t(fieldNo)];
        r.Owner = h.owner;
        r.Houses = h.houses;
        r.Mortgaged = h.mortgaged;
    }
}

void Appraisal::setOwner(int fieldNo, int player) {
    if (Holding* h = change(fieldNo)) {
        h->owner = player;
        m_board.owners[std::size_t(fieldNo)] =
            static_cast<std::int8_t>(isPlayer(player) ? player : 0);
        changed(fieldNo);
    }
}

void Appraisal::setHouses(int fieldNo, int houses) {
    if (Holding* h = change(fieldNo)) {
        h->houses = houses;
        changed(fieldNo);
    }
}

void Appraisal::setMortgaged(int fieldNo, bool mortgaged) {
    if (Holding* h = change(fieldNo)) {
        h->mortgaged = mortgaged;
        changed(fieldNo);
    }
}

void Appraisal::setCash(int player, std::int64_t cash) {
    // Held to the 32-bit range instead of wrapping: 3,000,000,000 is kept as 2,147,483,647.
    m_board.cash[player] =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(cash, INT32_MIN, INT32_MAX));
    // Only what the player could build on rests on his cash.
    if (player >= 0 && player <= MaxPlayers) m_sums.builtKnown[player] = false;
}

void Appraisal::planHouses(int houses) {
    if (houses == m_board.planned) return;
    m_board.planned = houses;
    m_sums.builtKnown.fill(false);
}

int Appraisal::opponents(int player) const {
    int n = 0;
    for (int q = 1; q <= MaxPlayers; ++q)
        n += q != player && inGame(q);
    return n;
}

// The test against 0 skips the empty place of a two-street group. Without it, asking for player 0
// would count that place as one more street of the bank's.
int Appraisal::heldInGroup(const StreetGroup& group, int player) const {
    int n = 0;
    for (int f : group.fields)
        n += f != 0 && owner(f) == player;
    return n;
}

int Appraisal::groupOwner(const StreetGroup& group) const {
    return groupOwnerBy(group, [this](int f) { return owner(f); });
}

int Appraisal::railways(int player) const {
    count();
    return isPlayer(player) ? m_sums.railways[player] : 0;
}

int Appraisal::utilities(int player) const {
    count();
    return isPlayer(player) ? m_sums.utilities[player] : 0;
}

std::int64_t Appraisal::liquidity(int player) const {
    count();
    return isPlayer(player) ? m_sums.liquidity[player] : 0;
}

// Example: a street of value 200 with two houses at 100 and no mortgage adds 200 + 200 + 100 = 500
// to its owner's liquidity, and 100 to the halves on housed streets. With sign -1 the same holding
// takes out exactly the same whole numbers.
void Appraisal::hold(int fieldNo, int sign) const {
    const int o = owner(fieldNo);
    // Fields beyond the end of the table have owner 0 as well, so this also keeps the index below
    // within it.
    if (o == 0) return;
    const TelekRecord& r = (*m_board.table)[std::size_t(fieldNo) - 1];
    const Holding& h = m_board.holdings[std::size_t(fieldNo)];
    std::int64_t raised =
        std::int64_t(std::max(r.Value, 0)) + std::int64_t(h.houses) * std::max(r.HousePrice, 0);
    if (!h.mortgaged) {
        raised += std::max(r.Value, 0) / 2;
        (h.houses > 0 ? m_sums.housedHalves : m_sums.halves)[o] +=
            sign * (std::max(r.Value, 0) / 2);
    }
    m_sums.liquidity[o] += sign * raised;
    const FieldKind kind = Facts[std::size_t(fieldNo)].kind;
    m_sums.railways[o] += sign * (kind == FieldKind::Railway);
    m_sums.utilities[o] += sign * (kind == FieldKind::Utility);
}

void Appraisal::rentsAround(int fieldNo) const {
    const auto update = [this](int f) { m_sums.rent[std::size_t(f)] = rentNow(f); };
    switch (const FieldFacts& x = Facts[std::size_t(fieldNo)]; x.kind) {
    case FieldKind::Street: {
        const StreetGroup& group = streetGroups()[std::size_t(x.group)];
        // The group's owner comes first, since the rent of every street in the group depends on
        // whether one player holds them all.
        m_sums.groupOwners[std::size_t(x.group)] = groupOwner(group);
        for (int f : group.fields)
            if (f) update(f);
        break;
    }
    case FieldKind::Railway:
        // All railways are worked out again, not just this one: the number held changes the rent
        // on the others of both the old and the new owner.
        for (int f : RailwayFields)
            update(f);
        break;
    case FieldKind::Utility:
        for (int f : UtilityFields)
            update(f);
        break;
    default:
        update(fieldNo);
    }
}

// Works in two stages with a flag each. The first counts holdings, group owners and rents, and is
// done once; the second adds up the totals, and is done again after each what-if.
void Appraisal::count() const {
    Sums& s = m_sums;
    if (!s.counted) {
        s.liquidity.fill(0);
        s.halves.fill(0);
        s.housedHalves.fill(0);
        s.railways.fill(0);
        s.utilities.fill(0);
        for (int f = 1; f < FieldCount; ++f)
            hold(f, 1);
        const auto& groups = streetGroups();
        for (std::size_t g = 0; g < groups.size(); ++g)
            s.groupOwners[g] = groupOwner(groups[g]);
        // Rents need the holdings and group owners above to be complete. They read the sums
        // directly, because asking through railways() or utilities() would come back here before
        // the flag is set.
        for (int f = 1; f < FieldCount; ++f)
            s.rent[std::size_t(f)] = rentNow(f);
        s.counted = true;
    }
    if (s.totalled) return;
    // Each sum adds its fields in board order, whoever it is for.
    s.income.fill(0);
    s.exposure.fill(0);
    s.worst.fill(0);
    // The totals are added afresh rather than adjusted, as doubles added in another order can
    // differ in their last digits.
    for (int f = 1; f < FieldCount; ++f) {
        const int o = owner(f);
        if (o == 0) continue;
        const double r = s.rent[std::size_t(f)];
        const double expected = Facts[std::size_t(f)].probability * r;
        s.income[o] += expected;
        // An owner out of the game keeps his income figure, but his fields cost the others
        // nothing.
        if (!inGame(o)) continue;
        // Place 0 stands for a visitor who owns nothing. Example: a rent of 4000 on field 17 gives
        // its owner 0.0295 * 4000 = 118 of income, and everyone else 118 of exposure.
        for (int p = 0; p <= MaxPlayers; ++p)
            if (p != o) {
                s.exposure[p] += expected;
                s.worst[p] = std::max(s.worst[p], r);
            }
    }
    s.totalled = true;
}

// Works out the built income of the marked players in one pass over the board and leaves the
// others' figures as they were.
void Appraisal::countBuilt(const PerPlayer<bool>& wanted) const {
    count();
    if (std::find(wanted.begin(), wanted.end(), true) == wanted.end()) return;
    Sums& s = m_sums;
    const std::vector<TelekRecord>& table = *m_board.table;
    const int planned = m_board.planned;
    PerPlayer<double> sum{};
    for (int f = 1; f < FieldCount; ++f) {
        const int o = owner(f);
        if (!wanted[o]) continue;
        const FieldFacts& x = Facts[std::size_t(f)];
        double r = s.rent[std::size_t(f)];
        const int houses = m_board.holdings[std::size_t(f)].houses;
        const TelekRecord* rec =
            std::size_t(f) <= table.size() ? &table[std::size_t(f) - 1] : nullptr;
        // A house price of 0 or less is kept out here, since the price is a divisor below.
        if (x.kind == FieldKind::Street && x.group >= 0 && rec &&
            s.groupOwners[std::size_t(x.group)] == o && houses < planned && rec->HousePrice > 0) {
            // The houses the owner could pay for, spread over the group.
            const std::int64_t each = std::int64_t(rec->HousePrice) * x.streets;
            // Debt counts as no means at all, though the owner may still raise money on what he
            // holds. Every group is measured against these full means; they are not divided
            // between groups.
            const std::int64_t means =
                std::max<std::int64_t>(0, m_board.cash[o]) + (o ? s.liquidity[o] : 0);
            // Example: houses at 100 on three streets cost 300 a round, so means of 700 pay for
            // two each. The clamp to the plan comes before the cast, so a huge quotient cannot
            // overflow the int.
            const int affordable =
                static_cast<int>(std::clamp<std::int64_t>(means / each, 0, planned));
            // Houses already standing are never counted away, and the rent never falls below the
            // present one.
            r = std::max(r, builtRent(f, std::max<int>(houses, affordable)));
        }
        sum[o] += x.probability * r;
    }
    for (int p = 0; p <= MaxPlayers; ++p)
        if (wanted[p]) {
            s.builtIncome[p] = sum[p];
            s.builtKnown[p] = true;
        }
}

// Fills in whatever is still unknown for players 1 and up. The counts and totals are brought up to
// date even when no built income is wanted.
const Appraisal::Sums& Appraisal::summed() const {
    PerPlayer<bool> wanted{};
    for (int p = 1; p <= MaxPlayers; ++p)
        wanted[p] = !m_sums.builtKnown[p];
    countBuilt(wanted);
    return m_sums;
}

// Reads the group owners and the railway and utility counts as they stand, so the caller must have
// them current.
double Appraisal::rentNow(int fieldNo) const {
    const int o = owner(fieldNo);
    const Holding& h = m_board.holdings[std::size_t(fieldNo)];
    if (o == 0 || h.mortgaged) return 0;
    const TelekRecord& r = (*m_board.table)[std::size_t(fieldNo) - 1];
    const FieldFacts& x = Facts[std::size_t(fieldNo)];
    switch (x.kind) {
    case FieldKind::Street: {
        const bool whole = x.group >= 0 && m_sums.groupOwners[std::size_t(x.group)] == o;
        // The table's record serves as it is while the houses agree with it; otherwise a copy
        // carries the what-if's number.
        if (h.houses == r.Houses) return double(heldRent(streetRent(r, whole)));
        TelekRecord built = r;
        built.Houses = h.houses;
        return double(heldRent(streetRent(built, whole)));
    }
    case FieldKind::Railway:
        return double(heldRent(railwayRent(r, m_sums.railways[o])));
    case FieldKind::Utility:
        return AverageThrow * (m_sums.utilities[o] == 2 ? UtilityFactorBoth : UtilityFactorOne);
    default:
        return 0;
    }
}

double Appraisal::rent(int fieldNo) const {
    if (fieldNo < 0 || fieldNo >= FieldCount) return 0;
    count();
    return m_sums.rent[std::size_t(fieldNo)];
}

// Takes the group as complete whoever owns it and ignores any mortgage. The number of houses is
// held between 0 and a hotel's.
double Appraisal::builtRent(int fieldNo, int houses) const {
    const TelekRecord* r = tableRecord(fieldNo);
    if (!r || !isStreet(fieldNo)) return 0;
    TelekRecord built = *r;
    built.Houses = std::clamp(houses, 0, HotelHouses);
    return double(heldRent(streetRent(built, true)));
}

// Player 0 is the bank, whose fields ask no rent; anyone else outside the
// four owns nothing, and meets every player's rent as the bank would.
double Appraisal::income(int player, bool built) const {
    if (player < 0 || player > MaxPlayers) return 0;
    if (!built) {
        count();
        return m_sums.income[player];
    }
    if (!m_sums.builtKnown[player]) {
        PerPlayer<bool> wanted{};
        wanted[player] = true;
        // The others are asked for alongside, as a position is weighed.
        if (player != 0)
            for (int p = 1; p <= MaxPlayers; ++p)
                wanted[p] = !m_sums.builtKnown[p];
        countBuilt(wanted);
    }
    return m_sums.builtIncome[player];
}

double Appraisal::exposure(int player) const {
    count();
    return m_sums.exposure[player >= 0 && player <= MaxPlayers ? player : 0];
}

double Appraisal::worstRent(int player) const {
    count();
    return m_sums.worst[player >= 0 && player <= MaxPlayers ? player : 0];
}

// An owner that is not a player counts as nobody.
int Appraisal::forSale() const {
    int n = 0;
    for (int f = 1; f < FieldCount; ++f)
        n += Facts[std::size_t(f)].ownable && owner(f) == 0;
    return n;
}

// Income is for one opponent's move, hence the multiplication, while exposure is for the player's
// own. His groups count as built, but the rents he pays are today's. Example: cash 1000, liquidity
// 500, income 50 from each of 3 opponents and exposure 120 over 2 moves give 1500 + 2 * (150 -
// 120) = 1560.
double Appraisal::value(int player, double moves) const {
    const double rents = moves * (income(player, true) * opponents(player) - exposure(player));
    return double(cash(player)) + double(liquidity(player)) - unraisedAtTheEnd(player) + rents;
}

double Appraisal::unraisedAtTheEnd(int player) const {
    // A game without a set length has NoEnd rounds left, so nothing is taken off there either.
    if (!isPlayer(player) || roundsLeft(m_state) > 1) return 0;
    count();
    // Worth counts a property whole, mortgaged or not, and its houses at
    // their price: of what a mortgage would raise, the last round leaves
    // only what its owner can still mortgage on a turn of his own, on a
    // street with no house standing; none once the game is over.
    const bool moves = roundsLeft(m_state) == 1 && player >= m_state.currentPlayer;
    // Players move in the order of their numbers, so in the last round those before the current
    // one have had their turn. With halves of 300 on housed streets and 100 on the rest, such a
    // player loses 400, and one still to move 300.
    return double(m_sums.housedHalves[player]) + (moves ? 0.0 : double(m_sums.halves[player]));
}

// The others count by their average: 1560 against 1000 and 1200 stands at 460. With no opponent
// left it is the player's own value.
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
