#pragma once
// What the application needs before the board opens: the look, and Qt's
// own texts (Igen, Nem, Mégse) in Hungarian.

class QApplication;

namespace zv {

// Returns whether Qt's Hungarian translation was found and installed.
bool setUpApplication(QApplication& app);

} // namespace zv
