/*
 * Turns property records into their 65-byte stored form and back, and reads or changes table files
 * through them. Paths are trimmed and the file work is handed to RecordFile or fileio, so no table
 * is held between calls. Records that are read pass through decodeTelek; the two whole-table
 * changes decode each record, alter its game fields and put back only the bytes behind the name.
 */
#include "engine/telek_table.h"

#include "engine/file_io.h"
#include "engine/record_file.h"

#include <algorithm>

namespace zv {

// The order and widths are the file format: 25 + 4 + 2 + 2 + 2 + 4 + 6 * 4 + 2 = 65 bytes.
// decodeTelek must read in the same order, or every later field shifts.
QByteArray encodeTelek(const TelekRecord& r) {
    RecordWriter w;
    w.text(r.Name, TelekNameLength);
    w.i32(r.Value);
    w.i16(logical(r.Mortgaged));
    w.i16(static_cast<std::int16_t>(r.Owner));
    w.i16(static_cast<std::int16_t>(r.Houses));
    w.i32(r.HousePrice);
    for (std::int32_t rent : r.Rent)
        w.i32(rent);
    w.i16(r.Spare);
    return w.bytes();
}

TelekRecord decodeTelek(const QByteArray& bytes) {
    RecordReader rd(bytes);
    TelekRecord r;
    r.Name = rd.text(TelekNameLength);
    r.Value = rd.i32();
    r.Mortgaged = isTrue(rd.i16());
    r.Owner = rd.i16();
    r.Houses = rd.i16();
    r.HousePrice = rd.i32();
    for (std::int32_t& rent : r.Rent)
        rent = rd.i32();
    r.Spare = rd.i16();
    return r;
}

std::vector<TelekRecord> decodeTable(const QByteArray& bytes) {
    std::vector<TelekRecord> records;
    // The division drops a torn last record: 100 bytes give one record, while 2600, enough for
    // forty, are held to 39.
    const qsizetype whole = std::min<qsizetype>(bytes.size() / TelekRecordLength, TelekRecordCount);
    records.reserve(static_cast<std::size_t>(whole));
    for (qsizetype n = 0; n < whole; ++n)
        records.push_back(decodeTelek(bytes.mid(n * TelekRecordLength, TelekRecordLength)));
    return records;
}

namespace TelekTable {

std::optional<TelekRecord> read(const QString& path, int n) {
    const auto bytes = RecordFile::read(path.trimmed(), TelekRecordLength, n);
    if (!bytes) return std::nullopt;
    return decodeTelek(*bytes);
}

bool write(const QString& path, int n, const TelekRecord& record) {
    return RecordFile::write(path.trimmed(), TelekRecordLength, n, encodeTelek(record));
}

std::optional<std::vector<TelekRecord>> tryReadAll(const QString& path) {
    const auto bytes =
        fileio::read(path.trimmed(), 0, qint64(TelekRecordCount) * TelekRecordLength);
    if (!bytes) return std::nullopt;
    return decodeTable(*bytes);
}

// An unreadable table gives no records, just as an empty one does; tryReadAll tells the two apart.
std::vector<TelekRecord> readAll(const QString& path) {
    return tryReadAll(path).value_or(std::vector<TelekRecord>{});
}

int count(const QString& path) {
    return std::min(RecordFile::count(path.trimmed(), TelekRecordLength), TelekRecordCount);
}

bool clearGameFields(const QString& path) {
    return RecordFile::rewriteAll(
        path.trimmed(), TelekRecordLength, TelekRecordCount, [](QByteArray& bytes) {
            TelekRecord r = decodeTelek(bytes);
            r.Owner = r.Houses = r.Spare = 0;
            r.Mortgaged = false;
            // Re-encoding would re-code the name; only the game fields change.
            bytes.replace(25, TelekRecordLength - 25, encodeTelek(r).mid(25));
        });
}

bool returnToBank(const QString& path, int owner) {
    return RecordFile::rewriteAll(
        path.trimmed(), TelekRecordLength, TelekRecordCount, [owner](QByteArray& bytes) {
            TelekRecord r = decodeTelek(bytes);
            // Returning with the bytes untouched keeps other owners' records exactly as stored.
            if (r.Owner != owner) return;
            r.Owner = r.Houses = 0;
            r.Mortgaged = false;
            // Spare goes back as it was read, unlike in clearGameFields.
            bytes.replace(25, TelekRecordLength - 25, encodeTelek(r).mid(25));
        });
}

bool readable(const QString& path) {
    return RecordFile::read(path.trimmed(), TelekRecordLength, 1).has_value();
}

} // namespace TelekTable
} // namespace zv
