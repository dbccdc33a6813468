#include "players/simple_player.h"

#include "engine/board.h"
#include "engine/game.h"
#include "engine/property_rules.h"
#include "engine/turn_rules.h"

namespace zv {
namespace {

std::int32_t cashOf(const Game& game) {
    return game.state().players[game.state().currentPlayer].cash;
}

} // namespace

std::pair<int, int> SimplePlayer::manualDice(Game& game) {
    // Asked only when the dice are typed in: the same dice a throw would give.
    const GameState& s = game.state();
    // Each die is checked by itself: 0 and 4 give 1 and 4.
    return {s.dice1 >= 1 && s.dice1 <= 6 ? s.dice1 : 1, s.dice2 >= 1 && s.dice2 <= 6 ? s.dice2 : 1};
}

void SimplePlayer::propertyVisit(Game& game, const PropertyVisit& visit) {
    const int me = game.state().currentPlayer;
    if (game.canBuy(me, visit.field).done()) {
        game.buy(me, visit.field);
        return;
    }
    // A complete group of its own: a house on every street of it that the
    // cash pays for, round after round.
    const auto group = groupOf(visit.field);
    if (!group) return;
    // Another pass follows only if the last one built something; build() stands left of the || so
    // that an earlier success never skips it.
    for (bool built = true; built;) {
        built = false;
        for (int f : group->fields)
            if (f != 0 && game.canBuild(me, f).done()) built = game.build(me, f).done() || built;
    }
}

JailChoiceValue SimplePlayer::jailChoice(Game& game) {
    const GameState& s = game.state();
    const int me = s.currentPlayer;
    // Cash goes first, so a card is kept for when the fee can't be paid.
    if (s.players[me].cash >= JailFee) return JailPaid;
    if (s.players[me].freeCards > 0) return JailUsedCard;
    return JailStays;
}

void SimplePlayer::raiseCash(Game& game) {
    const int me = game.state().currentPlayer;
    // Houses first, one at a time, then mortgages, in the board's order.
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f)
        while (cashOf(game) < 0 && game.canSellHouse(me, f).done())
            if (!game.sellHouse(me, f).done()) break;
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f)
        if (game.canMortgage(me, f).done()) game.mortgage(me, f);
}

void SimplePlayer::trade(Game& game) {
    const int me = game.state().currentPlayer;
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f)
        if (game.canSellToBank(f, me).done()) game.sellToBank(f, me, me);
}

std::optional<std::int64_t> SimplePlayer::askingPrice(const std::vector<TelekRecord>& table,
                                                      int fieldNo, int player) {
    // Field f is record f - 1; field 0 or a short table gives null.
    const auto at = [&](int f) -> const TelekRecord* {
        return f >= 1 && static_cast<std::size_t>(f) <= table.size()
                   ? &table[static_cast<std::size_t>(f) - 1]
                   : nullptr;
    };
    const TelekRecord* r = at(fieldNo);
    // Player 0 is turned away, or fields with Owner 0 would get a price.
    if (!r || !field(fieldNo).ownable || r->Owner != player || player == 0) return std::nullopt;
    if (const auto group = groupOf(fieldNo))
        for (int f : group->fields)
            if (const TelekRecord* g = f ? at(f) : nullptr; g && g->Houses > 0) return std::nullopt;
    // Widened before doubling so that it can't overflow; 120 gives 240, a negative value 0.
    return 2 * std::int64_t(std::max(r->Value, 0));
}

bool SimplePlayer::acceptsDeal(Game& game, int player, const Deal& deal) {
    if (deal.sales.empty()) return false;
    const auto table = game.table().readAll();
    if (!table) return false;
    for (const Sale& sale : deal.sales) {
        if (sale.seller != player) return false;
        const auto asking = askingPrice(*table, sale.field, player);
        // Written as a negated >= so that a NaN price is refused too.
        if (!asking || !(sale.price >= double(*asking))) return false;
    }
    return true;
}

// A question asked as a value alone is answered here, by its type
// (std::get_if), and takes no line anywhere else in this class; there is
// none yet, and every other has a call of its own.
Reply SimplePlayer::answer(Game& game, const Asked& asked) {
    return Decisions::answer(game, asked);
}

std::optional<DealTerms> SimplePlayer::dealTerms(Game& game, int player, const Deal& deal) {
    for (const Sale& sale : deal.sales)
        if (sale.buyer == player) return DealTerms{DealTerms::Kind::BuysNone, 0};
    const auto table = game.table().readAll();
    for (const Sale& sale : deal.sales) {
        if (sale.seller != player) continue;
        const auto asking = table ? askingPrice(*table, sale.field, player) : std::nullopt;
        if (!asking) return DealTerms{DealTerms::Kind::SellsNoneOfGroup, 0};
        return DealTerms{DealTerms::Kind::SellsAtLeast, *asking};
    }
    return std::nullopt;
}

bool SimplePlayer::giveUp(Game&) {
    // Everything it could sell or mortgage is gone.
    return true;
}

} // namespace zv
