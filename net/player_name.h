#pragma once
// Players' names as people read them: two names that look the same on a
// board are the same name, whatever their letters' case, the spaces around
// them or the alphabet a look-alike letter was taken from; and a name with
// a character nobody sees in it is no name at all.

#include <QString>

namespace zv::net {

// A character that shows nothing: a joiner, a zero-width space, a soft
// hyphen, a variation selector, a filler.
bool hasHiddenCharacters(const QString& name);
// What two names are compared by: equal exactly when they read the same.
QString nameKey(const QString& name);

} // namespace zv::net
