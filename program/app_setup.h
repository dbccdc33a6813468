#pragma once
// What the application needs before the board opens: the look, Qt's own
// texts (Igen, Nem, Mégse) in Hungarian, and the name and icon the desktop
// knows the game by.

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;

namespace zv {

// Returns whether Qt's Hungarian translation was found and installed: the
// copy the game delivers, from the first of `translationFolders` that has
// it, or else Qt's own.
bool setUpApplication(QApplication& app, const QStringList& translationFolders = {});

// The application's name ("Zorvanta", as in the desktop's menu), the name of
// its desktop entry, so the desktop shows the game's windows under its
// launcher, and the window icon (see appIcon). The display name is left
// unset: Qt would otherwise append it to every window's caption, and the
// captions are the game's own.
void setUpDesktopIdentity(const QString& desktopFileName, const QStringList& iconFolders = {});

// The game's icon at the usual sizes, sharp on any screen: the pictures the
// build made for the desktop (ICON_FOLDER/hicolor/SIZExSIZE/apps/NAME.png,
// from the first folder that has them), read only when a size is asked for;
// without them, each size is drawn when it is first asked for.
QIcon appIcon(const QString& name = {}, const QStringList& iconFolders = {});

} // namespace zv
