#pragma once
// Files of fixed-length records, as the property table and the saved games
// keep them: fields packed in order, little-endian integers, fixed point
// x 10 000, fixed text in code page 1250, records numbered from 1. Every
// operation opens the file, does its work and closes it again.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zv {

class RecordWriter {
public:
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void i64(std::int64_t v);
    // A number with four decimal places, stored as value x 10 000.
    void fixed(double v);
    // Exactly `length` bytes: cut, or filled with spaces on the right.
    void text(const QString& v, int length);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads fields in order; past the end of the bytes it gives zeros and
// spaces, so a short or empty record reads as a blank one.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : m_bytes(bytes) {}
    std::int16_t i16();
    std::int32_t i32();
    std::int64_t i64();
    double fixed();
    // The stored text as it stands, trailing spaces included.
    QString text(int length);

private:
    QByteArray take(int n, char fill);
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

namespace RecordFile {

// Record n (from 1) of a file of `length`-byte records. A record that does
// not lie wholly inside the file reads as empty bytes (a blank record).
// Record 0 and a file that cannot be opened give nothing. A missing file is
// created empty.
std::optional<QByteArray> read(const QString& path, int length, int n);
// Every whole record of the file, in one opening.
std::vector<QByteArray> readAll(const QString& path, int length);
// Writes record n, extending the file when n is past its end.
bool write(const QString& path, int length, int n, const QByteArray& record);
// Whole records in the file: its length / `length`, the fraction dropped.
int count(const QString& path, int length);
// Rewrites every whole record in one opening of the file: `change` gets each
// record's bytes and alters them in place.
bool rewriteAll(const QString& path, int length, const std::function<void(QByteArray&)>& change);

} // namespace RecordFile
} // namespace zv
