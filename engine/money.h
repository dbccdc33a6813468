#pragma once
// Money: cash that never wraps, and the game's three ways of writing an
// amount of forints.

#include <QString>
#include <cstdint>

namespace zv {

// Cash is a 32-bit count of forints. Every change is formed in 64 bits and
// a result past what the count holds is held at the limit, so a hand-edited
// table can make a player very rich or very poor, but never turn one into
// the other.
constexpr std::int64_t CashMax = 2147483647;
constexpr std::int64_t CashMin = -2147483647 - 1;
std::int32_t heldCash(std::int64_t amount);
// cash := cash + amount (a negative amount takes), held at the limits.
void addCash(std::int32_t& cash, std::int64_t amount);

// "### ### ###\,\-\F\t": three groups of three digits, the two spaces between
// them written always; 15000 -> " 15 000,-Ft", 0 -> "  ,-Ft".
QString FormatCash(std::int64_t amount);

// The same with four groups, for the game-over window.
QString FormatCash4(std::int64_t amount);

// "###,###,##0\ \F\t\.": grouped with the regional thousands separator, at
// least one digit, then " Ft."; for the mortgage and trade lists.
QString FormatCashList(std::int64_t amount);
// The digits of that format alone: 1200 -> "1 200", for a text that names
// the sum in words of its own ("500 forintot").
QString FormatAmount(std::int64_t amount);
// (The article a sum takes in a sentence is the grammar's: grammar().articled.)

// The thousands separator of the Hungarian regional format.
QChar thousandsSeparator();

} // namespace zv
