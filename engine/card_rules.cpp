#include "engine/card_rules.h"

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"

#include <algorithm>

namespace zv {
namespace {

constexpr std::int16_t NoMove = -1;

} // namespace

CardEffect luckyEffect(int number, int playerCount) {
    switch (number) {
    case 1:
        return {(playerCount - 1) * 100, NoMove, -100, 0};
    case 2:
        return {2000, NoMove, 0, 0};
    case 3:
        return {-100, NoMove, 0, 0};
    case 4:
        return {-500, NoMove, 0, 0};
    case 5:
        return {100, NoMove, 0, 0};
    case 6:
        return {0, LuckyWalkTarget, 0, 0};
    case 7:
        return {500, NoMove, 0, 0};
    case 8:
        return {1000, NoMove, 0, 0};
    case 9:
        return {250, NoMove, 0, 0};
    case 10:
        return {-1000, NoMove, 0, 0};
    case 11:
        return {0, NoMove, 0, 1};
    case 12:
        return {1000, NoMove, 0, 0};
    case 13:
        return {0, JailField, 0, 0};
    case 14:
        return {-500, NoMove, 0, 0};
    case 15:
        return {2000, 0, 0, 0};
    default:
        return {200, NoMove, 0, 0};
    }
}

CardEffect surpriseEffect(int number, int field, int houses) {
    // The advance cards pay the START bonus themselves when the way to the
    // target passes START, that is when the target lies behind the drawer.
    const auto advance = [field](int target, int from) {
        return CardEffect{field >= from ? StartBonus : 0, static_cast<std::int16_t>(target), 0, 0};
    };
    switch (number) {
    case 1:
        return {500, NoMove, 0, 0};
    case 2:
        return {heldCash(-250LL * houses), NoMove, 0, 0};
    case 3:
        return {2000, 0, 0, 0};
    case 4:
        return {-1500, NoMove, 0, 0};
    case 5:
        return {-150, NoMove, 0, 0};
    case 6:
        return {0, 39, 0, 0};
    case 7:
        return {0, NoMove, 0, 1};
    case 8:
        return advance(11, 12);
    case 9:
        return advance(35, 36);
    case 10:
        return {-200, NoMove, 0, 0};
    case 11:
        return advance(18, 19);
    case 12:
        return {heldCash(-400LL * houses), NoMove, 0, 0};
    case 13:
        return {1500, NoMove, 0, 0};
    case 14:
        return {1000, NoMove, 0, 0};
    case 15:
        return advance(24, 25);
    default:
        return {0, static_cast<std::int16_t>(field - 3), 0, 0};
    }
}

int houseUnits(const QString& path, int player) {
    return houseUnits(TelekTable::readAll(path), player);
}

int houseUnits(const std::vector<TelekRecord>& table, int player) {
    // Records 1 to 39 count; one past the end of the table counts nothing.
    int units = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(table.size(), 39); ++i)
        if (table[i].Owner == player && table[i].Houses > 0) units += table[i].Houses;
    return units;
}

int cardFromRandom(double r) {
    return std::clamp(static_cast<int>(CardsInDeck * r + 1.0), 1, CardsInDeck);
}

} // namespace zv
