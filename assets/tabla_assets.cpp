// The board's "&Zálog" and "&Adás-Vétel" buttons.

#include "tabla.h"

namespace zv {

void Tabla::cmd_Zalog_Click() {}

void Tabla::cmd_advet_Click() {}

} // namespace zv
