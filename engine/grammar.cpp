#include "engine/grammar.h"

#include <QCoreApplication>

namespace zv {
namespace {

// Whether a word is said starting with a vowel, as Hungarian's article
// hears it.
bool saidWithVowel(const QString& word) {
    if (word.isEmpty()) return false;
    if (!word.front().isDigit()) {
        static const QString vowels = QStringLiteral("aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ");
        return vowels.contains(word.front());
    }
    // A number, its digits grouped or not: it starts with a vowel when it
    // starts "egy" (1), "ezer" (1 000 to 1 999), "egymillió"... or "öt" (5,
    // 50, 500, ...); an ordinal is said the same way ("első", "ötödik").
    qsizetype digits = 0;
    for (const QChar c : word) {
        if (c.isDigit())
            ++digits;
        else if (!c.isSpace())
            break;
    }
    return word.front() == QLatin1Char('5') ||
           (word.front() == QLatin1Char('1') && digits % 3 == 1);
}

bool backVowel(QChar c) {
    return QStringLiteral("aáoóuúAÁOÓUÚ").contains(c);
}
bool frontVowel(QChar c) {
    return QStringLiteral("eéiíöőüűEÉIÍÖŐÜŰ").contains(c);
}

// How a digit is said, for the vowel of its ending: "2-nek", "3-nak".
const char* digitWord(QChar d) {
    static const char* const words[] = {"nulla", "egy", "kettő", "három", "négy",
                                        "öt",    "hat", "hét",   "nyolc", "kilenc"};
    return words[d.digitValue()];
}

// The ending of the one given to: the last vowel's harmony ("Annának",
// "Péternek"), a digit's as it is said ("Gép 2-nek").
QString hungarianDative(const QString& name) {
    const QString n = name.trimmed();
    if (n.isEmpty()) return n;
    const QChar last = n.back();
    if (last.isDigit()) {
        const QString word = QString::fromUtf8(digitWord(last));
        bool back = false;
        for (const QChar c : word)
            if (backVowel(c) || frontVowel(c)) back = backVowel(c);
        return n + (back ? QStringLiteral("-nak") : QStringLiteral("-nek"));
    }
    if (!last.isLetter()) return n + QStringLiteral("-nak");
    // The last vowel decides, but an i or í after a back vowel takes the
    // back ending (Zolinak, Katinak); e, é, ö, ő, ü, ű take the front one.
    bool back = true, sawBack = false;
    for (const QChar c : n) {
        if (backVowel(c)) {
            back = sawBack = true;
        } else if (QStringLiteral("iíIÍ").contains(c)) {
            back = sawBack;
        } else if (frontVowel(c)) {
            back = false;
        }
    }
    const bool upper = n == n.toUpper() && n != n.toLower();
    QString stem = n;
    if (last == QLatin1Char('a'))
        stem.back() = QChar(0x00E1); // á
    else if (last == QLatin1Char('e'))
        stem.back() = QChar(0x00E9); // é
    else if (last == QLatin1Char('A'))
        stem.back() = QChar(0x00C1); // Á
    else if (last == QLatin1Char('E'))
        stem.back() = QChar(0x00C9); // É
    QString ending = back ? QStringLiteral("nak") : QStringLiteral("nek");
    return stem + (upper ? ending.toUpper() : ending);
}

class Hungarian final : public Grammar {
public:
    QString articled(const QString& word, bool capital) const override {
        const QString a = saidWithVowel(word) ? QStringLiteral("az") : QStringLiteral("a");
        return (capital ? a.front().toUpper() + a.mid(1) : a) + QLatin1Char(' ') + word;
    }
    QString dative(const QString& name) const override { return hungarianDative(name); }
    QString countWord(int n) const override {
        static const char* const words[] = {"egy", "két", "három", "négy",   "öt",
                                            "hat", "hét", "nyolc", "kilenc", "tíz"};
        return n >= 1 && n <= 10 ? QString::fromUtf8(words[n - 1]) : QString::number(n);
    }
};

class English final : public Grammar {
public:
    QString articled(const QString& word, bool) const override { return word; }
    QString dative(const QString& name) const override { return name.trimmed(); }
    QString countWord(int n) const override {
        static const char* const words[] = {"one", "two",   "three", "four", "five",
                                            "six", "seven", "eight", "nine", "ten"};
        return n >= 1 && n <= 10 ? QString::fromLatin1(words[n - 1]) : QString::number(n);
    }
};

} // namespace

const Grammar& hungarianGrammar() {
    static const Hungarian hungarian;
    return hungarian;
}

const Grammar& englishGrammar() {
    static const English english;
    return english;
}

const Grammar& grammar() {
    // Looked up each time: the translation may change (and does in tests).
    //: The code of this translation's grammar: "en" for English.
    if (QCoreApplication::translate("zv::Grammar", "hu") == QLatin1String("en"))
        return englishGrammar();
    return hungarianGrammar();
}

} // namespace zv
