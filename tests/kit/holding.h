#pragma once
// A property as a test sets it up before a move or a request: its field,
// its owner, its houses and whether it is mortgaged. A table of cases
// lists them by row. Needs nothing but Qt Core, so the engine's tests
// use it too.

#include <QList>
#include <QMetaType>

namespace zv {

struct Holding {
    int field;
    int owner;
    int houses = 0;
    bool mortgaged = false;
};
using Holdings = QList<Holding>;

} // namespace zv

Q_DECLARE_METATYPE(zv::Holdings)
