#pragma once
// The texts that name a rule's number, filled from the rules' sheet: the
// card files and the help pages are written with placeholders where a
// number of the rules stands, so they always say what the game does.

#include "engine/grammar.h"
#include "engine/rules.h"

#include <QString>
#include <optional>

namespace zv {

// A card's text with its placeholders filled from its row: {cash} the sum
// it moves, {start} the START bonus, {hotel} the houses a hotel counts as,
// in words of the deck's language. Nothing, and `error` says why, when the text holds a
// placeholder it does not know or leaves out one its row needs (a card
// that moves money names the sum, an advance the bonus, a repair the
// hotel), so no card can say one sum and pay another.
std::optional<QString> cardText(const QString& source, const CardRow& row, QString* error,
                                const Grammar& language = hungarianGrammar());

// A number of the rules by the name the help pages give it: "start",
// "startcash", "startlanding" (what landing on START pays in all),
// "incometax", "supertax", "jailfee", "jailrounds", "hotel", "hotelless"
// (the houses left when a hotel is sold), "utilityone", "utilityboth",
// "redeempercent" (what redeeming adds to the mortgage, in per cent),
// "redeemshare" (what redeeming costs, in per cent of the price).
std::optional<std::int64_t> ruleNumber(const QString& name);

} // namespace zv
