#pragma once
// What the players are told when a file of the game fails them.

#include <QString>

class QWidget;

namespace zv {

class Platform;

// "a" or "az" before a word, as Hungarian wants it.
QString article(const QString& word, bool capital);

// A file could not be written: the step that needed it did not happen.
void tellWriteFailed(Platform& platform, QWidget* parent, const QString& file);
// A file could not be read: the step that needed it did not happen.
void tellReadFailed(Platform& platform, QWidget* parent, const QString& file);
// The property table of a new game is missing, torn or unreadable.
void tellTableIncomplete(Platform& platform, QWidget* parent, const QString& file, int records,
                         bool readable);

} // namespace zv
