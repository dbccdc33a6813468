#pragma once
// What the game reports as it happens. The windows show it, a log can tell
// it, a soak checks it: every change of a player's cash is one event with
// its amount, so a player's cash is always the start plus what the events
// said. Each kind of event is a struct of its own, so a listener reads only
// the fields that kind has; two events compare equal field by field.

#include "engine/game_state.h"

#include <QString>
#include <cstdint>
#include <variant>

namespace zv {

class Game;

// The game's seven sounds.
enum class Sound { Dice, Step, Card, Jail, Train, Water, Tax };

// Why a player's cash changed.
enum class CashCause {
    StartBonus, // stepping onto START, landing on it, a go-to-START card
    Tax,        // the income tax and the super tax
    Rent,       // paid or received
    Card,       // a Lucky or Surprise card, the drawer's share
    CardOthers, // a Lucky card's share of every other player
    Purchase,   // a property bought from the bank
    House,      // a house built
    HouseSale,  // a house sold back to the bank
    Mortgage,   // a property mortgaged
    Redemption, // a mortgage paid back
    Trade,      // a property sold to or bought from another player
    BankSale,   // a property sold back to the bank
    JailFee,    // the fee to leave jail
    Loaded,     // a saved game put the cash as it was saved
};

// Why a player went to jail.
enum class JailCause { Field, ThreeDoubles, Card };

namespace ev {

// The story of the game.
struct PlayersChosen {
    int count = 0;
    bool operator==(const PlayersChosen&) const = default;
};
struct GameStarted { // the names are in; the first roll is next
    bool operator==(const GameStarted&) const = default;
};
struct GameLoaded {
    int slot = 0; // 1..5
    bool operator==(const GameLoaded&) const = default;
};
struct DiceRolled { // the faces the roll stopped on
    int player = 0;
    int first = 0;
    int second = 0;
    bool operator==(const DiceRolled&) const = default;
};
struct TokenStepped {
    int player = 0;
    int field = 0; // one field on
    bool operator==(const TokenStepped&) const = default;
};
struct Landed {
    int player = 0;
    int field = 0; // where the move ended
    bool operator==(const Landed&) const = default;
};
struct CashChanged {
    int player = 0;
    std::int64_t amount = 0; // what was added
    CashCause cause = CashCause::Loaded;
    bool operator==(const CashChanged&) const = default;
};
struct PropertyBought {
    int player = 0;
    int field = 0;
    std::int64_t price = 0;
    bool operator==(const PropertyBought&) const = default;
};
struct RentPaid {
    int payer = 0;
    int owner = 0;
    int field = 0;
    std::int64_t amount = 0;
    bool operator==(const RentPaid&) const = default;
};
struct RentWaived { // the property is mortgaged
    int player = 0;
    int owner = 0;
    int field = 0;
    bool operator==(const RentWaived&) const = default;
};
struct CardDrawn {
    int player = 0;
    bool lucky = true; // else Surprise
    int card = 0;      // 1..15
    QString text;
    bool operator==(const CardDrawn&) const = default;
};
struct SentToJail {
    int player = 0;
    JailCause cause = JailCause::Field;
    bool operator==(const SentToJail&) const = default;
};
struct JailTurn {
    int player = 0;
    JailChoiceValue choice = JailStays;
    bool operator==(const JailTurn&) const = default;
};
struct HouseBuilt {
    int player = 0;
    int field = 0;
    int houses = 0; // now
    std::int64_t price = 0;
    bool operator==(const HouseBuilt&) const = default;
};
struct HouseSold {
    int player = 0;
    int field = 0;
    int houses = 0; // now
    std::int64_t price = 0;
    bool operator==(const HouseSold&) const = default;
};
struct Mortgaged {
    int player = 0;
    int field = 0;
    bool operator==(const Mortgaged&) const = default;
};
struct Redeemed {
    int player = 0;
    int field = 0;
    bool operator==(const Redeemed&) const = default;
};
struct PropertySold {
    int seller = 0;
    int buyer = 0; // 0: the bank
    int field = 0;
    std::int64_t price = 0; // what the buyer paid
    bool operator==(const PropertySold&) const = default;
};
struct Bankrupt {
    int player = 0;
    bool operator==(const Bankrupt&) const = default;
};
struct PropertyReturned { // the bankrupt's property is the bank's again
    int player = 0;
    int field = 0;
    bool operator==(const PropertyReturned&) const = default;
};
struct GameOver {
    int winner = 0;
    // The last round of a game of set length ended: the richest won.
    bool lastRound = false;
    bool operator==(const GameOver&) const = default;
};
struct TurnPassed {
    int player = 0; // whose turn it is now
    bool operator==(const TurnPassed&) const = default;
};
struct FileFailed {
    QString file;
    bool writing = false; // else it could not be read
    bool operator==(const FileFailed&) const = default;
};

// What the board shows changed; it draws again from the game.
struct SoundPlayed {
    Sound sound = Sound::Dice;
    bool operator==(const SoundPlayed&) const = default;
};
struct RollStarted { // a roll's dice begin to turn
    int player = 0;
    bool operator==(const RollStarted&) const = default;
};
struct DiceShown { // the faces the dice show now
    int player = 0;
    int first = 0;
    int second = 0;
    bool operator==(const DiceShown&) const = default;
};
struct TokenMoved {
    int player = 0;
    bool operator==(const TokenMoved&) const = default;
};
struct TokenShown {
    int player = 0;
    bool shown = false;
    bool operator==(const TokenShown&) const = default;
};
struct OwnerMarkChanged {
    int field = 0;
    bool operator==(const OwnerMarkChanged&) const = default;
};
struct DisplayChanged { // the status area, the player list, the buttons, the dice frame
    bool operator==(const DisplayChanged&) const = default;
};
struct TimersChanged { // the dice or the step timer starts, stops or changes pace
    bool operator==(const TimersChanged&) const = default;
};

} // namespace ev

using GameEvent =
    std::variant<ev::PlayersChosen, ev::GameStarted, ev::GameLoaded, ev::DiceRolled,
                 ev::TokenStepped, ev::Landed, ev::CashChanged, ev::PropertyBought, ev::RentPaid,
                 ev::RentWaived, ev::CardDrawn, ev::SentToJail, ev::JailTurn, ev::HouseBuilt,
                 ev::HouseSold, ev::Mortgaged, ev::Redeemed, ev::PropertySold, ev::Bankrupt,
                 ev::PropertyReturned, ev::GameOver, ev::TurnPassed, ev::FileFailed,
                 ev::SoundPlayed, ev::RollStarted, ev::DiceShown, ev::TokenMoved, ev::TokenShown,
                 ev::OwnerMarkChanged, ev::DisplayChanged, ev::TimersChanged>;

// Visits an event with one of several lambdas:
// std::visit(Overloaded{[](const ev::Bankrupt& e) {...}, [](const auto&) {}}, event).
template <typename... F> struct Overloaded : F... { using F::operator()...; };
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// Whether an event only tells the board what to draw or to play (a sound,
// the dice turning, a token's place, a text); the rules' facts are all in
// the others, and a game nobody shows makes none of these.
inline bool isDisplayEvent(const GameEvent& event) {
    return std::holds_alternative<ev::SoundPlayed>(event) ||
           std::holds_alternative<ev::RollStarted>(event) ||
           std::holds_alternative<ev::DiceShown>(event) ||
           std::holds_alternative<ev::TokenMoved>(event) ||
           std::holds_alternative<ev::TokenShown>(event) ||
           std::holds_alternative<ev::OwnerMarkChanged>(event) ||
           std::holds_alternative<ev::DisplayChanged>(event) ||
           std::holds_alternative<ev::TimersChanged>(event);
}

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void gameEvent(const Game& game, const GameEvent& event) = 0;
};

} // namespace zv
