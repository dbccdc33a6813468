/*
 * Reads the fields of a JSON object with checks of type, range and text. A reader and the readers
 * of its inner objects share one ReadFailure, which keeps the first error; after it, reads give
 * fallback values, so a caller can read all its fields in a row and look at the result once. At
 * the end finish also refuses an object with fields that were not taken. On the sending side,
 * sendableText replaces the characters that the reading side would refuse.
 */
#include "net/json_fields.h"

#include <QJsonValue>
#include <cmath>

namespace zv::net {

namespace {

// A character no text of a message may hold: control characters, the line
// and paragraph separators, and the marks that turn the direction of
// writing (a name could show as another's with them). A line end is
// allowed where the text has lines.
bool forbidden(char16_t c, TextLines lines) {
    // Decided before the range test, which would refuse a line end as a control character. A tab
    // or a carriage return is refused in both kinds of text.
    if (c == u'\n') return lines == TextLines::One;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F;
}

// Whether the character at i is half of a surrogate pair without its other
// half.
bool loneSurrogate(const QString& text, qsizetype i) {
    // Each half looks for its partner, so a whole pair passes at both of its places: D83D DE00 is
    // accepted, D83D followed by a letter is not.
    const QChar c = text[i];
    if (c.isHighSurrogate()) return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// An empty text passes; length is for the caller to check.
bool clean(const QString& text, TextLines lines) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (forbidden(text[i].unicode(), lines) || loneSurrogate(text, i)) return false;
    return true;
}

} // namespace

// Each refused character becomes one space, so the length changes only by the cut. The limit
// counts UTF-16 units: with a limit of 3, "ab" and a surrogate pair are cut to "ab" and half a
// pair, and that half becomes a space.
QString sendableText(const QString& text, qsizetype limit, TextLines lines) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (forbidden(out[i].unicode(), lines) || loneSurrogate(out, i)) out[i] = QLatin1Char(' ');
    if (out.size() > limit) {
        out.truncate(limit);
        // A pair cut in two leaves no half behind.
        if (!out.isEmpty() && out.back().isHighSurrogate()) out.back() = QLatin1Char(' ');
    }
    return out;
}

// The failure is kept by pointer and must outlive the reader. The path is empty for the outermost
// object.
FieldReader::FieldReader(const QJsonObject& object, ReadFailure& failure, QString where)
    : m_object(object), m_failure(&failure), m_where(std::move(where)) {}

// Inside an object at "state", the key "cash" gives "state.cash".
QString FieldReader::path(const char* key) const {
    return m_where.isEmpty() ? QString::fromLatin1(key)
                             : m_where + QLatin1Char('.') + QLatin1String(key);
}

void FieldReader::fail(ReadError reason, const char* key) {
    // The first failure stands: later ones often follow from it and would hide the field that
    // caused it.
    if (!ok()) return;
    m_failure->reason = reason;
    m_failure->field = path(key);
}

// The one way to a field for all the readers below. It counts what was found, for finish, so a key
// must be read once only: a second read would be counted as another field.
std::optional<QJsonValue> FieldReader::take(const char* key) {
    if (!ok()) return std::nullopt;
    const auto it = m_object.constFind(QLatin1String(key));
    if (it == m_object.constEnd()) {
        fail(ReadError::MissingField, key);
        return std::nullopt;
    }
    ++m_taken;
    return it.value();
}

// Both bounds are included. On failure the result is min, which is also a valid value, so only
// ok() tells the two apart.
std::int64_t FieldReader::integer(const char* key, std::int64_t min, std::int64_t max) {
    const auto value = take(key);
    if (!value) return min;
    if (!value->isDouble()) {
        fail(ReadError::WrongType, key);
        return min;
    }
    // Compared as a double before it is turned into an integer: a number
    // past the range never wraps into it. The ranges stay within 2^53, where
    // every integer is a double.
    const double d = value->toDouble();
    // A fraction such as 2.5 is a wrong type, not a wrong range. 1e300 passes here as a whole
    // number and is refused by the range test below, before the cast, whose result would be
    // undefined for it.
    if (!std::isfinite(d) || d != std::trunc(d)) {
        fail(ReadError::WrongType, key);
        return min;
    }
    if (d < static_cast<double>(min) || d > static_cast<double>(max)) {
        fail(ReadError::OutOfRange, key);
        return min;
    }
    return static_cast<std::int64_t>(d);
}

// As integer, but fractions are accepted.
double FieldReader::number(const char* key, double min, double max) {
    const auto value = take(key);
    if (!value) return min;
    if (!value->isDouble() || !std::isfinite(value->toDouble())) {
        fail(ReadError::WrongType, key);
        return min;
    }
    const double d = value->toDouble();
    if (d < min || d > max) {
        fail(ReadError::OutOfRange, key);
        return min;
    }
    return d;
}

bool FieldReader::flag(const char* key) {
    const auto value = take(key);
    if (!value) return false;
    // Only JSON true and false count; 1 or "true" is a wrong type.
    if (!value->isBool()) {
        fail(ReadError::WrongType, key);
        return false;
    }
    return value->toBool();
}

QString FieldReader::text(const char* key, qsizetype minChars, qsizetype maxChars,
                          TextLines lines) {
    const auto value = take(key);
    if (!value) return {};
    if (!value->isString()) {
        fail(ReadError::WrongType, key);
        return {};
    }
    const QString text = value->toString();
    // Lengths are in UTF-16 units, so a character outside the basic plane counts as two. A wrong
    // length and a forbidden character give the same reason.
    if (text.size() < minChars || text.size() > maxChars || !clean(text, lines)) {
        fail(ReadError::BadText, key);
        return {};
    }
    return text;
}

std::vector<std::int64_t> FieldReader::integers(const char* key, qsizetype count, std::int64_t min,
                                                std::int64_t max) {
    // The result has count items even after a failure, so a caller may index it without looking
    // first. The count must not be negative.
    std::vector<std::int64_t> out(static_cast<std::size_t>(count), min);
    const auto value = take(key);
    if (!value) return out;
    if (!value->isArray()) {
        fail(ReadError::WrongType, key);
        return out;
    }
    const QJsonArray array = value->toArray();
    if (array.size() != count) {
        fail(ReadError::OutOfRange, key);
        return out;
    }
    // Stops at the first bad item and leaves the rest at min: for a range of 1 to 6, [3, 9, 2]
    // gives 3, 1, 1 with OutOfRange.
    for (qsizetype i = 0; i < count && ok(); ++i) {
        const QJsonValue v = array[i];
        // An item that is no number becomes NAN, so the test for finite values below refuses it as
        // a wrong type.
        const double d = v.isDouble() ? v.toDouble() : NAN;
        if (!std::isfinite(d) || d != std::trunc(d))
            fail(ReadError::WrongType, key);
        else if (d < static_cast<double>(min) || d > static_cast<double>(max))
            fail(ReadError::OutOfRange, key);
        else
            out[static_cast<std::size_t>(i)] = static_cast<std::int64_t>(d);
    }
    return out;
}

std::vector<QString> FieldReader::texts(const char* key, qsizetype count, qsizetype maxChars) {
    std::vector<QString> out(static_cast<std::size_t>(count));
    // On failure list returns an empty array, so the loop is skipped and count empty texts are
    // returned. A bad item is reported under the key of the whole array, without its index.
    const auto array = list(key, count);
    for (qsizetype i = 0; i < array.size() && ok(); ++i) {
        const QJsonValue v = array[i];
        if (!v.isString())
            fail(ReadError::WrongType, key);
        else if (v.toString().size() > maxChars || !clean(v.toString(), TextLines::One))
            fail(ReadError::BadText, key);
        else
            out[static_cast<std::size_t>(i)] = v.toString();
    }
    return out;
}

// Has count items whatever happens; those not read stay false.
std::vector<bool> FieldReader::flags(const char* key, qsizetype count) {
    std::vector<bool> out(static_cast<std::size_t>(count), false);
    const auto array = list(key, count);
    for (qsizetype i = 0; i < array.size() && ok(); ++i) {
        if (!array[i].isBool())
            fail(ReadError::WrongType, key);
        else
            out[static_cast<std::size_t>(i)] = array[i].toBool();
    }
    return out;
}

// An empty result is a failure only if ok() says so, since a count of 0 gives one too.
QJsonArray FieldReader::list(const char* key, qsizetype count) {
    const auto value = take(key);
    if (!value) return {};
    if (!value->isArray()) {
        fail(ReadError::WrongType, key);
        return {};
    }
    if (value->toArray().size() != count) {
        fail(ReadError::OutOfRange, key);
        return {};
    }
    return value->toArray();
}

// Returns a reader even on failure, over an empty object, and the shared failure makes its reads
// fall back. The inner object counts as one field here, so its own finish must be called to find
// unexpected fields inside it.
FieldReader FieldReader::object(const char* key) {
    const auto value = take(key);
    if (value && !value->isObject()) fail(ReadError::WrongType, key);
    return FieldReader(value && value->isObject() ? value->toObject() : QJsonObject(), *m_failure,
                       path(key));
}

std::vector<FieldReader> FieldReader::objects(const char* key, qsizetype minCount,
                                              qsizetype maxCount) {
    std::vector<FieldReader> out;
    const auto value = take(key);
    if (!value) return out;
    if (!value->isArray()) {
        fail(ReadError::WrongType, key);
        return out;
    }
    const QJsonArray array = value->toArray();
    if (array.size() < minCount || array.size() > maxCount) {
        fail(ReadError::OutOfRange, key);
        return out;
    }
    for (const QJsonValue& item : array) {
        if (!item.isObject()) {
            fail(ReadError::WrongType, key);
            // One item of a wrong type discards the readers already made, so no partial list is
            // returned.
            return {};
        }
        out.emplace_back(item.toObject(), *m_failure, path(key));
    }
    return out;
}

bool FieldReader::finish() {
    // With 4 fields in the object and 3 taken, the path of the object is reported, not the name of
    // the extra field. An earlier failure is left as it is.
    if (ok() && m_taken != m_object.size()) {
        m_failure->reason = ReadError::UnexpectedField;
        m_failure->field = m_where;
    }
    return ok();
}

} // namespace zv::net
