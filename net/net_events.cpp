/*
 * Turns one game event into the fields of a JSON object and back, with one visitor, Fields,
 * serving both ways. With a Writer it puts an event's members into the object, with a Reader it
 * fills them from it, so keys and ranges are the same at both ends. writeEvent puts the kind's
 * name under "event" and then visits a copy; readEvent picks the alternative by that name before
 * it visits it. Faults of reading gather in the FieldReader, so the event that comes back counts
 * only if the reader is still ok.
 */
#include "net/net_events.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/decisions.h"
#include "engine/save_files.h"
#include "engine/telek_table.h"
#include "net/field_io.h"
#include "net/limits.h"

namespace zv::net {

namespace {

// The kinds' names in the order of GameEvent's alternatives; a failed file
// has none, it is not sent.
constexpr std::array<const char*, std::variant_size_v<GameEvent>> EventNames{
    "playersChosen", "gameStarted", "gameLoaded",     "diceRolled",       "tokenStepped",
    "landed",        "cashChanged", "propertyBought", "rentPaid",         "rentWaived",
    "cardDrawn",     "sentToJail",  "jailTurn",       "houseBuilt",       "houseSold",
    "mortgaged",     "redeemed",    "propertySold",   "bankrupt",         "propertyReturned",
    "gameOver",      "turnPassed",  nullptr,          "soundPlayed",      "rollStarted",
    "diceShown",     "tokenMoved",  "tokenShown",     "ownerMarkChanged", "displayChanged",
    "timersChanged"};
// EventNames is indexed by the variant's index, so names and alternatives must stay in step. These
// two pin the null entry to the failed file and the last name to its kind: an alternative put in
// before either one shifts it and stops the build. Two neighbours swapped elsewhere are not
// noticed here, so their names must be swapped by hand.
static_assert(std::is_same_v<std::variant_alternative_t<22, GameEvent>, ev::FileFailed>);
static_assert(std::is_same_v<std::variant_alternative_t<30, GameEvent>, ev::TimersChanged>);

// FieldReader::choice gives the first entry's value after a fault, so a start bonus in an event
// that failed to read means nothing.
constexpr std::array<Named<CashCause>, 14> CashCauses{{{CashCause::StartBonus, "startBonus"},
                                                       {CashCause::Tax, "tax"},
                                                       {CashCause::Rent, "rent"},
                                                       {CashCause::Card, "card"},
                                                       {CashCause::CardOthers, "cardOthers"},
                                                       {CashCause::Purchase, "purchase"},
                                                       {CashCause::House, "house"},
                                                       {CashCause::HouseSale, "houseSale"},
                                                       {CashCause::Mortgage, "mortgage"},
                                                       {CashCause::Redemption, "redemption"},
                                                       {CashCause::Trade, "trade"},
                                                       {CashCause::BankSale, "bankSale"},
                                                       {CashCause::JailFee, "jailFee"},
                                                       {CashCause::Loaded, "loaded"}}};
constexpr std::array<Named<JailCause>, 3> JailCauses{{{JailCause::Field, "field"},
                                                      {JailCause::ThreeDoubles, "threeDoubles"},
                                                      {JailCause::Card, "card"}}};
constexpr std::array<Named<Sound>, 7> Sounds{{{Sound::Dice, "dice"},
                                              {Sound::Step, "step"},
                                              {Sound::Card, "card"},
                                              {Sound::Jail, "jail"},
                                              {Sound::Train, "train"},
                                              {Sound::Water, "water"},
                                              {Sound::Tax, "tax"}}};

constexpr int LastField = FieldCount - 1;

// Numbers start at 1 here, so 0 is a fault. Where 0 is allowed (a buyer, a winner) the field is
// read with io.integer and a range of its own.
template <typename IO> void player(IO& io, const char* key, int& p) {
    io.integer(key, p, 1, MaxPlayers);
}
template <typename IO> void place(IO& io, int& field) {
    io.integer("field", field, 0, LastField);
}
// The same key as in place but another range: 0 is a board place there and a fault here. Which of
// the two a kind uses decides what a joiner accepts.
template <typename IO> void property(IO& io, int& field) {
    io.integer("field", field, 1, TelekRecordCount);
}
// Either sign passes, up to the bound itself: the widest change between two 32-bit sums, from
// -2147483648 to 2147483647, is 4294967295, one below the 4294967296 allowed.
template <typename IO> void amount(IO& io, const char* key, std::int64_t& a) {
    io.integer(key, a, -AmountBound, AmountBound);
}
template <typename IO> void dice(IO& io, int& first, int& second) {
    io.integer("first", first, 1, 6);
    io.integer("second", second, 1, 6);
}

// The members are taken by plain reference because a Reader writes into them. There is no
// catch-all overload, so a new kind of event does not compile until its fields are given here.
template <typename IO> struct Fields {
    IO& io;
    void operator()(ev::PlayersChosen& e) { io.integer("count", e.count, 0, MaxPlayers); }
    void operator()(ev::GameStarted&) {}
    void operator()(ev::GameLoaded& e) { io.integer("slot", e.slot, 1, SlotCount); }
    void operator()(ev::DiceRolled& e) {
        player(io, "player", e.player);
        dice(io, e.first, e.second);
    }
    void operator()(ev::TokenStepped& e) {
        player(io, "player", e.player);
        place(io, e.field);
    }
    void operator()(ev::Landed& e) {
        player(io, "player", e.player);
        place(io, e.field);
    }
    void operator()(ev::CashChanged& e) {
        player(io, "player", e.player);
        amount(io, "amount", e.amount);
        io.choice("cause", e.cause, CashCauses);
    }
    void operator()(ev::PropertyBought& e) {
        player(io, "player", e.player);
        property(io, e.field);
        amount(io, "price", e.price);
    }
    void operator()(ev::RentPaid& e) {
        player(io, "payer", e.payer);
        player(io, "owner", e.owner);
        property(io, e.field);
        amount(io, "amount", e.amount);
    }
    void operator()(ev::RentWaived& e) {
        player(io, "player", e.player);
        player(io, "owner", e.owner);
        property(io, e.field);
    }
    void operator()(ev::CardDrawn& e) {
        player(io, "player", e.player);
        io.flag("lucky", e.lucky);
        // 0 is the card of a missing deck and passes the range. That such a card has no text joins
        // two fields, so it is kept outside this visitor: writeEvent clears the text and readEvent
        // refuses one.
        io.integer("card", e.card, 0, CardsInDeck);
        io.text("text", e.text, CardTextLimit);
    }
    void operator()(ev::SentToJail& e) {
        player(io, "player", e.player);
        io.choice("cause", e.cause, JailCauses);
    }
    void operator()(ev::JailTurn& e) {
        player(io, "player", e.player);
        io.choice("choice", e.choice, JailChoiceNames);
    }
    void operator()(ev::HouseBuilt& e) { houses(e); }
    void operator()(ev::HouseSold& e) { houses(e); }
    void operator()(ev::Mortgaged& e) {
        player(io, "player", e.player);
        property(io, e.field);
    }
    void operator()(ev::Redeemed& e) {
        player(io, "player", e.player);
        property(io, e.field);
    }
    void operator()(ev::PropertySold& e) {
        player(io, "seller", e.seller);
        io.integer("buyer", e.buyer, 0, MaxPlayers); // 0: the bank
        property(io, e.field);
        amount(io, "price", e.price);
    }
    void operator()(ev::Bankrupt& e) { player(io, "player", e.player); }
    void operator()(ev::PropertyReturned& e) {
        player(io, "player", e.player);
        property(io, e.field);
    }
    void operator()(ev::GameOver& e) {
        io.integer("winner", e.winner, 0, MaxPlayers);
        io.flag("lastRound", e.lastRound);
    }
    void operator()(ev::TurnPassed& e) { player(io, "player", e.player); }
    // Here because std::visit needs an overload for every alternative; writeEvent returns before
    // it would visit one.
    void operator()(ev::FileFailed&) {}
    void operator()(ev::SoundPlayed& e) { io.choice("sound", e.sound, Sounds); }
    void operator()(ev::RollStarted& e) { player(io, "player", e.player); }
    void operator()(ev::DiceShown& e) {
        player(io, "player", e.player);
        dice(io, e.first, e.second);
    }
    void operator()(ev::TokenMoved& e) { player(io, "player", e.player); }
    void operator()(ev::TokenShown& e) {
        player(io, "player", e.player);
        io.flag("shown", e.shown);
    }
    void operator()(ev::OwnerMarkChanged& e) { place(io, e.field); }
    void operator()(ev::DisplayChanged&) {}
    void operator()(ev::TimersChanged&) {}

    // The two kinds are separate types with the same members, hence the template. One range serves
    // building and selling, so 0 houses passes for both.
    template <typename H> void houses(H& e) {
        player(io, "player", e.player);
        property(io, e.field);
        io.integer("houses", e.houses, 0, HotelHouses);
        amount(io, "price", e.price);
    }
};

} // namespace

bool sendable(const GameEvent& event) {
    return !std::holds_alternative<ev::FileFailed>(event);
}

// Narrower than sendable, which it asks first. writeEvent does not ask this one, so whoever sends
// must.
bool sentToJoiners(const GameEvent& event) {
    if (!sendable(event)) return false;
    if (std::holds_alternative<ev::DiceShown>(event) ||
        std::holds_alternative<ev::TimersChanged>(event))
        return false;
    // For an event that is no sound the pointer is null and the event goes out. Of the sounds just
    // the dice's rattle stays behind: Sound::Step is sent, Sound::Dice is not.
    const auto* sound = std::get_if<ev::SoundPlayed>(&event);
    return !sound || sound->sound != Sound::Dice;
}

void writeEvent(QJsonObject& message, const GameEvent& event) {
    // Returns before anything is inserted, so the message stays as it was, and the null name in
    // EventNames is not used.
    if (!sendable(event)) return;
    message.insert(QStringLiteral("event"), QLatin1String(EventNames[event.index()]));
    // The visitor needs an event it may change, and the card's text may have to be cleared; the
    // copy keeps the caller's event whole.
    GameEvent copy = event;
    // A card of no number tells that the host's deck file is missing, by
    // its name; the name stays on the host.
    if (auto* card = std::get_if<ev::CardDrawn>(&copy); card && card->card == 0) card->text.clear();
    Writer writer(message);
    std::visit(Fields<Writer>{writer}, copy);
}

GameEvent readEvent(FieldReader& fields) {
    // The name comes first, since it decides which fields are asked for next. finish() is left to
    // the caller: the object also holds fields that are not the event's, such as the message's
    // "kind".
    GameEvent event = kindNamed<GameEvent>(fields, "event", EventNames);
    Reader reader(fields);
    std::visit(Fields<Reader>{reader}, event);
    // A host sends no text for a card of a missing deck (see writeEvent).
    if (const auto* card = std::get_if<ev::CardDrawn>(&event);
        card && card->card == 0 && !card->text.isEmpty())
        fields.fail(ReadError::BadText, "text");
    return event;
}

} // namespace zv::net
