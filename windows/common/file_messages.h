#pragma once
// What the players are told when a file of the game fails them.

// The article before a file's name comes from the grammar, here as in the
// callers' own sentences about files.
#include "engine/grammar.h"

#include <QString>

class QWidget;

namespace zv {

class Platform;

// A file could not be written: the step that needed it did not happen. A
// link is named as one, as the game never writes through a link.
void tellWriteFailed(Platform& platform, QWidget* parent, const QString& file);
// "A SaveTab.dat hivatkozás (link), és a játék hivatkozáson át nem ír."
QString linkedText(const QString& file);
// What stands at a name the game needs for a file, and what the player can
// do about it: "A SaveTab1.new nevén egy mappa áll. Töröld vagy ..."
QString inTheWayText(const QString& file);
// A file could not be read: the step that needed it did not happen.
void tellReadFailed(Platform& platform, QWidget* parent, const QString& file);
// "Megtelt a lemez: a SavePlay0.dat fájl nem fér el rajta." and what helps.
QString diskFullText(const QString& file);
// The property table of a new game is a link, or cannot be read: no game
// starts on it.
void tellNewGameRefused(Platform& platform, QWidget* parent, bool unreadable = false);
// The table in use has lost records during play: the game is not saved.
QString cutShortText(const QString& file);
// The property table of a new game is missing, torn or unreadable.
void tellTableIncomplete(Platform& platform, QWidget* parent, const QString& file, int records,
                         bool readable);

} // namespace zv
