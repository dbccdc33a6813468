#include "players/simple_player.h"

#include "engine/game.h"
#include "engine/property_rules.h"

namespace zv {
namespace {

std::int32_t& cashOf(Game& game) {
    return game.state().PlayerCash[game.state().CurrentPlayer];
}

} // namespace

std::pair<int, int> SimplePlayer::manualDice(Game& game) {
    // Asked only when the dice are typed in: the same dice a throw would give.
    const GameState& s = game.state();
    return {s.Dice1 >= 1 && s.Dice1 <= 6 ? s.Dice1 : 1, s.Dice2 >= 1 && s.Dice2 <= 6 ? s.Dice2 : 1};
}

void SimplePlayer::propertyVisit(Game& game, const PropertyVisit& visit) {
    if (!visit.table) return;
    const int me = game.state().CurrentPlayer;
    const auto record = [&](int n) -> std::optional<TelekRecord> {
        if (n >= 1 && static_cast<std::size_t>(n) <= visit.table->size())
            return (*visit.table)[n - 1];
        return std::nullopt;
    };
    const auto landed = record(visit.field);
    if (!landed) return;
    if (landed->Owner == 0 && canBuy(*landed, cashOf(game))) {
        game.buy(visit.field);
        return;
    }
    // A complete group of its own: a house on every street of it that the
    // cash pays for, round after round.
    const auto group = groupOf(visit.field);
    if (!group || landed->Owner != me || !visit.groupOwned) return;
    for (bool built = true; built;) {
        built = false;
        for (int f : group->fields) {
            if (f == 0) continue;
            const auto street = game.table().read(f);
            if (!street || street->Houses >= 5 || !canPayForHouse(*street, cashOf(game))) continue;
            built = game.build(f) == Outcome::Done || built;
        }
    }
}

int SimplePlayer::jailChoice(Game& game) {
    const GameState& s = game.state();
    const int me = s.CurrentPlayer;
    if (s.PlayerCash[me] >= 500) return JailPaid;
    if (s.PlayerFreeCards[me] > 0) return JailUsedCard;
    return JailStays;
}

void SimplePlayer::raiseCash(Game& game) {
    const int me = game.state().CurrentPlayer;
    // Houses first, one at a time, then mortgages, in the board's order.
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f) {
        const auto r = game.table().read(f);
        for (int houses = r && r->Owner == me ? r->Houses : 0; houses > 0 && cashOf(game) < 0;
             --houses)
            if (game.sellHouse(f) != Outcome::Done) break;
    }
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f) {
        const auto r = game.table().read(f);
        if (r && r->Owner == me && r->Mortgaged == 0 && r->Houses == 0) game.mortgage(f);
    }
}

void SimplePlayer::trade(Game& game) {
    const int me = game.state().CurrentPlayer;
    for (int f = 1; f < FieldCount && cashOf(game) < 0; ++f) {
        const auto r = game.table().read(f);
        if (r && r->Owner == me) game.sellToBank(f, me);
    }
}

bool SimplePlayer::giveUp(Game&) {
    // Everything it could sell or mortgage is gone.
    return true;
}

} // namespace zv
