#pragma once
// The rules' numbers, each written once: what the bank pays and asks, how
// long jail lasts, what a hotel is, and what every Lucky and Surprise card
// does. The game plays by these, and every text that names one of them
// (the field faces, the jail window, the log, the card files, the help
// pages) is built from them, so a rule changes here in one line.

#include "engine/board.h"

#include <array>
#include <cstdint>

namespace zv {

// ---------------------------------------------------------------------------
// Money the bank pays and asks.

constexpr std::int32_t StartingCash = 15000;
// For stepping onto START; landing on it pays it once more.
constexpr std::int32_t StartBonus = 2000;
constexpr std::int32_t IncomeTax = 2000;
constexpr std::int32_t SuperTax = 1000;

// ---------------------------------------------------------------------------
// Jail.

// What leaving jail by paying costs.
constexpr std::int32_t JailFee = 500;
// The turns a player sits out at most before walking free.
constexpr int JailRounds = 3;
// The doubles in a row that send the roller to jail.
constexpr int DoublesToJail = 3;

// ---------------------------------------------------------------------------
// Property.

// A street's houses count up to a hotel, which is this many.
constexpr int HotelHouses = 5;
// A street's rents: bare, with each house, with a hotel.
constexpr int RentSteps = HotelHouses + 1;
// A bare street whose owner holds its whole group asks this many times its
// rent.
constexpr int GroupRentFactor = 2;
// A utility asks the dice times the first when its owner holds one, the
// second when he holds both.
constexpr int UtilityFactorOne = 100;
constexpr int UtilityFactorBoth = 200;
// The part of its price a mortgage pays out, and what redeeming costs on
// top of that sum (1.1: ten per cent more).
constexpr double MortgageShare = 0.5;
constexpr double RedemptionRate = 1.1;

// ---------------------------------------------------------------------------
// The cards, by number: row 0 is what any number outside 1..15 draws.

enum class CardDoes : std::uint8_t {
    Cash,    // `amount` to the drawer (negative: he pays), and a walk to
             // `field` unless it is NoCardWalk; the walk passes START for
             // nothing
    Gift,    // every other player gives the drawer `amount`
    Repairs, // the drawer pays `amount` for each house unit he holds
    Advance, // a walk to `field`; passing START on the way pays its bonus
    Back,    // a walk `field` fields back
    FreeCard // a get-out-of-jail card
};

constexpr std::int16_t NoCardWalk = -1;

struct CardRow {
    CardDoes does;
    std::int32_t amount = 0;
    std::int16_t field = NoCardWalk;
};

constexpr int CardsInDeck = 15;
// The one field a Lucky card walks a token to, jail aside ("Piac tér").
constexpr std::int16_t LuckyWalkTarget = 1;

// clang-format off
constexpr std::array<CardRow, CardsInDeck + 1> LuckyCards{{
    {CardDoes::Cash, 200},                       // 0
    {CardDoes::Gift, 100},                       // 1 a birthday
    {CardDoes::Cash, 2000},                      // 2
    {CardDoes::Cash, -100},                      // 3
    {CardDoes::Cash, -500},                      // 4
    {CardDoes::Cash, 100},                       // 5
    {CardDoes::Cash, 0, LuckyWalkTarget},        // 6
    {CardDoes::Cash, 500},                       // 7
    {CardDoes::Cash, 1000},                      // 8
    {CardDoes::Cash, 250},                       // 9
    {CardDoes::Cash, -1000},                     // 10
    {CardDoes::FreeCard},                        // 11
    {CardDoes::Cash, 1000},                      // 12
    {CardDoes::Cash, 0, JailField},            // 13
    {CardDoes::Cash, -500},                      // 14
    {CardDoes::Cash, 2000, StartField},        // 15
}};

constexpr std::array<CardRow, CardsInDeck + 1> SurpriseCards{{
    {CardDoes::Back, 0, 3},                      // 0
    {CardDoes::Cash, 500},                       // 1
    {CardDoes::Repairs, -250},                   // 2
    {CardDoes::Cash, 2000, StartField},        // 3
    {CardDoes::Cash, -1500},                     // 4
    {CardDoes::Cash, -150},                      // 5
    {CardDoes::Cash, 0, 39},                     // 6
    {CardDoes::FreeCard},                        // 7
    {CardDoes::Advance, 0, 11},                  // 8
    {CardDoes::Advance, 0, 35},                  // 9
    {CardDoes::Cash, -200},                      // 10
    {CardDoes::Advance, 0, 18},                  // 11
    {CardDoes::Repairs, -400},                   // 12
    {CardDoes::Cash, 1500},                      // 13
    {CardDoes::Cash, 1000},                      // 14
    {CardDoes::Advance, 0, 24},                  // 15
}};
// clang-format on

// The row of card `number` of a deck: row 0 for a number outside 1..15.
constexpr const CardRow& cardRow(bool lucky, int number) {
    const auto& deck = lucky ? LuckyCards : SurpriseCards;
    return deck[number >= 1 && number <= CardsInDeck ? static_cast<std::size_t>(number) : 0];
}

} // namespace zv
