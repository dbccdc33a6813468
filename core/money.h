#pragma once
// The game's three ways of writing an amount of forints.

#include <QString>
#include <cstdint>

namespace zv {

// "### ### ###\,\-\F\t": three groups of three digits, the two spaces between
// them written always; 15000 -> " 15 000,-Ft", 0 -> "  ,-Ft".
QString FormatCash(std::int32_t amount);

// The same with four groups, for the game-over window.
QString FormatCash4(std::int32_t amount);

// "###,###,##0\ \F\t\.": grouped with the regional thousands separator, at
// least one digit, then " Ft."; for the mortgage and trade lists.
QString FormatCashList(std::int32_t amount);

// The thousands separator of the Hungarian regional format.
QChar thousandsSeparator();

} // namespace zv
