#pragma once
// What the game says to a player's request: done, or refused with the
// reason, or stopped by a file that could not be read or written. A refused
// request changes nothing and reports nothing.

#include <QString>

namespace zv {

enum class Refusal {
    None,
    NoGame,        // no game is running
    NotNow,        // not at this moment of the turn
    NotTheirTurn,  // the player asking is not the one whose turn it is
    NoSuchPlayer,  // a player not in this game, or out of it
    SamePlayer,    // a sale to oneself
    NotOwnable,    // the field is not a property
    AlreadyOwned,  // somebody owns it already
    NotOwner,      // it is not the player's own
    NotEnoughCash, // the cash does not cover it
    NotAStreet,    // houses stand only on streets
    GroupNotWhole, // the group is not all the player's
    NotInGroup,    // not a street of the group being built on
    HotelStands,   // the street has a hotel already
    HousesStand,   // houses must be sold first
    NoHouse,       // there is no house to sell
    Mortgaged,     // it is mortgaged
    NotMortgaged,  // it is not mortgaged
    OutOfRange,    // a sum no cash can hold
    NoCard,        // no get-out-of-jail card
    NotADie,       // a die shows 1 to 6
    Declined,      // the other side of a deal said no
};

// The reason in a sentence for the players.
QString refusalText(Refusal reason);

struct Outcome {
    enum Kind { Done, Refused, ReadFailed, WriteFailed };

    Outcome(Kind kind = Done) : kind(kind) {}
    Outcome(Refusal reason, int player = 0) : kind(Refused), reason(reason), player(player) {}

    bool done() const { return kind == Done; }
    bool operator==(Kind k) const { return kind == k; }
    bool operator==(Refusal r) const { return kind == Refused && reason == r; }

    Kind kind = Done;
    Refusal reason = Refusal::None;
    int player = 0; // who declined a deal
};

} // namespace zv
