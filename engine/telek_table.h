#pragma once
// The property table: one 65-byte record per board field 1..39, holding the
// fixed data (name, price, house price, rents) and the game fields (owner,
// mortgage, houses). Nothing of it is kept in memory.

#include "engine/rules.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

constexpr int TelekRecordLength = 65;
constexpr int TelekNameLength = 25;
// Records 1..39 describe the fields; whatever a file holds beyond them is
// never read.
constexpr int TelekRecordCount = 39;
// A record holds six rents, whatever the rules make of them.
constexpr int TelekRents = 6;
static_assert(RentSteps <= TelekRents, "a hotel's rent needs a column of the property table");
inline const QString NewGameTable = QStringLiteral("SaveTab.dat");

struct TelekRecord {
    QString Name; // as stored: 25 characters, spaces behind a shorter name
    std::int32_t Value = 0;
    bool Mortgaged = false; // any stored value but 0 is a mortgage
    int Owner = 0;          // player 1..4; 0 the bank's
    int Houses = 0;         // HotelHouses is a hotel
    std::int32_t HousePrice = 0;
    std::array<std::int32_t, TelekRents> Rent{};
    std::int16_t Spare = 0;

    QString trimmedName() const { return Name.trimmed(); }
    bool operator==(const TelekRecord&) const = default;
};

QByteArray encodeTelek(const TelekRecord& record);
TelekRecord decodeTelek(const QByteArray& bytes);
// The whole records of a table's bytes, record 1 first, at most 39: what
// reading the table's file gives.
std::vector<TelekRecord> decodeTable(const QByteArray& bytes);

namespace TelekTable {

// Record n of the table at `path` (trimmed before use). Record 0, or a
// table that cannot be read, give nothing; a record past the end of the
// file reads blank, a torn one keeps what survived of it.
std::optional<TelekRecord> read(const QString& path, int n);
// Checked to the end: false when the record could not be written, and then
// the table is as it was.
bool write(const QString& path, int n, const TelekRecord& record);
// Whole records of the table, at most 39.
int count(const QString& path);
// Every record of the table, record 1 first, at most 39, in one reading.
std::vector<TelekRecord> readAll(const QString& path);
// The same, but nothing when the table cannot be read (a missing one can:
// it is empty).
std::optional<std::vector<TelekRecord>> tryReadAll(const QString& path);
// Owner, Mortgaged, Houses and Spare := 0 in every record; the fixed data
// stays. The reset of a new game. False when the table could not be read
// or written.
bool clearGameFields(const QString& path = NewGameTable);
// Every property of `owner` back to the bank: no owner, no houses, no
// mortgage. Nothing else changes. False when the table could not be read
// or written.
bool returnToBank(const QString& path, int owner);
// Whether the table can be read at all (a missing one can: it is empty).
bool readable(const QString& path);

} // namespace TelekTable
} // namespace zv
