/*
 * Turns lines of a story into JSON arrays that carry no language, and back into text when they are
 * shown. Each chained call on a StorySentence appends one argument, so the order of the calls
 * decides which placeholder gets it. Telling walks the array again: toldSentence and toldArgument
 * call each other down the nesting, and a null string from any depth makes the whole line null.
 * The same walk with `words` false only checks, so reading and checking keep to one set of rules.
 */
#include "engine/story_sentence.h"

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/game_story.h"
#include "engine/grammar.h"
#include "engine/money.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace zv {

QString storyAmount(std::int64_t forints) {
    return FormatAmount(forints < 0 ? -forints : forints) + QStringLiteral(" Ft");
}

QString onOneLine(QString text) {
    // Each character is replaced by one space, so the length stays and a CR LF becomes two spaces.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return text;
}

QString cutTo(QString text, qsizetype limit) {
    if (text.size() <= limit) return text;
    text.truncate(limit);
    // The cut may fall inside a surrogate pair; its lone first half is dropped. With the mark
    // added the result can be one longer than the limit: 12 characters cut to 10 come back as 11.
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    return text + QChar(0x2026); // …
}

QString filledIn(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Only one digit is read, and what was filled in is never scanned again. With two
        // arguments "%12" gives the first argument and then "2", while "%3", "%0" and a "%" at the
        // end stay as written.
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int k = pattern[i + 1].digitValue();
            if (k >= 1 && k <= args.size()) {
                out += args[k - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

namespace {

// A sentence's arguments are at most nine, and a damaged file's nesting is
// followed no deeper than the game's own.
constexpr qsizetype MostArguments = 9;
// The outermost sentence is depth 0, so five levels pass and a sixth is refused.
constexpr int MostDepth = 4;

// A sentence or one argument told in the language in use (`words`), or only
// checked (an empty text); a null string when it is none the game writes.
QString toldArgument(const QJsonValue& v, int depth, int* count, bool words);

// A text that is there, however empty: null is kept for "not a sentence".
QString present(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString toldSentence(const QJsonArray& parts, int depth, bool words) {
    if (depth > MostDepth || parts.size() < 2 || parts.size() > 2 + MostArguments ||
        !parts[0].isString() || !parts[1].isString())
        return {};
    // -1 tells translate() that there is no number to choose a plural by. Each sentence has its
    // own count, so a nested one does not change the plural of the sentence around it.
    int count = -1;
    QStringList args;
    for (qsizetype i = 2; i < parts.size(); ++i) {
        QString arg = toldArgument(parts[i], depth, &count, words);
        if (arg.isNull()) return {};
        args << std::move(arg);
    }
    if (!words) return QStringLiteral("");
    // Both arrays are named because translate() gets bare pointers into them, which must last
    // through the call.
    const QByteArray context = parts[0].toString().toUtf8();
    const QByteArray source = parts[1].toString().toUtf8();
    return present(filledIn(
        QCoreApplication::translate(context.constData(), source.constData(), nullptr, count),
        args));
}

bool wholeNumber(const QJsonValue& v, qint64 limit, qint64* n) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // The range is tested first, since casting a double that qint64 cannot hold is undefined. A
    // fraction fails the second test: 3.5 becomes 3, which differs.
    if (!(d >= -double(limit) && d <= double(limit)) || d != double(qint64(d))) return false;
    *n = qint64(d);
    return true;
}

QString toldArgument(const QJsonValue& v, int depth, int* count, bool words) {
    constexpr qint64 Large = qint64(1) << 40;
    qint64 n = 0;
    if (v.isString()) return present(v.toString());
    if (v.isDouble()) return wholeNumber(v, Large, &n) ? QString::number(n) : QString();
    if (v.isArray()) return toldSentence(v.toArray(), depth + 1, words);
    // An object holds exactly one pair: its key says how the value is told.
    if (!v.isObject() || v.toObject().size() != 1) return {};
    const QJsonObject o = v.toObject();
    const QString kind = o.begin().key();
    const QJsonValue value = o.begin().value();
    // The key is also the separator, with a space put behind it. Every part must itself be a
    // sentence, and one bad part refuses the whole list.
    if (kind == QLatin1String(",") || kind == QLatin1String(";")) {
        if (!value.isArray() || value.toArray().size() > 4 * MostArguments) return {};
        QStringList parts;
        for (const QJsonValue& part : value.toArray()) {
            QString said =
                part.isArray() ? toldSentence(part.toArray(), depth + 1, words) : QString();
            if (said.isNull()) return {};
            parts << std::move(said);
        }
        return present(parts.join(kind + QLatin1Char(' ')));
    }
    if (kind == QLatin1String("dat") || kind == QLatin1String("art")) {
        if (!value.isString()) return {};
        if (!words) return QStringLiteral("");
        return present(kind == QLatin1String("dat") ? grammar().dative(value.toString())
                                                    : grammar().articled(value.toString(), false));
    }
    // All the kinds below hold a whole number, from -2^40 to 2^40.
    if (!wholeNumber(value, Large, &n)) return {};
    if (kind == QLatin1String("f")) {
        // Checked even when nothing is told, so fieldTitle only gets a number below FieldCount.
        if (n < 0 || n >= FieldCount) return {};
        return words ? fieldTitle(static_cast<int>(n)) : QStringLiteral("");
    }
    if (kind == QLatin1String("ft")) return storyAmount(n);
    if (kind == QLatin1String("sft"))
        return (n < 0 ? QStringLiteral("-") : QString()) + storyAmount(n);
    if (kind == QLatin1String("seat"))
        return words ? present(strengthName(static_cast<int>(n))) : QStringLiteral("");
    // The plural's number is clamped to fit an int, but the number shown is not. Any negative
    // count becomes -1, as if there were none.
    if (kind == QLatin1String("n")) {
        *count = static_cast<int>(std::clamp<qint64>(n, -1, 1 << 30));
        return QString::number(n);
    }
    return {};
}

QJsonObject tagged(const char* kind, const QJsonValue& value) {
    return QJsonObject{{QLatin1String(kind), value}};
}

} // namespace

StorySentence::StorySentence(const char* context, const char* source)
    : m_parts{QString::fromUtf8(context), QString::fromUtf8(source)} {}

StorySentence& StorySentence::text(const QString& said) {
    m_parts.append(said);
    return *this;
}
StorySentence& StorySentence::number(qint64 n) {
    // JSON numbers are doubles. A number beyond 2^40 either way can be appended, but toldArgument
    // then refuses the whole sentence.
    m_parts.append(double(n));
    return *this;
}
StorySentence& StorySentence::count(qint64 n) {
    m_parts.append(tagged("n", double(n)));
    return *this;
}
StorySentence& StorySentence::field(int fieldNo) {
    m_parts.append(tagged("f", fieldNo));
    return *this;
}
StorySentence& StorySentence::amount(std::int64_t forints) {
    m_parts.append(tagged("ft", double(forints)));
    return *this;
}
StorySentence& StorySentence::signedAmount(std::int64_t forints) {
    m_parts.append(tagged("sft", double(forints)));
    return *this;
}
StorySentence& StorySentence::dative(const QString& name) {
    m_parts.append(tagged("dat", name));
    return *this;
}
StorySentence& StorySentence::articled(const QString& word) {
    m_parts.append(tagged("art", word));
    return *this;
}
StorySentence& StorySentence::strength(int seat) {
    m_parts.append(tagged("seat", seat));
    return *this;
}
StorySentence& StorySentence::sentence(const StorySentence& part) {
    // The part goes in as one nested array, not spliced, so it fills a single placeholder.
    m_parts.append(part.m_parts);
    return *this;
}
StorySentence& StorySentence::list(const std::vector<StorySentence>& parts, bool semicolons) {
    QJsonArray all;
    for (const StorySentence& part : parts)
        all.append(part.m_parts);
    m_parts.append(tagged(semicolons ? ";" : ",", all));
    return *this;
}

QByteArray StorySentence::bytes() const {
    return QJsonDocument(m_parts).toJson(QJsonDocument::Compact);
}

QString StorySentence::told() const {
    return onOneLine(toldSentence(m_parts, 0, true));
}

QString StorySentence::told(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return {};
    const QString text = toldSentence(document.array(), 0, true);
    // Null is returned before onOneLine, so callers can still tell "no sentence" from an empty
    // one.
    return text.isNull() ? text : onOneLine(text);
}

bool StorySentence::readable(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isArray() &&
           !toldSentence(document.array(), 0, false).isNull();
}

QString StoryLine::text() const {
    // `said` counts only when there is no sentence: it does not stand in for one that cannot be
    // told, and it is returned uncut.
    return sentence.isEmpty() ? said : cutTo(StorySentence::told(sentence), StoryLineChars);
}

} // namespace zv
