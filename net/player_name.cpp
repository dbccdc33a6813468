#include "net/player_name.h"

#include <QList>
#include <utility>

namespace zv::net {

namespace {

bool hidden(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format: // zero-width spaces and joiners, the soft hyphen, tags
    case QChar::Other_Control:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
        return true;
    default:
        break;
    }
    const bool selector = (c >= 0x180B && c <= 0x180F) || (c >= 0xFE00 && c <= 0xFE0F) ||
                          (c >= 0xE0100 && c <= 0xE01EF);
    const bool filler = c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    // The combining grapheme joiner, and the blank Braille pattern.
    return selector || filler || c == 0x034F || c == 0x2800;
}

// Letters of other alphabets that look like a Latin one, as small letters
// (names are case-folded first).
// clang-format off
constexpr std::pair<char32_t, char32_t> LookAlikes[] = {
    // Cyrillic
    {0x0430, u'a'}, {0x0432, u'b'}, {0x0435, u'e'}, {0x0451, 0x00EB}, {0x0456, u'i'},
    {0x0457, 0x00EF}, {0x0458, u'j'}, {0x043A, u'k'}, {0x043C, u'm'}, {0x043D, u'h'},
    {0x043E, u'o'}, {0x0440, u'p'}, {0x0441, u'c'}, {0x0442, u't'}, {0x0443, u'y'},
    {0x0445, u'x'}, {0x0455, u's'}, {0x04BB, u'h'}, {0x0501, u'd'}, {0x04CF, u'l'},
    {0x051B, u'q'}, {0x051D, u'w'},
    // Greek
    {0x03B1, u'a'}, {0x03B2, u'b'}, {0x03B5, u'e'}, {0x03B6, u'z'}, {0x03B7, u'h'},
    {0x03B9, u'i'}, {0x03BA, u'k'}, {0x03BC, u'm'}, {0x03BD, u'n'}, {0x03BF, u'o'},
    {0x03C1, u'p'}, {0x03C4, u't'}, {0x03C5, u'y'}, {0x03C7, u'x'}, {0x03F2, u'c'},
    // Latin letters that read as another
    {0x0131, u'i'}, // dotless i
};
// clang-format on

char32_t latin(char32_t c) {
    for (const auto& [other, letter] : LookAlikes)
        if (c == other) return letter;
    return c;
}

// A capital I is a small l in the board's sans-serif letters: "LaIi" is
// "Lali" to whoever reads it. Only after a small letter, where no name
// writes a capital: "LALI" is "Lali" too. Taken before the case is folded.
bool capitalI(char32_t c) {
    return c == u'I' || c == 0x0406 || c == 0x0399 || c == 0x04C0;
}

} // namespace

bool hasHiddenCharacters(const QString& name) {
    const QList<uint> points = name.toUcs4();
    for (const uint c : points)
        if (hidden(c)) return true;
    return false;
}

QString nameKey(const QString& name) {
    // Full-width letters, ligatures, letters and accents apart: as one.
    QString kept;
    bool afterSmall = false;
    for (const uint c : name.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (hidden(c)) continue;
        const char32_t point = afterSmall && capitalI(c) ? u'l' : char32_t(c);
        afterSmall = QChar::isLower(point);
        kept += QString::fromUcs4(&point, 1);
    }
    QString key;
    for (const uint c : kept.simplified().toCaseFolded().toUcs4()) {
        const char32_t point = latin(c);
        key += QString::fromUcs4(&point, 1);
    }
    return key;
}

} // namespace zv::net
