/*
 * Packs fields into record bytes and back, and moves such records to and from files by number. The
 * writer appends and the reader advances a position, so fields must be read in the order and
 * widths in which they were written. Record n starts at byte (n - 1) * length of its file.
 */
#include "record_file.h"

#include "cp1250.h"

#include <QFile>
#include <QtEndian>
#include <cmath>

namespace zv {
namespace {

template <typename T> void putLittleEndian(QByteArray& out, T v) {
    char buf[sizeof(T)];
    qToLittleEndian(v, buf);
    out.append(buf, sizeof(T));
}

// ReadWrite even for reading, so a file without write permission counts as one that cannot be
// opened.
bool openTable(QFile& file, const QString& path) {
    file.setFileName(path);
    return file.open(QIODevice::ReadWrite);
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
// Rounded to the nearest, not cut: 12.34567 is stored as 123457.
void RecordWriter::fixed(double v) {
    i64(std::llround(v * 10000.0));
}

void RecordWriter::text(const QString& v, int length) {
    // Cut after encoding, so length counts bytes in the file, not UTF-16 units of the string.
    QByteArray encoded = toCp1250(v).left(length);
    encoded.append(QByteArray(length - encoded.size(), ' '));
    m_bytes.append(encoded);
}

// m_pos moves on by n even past the end, so the fields after a short one are pure fill.
QByteArray RecordReader::take(int n, char fill) {
    QByteArray out = m_bytes.mid(m_pos, n);
    m_pos += n;
    if (out.size() < n) out.append(QByteArray(n - out.size(), fill));
    return out;
}

std::int16_t RecordReader::i16() {
    return qFromLittleEndian<std::int16_t>(take(2, 0).constData());
}
std::int32_t RecordReader::i32() {
    return qFromLittleEndian<std::int32_t>(take(4, 0).constData());
}
std::int64_t RecordReader::i64() {
    return qFromLittleEndian<std::int64_t>(take(8, 0).constData());
}
double RecordReader::fixed() {
    return static_cast<double>(i64()) / 10000.0;
}
QString RecordReader::text(int length) {
    return fromCp1250(take(length, ' '));
}

namespace RecordFile {

std::optional<QByteArray> read(const QString& path, int length, int n) {
    QFile file;
    if (n < 1 || !openTable(file, path)) return std::nullopt;
    const qint64 offset = qint64(n - 1) * length;
    // With 65-byte records, record 3 starts at 130 and needs a file of at least 195 bytes.
    if (offset + length > file.size()) return QByteArray();
    file.seek(offset);
    return file.read(length);
}

std::vector<QByteArray> readAll(const QString& path, int length) {
    QFile file;
    if (!openTable(file, path)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<QByteArray> records;
    for (qsizetype at = 0; at + length <= bytes.size(); at += length)
        records.push_back(bytes.mid(at, length));
    return records;
}

bool write(const QString& path, int length, int n, const QByteArray& record) {
    QFile file;
    if (n < 1 || record.size() != length || !openTable(file, path)) return false;
    const qint64 offset = qint64(n - 1) * length;
    // A gap before the record is filled with zero bytes.
    if (file.size() < offset && !file.resize(offset)) return false;
    return file.seek(offset) && file.write(record) == length;
}

int count(const QString& path, int length) {
    QFile file;
    if (!openTable(file, path)) return 0;
    return static_cast<int>(file.size() / length);
}

// change must keep the record's size, or the run ends with false. Records rewritten before a
// failure stay rewritten.
bool rewriteAll(const QString& path, int length, const std::function<void(QByteArray&)>& change) {
    QFile file;
    if (!openTable(file, path)) return false;
    const qint64 records = file.size() / length;
    for (qint64 n = 0; n < records; ++n) {
        file.seek(n * length);
        QByteArray record = file.read(length);
        change(record);
        // Reading moved the position past this record, so it is set back before writing.
        if (!file.seek(n * length) || file.write(record) != length) return false;
    }
    return true;
}

} // namespace RecordFile
} // namespace zv
