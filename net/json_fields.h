#pragma once
// Reads the fields of one JSON object of a message, each checked as it is
// taken: its type, its range, the length and characters of a text. The first
// fault is kept (shared with the readers of the objects inside) and every
// later read gives a default, so a reader reads on and asks `ok()` once at
// the end. `finish()` refuses an object with a field nobody asked for.

#include "engine/named.h"
#include "net/read_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::net {

// What a text may hold besides printable characters.
enum class TextLines { One, Many };

// A text as it may be sent: control characters (a line end too, in a one-
// line text) and halves of surrogate pairs become spaces, and it is cut to
// `limit` characters. What the host's own files hold is sent this way.
QString sendableText(const QString& text, qsizetype limit, TextLines lines = TextLines::One);

class FieldReader {
public:
    // Reads `object`, keeping the first fault in `failure`.
    FieldReader(const QJsonObject& object, ReadFailure& failure, QString where = {});

    bool ok() const { return m_failure->reason == ReadError::None; }
    // Whether the object has the field, for a field that may be left out.
    bool has(const char* key) const { return m_object.contains(QLatin1String(key)); }
    void fail(ReadError reason, const char* key);

    std::int64_t integer(const char* key, std::int64_t min, std::int64_t max);
    // A number that may have a fraction; never NaN or infinite.
    double number(const char* key, double min, double max);
    bool flag(const char* key);
    QString text(const char* key, qsizetype minChars, qsizetype maxChars,
                 TextLines lines = TextLines::One);
    template <typename E, std::size_t N>
    E choice(const char* key, const std::array<Named<E>, N>& names) {
        const QString name = text(key, 1, 40);
        for (const Named<E>& n : names)
            if (name == QLatin1String(n.name)) return n.value;
        if (ok()) fail(ReadError::OutOfRange, key);
        return names[0].value;
    }
    // Exactly `count` integers, each in range.
    std::vector<std::int64_t> integers(const char* key, qsizetype count, std::int64_t min,
                                       std::int64_t max);
    // Exactly `count` one-line texts of at most `maxChars` each; exactly
    // `count` flags.
    std::vector<QString> texts(const char* key, qsizetype count, qsizetype maxChars);
    std::vector<bool> flags(const char* key, qsizetype count);
    // The object at `key`, read by a reader of its own that shares this
    // one's fault (an empty one after a fault).
    FieldReader object(const char* key);
    // The objects of an array of minCount..maxCount, each read by a reader
    // of its own that shares this one's fault.
    std::vector<FieldReader> objects(const char* key, qsizetype minCount, qsizetype maxCount);

    // Every field was asked for: a field the message should not have is a
    // fault. True when nothing failed.
    bool finish();

private:
    // The value of a field that must be there; nothing once a fault is kept.
    std::optional<QJsonValue> take(const char* key);
    // The array at `key` of exactly `count` items; empty after a fault.
    QJsonArray list(const char* key, qsizetype count);
    QString path(const char* key) const;

    QJsonObject m_object;
    ReadFailure* m_failure;
    QString m_where;
    qsizetype m_taken = 0;
};

} // namespace zv::net
