#include "engine/card_rules.h"

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>
#include <algorithm>

namespace zv {

QString cardTitle(bool lucky) {
    return lucky ? QCoreApplication::translate("zv::Cards", "Szerencse-kártya")
                 : QCoreApplication::translate("zv::Cards", "Meglepetés-kártya");
}

namespace {

// What a row of either deck does for a drawer standing on `field` among
// `playerCount` players, holding `houses` house units.
CardEffect effectOf(const CardRow& row, int playerCount, int field, int houses) {
    switch (row.does) {
    case CardDoes::Cash:
        return {row.amount, row.field, 0, 0};
    case CardDoes::Gift:
        return {heldCash(std::int64_t(playerCount - 1) * row.amount), NoCardWalk, -row.amount, 0};
    case CardDoes::Repairs:
        return {heldCash(std::int64_t(row.amount) * houses), NoCardWalk, 0, 0};
    case CardDoes::Advance:
        // The walk passes START, and so pays its bonus, when the target lies
        // behind the drawer.
        return {field > row.field ? StartBonus : 0, row.field, 0, 0};
    case CardDoes::Back:
        return {0, static_cast<std::int16_t>(field - row.field), 0, 0};
    case CardDoes::FreeCard:
        break;
    }
    return {0, NoCardWalk, 0, 1};
}

} // namespace

CardEffect luckyEffect(int number, int playerCount) {
    return effectOf(cardRow(true, number), playerCount, 0, 0);
}

CardEffect surpriseEffect(int number, int field, int houses) {
    return effectOf(cardRow(false, number), 0, field, houses);
}

int houseUnits(const QString& path, int player) {
    return houseUnits(TelekTable::readAll(path), player);
}

int houseUnits(const std::vector<TelekRecord>& table, int player) {
    // Records 1 to 39 count; one past the end of the table counts nothing.
    int units = 0;
    // Index 0 holds record 1, so index 38 is the last one counted.
    for (std::size_t i = 0; i < std::min<std::size_t>(table.size(), 39); ++i)
        if (table[i].Owner == player && table[i].Houses > 0) units += table[i].Houses;
    return units;
}

int cardFromRandom(double r) {
    // 0.5 gives 8.5 and so card 8; an r of 1.0 would give 16 and is held at 15.
    return std::clamp(static_cast<int>(CardsInDeck * r + 1.0), 1, CardsInDeck);
}

} // namespace zv
