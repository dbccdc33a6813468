#include "players/thinking_player.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/turn_rules.h"
#include "players/appraisal.h"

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
    s.handsOutGroups = false;
    s.blockShare = 1;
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

// That player, when he never trades.
int lockedBy(const Appraisal& board, const StreetGroup& group, int me, int except = 0) {
    const int other = restHeldBy(board, group, me, except);
    return other != 0 && board.state().players[other].seat == SeatBeginner ? other : 0;
}

} // namespace

std::pair<int, int> ThinkingPlayer::manualDice(Game& game) {
    const GameState& s = game.state();
    return {std::clamp<int>(s.dice1, 1, 6), std::clamp<int>(s.dice2, 1, 6)};
}

std::int32_t ThinkingPlayer::reserve(const Appraisal& board, int me) const {
    return std::max<std::int32_t>(m_style.reserveFloor,
                                  static_cast<std::int32_t>(m_style.reserveShare *
                                                            board.worstRent(me)));
}

bool ThinkingPlayer::worthBuying(const Appraisal& board, int me, int fieldNo) const {
    const TelekRecord* r = board.record(fieldNo);
    if (!r) return false;
    const std::int64_t left = std::int64_t(board.cash(me)) - r->Value;
    if (const auto group = groupOf(fieldNo)) {
        // Blocking a player who never trades only freezes the game.
        if (m_style.breaksDeadlocks && board.heldInGroup(*group, me) == 0 &&
            lockedBy(board, *group, me, fieldNo) != 0)
            return false;
        // What it completes or blocks is worth the cash.
        for (int f : group->fields)
            if (f != 0 && f != fieldNo && board.owner(f) != 0) return true;
    } else if (field(fieldNo).kind == FieldKind::Railway && board.railways(me) > 0) {
        return true;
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
}

void ThinkingPlayer::build(Game& game, int fieldNo) {
    const int me = currentPlayer(game);
    const auto group = groupOf(fieldNo);
    if (!group) return;
    for (int round = 0; round < 16; ++round) {
        Appraisal board(game.state(), tableNow(game));
        // The street with the fewest houses next, the dearest rent first
        // among equals: three houses a street before any hotel.
        int next = 0;
        for (int f : group->fields) {
            const TelekRecord* r = f ? board.record(f) : nullptr;
            if (!r || game.canBuild(me, f) == Refusal::HotelStands || r->HousePrice < 0) continue;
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
        const std::int32_t keep = reserve(board, me);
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
                    if (g && board.record(g) && board.record(g)->Houses > r->Houses) fullest = false;
                if (!fullest) continue;
                Appraisal after = board;
                after.setHouses(f, r->Houses - 1);
                consider(f, true, r->HousePrice, after);
            } else if (!r->Mortgaged && (groups || !complete)) {
                Appraisal after = board;
                after.setMortgaged(f, true);
                consider(f, false, r->Value / 2.0, after);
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
    const Appraisal board(s, tableNow(game));
    bool leave = board.forSale() >= m_style.jailLeaveForSale ||
                 board.exposure(me) < m_style.jailStayExposure;
    if (!leave) return JailStays;
    if (s.players[me].freeCards > 0) return JailUsedCard;
    if (s.players[me].cash >= JailFee) return JailPaid;
    return JailStays;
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
            const double cost = (before - after.income(me, false)) / std::max(1.0, double(worth(*r)));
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
    redeem(game);
    if (m_style.trades) proposeDeals(game);
    if (m_style.breaksDeadlocks) breakDeadlock(game);
}

// Every property owned and no group whole: nothing will change hands but
// by a deal, and a "Kezdő" makes none, so the game would go round for ever.
// Of the groups whose other streets one "Kezdő" holds, the one it lacks
// least of (the dearest among equals) goes back to the bank at its price,
// for whoever lands on it next.
void ThinkingPlayer::breakDeadlock(Game& game) {
    const int me = currentPlayer(game);
    const Appraisal board(game.state(), tableNow(game));
    if (board.forSale() > 0) return;
    for (const StreetGroup& group : streetGroups()) {
        const int o = board.groupOwner(group);
        if (o != 0 && board.inGame(o)) return;
    }
    const StreetGroup* chosen = nullptr;
    int chosenHeld = 0;
    std::int64_t chosenWorth = 0;
    for (const StreetGroup& group : streetGroups()) {
        const int held = board.heldInGroup(group, me);
        if (held == 0 || lockedBy(board, group, me) == 0) continue;
        std::int64_t sum = 0;
        for (int f : group.fields)
            if (f && board.record(f)) sum += board.record(f)->Value;
        if (!chosen || held < chosenHeld || (held == chosenHeld && sum > chosenWorth)) {
            chosen = &group;
            chosenHeld = held;
            chosenWorth = sum;
        }
    }
    if (!chosen) return;
    for (int f : chosen->fields)
        if (f && board.owner(f) == me) game.sellToBank(f, me, me);
}

double ThinkingPlayer::dealGain(const Appraisal& board, int player, const Deal& deal,
                                const Style& style) {
    Appraisal before = board;
    before.planHouses(style.plannedHouses);
    Appraisal after = before;
    for (const Sale& sale : deal.sales) {
        if (board.owner(sale.field) != sale.seller) return -1e18;
        after.setOwner(sale.field, sale.buyer);
        after.setCash(sale.buyer, std::int64_t(after.cash(sale.buyer)) - sale.price);
        after.setCash(sale.seller, std::int64_t(after.cash(sale.seller)) + sale.price);
    }
    return after.standing(player, style.horizon) - before.standing(player, style.horizon);
}

bool ThinkingPlayer::acceptsDeal(Game& game, int player, const Deal& deal) {
    const Appraisal board(game.state(), tableNow(game));
    for (const Sale& sale : deal.sales)
        if (sale.price < 0 || (sale.buyer == player && sale.price > board.cash(player)))
            return false;
    if (!m_style.handsOutGroups) {
        // A group made whole in another's hand is what wins games: not for
        // sale at any price.
        Appraisal after = board;
        for (const Sale& sale : deal.sales) after.setOwner(sale.field, sale.buyer);
        for (const StreetGroup& group : streetGroups()) {
            const int o = after.groupOwner(group);
            if (o != 0 && o != player && board.groupOwner(group) != o) return false;
        }
    }
    return dealGain(board, player, deal, m_style) >= m_style.dealMargin;
}

void ThinkingPlayer::proposeDeals(Game& game) {
    const GameState& s = game.state();
    const int me = s.currentPlayer;
    const Appraisal board(s, tableNow(game));
    std::optional<Deal> best;
    double bestGain = m_style.dealMargin;
    // The other is a computer player whose strength is known: its mind is
    // read as its style has it.
    const auto styleOf = [&](int other) {
        return !m_style.readsMinds                ? m_style
               : s.players[other].seat == SeatMaster ? masterStyle()
                                                   : advancedStyle();
    };
    // Prices an offer (the other's sales to this player first, a return of
    // this player's last) at what the other accepts, and keeps it when it
    // beats the best so far; `extra` is what it is worth to this player
    // beyond its standing.
    const auto consider = [&](Deal offer, int other, bool swap, double extra) {
        const Style them = styleOf(other);
        // Cash moves a standing by its amount and by its share of the
        // others' average: both gains are straight in the balance.
        const double slope = 1.0 + 1.0 / std::max(1, board.opponents(me));
        const double mine = dealGain(board, me, offer, m_style) + extra;
        const double theirs = dealGain(board, other, offer, them);
        // The least this player can pay (or the most it can ask) for the
        // other to accept, in whole hundreds.
        double balance = std::ceil((them.dealMargin - theirs) / slope / 100.0) * 100.0;
        if (balance < 0 && !swap) balance = 0;
        if (mine - balance * slope <= bestGain) return;
        if (balance >= 0) {
            if (balance > board.cash(me)) return;
            offer.sales.front().price = static_cast<std::int32_t>(balance);
        } else {
            if (-balance > board.cash(other)) return;
            offer.sales.back().price = static_cast<std::int32_t>(-balance);
        }
        const double checked = dealGain(board, me, offer, m_style) + extra;
        if (checked > bestGain && dealGain(board, other, offer, them) >= them.dealMargin) {
            bestGain = checked;
            best = offer;
        }
    };
    const auto trading = [&](int other) {
        return other != 0 && isComputer(s, other) && s.players[other].seat != SeatBeginner;
    };
    for (const StreetGroup& group : streetGroups()) {
        // A group this player holds some of and one other computer player
        // the rest.
        if (board.heldInGroup(group, me) == 0) continue;
        const int other = restHeldBy(board, group, me);
        if (!trading(other)) continue;
        Deal deal{me, {}};
        for (int f : group.fields)
            if (f && board.owner(f) == other) deal.sales.push_back({f, other, me, 0});
        consider(deal, other, false, 0);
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
    // A group one player holds all of but what another computer player
    // holds, and would sell him: bought first, it stays split, as this
    // player hands out no group.
    for (const StreetGroup& group : streetGroups()) {
        if (m_style.blockShare <= 0 || board.heldInGroup(group, me) != 0) continue;
        for (int seller = 1; seller <= MaxPlayers; ++seller) {
            if (board.heldInGroup(group, seller) == 0 || !trading(seller)) continue;
            const int holder = restHeldBy(board, group, seller);
            if (holder == 0 || s.players[holder].seat == SeatBeginner) continue;
            Appraisal now = board;
            now.planHouses(m_style.plannedHouses);
            Appraisal lost = now;
            Deal deal{me, {}};
            for (int f : group.fields)
                if (f && board.owner(f) == seller) {
                    lost.setOwner(f, holder);
                    deal.sales.push_back({f, seller, me, 0});
                }
            const double threat =
                now.standing(me, m_style.horizon) - lost.standing(me, m_style.horizon);
            if (threat > 0) consider(deal, seller, false, m_style.blockShare * threat);
        }
    }
    // The other side is asked by the game.
    if (best) game.makeDeal(*best);
}

} // namespace zv
