/*
 * Writes amounts as forint text in two ways: groupedPattern fills a fixed number of groups, while
 * FormatCashList writes only the digits there are; both add the minus sign last.
 */
#include "money.h"

#include <QStringList>
#include <cstdlib>

namespace zv {
namespace {

QString digitsOf(std::int32_t amount) {
    // Widened first, because the lowest 32-bit amount has no positive counterpart in 32 bits.
    return QString::number(std::llabs(static_cast<long long>(amount)));
}

// Digit positions without a digit write nothing, the separators between the
// groups are always written, and the first group takes every extra digit.
QString groupedPattern(std::int32_t amount, int groups) {
    QString digits = amount == 0 ? QString() : digitsOf(amount);
    QStringList parts;
    for (int g = 0; g < groups; ++g) {
        if (g == groups - 1) {
            parts.prepend(digits);
        } else {
            parts.prepend(digits.right(3));
            digits.chop(qMin<qsizetype>(3, digits.size()));
        }
    }
    return (amount < 0 ? QStringLiteral("-") : QString()) + parts.join(QLatin1Char(' ')) +
           QStringLiteral(",-Ft");
}

} // namespace

QString FormatCash(std::int32_t amount) {
    return groupedPattern(amount, 3);
}

QString FormatCash4(std::int32_t amount) {
    return groupedPattern(amount, 4);
}

QChar thousandsSeparator() {
    return QLatin1Char(' ');
}

QString FormatCashList(std::int32_t amount) {
    const QString digits = digitsOf(amount);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in 15000 three remain at i = 2, giving "15 000".
        // Without i > 0, 150000 would begin with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += thousandsSeparator();
        out += digits[i];
    }
    return (amount < 0 ? QStringLiteral("-") : QString()) + out + QStringLiteral(" Ft.");
}

} // namespace zv
