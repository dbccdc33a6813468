#pragma once
// What the application needs before the board opens: the look, Qt's own
// texts (Igen, Nem, Mégse) in Hungarian, and the name and icon the desktop
// knows the game by.

#include <QIcon>
#include <QString>

class QApplication;

namespace zv {

// Returns whether Qt's Hungarian translation was found and installed.
bool setUpApplication(QApplication& app);

// The application's name ("Zorvanta", as in the desktop's menu), the name of
// its desktop entry, so the desktop shows the game's windows under its
// launcher, and the window icon. The display name is left unset: Qt would
// otherwise append it to every window's caption, and the captions are the
// game's own.
void setUpDesktopIdentity(const QString& desktopFileName);

// The game's icon drawn at the usual sizes, sharp on any screen.
QIcon appIcon();

} // namespace zv
