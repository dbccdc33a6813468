#pragma once
// What the Lucky and Surprise cards do, by their numbers.

#include "engine/rules.h"
#include "engine/telek_table.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

namespace zv {

inline const QString LuckyFile = QStringLiteral("Lucky.txt");
inline const QString SurpriseFile = QStringLiteral("Surprise.txt");
// The title a drawn card shows, in the language in use (a drawn card is
// shown, never kept).
QString cardTitle(bool lucky);
// The Surprise cards that charge for every house unit the drawer holds.
constexpr bool isRepairCard(int surpriseNumber) {
    return cardRow(false, surpriseNumber).does == CardDoes::Repairs;
}

struct CardEffect {
    std::int32_t cash = 0;       // to the drawer; negative: the drawer pays
    std::int16_t target = -1;    // -1 no move, 0 START, else the field to walk to
    std::int32_t othersCash = 0; // to every other player
    std::int16_t freeCard = 0;   // 1: a get-out-of-jail card
};

// Lucky card `number` (0..15) in a game set up for `playerCount` players.
CardEffect luckyEffect(int number, int playerCount);
// Surprise card `number` (0..15) drawn on field `field`; `houses` counts
// the drawer's house units, a hotel being five.
CardEffect surpriseEffect(int number, int field, int houses);
// The drawer's house units in the property table at `path`, records 1..39.
int houseUnits(const QString& path, int player);
int houseUnits(const std::vector<TelekRecord>& table, int player);
// The card number drawn from r in [0, 1): the whole part of 15r + 1.
int cardFromRandom(double r);

} // namespace zv
