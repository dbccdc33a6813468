#pragma once
// The property table: one 65-byte record per board field 1..39, holding the
// fixed data (name, price, house price, rents) and the game fields (owner,
// mortgage, houses). Nothing of it is kept in memory.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv {

constexpr int TelekRecordLength = 65;
constexpr int TelekNameLength = 25;
inline const QString NewGameTable = QStringLiteral("SaveTab.dat");

struct TelekRecord {
    QString Name; // as stored: 25 characters, spaces behind a shorter name
    std::int32_t Value = 0;
    std::int16_t Mortgaged = 0;
    std::int16_t Owner = 0;
    std::int16_t Houses = 0;
    std::int32_t HousePrice = 0;
    std::array<std::int32_t, 6> Rent{};
    std::int16_t Spare = 0;

    QString trimmedName() const { return Name.trimmed(); }
};

QByteArray encodeTelek(const TelekRecord& record);
TelekRecord decodeTelek(const QByteArray& bytes);

namespace TelekTable {

// Record n of the table at `path` (trimmed before use). Record 0 gives
// nothing; a record past the end of the file reads blank.
std::optional<TelekRecord> read(const QString& path, int n);
bool write(const QString& path, int n, const TelekRecord& record);
int count(const QString& path);
// Every record of the table, record 1 first, in one opening of the file.
std::vector<TelekRecord> readAll(const QString& path);
// Owner, Mortgaged, Houses and Spare := 0 in every record; the fixed data
// stays. The reset of a new game.
void clearGameFields(const QString& path = NewGameTable);

} // namespace TelekTable
} // namespace zv
