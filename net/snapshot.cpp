#include "net/snapshot.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/game.h"
#include "engine/turn_rules.h"

#include <QJsonArray>
#include <limits>

namespace zv::net {

namespace {

constexpr std::array<Named<Phase>, 3> PhaseNames{
    {{Phase::None, "none"}, {Phase::Playing, "playing"}, {Phase::Over, "over"}}};
constexpr std::array<Named<SeatValue>, 5> SeatNames{{{SeatPerson, "person"},
                                                     {SeatBeginner, "beginner"},
                                                     {SeatAdvanced, "advanced"},
                                                     {SeatMaster, "master"},
                                                     {SeatNetwork, "network"}}};

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();
// A token stands on the board; the bound only keeps a place a number.
constexpr double TokenPlaceBound = 100000;

QJsonObject playerObject(const PlayerState& p) {
    return QJsonObject{
        {QStringLiteral("name"), sendableText(p.name, PlayerNameLimit)},
        {QStringLiteral("seat"), QLatin1String(nameOf(SeatNames, p.seat))},
        {QStringLiteral("cash"), p.cash},
        {QStringLiteral("field"), p.field},
        {QStringLiteral("active"), p.active},
        {QStringLiteral("onBoard"), p.onBoard},
        {QStringLiteral("inJail"), p.inJail},
        {QStringLiteral("jailRounds"), p.jailRounds},
        {QStringLiteral("freeCards"), p.freeCards},
        {QStringLiteral("jailVisits"), p.jailVisits},
        {QStringLiteral("tokenLeft"), p.tokenLeft},
        {QStringLiteral("tokenTop"), p.tokenTop},
    };
}

PlayerState readPlayer(FieldReader& f) {
    PlayerState p;
    p.name = f.text("name", 0, PlayerNameLimit);
    p.seat = f.choice("seat", SeatNames);
    p.cash = static_cast<std::int32_t>(f.integer("cash", Int32Min, Int32Max));
    p.field = static_cast<int>(f.integer("field", 0, FieldCount - 1));
    p.active = f.flag("active");
    p.onBoard = f.flag("onBoard");
    p.inJail = f.flag("inJail");
    p.jailRounds = static_cast<int>(f.integer("jailRounds", 0, JailRounds));
    p.freeCards = static_cast<int>(f.integer("freeCards", 0, Int16Max));
    p.jailVisits = static_cast<int>(f.integer("jailVisits", 0, Int32Max));
    p.tokenLeft = f.number("tokenLeft", -TokenPlaceBound, TokenPlaceBound);
    p.tokenTop = f.number("tokenTop", -TokenPlaceBound, TokenPlaceBound);
    f.finish();
    return p;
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

Snapshot snapshotOf(const GameState& state, const std::vector<TelekRecord>& table) {
    Snapshot s{state, table};
    s.state.tablePath.clear();
    s.state.saveSlot = 0;
    if (s.table.size() > TelekRecordCount) s.table.resize(TelekRecordCount);
    for (TelekRecord& r : s.table) {
        r.Spare = 0;
        r.Name = sendableText(r.Name, TelekNameLength);
    }
    for (PlayerState& p : s.state.players)
        p.name = sendableText(p.name, PlayerNameLimit);
    return s;
}

Snapshot snapshotOf(const Game& game) {
    return snapshotOf(game.state(), game.table().readAll().value_or(std::vector<TelekRecord>{}));
}

void writeSnapshot(QJsonObject& m, const Snapshot& snapshot) {
    const GameState& s = snapshot.state;
    m.insert(QStringLiteral("phase"), QLatin1String(nameOf(PhaseNames, s.phase)));
    m.insert(QStringLiteral("currentPlayer"), s.currentPlayer);
    m.insert(QStringLiteral("playerCount"), s.playerCount);
    m.insert(QStringLiteral("dice1"), s.dice1);
    m.insert(QStringLiteral("dice2"), s.dice2);
    m.insert(QStringLiteral("stepsLeft"), s.stepsLeft);
    m.insert(QStringLiteral("doubleRolled"), s.doubleRolled);
    m.insert(QStringLiteral("doubleCount"), s.doubleCount);
    m.insert(QStringLiteral("round"), s.round);
    m.insert(QStringLiteral("roundLimit"), s.roundLimit);
    m.insert(QStringLiteral("luckyCard"), s.luckyCard);
    m.insert(QStringLiteral("surpriseCard"), s.surpriseCard);
    QJsonArray players;
    for (int p = 1; p <= MaxPlayers; ++p)
        players.append(playerObject(s.players[p]));
    m.insert(QStringLiteral("players"), players);
    if (!snapshot.hasTable) return;
    QJsonArray table;
    for (const TelekRecord& r : snapshot.table)
        table.append(recordObject(r));
    m.insert(QStringLiteral("table"), table);
}

Snapshot readSnapshot(FieldReader& f) {
    Snapshot snapshot;
    GameState& s = snapshot.state;
    s.phase = f.choice("phase", PhaseNames);
    s.currentPlayer = static_cast<int>(f.integer("currentPlayer", 0, MaxPlayers));
    s.playerCount = static_cast<int>(f.integer("playerCount", 0, MaxPlayers));
    s.dice1 = static_cast<int>(f.integer("dice1", 0, 6));
    s.dice2 = static_cast<int>(f.integer("dice2", 0, 6));
    // A walk is at most the whole ring (a card's).
    s.stepsLeft = static_cast<int>(f.integer("stepsLeft", 0, FieldCount));
    s.doubleRolled = f.flag("doubleRolled");
    s.doubleCount = static_cast<int>(f.integer("doubleCount", 0, 3));
    s.round = static_cast<int>(f.integer("round", 0, Int32Max));
    s.roundLimit = static_cast<int>(f.integer("roundLimit", 0, RoundLimits.back()));
    if (s.roundLimit != 0 && offeredRoundLimit(s.roundLimit) != s.roundLimit)
        f.fail(ReadError::OutOfRange, "roundLimit");
    s.luckyCard = static_cast<int>(f.integer("luckyCard", 0, CardsInDeck));
    s.surpriseCard = static_cast<int>(f.integer("surpriseCard", 0, CardsInDeck));
    auto players = f.objects("players", MaxPlayers, MaxPlayers);
    for (std::size_t i = 0; i < players.size(); ++i)
        s.players[i + 1] = readPlayer(players[i]);
    snapshot.hasTable = f.has("table");
    if (snapshot.hasTable) {
        auto table = f.objects("table", 0, TelekRecordCount);
        for (FieldReader& record : table)
            snapshot.table.push_back(readRecord(record));
    }
    if (!f.ok()) return {};
    return snapshot;
}

namespace {

// FNV-1a over the numbers, eight bytes each, as the game's own digest.
class Fnv {
public:
    void add(std::int64_t number) {
        auto bits = static_cast<std::uint64_t>(number);
        for (int byte = 0; byte < 8; ++byte, bits >>= 8) {
            m_hash ^= bits & 0xff;
            m_hash *= 0x100000001b3ULL;
        }
    }
    void add(const QString& text) {
        add(text.size());
        for (const QChar c : text)
            add(c.unicode());
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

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
    h.add(static_cast<std::int64_t>(snapshot.table.size()));
    for (const TelekRecord& r : snapshot.table) {
        h.add(r.Owner);
        h.add(r.Houses);
        h.add(r.Mortgaged);
    }
    return h.value();
}

} // namespace zv::net
