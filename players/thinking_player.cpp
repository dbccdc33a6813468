#include "players/thinking_player.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/turn_rules.h"
#include "players/appraisal.h"
#include "players/computer_players.h"
#include "players/lookahead.h"
#include "players/simple_player.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zv {

Style advancedStyle() {
    return Style{};
}

Style masterStyle() {
    Style s;
    s.horizon = 20;
    s.reserveShare = 0.3;
    s.jailLeaveForSale = 4;
    s.jailStayExposure = 150;
    s.readsMinds = true;
    s.dealMargin = 1000;
    s.groupThreatMoves = 60;
    s.ownGroupMoves = 30;
    s.blockShare = 1;
    s.endsForWorth = true;
    s.lookaheadGames = 6;
    s.lookaheadRounds = 16;
    return s;
}

namespace {

int currentPlayer(const Game& game) {
    return game.state().currentPlayer;
}

std::int32_t cashOf(const Game& game, int player) {
    return game.state().players[player].cash;
}

// The table as it stands now; empty when it cannot be read (then nothing
// is done on it).
std::vector<TelekRecord> tableNow(const Game& game) {
    return game.table().readAll().value_or(std::vector<TelekRecord>{});
}

int streetsIn(const StreetGroup& group) {
    return group.fields[2] ? 3 : 2;
}

// The one player besides `me` who holds every street of a group that `me`
// does not (leaving `except` out of the count); 0 when they are in several
// hands or the bank's, or that player is out of the game.
int restHeldBy(const Appraisal& board, const StreetGroup& group, int me, int except = 0) {
    int other = 0;
    for (int f : group.fields) {
        if (f == 0 || f == except) continue;
        const int o = board.owner(f);
        if (o == me) continue;
        if (o == 0 || (other != 0 && o != other)) return 0;
        other = o;
    }
    return other != 0 && board.inGame(other) ? other : 0;
}

// The round as the game counts it, or this player's own count of its turns
// where the game counts none.
template <class Memory> long roundNow(const GameState& s, const Memory& memory) {
    return s.round > 0 ? s.round : memory.turns;
}

// How often a player may ask for the same before each refusal asks a tenth
// more of him.
constexpr int FreeAsks = 2;

// The share of the best offer's gain the second best comes to when both
// are played on before one is made.
constexpr double CloseOffers = 0.8;

// The rounds at the end of a game of set length in which no house is
// built.
constexpr int LastBuildingRounds = 2;

// The moves of rent a look `moves` long counts: no further than the game
// goes.
double movesLeft(const GameState& s, double moves) {
    return std::min<double>(moves, roundsLeft(s));
}

// The houses a complete group is counted with: none in the last rounds,
// when no house goes up any more (see build).
int plannedHouses(const GameState& s, const Style& style) {
    return roundsLeft(s) <= LastBuildingRounds ? 0 : style.plannedHouses;
}

// What a complete group brings its owner at each round, from every other
// player in the game, once built as planned.
double groupEarnings(const Appraisal& board, const StreetGroup& group, int owner, int planned) {
    double perMove = 0;
    for (int f : group.fields)
        if (f) perMove += landingShare(f) / FieldCount * board.builtRent(f, planned);
    return perMove * board.opponents(owner);
}

// The fields a player gives in a deal, as a set.
std::uint64_t fieldsGiven(const Deal& deal, int player) {
    std::uint64_t set = 0;
    for (const Sale& sale : deal.sales)
        if (sale.seller == player && sale.field > 0 && sale.field < 64) set |= 1ULL << sale.field;
    return set;
}

// The fields a deal moves, whoever gives them, as a set.
std::uint64_t fieldsMoved(const Deal& deal) {
    std::uint64_t set = 0;
    for (const Sale& sale : deal.sales)
        if (sale.field > 0 && sale.field < 64) set |= 1ULL << sale.field;
    return set;
}

bool isBeginner(const Appraisal& board, int player) {
    return board.state().players[player].seat == SeatBeginner;
}

// What it costs to make a street earn: its price, and its redemption when
// it comes mortgaged.
double costToHold(const TelekRecord& r) {
    return double(r.Value) + (r.Mortgaged ? redemptionCost(r.Value) : 0.0);
}

// The houses still to build on `player`'s complete groups before each
// unmortgaged street has `planned`, at their price: what cash is better
// kept for than a redemption.
std::int64_t housesStillPlanned(const Appraisal& board, int player, int planned) {
    std::int64_t sum = 0;
    for (const StreetGroup& group : streetGroups()) {
        if (board.groupOwner(group) != player) continue;
        for (int f : group.fields) {
            const TelekRecord* r = f ? board.record(f) : nullptr;
            if (r && !r->Mortgaged && r->Houses < planned && r->HousePrice > 0)
                sum += std::int64_t(planned - r->Houses) * r->HousePrice;
        }
    }
    return sum;
}

// What a person gives up in a deal beyond his standing: a group whose
// streets all leave him for computer players' hands, though in no one hand
// yet, is made whole among them by their trades soon enough, and then earns
// against him as a group the deal completed would.
double groupsLeftToComputers(const Appraisal& board, int person, const Deal& deal, double moves,
                             int planned) {
    const GameState& s = board.state();
    Appraisal after = board;
    after.planHouses(planned);
    for (const Sale& sale : deal.sales)
        after.setOwner(sale.field, sale.buyer);
    double cost = 0;
    for (const StreetGroup& group : streetGroups()) {
        if (board.heldInGroup(group, person) == 0 || after.heldInGroup(group, person) != 0 ||
            after.groupOwner(group) != 0)
            continue;
        int holder = 0;
        bool computers = true;
        for (int f : group.fields) {
            if (!f) continue;
            const int o = after.owner(f);
            if (o == 0 || !after.inGame(o) || !isComputer(s, o)) computers = false;
            holder = o;
        }
        if (computers) cost += groupEarnings(after, group, holder, planned) * moves;
    }
    return cost;
}

} // namespace

std::pair<int, int> ThinkingPlayer::manualDice(Game& game) {
    const GameState& s = game.state();
    return {std::clamp<int>(s.dice1, 1, 6), std::clamp<int>(s.dice2, 1, 6)};
}

std::int32_t ThinkingPlayer::reserve(const Appraisal& board, int me) const {
    return std::max<std::int32_t>(
        m_style.reserveFloor,
        static_cast<std::int32_t>(m_style.reserveShare * board.worstRent(me)));
}

bool ThinkingPlayer::worthBuying(const Appraisal& board, int me, int fieldNo) const {
    const TelekRecord* r = board.record(fieldNo);
    if (!r) return false;
    // A mortgaged street earns nothing until it is redeemed: that is part
    // of its price.
    const double left = double(board.cash(me)) - costToHold(*r);
    // Bought at its price and mortgaged, a property's worth is half its
    // price more: the last round keeps nothing back for rents to come.
    if (m_style.endsForWorth && roundsLeft(board.state()) <= 1) return left >= 0;
    if (const auto group = groupOf(fieldNo)) {
        // What it completes or blocks is worth the cash.
        for (int f : group->fields)
            if (f != 0 && f != fieldNo && board.owner(f) != 0) return left >= 0;
    } else if (field(fieldNo).kind == FieldKind::Railway && board.railways(me) > 0) {
        return left >= 0;
    }
    return left >= reserve(board, me);
}

void ThinkingPlayer::propertyVisit(Game& game, const PropertyVisit& visit) {
    if (!visit.table) return;
    const int me = currentPlayer(game);
    {
        const Appraisal board(game.state(), *visit.table);
        const TelekRecord* landed = board.record(visit.field);
        if (!landed) return;
        if (game.canBuy(me, visit.field).done() && worthBuying(board, me, visit.field))
            game.buy(me, visit.field);
    }
    if (game.groupOwner(visit.field) == me) build(game, visit.field);
    redeem(game);
    mortgageForTheEnd(game);
}

void ThinkingPlayer::mortgageForTheEnd(Game& game) {
    // Worth counts a mortgaged property at its price: in the last round a
    // mortgage is half its price gained, for the rent of a round at most.
    if (roundsLeft(game.state()) > 1) return;
    const int me = currentPlayer(game);
    if (m_style.endsForWorth) {
        // A house sells back at its price, which worth counts it at: the
        // street it stood on can then be mortgaged, for the rent the
        // players still to move this round would pay there.
        const GameState& s = game.state();
        int toMove = 0;
        for (int q = me + 1; q <= s.playerCount; ++q)
            toMove += s.players[q].active;
        for (int f = 1; f < FieldCount; ++f) {
            const Appraisal board(s, tableNow(game));
            const TelekRecord* r = board.record(f);
            if (!r || board.owner(f) != me || r->Mortgaged || r->Houses <= 0) continue;
            Appraisal after = board;
            after.setHouses(f, 0);
            after.setMortgaged(f, true);
            const double lost = (board.income(me, false) - after.income(me, false)) * toMove;
            if (lost >= r->Value / 2.0) continue;
            while (game.canSellHouse(me, f).done() && game.sellHouse(me, f).done()) {
            }
        }
    }
    for (int f = 1; f < FieldCount; ++f)
        if (game.canMortgage(me, f).done()) game.mortgage(me, f);
}

void ThinkingPlayer::build(Game& game, int fieldNo) {
    const int me = currentPlayer(game);
    const auto group = groupOf(fieldNo);
    // A house bought in the last rounds earns little before the end, and
    // keeps its group from being mortgaged for the worth.
    if (!group || roundsLeft(game.state()) <= LastBuildingRounds) return;
    for (int round = 0; round < 20; ++round) {
        Appraisal board(game.state(), tableNow(game));
        // A mortgaged street of the group is redeemed before any house goes
        // up: a house there earns nothing.
        int mortgaged = 0;
        for (int f : group->fields)
            if (f && board.record(f) && board.record(f)->Mortgaged) mortgaged = f;
        if (mortgaged) {
            const TelekRecord& r = *board.record(mortgaged);
            if (cashAfterRedemption(cashOf(game, me), r.Value) >= m_style.reserveFloor &&
                game.redeem(me, mortgaged).done())
                continue;
        }
        // The unmortgaged street with the fewest houses next, the dearest
        // rent first among equals: three houses a street before any hotel.
        int next = 0;
        for (int f : group->fields) {
            const TelekRecord* r = f ? board.record(f) : nullptr;
            if (!r || r->Mortgaged || r->Houses >= HotelHouses || r->HousePrice < 0) continue;
            const TelekRecord* best = next ? board.record(next) : nullptr;
            if (!best || r->Houses < best->Houses ||
                (r->Houses == best->Houses && r->Rent[3] > best->Rent[3]))
                next = f;
        }
        if (next == 0) return;
        const TelekRecord& street = *board.record(next);
        const std::int32_t price = street.HousePrice;
        const std::int32_t keep = street.Houses < 3 ? m_style.reserveFloor : reserve(board, me);
        if (std::int64_t(cashOf(game, me)) - price < keep) {
            if (!m_style.mortgagesToBuild || street.Houses >= 3) return;
            const std::int32_t before = cashOf(game, me);
            raise(game, std::int64_t(price) + keep, false);
            if (cashOf(game, me) == before || std::int64_t(cashOf(game, me)) - price < keep) return;
        }
        if (!game.build(me, next).done()) return;
    }
}

void ThinkingPlayer::redeem(Game& game) {
    const int me = currentPlayer(game);
    for (int round = 0; round < FieldCount; ++round) {
        const Appraisal board(game.state(), tableNow(game));
        // Cash the houses still to come will want is not spent on a
        // redemption, nor what keeps this player from mortgaging again at
        // the next rent: a redemption undone soon after costs its
        // surcharge for nothing.
        const std::int64_t keep = 2 * std::int64_t(reserve(board, me)) +
                                  housesStillPlanned(board, me, m_style.plannedHouses);
        int best = 0;
        double bestGain = 0;
        for (int f = 1; f < FieldCount; ++f) {
            const TelekRecord* r = board.record(f);
            if (!r || board.owner(f) != me || !r->Mortgaged) continue;
            if (cashAfterRedemption(cashOf(game, me), r->Value) < keep ||
                !game.canRedeem(me, f).done())
                continue;
            Appraisal after = board;
            after.setMortgaged(f, false);
            const double gain = after.income(me, true) - board.income(me, true);
            // Near the end of a game of set length a redemption must pay
            // for itself in rent before it: worth counts a mortgaged
            // property whole.
            if (gain * board.opponents(me) * roundsLeft(game.state()) < redemptionCost(r->Value))
                continue;
            if (gain > bestGain) {
                bestGain = gain;
                best = f;
            }
        }
        if (best == 0 || !game.redeem(me, best).done()) return;
    }
}

void ThinkingPlayer::raise(Game& game, std::int64_t target, bool groups) {
    const int me = currentPlayer(game);
    for (int round = 0; round < 4 * FieldCount && cashOf(game, me) < target; ++round) {
        const Appraisal board(game.state(), tableNow(game));
        const double before = board.income(me, false);
        // Each way of raising money, by the rent it costs for each forint.
        int bestField = 0;
        bool bestIsHouse = false;
        double bestCost = 0;
        const auto consider = [&](int f, bool house, double cash, const Appraisal& after) {
            if (cash <= 0) return;
            const double cost = (before - after.income(me, false)) / cash;
            if (bestField == 0 || cost < bestCost) {
                bestField = f;
                bestIsHouse = house;
                bestCost = cost;
            }
        };
        for (int f = 1; f < FieldCount; ++f) {
            const TelekRecord* r = board.record(f);
            if (!r || board.owner(f) != me) continue;
            const auto group = groupOf(f);
            const bool complete = group && board.groupOwner(*group) == me;
            if (r->Houses > 0) {
                if (!groups) continue;
                // Houses come off the fullest street of the group first.
                bool fullest = true;
                for (int g : group->fields)
                    if (g && board.record(g) && board.record(g)->Houses > r->Houses)
                        fullest = false;
                if (!fullest) continue;
                Appraisal after = board;
                after.setHouses(f, r->Houses - 1);
                consider(f, true, r->HousePrice, after);
            } else if (!r->Mortgaged && (groups || !complete)) {
                Appraisal after = board;
                after.setMortgaged(f, true);
                consider(f, false, mortgagePayout(r->Value), after);
            }
        }
        if (bestField == 0) return;
        const Outcome done =
            bestIsHouse ? game.sellHouse(me, bestField) : game.mortgage(me, bestField);
        if (!done.done()) return;
    }
}

JailChoiceValue ThinkingPlayer::jailChoice(Game& game) {
    const GameState& s = game.state();
    const int me = s.currentPlayer;
    std::vector<TelekRecord> table = tableNow(game);
    const Appraisal board(s, table);
    const JailChoiceValue out = s.players[me].freeCards > 0     ? JailUsedCard
                                : s.players[me].cash >= JailFee ? JailPaid
                                                                : JailStays;
    // The fee is worth lost; the last round is sat out.
    if (roundsLeft(s) <= 1) return JailStays;
    const int forSale = board.forSale();
    const double exposure = board.exposure(me);
    const bool leave = forSale >= m_style.jailLeaveForSale || exposure < m_style.jailStayExposure;
    // Near the line between the two the board is played on from each.
    const bool close =
        std::abs(forSale - m_style.jailLeaveForSale) <= 1 &&
        std::abs(exposure - m_style.jailStayExposure) <= 0.5 * m_style.jailStayExposure;
    if (out == JailStays || m_style.lookaheadGames == 0 || !close || table.empty())
        return leave ? out : JailStays;
    const Position now = Lookahead::now(game, std::move(table), false);
    std::vector<Position> choices{now, now};
    choices[0].jail = JailStays;
    choices[1].jail = out;
    const Lookahead lookahead({m_style.lookaheadGames, int(movesLeft(s, m_style.lookaheadRounds))});
    return lookahead.best(game, me, choices) == 0 ? JailStays : out;
}

void ThinkingPlayer::raiseCash(Game& game) {
    raise(game, 0, true);
}

void ThinkingPlayer::trade(Game& game) {
    const int me = currentPlayer(game);
    // What is left goes back to the bank, the least missed first; a
    // property is mortgaged before it is sold, as the bank pays its whole
    // price either way.
    for (int round = 0; round < FieldCount && cashOf(game, me) < 0; ++round) {
        const Appraisal board(game.state(), tableNow(game));
        const double before = board.income(me, false);
        int best = 0;
        double bestCost = 0;
        for (int f = 1; f < FieldCount; ++f) {
            const TelekRecord* r = board.record(f);
            if (!r || board.owner(f) != me) continue;
            Appraisal after = board;
            after.setOwner(f, 0);
            const double cost =
                (before - after.income(me, false)) / std::max(1.0, double(worth(*r)));
            if (best == 0 || cost < bestCost) {
                best = f;
                bestCost = cost;
            }
        }
        if (best == 0 || !game.sellToBank(best, me, me).done()) return;
    }
}

bool ThinkingPlayer::giveUp(Game&) {
    // Everything that could raise money has been used.
    return true;
}

void ThinkingPlayer::beforeRoll(Game& game) {
    const GameState& s = game.state();
    if (!s.doubleRolled && isPlayer(s.currentPlayer)) ++m_memory[s.currentPlayer].turns;
    redeem(game);
    if (m_style.trades) proposeDeals(game);
    mortgageForTheEnd(game);
}

std::uint64_t ThinkingPlayer::boardKey(const Appraisal& board) {
    std::uint64_t key = 0xcbf29ce484222325ULL;
    for (int f = 1; f < FieldCount; ++f) {
        const TelekRecord* r = board.record(f);
        const std::uint64_t v = r ? std::uint64_t(board.owner(f)) * 16 +
                                        std::uint64_t(std::clamp(r->Houses, 0, 7)) * 2 +
                                        (r->Mortgaged ? 1 : 0)
                                  : 255;
        key = (key ^ v) * 0x100000001b3ULL;
    }
    return key;
}

namespace {

std::vector<std::int64_t> dealKey(const Deal& deal) {
    std::vector<std::int64_t> key;
    for (const Sale& sale : deal.sales)
        key.insert(key.end(), {sale.field, sale.seller, sale.buyer, std::llround(sale.price)});
    return key;
}

} // namespace

bool ThinkingPlayer::refusedBefore(const Appraisal& board, const Deal& deal) const {
    const Memory& m = m_memory[std::clamp(deal.proposer, 0, MaxPlayers)];
    if (m.board != boardKey(board)) return false;
    return std::find(m.refused.begin(), m.refused.end(), dealKey(deal)) != m.refused.end();
}

void ThinkingPlayer::remember(const Appraisal& board, const Deal& deal) {
    Memory& m = m_memory[std::clamp(deal.proposer, 0, MaxPlayers)];
    const std::uint64_t key = boardKey(board);
    if (m.board != key) {
        m.board = key;
        m.refused.clear();
    }
    m.refused.push_back(dealKey(deal));
}

double ThinkingPlayer::dealGain(const Appraisal& board, int player, const Deal& deal,
                                const Style& style) {
    const GameState& s = board.state();
    const int planned = plannedHouses(s, style);
    Appraisal before = board;
    before.planHouses(planned);
    Appraisal after = before;
    for (const Sale& sale : deal.sales) {
        if (board.owner(sale.field) != sale.seller) return -1e18;
        after.setOwner(sale.field, sale.buyer);
        after.setCash(sale.buyer, std::int64_t(after.cash(sale.buyer)) - sale.price);
        after.setCash(sale.seller, std::int64_t(after.cash(sale.seller)) + sale.price);
    }
    const double horizon = movesLeft(s, style.horizon);
    // A group the deal makes whole is worth what it will earn its owner
    // from everyone for the rest of the game, a game of set length its
    // rounds left: another's costs this player that, its own brings it
    // that ("Mester"; "Haladó" looks no further than its standing). So a
    // street that completes a group is not sold for the seller's own loss
    // while the other players pay for it, and a swap of a group for a
    // group weighs the two.
    const double rest = movesLeft(s, style.groupThreatMoves);
    const double own = movesLeft(s, style.ownGroupMoves);
    double groups = 0;
    for (const StreetGroup& group : streetGroups()) {
        const int o = after.groupOwner(group);
        if (o == 0 || before.groupOwner(group) == o) continue;
        const double earns = groupEarnings(after, group, o, planned);
        groups += o == player ? earns * own : -earns * rest;
    }
    return after.standing(player, horizon) - before.standing(player, horizon) + groups;
}

bool ThinkingPlayer::acceptsDeal(Game& game, int player, const Deal& deal) {
    const Appraisal board(game.state(), tableNow(game));
    for (const Sale& sale : deal.sales)
        if (sale.price < 0 || (sale.buyer == player && sale.price > board.cash(player)))
            return false;
    const double gain = dealGain(board, player, deal, m_style);
    const std::uint64_t given = fieldsGiven(deal, player);
    if (given == 0 || !isPlayer(player)) return gain >= m_style.dealMargin;
    // The cash this player comes out with.
    double net = 0;
    for (const Sale& sale : deal.sales)
        net += sale.seller == player ? sale.price : sale.buyer == player ? -sale.price : 0.0;
    Memory& memory = m_memory[player];
    forgetOldGame(memory, game.state());
    Asked& asked = memory.asked[{deal.proposer, given}];
    if (gain >= m_style.dealMargin && net >= asked.least) return true;
    // Refused: the least it would take now, and past a couple of asks a
    // tenth more for each time the same player asked before, in whole
    // 500s. Whoever searches for the lowest price by asking again and again
    // only drives it up.
    const double slope = 1.0 + 1.0 / std::max(1, board.opponents(player));
    const double least = net + std::max(0.0, m_style.dealMargin - gain) / slope;
    ++asked.refusals;
    const double more =
        0.1 * std::max(0, asked.refusals - FreeAsks) * std::max(std::abs(least), 1000.0);
    const double raised = std::ceil((least + more) / 500.0) * 500.0;
    asked.least = std::max(asked.least, raised);
    return false;
}

void ThinkingPlayer::forgetOldGame(Memory& memory, const GameState& s) {
    // A round earlier than the last seen is another game's.
    if (s.round < memory.round) {
        memory.asked.clear();
        memory.personRefused.clear();
        memory.personOffered = -1;
    }
    memory.round = s.round;
}

void ThinkingPlayer::proposeDeals(Game& game) {
    const GameState& s = game.state();
    const int me = s.currentPlayer;
    const std::vector<TelekRecord> table = tableNow(game);
    const Appraisal board(s, table);
    Memory& memory = m_memory[me];
    struct Offer {
        Deal deal;
        double gain;
        double theirs; // to a person: his side as this player judges it
    };
    forgetOldGame(memory, s);
    std::vector<Offer> offers;
    // The other is a computer player whose strength is known: its mind is
    // read as its style has it. A person is taken for a "Haladó".
    const auto styleOf = [&](int other) {
        if (!m_style.readsMinds) return m_style;
        return strengthStyle(s.players[other].seat).value_or(advancedStyle());
    };
    // Whom this player may ask now: anyone in the game, a person once a
    // round and only while the people want offers.
    const auto mayAsk = [&](int other) {
        if (other == 0 || other == me || !board.inGame(other)) return false;
        if (isComputer(s, other)) return true;
        return game.computerOffers() && memory.personOffered != roundNow(s, memory);
    };
    const auto keep = [&](const Deal& offer, double gain, double theirs = 0) {
        if (gain > m_style.dealMargin && !refusedBefore(board, offer))
            offers.push_back({offer, gain, theirs});
    };
    // Puts the balance of an offer on its sales: what this player pays on
    // the first (the other's sale to it), what it asks on the last (its own
    // sale in return); false when the payer has not the cash.
    const auto settle = [&](Deal& offer, int other, double balance) {
        if (balance >= 0) {
            if (balance > board.cash(me)) return false;
            offer.sales.front().price = static_cast<std::int32_t>(balance);
        } else {
            if (-balance > board.cash(other)) return false;
            offer.sales.back().price = static_cast<std::int32_t>(-balance);
        }
        return true;
    };
    // Prices an offer (the other's sales to this player first, a return of
    // this player's last) at what the other accepts, and keeps it when it
    // leaves this player ahead; `extra` is what it is worth to this player
    // beyond its standing.
    const auto consider = [&](Deal offer, int other, bool swap, double extra) {
        if (isBeginner(board, other)) {
            // A "Kezdő" sells at its asking price and buys nothing.
            double total = 0;
            for (Sale& sale : offer.sales) {
                const auto asking = sale.seller == other
                                        ? SimplePlayer::askingPrice(table, sale.field, other)
                                        : std::nullopt;
                if (!asking) return;
                sale.price = double(*asking);
                total += sale.price;
            }
            if (total <= board.cash(me)) keep(offer, dealGain(board, me, offer, m_style) + extra);
            return;
        }
        // Cash moves a standing by its amount and by its share of the
        // others' average: both gains are straight in the balance.
        const double slope = 1.0 + 1.0 / std::max(1, board.opponents(me));
        const double mine = dealGain(board, me, offer, m_style) + extra;
        if (!isComputer(s, other)) {
            // A person is offered what leaves him ahead by this player's
            // own judgement of his side, by the margin this player wants
            // of a deal itself, never what he refused lately unless it is
            // now clearly better for him.
            // The moves of what a group earns against him beyond the
            // horizon his standing is looked at over: no further than the
            // game goes.
            const double beyond = std::clamp(double(roundsLeft(s)) - movesLeft(s, m_style.horizon),
                                             0.0, m_style.groupThreatMoves);
            Style his = m_style;
            his.groupThreatMoves = beyond;
            his.ownGroupMoves = std::min(his.ownGroupMoves, beyond);
            const auto personSide = [&](const Deal& d) {
                return dealGain(board, other, d, his) -
                       groupsLeftToComputers(board, other, d, beyond, plannedHouses(s, his));
            };
            // Nor is he offered to make a computer's group whole: what it
            // earns against him is more than its price pays back.
            for (const StreetGroup& group : streetGroups()) {
                const int o = board.groupOwner(group);
                int after = 0;
                bool whole = true;
                for (int f : group.fields) {
                    if (!f) continue;
                    int owner = board.owner(f);
                    for (const Sale& sale : offer.sales)
                        if (sale.field == f) owner = sale.buyer;
                    if (owner == 0 || (after && owner != after)) whole = false;
                    after = owner;
                }
                if (whole && after != o && isComputer(s, after)) return;
            }
            const double theirs = personSide(offer);
            const double least = (m_style.dealMargin - theirs) / slope;
            const double most = (mine - m_style.dealMargin) / slope;
            if (least > most) return;
            double balance = std::ceil(least / 100.0) * 100.0;
            if (balance < 0 && !swap) balance = 0;
            if (balance < least || balance > most || !settle(offer, other, balance)) return;
            const double gained = personSide(offer);
            const auto refused = memory.personRefused.find({other, fieldsMoved(offer)});
            if (gained < m_style.dealMargin ||
                (refused != memory.personRefused.end() &&
                 gained < refused->second + std::max(1000.0, std::abs(refused->second) / 2)))
                return;
            keep(offer, dealGain(board, me, offer, m_style) + extra, gained);
            return;
        }
        const Style them = styleOf(other);
        const double theirs = dealGain(board, other, offer, them);
        // The least this player can pay (or the most it can ask) for the
        // other to accept, in whole hundreds.
        double balance = std::ceil((them.dealMargin - theirs) / slope / 100.0) * 100.0;
        if (balance < 0 && !swap) balance = 0;
        if (mine - balance * slope <= m_style.dealMargin || !settle(offer, other, balance)) return;
        if (dealGain(board, other, offer, them) >= them.dealMargin)
            keep(offer, dealGain(board, me, offer, m_style) + extra);
    };
    for (const StreetGroup& group : streetGroups()) {
        // A group this player holds some of and one other player the rest.
        if (board.heldInGroup(group, me) == 0) continue;
        const int other = restHeldBy(board, group, me);
        if (!mayAsk(other)) continue;
        Deal deal{me, {}};
        for (int f : group.fields)
            if (f && board.owner(f) == other) deal.sales.push_back({f, other, me, 0});
        consider(deal, other, false, 0);
        if (isBeginner(board, other)) continue;
        // What this player may give in return: a street that completes a
        // group of the other's, as a swap.
        for (const StreetGroup& theirs : streetGroups()) {
            if (theirs.number == group.number) continue;
            const int held = board.heldInGroup(theirs, other);
            const int mine = board.heldInGroup(theirs, me);
            if (held == 0 || mine == 0 || held + mine != streetsIn(theirs)) continue;
            for (int f : theirs.fields) {
                if (!f || board.owner(f) != me) continue;
                Deal offer = deal;
                offer.sales.push_back(Sale{f, me, other, 0});
                consider(offer, other, true, 0);
            }
        }
    }
    // A whole group a "Kezdő" holds unbuilt, at its asking price.
    for (const StreetGroup& group : streetGroups()) {
        const int o = board.groupOwner(group);
        if (o == 0 || o == me || !isBeginner(board, o) || !mayAsk(o)) continue;
        Deal deal{me, {}};
        for (int f : group.fields)
            if (f) deal.sales.push_back({f, o, me, 0});
        consider(deal, o, false, 0);
    }
    // A group one player holds all of but what another holds, and would
    // sell him: bought first, it stays split.
    for (const StreetGroup& group : streetGroups()) {
        if (m_style.blockShare <= 0 || board.heldInGroup(group, me) != 0) continue;
        for (int seller = 1; seller <= MaxPlayers; ++seller) {
            if (board.heldInGroup(group, seller) == 0 || !mayAsk(seller)) continue;
            const int holder = restHeldBy(board, group, seller);
            if (holder == 0 || holder == me || isBeginner(board, holder)) continue;
            // Only a sale that would happen is worth buying first: one
            // both sides come out of ahead as this player reads them.
            Deal sale{holder, {}};
            for (int f : group.fields)
                if (f && board.owner(f) == seller) sale.sales.push_back({f, seller, holder, 0});
            if (isBeginner(board, seller)) {
                double asking = 0;
                for (Sale& x : sale.sales) {
                    const auto price = SimplePlayer::askingPrice(table, x.field, seller);
                    if (!price) asking = -1;
                    if (asking >= 0 && price) asking += double(*price);
                    x.price = price ? double(*price) : 0.0;
                }
                if (asking < 0 || asking > board.cash(holder) ||
                    dealGain(board, holder, sale, styleOf(holder)) < styleOf(holder).dealMargin)
                    continue;
            } else {
                // The least the seller would take must be in the holder's
                // hand, and the holder must come out ahead paying it.
                const Style h = styleOf(holder), sl = styleOf(seller);
                const double slope = 1.0 + 1.0 / std::max(1, board.opponents(me));
                const double least = (sl.dealMargin - dealGain(board, seller, sale, sl)) / slope;
                const double most = (dealGain(board, holder, sale, h) - h.dealMargin) / slope;
                if (least > most || least > board.cash(holder)) continue;
            }
            Appraisal now = board;
            now.planHouses(plannedHouses(s, m_style));
            Appraisal lost = now;
            Deal deal{me, {}};
            for (int f : group.fields)
                if (f && board.owner(f) == seller) {
                    lost.setOwner(f, holder);
                    deal.sales.push_back({f, seller, me, 0});
                }
            const double horizon = movesLeft(s, m_style.horizon);
            const double threat = now.standing(me, horizon) - lost.standing(me, horizon);
            if (threat > 0) consider(deal, seller, false, m_style.blockShare * threat);
        }
    }
    if (offers.empty()) return;
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a.gain > b.gain; });
    std::optional<Deal> best = offers.front().deal;
    double theirs = offers.front().theirs;
    if (m_style.lookaheadGames > 0 && offers.size() > 1 &&
        offers[1].gain >= CloseOffers * offers[0].gain) {
        // The two best as this player sees them, when they come close,
        // are played on, and the one that leaves it better is made.
        best = lookAhead(game, table, {offers[0].deal, offers[1].deal});
        if (!best) return;
        if (fieldsMoved(*best) != fieldsMoved(offers[0].deal) ||
            best->sales.front().price != offers[0].deal.sales.front().price)
            theirs = offers[1].theirs;
    }
    // The other side is asked by the game.
    int other = 0;
    for (const Sale& sale : best->sales)
        other = sale.seller == me ? sale.buyer : sale.seller;
    const bool person = !isComputer(s, other);
    if (person) memory.personOffered = roundNow(s, memory);
    if (game.makeDeal(*best) == Refusal::Declined) {
        remember(board, *best);
        if (person) memory.personRefused[{other, fieldsMoved(*best)}] = theirs;
    }
}

std::optional<Deal> ThinkingPlayer::lookAhead(Game& game, const std::vector<TelekRecord>& table,
                                              const std::vector<Deal>& offers) {
    const int me = currentPlayer(game);
    if (table.empty()) return std::nullopt;
    const Position now = Lookahead::now(game, table, false);
    std::vector<Position> choices;
    for (const Deal& deal : offers) {
        Position p = now;
        for (const Sale& sale : deal.sales) {
            p.table[std::size_t(sale.field) - 1].Owner = sale.buyer;
            const auto moved = std::llround(sale.price);
            p.state.players[sale.buyer].cash = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                p.state.players[sale.buyer].cash - moved, INT32_MIN, INT32_MAX));
            p.state.players[sale.seller].cash = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                p.state.players[sale.seller].cash + moved, INT32_MIN, INT32_MAX));
        }
        choices.push_back(std::move(p));
    }
    const Lookahead lookahead(
        {m_style.lookaheadGames, int(movesLeft(game.state(), m_style.lookaheadRounds))});
    return offers[lookahead.best(game, me, choices)];
}

} // namespace zv
