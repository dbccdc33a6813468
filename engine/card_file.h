#pragma once
// The card files "Lucky.txt" and "Surprise.txt": lines of code page 1250
// text, the first a title and the next fifteen the cards. A player can edit
// or replace them, so reading one is bounded in every direction.

#include <QByteArray>
#include <QString>
#include <array>

namespace zv {

// The lines a card window holds, line 1 at index 0; what a file has past
// them is never shown.
constexpr int CardFileLines = 101;
using CardLines = std::array<QString, CardFileLines>;

// A deck is a few kilobytes: no more than this is read of a card file, and
// a line longer than any card is cut so the window stays quick.
constexpr qint64 CardFileBound = 64 * 1024;
constexpr qsizetype CardLineBound = 1000;

// The lines of a card file's bytes (of its first CardFileBound bytes),
// without their line ends: CR LF, or a CR or an LF alone. A line end at the
// very end starts no further line; lines past the last one held stay empty.
CardLines readCardLines(const QByteArray& bytes);

} // namespace zv
