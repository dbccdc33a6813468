/*
 * Unpacks questions held as values: std::visit recovers each one's type, which fixes its reply
 * kind and the askOf overload at compile time.
 */
#include "engine/decisions.h"

namespace zv {

// GiveUp yields yes through its own safest(); AcceptsDeal, lacking one, yields the default no.
Reply safestReply(const Asked& asked) {
    return std::visit(
        [](const auto& q) -> Reply { return safestReply<std::decay_t<decltype(q)>>(); }, asked);
}

// Compares kinds only, not ranges: Dice of 9 and 9 still fits ManualDice.
bool replyFits(const Asked& asked, const Reply& reply) {
    return std::visit(
        [&](const auto& q) {
            return std::holds_alternative<ReplyOf<std::decay_t<decltype(q)>>>(reply);
        },
        asked);
}

Reply answerAsked(Decisions& answerer, Game& game, const Asked& asked) {
    return std::visit(
        [&](const auto& q) -> Reply {
            using Kind = ReplyOf<std::decay_t<decltype(q)>>;
            // These named calls return void, leaving nothing for Kind::of to wrap.
            if constexpr (std::is_same_v<Kind, reply::Done>) {
                askOf(answerer, game, q);
                return reply::Done{};
            } else {
                return Kind::of(askOf(answerer, game, q));
            }
        },
        asked);
}

Reply ForwardingDecisions::answer(Game& game, const Asked& asked) {
    return passOn(game, [&] {
        // An offer goes to the one it is made to, whoever's turn it is.
        const auto* offer = std::get_if<ask::AcceptsDeal>(&asked);
        return answerAsked(offer ? offerAnswerer(game, offer->player) : answerer(game), game,
                           asked);
    });
}

} // namespace zv
