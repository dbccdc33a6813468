/*
 * Fills the placeholders of a card's text from that card's row, and looks up a rule's number by
 * its name. The filling walks the source once from left to right, copying the plain stretches and
 * putting values in between, and then refuses a result that lacks something the row calls for. The
 * lookup is separate and keeps its own table.
 */
#include "engine/rule_texts.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace zv {

std::optional<QString> cardText(const QString& source, const CardRow& row, QString* error,
                                const Grammar& language) {
    const auto refuse = [error](const QString& why) -> std::optional<QString> {
        if (error) *error = why;
        return std::nullopt;
    };
    // What the row calls for decides both what may stand in the text and what must. Surprise card
    // 3 (Cash, 2000, StartField) needs {cash} and {start}; Lucky card 6 moves 0, so {cash} in its
    // text is refused.
    const bool namesCash = row.amount != 0;
    const bool namesStart =
        row.does == CardDoes::Advance || (row.does == CardDoes::Cash && row.field == StartField);
    const bool namesHotel = row.does == CardDoes::Repairs;
    // Matches lower-case names and the empty "{}", which the last branch refuses; "{Cash}" is not
    // matched and falls to the brace check below.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{([a-z]*)\})"));
    QString out;
    qsizetype last = 0;
    bool cash = false, start = false, hotel = false;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        out += source.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        if (name == QLatin1String("cash") && namesCash) {
            // The sum is written without its sign: -1500 gives "1500". Widening first keeps the
            // absolute value of the lowest 32-bit number representable.
            out += QString::number(std::abs(std::int64_t(row.amount)));
            cash = true;
        } else if (name == QLatin1String("start") && namesStart) {
            out += QString::number(StartBonus);
            start = true;
        } else if (name == QLatin1String("hotel") && namesHotel) {
            out += language.countWord(HotelHouses);
            hotel = true;
        } else {
            return refuse(QStringLiteral("{%1} is not this card's").arg(name));
        }
    }
    out += source.mid(last);
    if (out.contains(QLatin1Char('{')) || out.contains(QLatin1Char('}')))
        return refuse(QStringLiteral("a placeholder is torn"));
    // The loop accepts a name only when the row needs it, so a difference here can only mean one
    // left out.
    if (cash != namesCash)
        return refuse(QStringLiteral("the card moves money but names no {cash}"));
    if (start != namesStart)
        return refuse(QStringLiteral("the card passes START but names no {start}"));
    if (hotel != namesHotel) return refuse(QStringLiteral("a repair card names no {hotel}"));
    return out;
}

std::optional<std::int64_t> ruleNumber(const QString& name) {
    struct Named {
        const char* name;
        std::int64_t value;
    };
    // The names match exactly, case included. The two percentages are rounded because 1.1 has no
    // exact binary form: (1.1 - 1) * 100 gives 10, and 0.5 * 1.1 * 100 gives 55.
    static const std::array<Named, 13> numbers{{
        {"start", StartBonus},
        {"startcash", StartingCash},
        {"startlanding", 2 * std::int64_t(StartBonus)},
        {"incometax", IncomeTax},
        {"supertax", SuperTax},
        {"jailfee", JailFee},
        {"jailrounds", JailRounds},
        {"hotel", HotelHouses},
        {"hotelless", HotelHouses - 1},
        {"utilityone", UtilityFactorOne},
        {"utilityboth", UtilityFactorBoth},
        {"redeempercent", std::llround((RedemptionRate - 1) * 100)},
        {"redeemshare", std::llround(MortgageShare * RedemptionRate * 100)},
    }};
    for (const Named& n : numbers)
        if (name == QLatin1String(n.name)) return n.value;
    return std::nullopt;
}

} // namespace zv
