// The help window, opened from the board's "&Leírás" and by F1.

#include "tabla.h"

namespace zv {

void Tabla::mnu_HelpLeiras_Click() {}

} // namespace zv
