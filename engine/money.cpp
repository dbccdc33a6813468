#include "engine/money.h"

#include <QStringList>
#include <algorithm>

namespace zv {
namespace {

QString digitsOf(std::int64_t amount) {
    // The magnitude as unsigned, so even the lowest amount has one.
    const auto magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    return QString::number(magnitude);
}

// Digit positions without a digit write nothing, the separators between the
// groups are always written, and the first group takes every extra digit.
// Written from the right into a buffer: the board shows cash at every move.
QString groupedPattern(std::int64_t amount, int groups) {
    auto magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    char16_t buffer[48];
    char16_t* at = buffer + sizeof buffer / sizeof buffer[0];
    for (const char16_t c : {u't', u'F', u'-', u','})
        *--at = c;
    for (int g = 0; g < groups; ++g) {
        if (g > 0) *--at = u' ';
        // The last group takes whatever digits are left.
        for (int d = 0; magnitude != 0 && (d < 3 || g == groups - 1); ++d) {
            *--at = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        }
    }
    if (amount < 0) *--at = u'-';
    const char16_t* end = buffer + sizeof buffer / sizeof buffer[0];
    return QString(reinterpret_cast<const QChar*>(at), end - at);
}

} // namespace

std::int32_t heldCash(std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp(amount, CashMin, CashMax));
}

void addCash(std::int32_t& cash, std::int64_t amount) {
    // An amount far past the limits is held first, so the sum itself
    // cannot leave 64 bits.
    constexpr std::int64_t far = std::int64_t(1) << 40;
    cash = heldCash(static_cast<std::int64_t>(cash) + std::clamp(amount, -far, far));
}

QString FormatCash(std::int64_t amount) {
    return groupedPattern(amount, 3);
}

QString FormatCash4(std::int64_t amount) {
    return groupedPattern(amount, 4);
}

QChar thousandsSeparator() {
    return QLatin1Char(' ');
}

QString FormatAmount(std::int64_t amount) {
    const QString digits = digitsOf(amount);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += thousandsSeparator();
        out += digits[i];
    }
    return (amount < 0 ? QStringLiteral("-") : QString()) + out;
}

QString FormatCashList(std::int64_t amount) {
    return FormatAmount(amount) + QStringLiteral(" Ft.");
}

} // namespace zv
