// Information on the board: hover texts of the fields and tokens, a street's
// card for information, a player's summary.

#include "tabla.h"

namespace zv {

void Tabla::wireBoardInformation() {}

void Tabla::telek_mezo_MouseMove(int) {}

void Tabla::telek_mezo_Click(int) {}

void Tabla::Player_MouseMove(int) {}

void Tabla::Player_Click(int) {}

} // namespace zv
