#pragma once
// What the application needs before the board opens: the look, the texts
// in the player's language (Qt's own too: Igen, Nem, Mégse), and the name
// and icon the desktop knows the game by.

#include <QIcon>
#include <QString>
#include <QStringList>

class QApplication;

namespace zv {

// The look, and the game in Hungarian (see useLanguage): returns whether
// Qt's Hungarian translation was found and installed.
bool setUpApplication(QApplication& app, const QStringList& translationFolders = {});

// The texts in a language the game speaks (windows/common/languages.h), in
// place of those of an earlier call; before any window is made, as windows
// take their texts when they are built. Hungarian is the game's own: Qt's
// translation of its buttons is loaded; another language loads the game's
// translation "zorvanta_CODE.qm" and Qt's own for it where there is one.
// Each from the first of `translationFolders` that has it, Qt's from Qt's
// own folder last. Returns whether the translation that language needs
// (Qt's for Hungarian, the game's for another) was found.
bool useLanguage(const QString& code, const QStringList& translationFolders = {});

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
