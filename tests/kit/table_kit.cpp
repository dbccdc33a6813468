/*
 * Reads and edits single records of a property table for tests, and makes up a sample save. The
 * setters own and setPrices are only edits passed to change, which reads the whole record, alters
 * a copy and writes it back, so fields an edit leaves alone keep their values. Nothing is cached
 * between calls, so two edits of one record add up.
 */
#include "table_kit.h"

#include "engine/board.h"
#include "engine/game_state.h"

#include <QTest>

namespace zv {

void failTest(const QString& what) {
    // QTest::qFail normally returns after noting the failure, so callers still have to return
    // something themselves; qFatal ends the program.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    else
        qFatal("%s", qPrintable(what));
}

TelekRecord record(int fieldNo, const QString& table) {
    if (const auto r = TelekTable::read(table, fieldNo)) return *r;
    failTest(QStringLiteral("record %1 of %2 cannot be read").arg(fieldNo).arg(table));
    return {};
}

bool change(int fieldNo, const std::function<void(TelekRecord&)>& edit, const QString& table) {
    const auto r = TelekTable::read(table, fieldNo);
    if (!r) {
        failTest(QStringLiteral("record %1 of %2 cannot be read").arg(fieldNo).arg(table));
        return false;
    }
    TelekRecord changed = *r;
    edit(changed);
    if (TelekTable::write(table, fieldNo, changed)) return true;
    failTest(QStringLiteral("record %1 of %2 cannot be written").arg(fieldNo).arg(table));
    return false;
}

bool own(int fieldNo, int owner, int houses, bool mortgaged, const QString& table) {
    return change(
        fieldNo,
        [&](TelekRecord& r) {
            r.Owner = owner;
            r.Houses = houses;
            r.Mortgaged = mortgaged;
        },
        table);
}

bool setPrices(int fieldNo, std::int32_t value, std::int32_t housePrice, const QString& table) {
    return change(
        fieldNo,
        [&](TelekRecord& r) {
            r.Value = value;
            // Zero is written as a price; only a negative argument, such as the default -1, keeps
            // the old one.
            if (housePrice >= 0) r.HousePrice = housePrice;
        },
        table);
}

SaveGameRecord numberedGame(int g) {
    SaveGameRecord record;
    record.PlayerCount = 2;
    record.CurrentPlayer = 1;
    for (int p = 1; p <= 2; ++p) {
        record.PlayerActive[p] = True;
        record.TokenLeft[p] = startSpotLeft(p);
        record.TokenTop[p] = SpotTop;
    }
    record.PlayerCash[1] = g;
    return record;
}

} // namespace zv
