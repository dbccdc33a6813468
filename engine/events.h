#pragma once
// What the game reports as it happens. The windows show it, a log can tell
// it, a soak checks it: every change of a player's cash is one event with
// its amount, so a player's cash is always the start plus what the events
// said.

#include <QString>
#include <cstdint>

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
    JailFee,    // 500 Ft to leave jail
    Loaded,     // a saved game put the cash as it was saved
};

// Why a player went to jail.
enum class JailCause { Field, ThreeDoubles, Card };

struct GameEvent {
    enum class Kind {
        // The story of the game.
        PlayersChosen,    // number: how many
        GameStarted,      // the names are in; the first roll is next
        GameLoaded,       // number: the slot, 1..5
        DiceRolled,       // player; number and other: the two dice the roll stopped on
        TokenStepped,     // player, field: one field on
        Landed,           // player, field: where the move ended
        CashChanged,      // player, amount (what was added), cause
        PropertyBought,   // player, field, amount: the price
        RentPaid,         // player pays other for field, amount
        RentWaived,       // player, other, field: the property is mortgaged
        CardDrawn,        // player, number: the card, other: 1 Lucky, 2 Surprise
        SentToJail,       // player, cause: a JailCause
        JailTurn,         // player, number: the choice (JailChoiceValue)
        HouseBuilt,       // player, field, number: houses now
        HouseSold,        // player, field, number: houses now
        Mortgaged,        // player, field
        Redeemed,         // player, field
        PropertySold,     // player: seller, other: buyer (0: the bank), field, amount
        Bankrupt,         // player
        PropertyReturned, // player (bankrupt), field: the bank's again
        GameOver,         // player: the winner
        TurnPassed,       // player: whose turn it is now
        FileFailed,       // text: the file; number: 0 it could not be read, 1 written
        // What the board shows changed; it draws again from the game.
        SoundPlayed,      // cause: a Sound
        RollStarted,      // a roll's dice begin to turn
        DiceShown,        // the faces of the state's Dice1 and Dice2
        TokenMoved,       // player
        TokenShown,       // player: shown or hidden as the state's PlayerOnBoard says
        OwnerMarkChanged, // field
        DisplayChanged,   // the status area, the player list, the buttons, the dice frame
        TimersChanged,    // the dice or the step timer starts, stops or changes pace
    };
    explicit GameEvent(Kind kind, int player = 0, int other = 0, int field = 0)
        : kind(kind), player(player), other(other), field(field) {}

    Kind kind;
    int player = 0;
    int other = 0;
    int field = 0;
    std::int64_t amount = 0;
    int number = 0;
    int cause = 0;
    QString text;
};

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void gameEvent(Game& game, const GameEvent& event) = 0;
};

} // namespace zv
