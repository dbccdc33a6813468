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

// The files' logical values: -1 true, 0 false. A file read counts any value
// but 0 as true.
constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
inline bool isTrue(std::int16_t logical) {
    return logical != 0;
}
inline std::int16_t logical(bool b) {
    return b ? True : False;
}

class RecordWriter {
public:
    void i16(std::int16_t v);
    void i32(std::int32_t v);
    void i64(std::int64_t v);
    // A number with four decimal places, stored as value x 10 000.
    void fixed(double v);
    // Exactly `length` bytes: cut, or filled with spaces on the right.
    void text(const QString& v, int length);
    // Bytes as they are.
    void raw(const QByteArray& v) { m_bytes += v; }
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
    // `length` bytes as they are, zeros past the end.
    QByteArray raw(int length);

private:
    template <typename T> T number();
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

namespace RecordFile {

// Record n (from 1) of a file of `length`-byte records: the bytes of it the
// file holds, so a torn last record gives what survived of it and a record
// past the end gives none (both read as blank fields where they are
// missing). Record 0, or a file that is not an ordinary readable file, give
// nothing. A missing file reads as empty; reading never creates it.
std::optional<QByteArray> read(const QString& path, int length, int n);
// The whole records at the start of the file, at most `limit` of them, in
// one reading.
std::vector<QByteArray> readAll(const QString& path, int length, int limit);
// The same, but nothing when the file is there and cannot be read.
std::optional<std::vector<QByteArray>> tryReadAll(const QString& path, int length, int limit);
// Writes record n, extending the file when n is past its end. Checked to
// the end: false when any step failed, and then the file is as it was.
bool write(const QString& path, int length, int n, const QByteArray& record);
// Whole records in the file: its length / `length`, the fraction dropped;
// 0 for anything but an ordinary file.
int count(const QString& path, int length);
// Rewrites the first whole records, at most `limit` of them: `change` gets
// each record's bytes and alters them in place. Writes only when something
// changed; false when the file could not be read or written.
bool rewriteAll(const QString& path, int length, int limit,
                const std::function<void(QByteArray&)>& change);

} // namespace RecordFile
} // namespace zv
