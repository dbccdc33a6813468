// Saving and loading a game from the board's menu.

#include "tabla.h"

namespace zv {

void Tabla::mnu_ment_Click() {}

void Tabla::mnu_betolt_Click() {}

} // namespace zv
