/*
 * Packs and unpacks the fields of fixed-length records and finds such records in a file by number.
 * The writer appends to a growing byte array; the reader moves a position through bytes it only
 * refers to, so these must outlive it. Neither stores field names or types: fields must be read in
 * the order and widths they were written. The file functions keep no state, turn a record number
 * into a byte offset and leave the access to fileio.
 */
#include "engine/record_file.h"

#include "engine/cp1250.h"
#include "engine/file_io.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zv {
namespace {

template <typename T> void putLittleEndian(QByteArray& out, T v) {
    char buf[sizeof(T)];
    qToLittleEndian(v, buf);
    out.append(buf, sizeof(T));
}

} // namespace

void RecordWriter::i16(std::int16_t v) {
    putLittleEndian(m_bytes, v);
}
void RecordWriter::i32(std::int32_t v) {
    putLittleEndian(m_bytes, v);
}
void RecordWriter::i64(std::int64_t v) {
    putLittleEndian(m_bytes, v);
}
void RecordWriter::fixed(double v) {
    // Rounded to nearest, so a product a hair under a whole number does not lose one. 2.00004
    // gives 20000.4, is stored as 20000 and reads back as 2.0.
    i64(std::llround(v * 10000.0));
}

void RecordWriter::text(const QString& v, int length) {
    // Encoded before it is cut, so `length` counts stored bytes. After the cut the fill below
    // cannot be negative: "Anna" in 30 bytes gets 26 spaces.
    QByteArray encoded = toCp1250(v).left(length);
    encoded.append(QByteArray(length - encoded.size(), ' '));
    m_bytes.append(encoded);
}

template <typename T> T RecordReader::number() {
    // Bytes past the end read as zeros.
    char buf[sizeof(T)] = {};
    // Zero once the position has passed the end. With two bytes left, an i32 gets them as its low
    // half and zeros above.
    const qsizetype have = std::clamp<qsizetype>(m_bytes.size() - m_pos, 0, sizeof(T));
    if (have > 0) std::memcpy(buf, m_bytes.constData() + m_pos, static_cast<size_t>(have));
    // Moves by the full width even when bytes were missing, so later fields keep their offsets.
    m_pos += qsizetype(sizeof(T));
    return qFromLittleEndian<T>(buf);
}

std::int16_t RecordReader::i16() {
    return number<std::int16_t>();
}
std::int32_t RecordReader::i32() {
    return number<std::int32_t>();
}
std::int64_t RecordReader::i64() {
    return number<std::int64_t>();
}
double RecordReader::fixed() {
    return static_cast<double>(i64()) / 10000.0;
}
QString RecordReader::text(int length) {
    // Characters past the end read as spaces.
    const qsizetype have = std::clamp<qsizetype>(m_bytes.size() - m_pos, 0, length);
    QString out = fromCp1250(QByteArray::fromRawData(m_bytes.constData() + m_pos, have));
    m_pos += length;
    if (have < length) out.append(QString(length - have, QLatin1Char(' ')));
    return out;
}

QByteArray RecordReader::raw(int length) {
    const qsizetype have = std::clamp<qsizetype>(m_bytes.size() - m_pos, 0, length);
    QByteArray out = m_bytes.mid(m_pos, have);
    m_pos += length;
    // The result is `length` bytes long in every case, so a caller may index it without checking.
    out.append(QByteArray(length - have, '\0'));
    return out;
}

namespace RecordFile {

std::optional<QByteArray> read(const QString& path, int length, int n) {
    if (n < 1 || length < 1) return std::nullopt;
    // Widened before multiplying, so a large n cannot overflow int. Record 3 of 50-byte records
    // starts at 100.
    return fileio::read(path, qint64(n - 1) * length, length);
}

std::optional<std::vector<QByteArray>> tryReadAll(const QString& path, int length, int limit) {
    std::vector<QByteArray> records;
    if (length < 1 || limit < 1) return records;
    const auto bytes = fileio::read(path, 0, qint64(limit) * length);
    if (!bytes) return std::nullopt;
    // A torn tail is left out: 1600 bytes of 750-byte records give those at 0 and 750, not the
    // last 100 bytes.
    for (qsizetype at = 0; at + length <= bytes->size(); at += length)
        records.push_back(bytes->mid(at, length));
    return records;
}

std::vector<QByteArray> readAll(const QString& path, int length, int limit) {
    return tryReadAll(path, length, limit).value_or(std::vector<QByteArray>{});
}

bool write(const QString& path, int length, int n, const QByteArray& record) {
    // A record of another size would spill into its neighbour or leave part of the old one
    // standing.
    if (n < 1 || record.size() != length) return false;
    return fileio::writeAt(path, qint64(n - 1) * length, record);
}

int count(const QString& path, int length) {
    const qint64 size = fileio::size(path);
    if (size < 0 || length < 1) return 0;
    return static_cast<int>(std::min<qint64>(size / length, std::numeric_limits<int>::max()));
}

bool rewriteAll(const QString& path, int length, int limit,
                const std::function<void(QByteArray&)>& change) {
    if (length < 1 || limit < 1) return false;
    const auto bytes = fileio::read(path, 0, qint64(limit) * length);
    if (!bytes) return false;
    // Dividing first drops the fraction: 1600 / 750 * 750 = 1500. A torn tail is neither shown to
    // `change` nor written back.
    const qsizetype whole = bytes->size() / length * length;
    QByteArray changed = bytes->left(whole);
    for (qsizetype at = 0; at < whole; at += length) {
        QByteArray record = changed.mid(at, length);
        change(record);
        // `change` must keep the record's size: `at` goes on in steps of `length`, so a longer or
        // shorter record would shift all that follow.
        changed.replace(at, length, record);
    }
    return changed == bytes->left(whole) || fileio::writeAt(path, 0, changed);
}

} // namespace RecordFile
} // namespace zv
