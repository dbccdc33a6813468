// The way to the property table editor: the hidden "&Adatbázis" menu.

#include "tabla.h"

namespace zv {

void Tabla::buildEditorAccess() {}

void Tabla::mnu_adatbazis_Click() {}

} // namespace zv
