/*
 * Takes a picture of the game for a joiner, writes it as JSON and reads it back, whole or as the
 * changes between two states. One list of fields for the state and one for a player serve both
 * writer and reader, so the two directions agree on names and bounds. snapshotOf first brings the
 * data to the form that can be sent; stateDigest then reduces a snapshot to one number for
 * comparing two of them.
 */
#include "net/snapshot.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/game.h"
#include "engine/turn_rules.h"
#include "net/field_io.h"

#include <QJsonArray>
#include <limits>

namespace zv::net {

namespace {

constexpr std::array<Named<Phase>, 3> PhaseNames{
    {{Phase::None, "none"}, {Phase::Playing, "playing"}, {Phase::Over, "over"}}};
// A person's and a network seat's names, and each strength's own.
constexpr auto SeatNames = [] {
    // Two slots more than there are strengths: the first for a person, the last for a network
    // seat, with strength i at i + 1 between them.
    std::array<Named<SeatValue>, Strengths.size() + 2> names{};
    names.front() = {SeatPerson, "person"};
    for (std::size_t i = 0; i < Strengths.size(); ++i)
        names[i + 1] = {Strengths[i].seat, Strengths[i].wireName};
    names.back() = {SeatNetwork, "network"};
    return names;
}();

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();
// A token stands on the board; the bound only keeps a place a number.
constexpr double TokenPlaceBound = 100000;

// Run with a MemberWriter to send and a MemberReader to receive. A field added here enters the
// messages both ways, which changes the protocol; stateDigest has a list of its own and does not
// follow.
template <typename IO> void playerFields(IO& io) {
    using P = PlayerState;
    io.text("name", &P::name, PlayerNameLimit);
    io.choice("seat", &P::seat, SeatNames);
    io.integer("cash", &P::cash, Int32Min, Int32Max);
    io.integer("field", &P::field, 0, FieldCount - 1);
    io.flag("active", &P::active);
    io.flag("onBoard", &P::onBoard);
    io.flag("inJail", &P::inJail);
    io.integer("jailRounds", &P::jailRounds, 0, JailRounds);
    io.integer("freeCards", &P::freeCards, 0, Int16Max);
    io.integer("jailVisits", &P::jailVisits, 0, Int32Max);
    io.number("tokenLeft", &P::tokenLeft, -TokenPlaceBound, TokenPlaceBound);
    io.number("tokenTop", &P::tokenTop, -TokenPlaceBound, TokenPlaceBound);
}

// The state's own fields; the players are a list of their own.
template <typename IO> void stateFields(IO& io) {
    using S = GameState;
    io.choice("phase", &S::phase, PhaseNames);
    io.integer("currentPlayer", &S::currentPlayer, 0, MaxPlayers);
    io.integer("playerCount", &S::playerCount, 0, MaxPlayers);
    io.integer("dice1", &S::dice1, 0, 6);
    io.integer("dice2", &S::dice2, 0, 6);
    // A walk is at most the whole ring (a card's).
    io.integer("stepsLeft", &S::stepsLeft, 0, FieldCount);
    io.flag("doubleRolled", &S::doubleRolled);
    io.integer("doubleCount", &S::doubleCount, 0, 3);
    io.integer("round", &S::round, 0, Int32Max);
    io.integer("roundLimit", &S::roundLimit, 0, RoundLimits.back());
    io.integer("luckyCard", &S::luckyCard, 0, CardsInDeck);
    io.integer("surpriseCard", &S::surpriseCard, 0, CardsInDeck);
}

// The state written whole, or with `was` only what changed since: then the
// players who changed only, each with its number ("player").
void writeState(QJsonObject& m, const GameState& now, const GameState* was) {
    MemberWriter<GameState> state(m, now, was);
    stateFields(state);
    QJsonArray players;
    // Seats count from 1, so players[0] is never sent.
    for (int p = 1; p <= MaxPlayers; ++p) {
        // In a change an unchanged player is left out, so position no longer tells the seat. If
        // only seat 3 changed, the list has one object, with "player" 3 and the fields that
        // differ.
        if (was && was->players[p] == now.players[p]) continue;
        QJsonObject player;
        if (was) player.insert(QStringLiteral("player"), p);
        MemberWriter<PlayerState> fields(player, now.players[p], was ? &was->players[p] : nullptr);
        playerFields(fields);
        players.append(player);
    }
    // A change that touches no player has no "players" at all, which readState accepts in a change
    // but not in a whole state.
    if (!players.isEmpty()) m.insert(QStringLiteral("players"), players);
}

// Reads the state whole, or a change onto it.
void readState(FieldReader& f, GameState& s, MemberReader<GameState>::Mode mode) {
    const bool whole = mode == MemberReader<GameState>::Whole;
    MemberReader<GameState> state(f, s, mode);
    stateFields(state);
    // The range check alone would let through numbers between the offered limits. A limit passes
    // only if offeredRoundLimit gives it back unchanged; 0 skips this test.
    if (s.roundLimit != 0 && offeredRoundLimit(s.roundLimit) != s.roundLimit)
        f.fail(ReadError::OutOfRange, "roundLimit");
    if (!whole && !f.has("players")) return;
    // A whole state must list exactly MaxPlayers players, a change at least one if it has the
    // list.
    auto players = f.objects("players", whole ? MaxPlayers : 1, MaxPlayers);
    for (std::size_t i = 0; i < players.size(); ++i) {
        FieldReader& player = players[i];
        // In a whole state the position is the seat: the first object is seat 1. In a change the
        // object names its seat itself.
        const int seat =
            whole ? int(i) + 1 : static_cast<int>(player.integer("player", 1, MaxPlayers));
        MemberReader<PlayerState> fields(player, s.players[seat],
                                         whole ? MemberReader<PlayerState>::Whole
                                               : MemberReader<PlayerState>::Change);
        playerFields(fields);
        // Each player's object is a reader of its own, so it has to be finished here; finishing
        // the message does not stand in for it.
        player.finish();
    }
}

QJsonObject recordObject(const TelekRecord& r) {
    QJsonArray rent;
    for (const std::int32_t amount : r.Rent)
        rent.append(amount);
    return QJsonObject{
        {QStringLiteral("name"), sendableText(r.Name, TelekNameLength)},
        {QStringLiteral("price"), r.Value},
        {QStringLiteral("housePrice"), r.HousePrice},
        {QStringLiteral("rent"), rent},
        {QStringLiteral("owner"), r.Owner},
        {QStringLiteral("houses"), r.Houses},
        {QStringLiteral("mortgaged"), r.Mortgaged},
    };
}

// The table's fixed numbers are the host's table as its file holds them
// (the rules take any), so only their type is checked; what a board shows
// of the game fields must be a player and a count of houses.
TelekRecord readRecord(FieldReader& f) {
    TelekRecord r;
    r.Name = f.text("name", 0, TelekNameLength);
    r.Value = static_cast<std::int32_t>(f.integer("price", Int32Min, Int32Max));
    r.HousePrice = static_cast<std::int32_t>(f.integer("housePrice", Int32Min, Int32Max));
    const auto rent = f.integers("rent", static_cast<qsizetype>(r.Rent.size()), Int32Min, Int32Max);
    for (std::size_t i = 0; i < r.Rent.size(); ++i)
        r.Rent[i] = static_cast<std::int32_t>(rent[i]);
    r.Owner = static_cast<int>(f.integer("owner", 0, MaxPlayers));
    r.Houses = static_cast<int>(f.integer("houses", 0, HotelHouses));
    r.Mortgaged = f.flag("mortgaged");
    f.finish();
    return r;
}

} // namespace

// Brings the state and table to what the messages can carry, so that the host's copy matches what
// a joiner reads.
Snapshot snapshotOf(const GameState& state, const std::vector<TelekRecord>& table) {
    Snapshot s{state, table};
    // Neither the table's path nor the save slot is among the fields stateFields sends.
    s.state.tablePath.clear();
    s.state.saveSlot = 0;
    // readSnapshot takes at most TelekRecordCount records, so a longer table would have the whole
    // message refused.
    if (s.table.size() > TelekRecordCount) s.table.resize(TelekRecordCount);
    for (TelekRecord& r : s.table) {
        r.Spare = 0;
        r.Name = sendableText(r.Name, TelekNameLength);
    }
    // stateDigest hashes the players' names, so a name left uncut here would give the host another
    // digest than the joiner, who gets the cut one.
    for (PlayerState& p : s.state.players)
        p.name = sendableText(p.name, PlayerNameLimit);
    return s;
}

Snapshot snapshotOf(const Game& game) {
    // A table that cannot be read gives an empty list of records, not a failure.
    return snapshotOf(game.state(), game.table().readAll().value_or(std::vector<TelekRecord>{}));
}

void writeSnapshot(QJsonObject& m, const Snapshot& snapshot) {
    writeState(m, snapshot.state, nullptr);
    // Leaving "table" out differs from sending an empty one: the reader sets hasTable by the
    // presence of the key, not by the number of records.
    if (!snapshot.hasTable) return;
    QJsonArray table;
    for (const TelekRecord& r : snapshot.table)
        table.append(recordObject(r));
    m.insert(QStringLiteral("table"), table);
}

Snapshot readSnapshot(FieldReader& f) {
    Snapshot snapshot;
    readState(f, snapshot.state, MemberReader<GameState>::Whole);
    snapshot.hasTable = f.has("table");
    if (snapshot.hasTable) {
        auto table = f.objects("table", 0, TelekRecordCount);
        for (FieldReader& record : table)
            snapshot.table.push_back(readRecord(record));
    }
    // After any refusal the caller gets a default snapshot, never one filled halfway.
    if (!f.ok()) return {};
    return snapshot;
}

void writeStateChange(QJsonObject& m, const GameState& was, const GameState& now) {
    writeState(m, now, &was);
}

// Writes straight onto the given state, which may be partly changed when a later field is refused;
// putStateChange works on a copy for that reason.
void readStateChange(FieldReader& f, GameState& state) {
    readState(f, state, MemberReader<GameState>::Change);
}

// All or nothing: the change is read onto a copy, and state is replaced only when every field was
// taken and finish succeeds. On false, state is as it was and failure tells why.
bool putStateChange(const QJsonObject& change, GameState& state, ReadFailure& failure) {
    GameState changed = state;
    FieldReader fields(change, failure);
    readStateChange(fields, changed);
    if (!fields.finish()) return false;
    state = std::move(changed);
    return true;
}

namespace {

// FNV-1a over the numbers, eight bytes each, as the game's own digest.
class Fnv {
public:
    void add(std::int64_t number) {
        // The cast makes negative numbers well defined to shift: -1 becomes eight bytes of 0xff.
        // Taking the lowest byte first by shifting gives the same digest whatever the machine's
        // byte order.
        auto bits = static_cast<std::uint64_t>(number);
        for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
            m_hash ^= bits & 0xff;
            m_hash *= 0x100000001b3ULL;
        }
    }
    void add(const QString& text) {
        // The length goes in first, so neighbouring texts cannot run together: "ab" then "c"
        // hashes differently from "a" then "bc".
        add(text.size());
        for (const QChar c : text)
            add(c.unicode());
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

// Covers the players' standing and the owners, houses and mortgages, but not the dice, the steps
// left, the token places or the jail visits, so two snapshots differing only in those have equal
// digests. Both sides must add the same values in the same order, since the hash depends on it.
std::uint64_t stateDigest(const Snapshot& snapshot) {
    const GameState& s = snapshot.state;
    Fnv h;
    h.add(static_cast<int>(s.phase));
    h.add(s.currentPlayer);
    h.add(s.playerCount);
    h.add(s.round);
    h.add(s.roundLimit);
    for (int p = 1; p <= MaxPlayers; ++p) {
        const PlayerState& player = s.players[p];
        h.add(player.name);
        h.add(player.cash);
        h.add(player.field);
        h.add(player.active);
        h.add(player.onBoard);
        h.add(player.inJail);
        h.add(player.jailRounds);
        h.add(player.freeCards);
    }
    // The count marks where the records begin and keeps tables of different lengths apart.
    h.add(static_cast<std::int64_t>(snapshot.table.size()));
    for (const TelekRecord& r : snapshot.table) {
        h.add(r.Owner);
        h.add(r.Houses);
        h.add(r.Mortgaged);
    }
    return h.value();
}

} // namespace zv::net
