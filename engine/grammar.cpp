#include "engine/grammar.h"

#include "engine/game_story.h"
#include "engine/rule_texts.h"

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
        if (c.isDigit()) ++digits;
        else if (!c.isSpace()) break;
    }
    return word.front() == QLatin1Char('5') ||
           (word.front() == QLatin1Char('1') && digits % 3 == 1);
}

class Hungarian final : public Grammar {
public:
    QString articled(const QString& word, bool capital) const override {
        const QString a = saidWithVowel(word) ? QStringLiteral("az") : QStringLiteral("a");
        return (capital ? a.front().toUpper() + a.mid(1) : a) + QLatin1Char(' ') + word;
    }
    QString dative(const QString& name) const override { return GameStory::dative(name); }
    QString countWord(int n) const override { return zv::countWord(n); }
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
