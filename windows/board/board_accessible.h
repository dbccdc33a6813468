#pragma once
// The board for a screen reader: its painted pieces as objects assistive
// technology can name and describe (through Qt's accessibility, AT-SPI on
// Linux). Every field is named by its number and name and described by its
// owner, houses, mortgage and the tokens on it; each token by its player
// and field; each die is "Kocka" with its value once the dice stop; the
// sound switch is a button; the help window's tabs are page tabs.

namespace zv {

// Installs the interfaces once for the program's life; later calls do
// nothing.
void installBoardAccessibility();

} // namespace zv
