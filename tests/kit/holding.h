#pragma once
// A property as a test sets it up before a move or a request: its field,
// its owner, its houses and whether it is mortgaged. A table of cases
// lists them by row. Needs nothing but the engine, so the engine's tests
// use it too.

#include "engine/property_store.h"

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

// Writes a holding into a table; false where the table would not.
inline bool hold(PropertyStore& table, const Holding& h) {
    std::optional<TelekRecord> r = table.read(h.field);
    if (!r) return false;
    r->Owner = h.owner;
    r->Houses = h.houses;
    r->Mortgaged = h.mortgaged;
    return table.write(h.field, *r);
}

} // namespace zv

Q_DECLARE_METATYPE(zv::Holdings)
