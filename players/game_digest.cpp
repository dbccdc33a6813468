#include "players/game_digest.h"

#include "engine/game.h"

namespace zv {

void GameDigest::add(std::int64_t number) {
    auto bits = static_cast<std::uint64_t>(number);
    for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
        m_hash ^= bits & 0xff;
        m_hash *= 0x100000001b3ULL; // FNV-1a's prime
    }
}

void GameDigest::gameEvent(const Game& game, const GameEvent& event) {
    // What is only drawn is left out: a game played the same whether or not
    // anyone watches it has the same digest.
    if (isDisplayEvent(event)) return;
    add(static_cast<std::int64_t>(event.index()));
    // What the players chose shows in these; the rest are told by their kind
    // alone, and by the state at the next hand-over.
    std::visit(
        Overloaded{
            [&](const ev::DiceRolled& e) { add(e.player, e.first, e.second); },
            [&](const ev::Landed& e) { add(e.player, e.field); },
            [&](const ev::CashChanged& e) { add(e.player, e.amount, static_cast<int>(e.cause)); },
            [&](const ev::PropertyBought& e) { add(e.player, e.field, e.price); },
            [&](const ev::RentPaid& e) { add(e.payer, e.field, e.amount); },
            [&](const ev::CardDrawn& e) { add(e.player, e.lucky, e.card); },
            [&](const ev::JailTurn& e) { add(e.player, e.choice); },
            [&](const ev::HouseBuilt& e) { add(e.player, e.field, e.houses); },
            [&](const ev::HouseSold& e) { add(e.player, e.field, e.houses); },
            [&](const ev::Mortgaged& e) { add(e.player, e.field); },
            [&](const ev::Redeemed& e) { add(e.player, e.field); },
            [&](const ev::PropertySold& e) { add(e.seller, e.buyer, e.field, e.price); },
            [&](const ev::Bankrupt& e) { add(e.player); },
            [&](const ev::GameOver& e) { add(e.winner); },
            [&](const ev::TurnPassed& e) {
                add(e.player);
                addState(game);
            },
            [](const auto&) {},
        },
        event);
}

void GameDigest::addState(const Game& game) {
    const GameState& s = game.state();
    for (int p = 1; p <= MaxPlayers; ++p) {
        const PlayerState& player = s.players[p];
        add(player.cash, player.field, player.active, player.inJail, player.jailRounds,
            player.freeCards);
    }
    if (const auto table = game.table().readAll())
        for (const TelekRecord& r : *table)
            add(r.Owner, r.Houses, r.Mortgaged);
}

} // namespace zv
