#pragma once
// A test's property table, record by record, through the game's own table
// module. A read or a write that does not go through fails the running test
// (or, outside a test, ends the program): a test never goes on from a set-up
// it did not get.

#include "engine/save_files.h"
#include "engine/telek_table.h"

#include <QString>
#include <functional>

namespace zv {

// Record n of the table; a blank record after a failure.
TelekRecord record(int fieldNo, const QString& table = NewGameTable);
// Reads record n, lets `edit` change it and writes it back.
bool change(int fieldNo, const std::function<void(TelekRecord&)>& edit,
            const QString& table = NewGameTable);
// The game fields of a property: its owner, houses and mortgage mark.
bool own(int fieldNo, int owner, int houses = 0, bool mortgaged = false,
         const QString& table = NewGameTable);

// The price of a property, and its house price unless it is negative.
bool setPrices(int fieldNo, std::int32_t value, std::int32_t housePrice = -1,
               const QString& table = NewGameTable);

// The record of saved game g of two players, the first to roll, both
// tokens on START and the first player's cash g: the saves that tests kill,
// break and stage are told apart by it.
SaveGameRecord numberedGame(int g);

// Fails the running test with `what`, or ends a program that runs no test.
void failTest(const QString& what);

} // namespace zv
