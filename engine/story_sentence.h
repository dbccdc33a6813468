#pragma once
// A line of a game's story in no language (see StorySentence), and how one
// is told in the language in use.

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace zv {

// One line of the story in no language: a sentence with %1.. placeholders,
// marked for translation (QT_TRANSLATE_NOOP, or QT_TRANSLATE_N_NOOP where a
// count chooses the plural) in its context, and its arguments in order.
// Kept as a compact JSON array: the context, the sentence, then each
// argument (a text, a number, an object naming how it is told, or a
// sentence of its own).
class StorySentence {
public:
    StorySentence(const char* context, const char* source);

    StorySentence& text(const QString& said); // a name, a card's text: as it is
    StorySentence& number(qint64 n);
    // The number a plural form follows (one sentence has one), shown as a number.
    StorySentence& count(qint64 n);
    StorySentence& field(int fieldNo);                 // the field's name on the board
    StorySentence& amount(std::int64_t forints);       // "1 200 Ft", without its sign
    StorySentence& signedAmount(std::int64_t forints); // "-1 200 Ft" for a debt
    StorySentence& dative(const QString& name);        // grammar().dative
    StorySentence& articled(const QString& word);      // grammar().articled
    StorySentence& strength(int seat);                 // a computer's strength
    StorySentence& sentence(const StorySentence& part);
    // Parts told one after another, apart by ", " or by "; ".
    StorySentence& list(const std::vector<StorySentence>& parts, bool semicolons = false);

    QByteArray bytes() const;
    QString told() const;
    // What a file holds, told; a null string when the bytes are no
    // sentence the game wrote.
    static QString told(const QByteArray& bytes);
    // Whether the bytes are a sentence the game wrote: told() is not null.
    // Checked without telling it, so a long story loads at once.
    static bool readable(const QByteArray& bytes);

private:
    QJsonArray m_parts;
};

// "1 200 Ft": a sum as the story tells it, without its sign.
QString storyAmount(std::int64_t forints);
// Tabs and line breaks as spaces: a line of the story is one line.
QString onOneLine(QString text);
// A text cut to `limit` characters, "…" marking the cut.
QString cutTo(QString text, qsizetype limit);
// %1..%9 of a translated sentence filled in one pass, so that a name that
// holds "%2" stays as it is.
QString filledIn(const QString& pattern, const QStringList& args);

} // namespace zv
