/*
 * Keeps a second account of a game and compares it with the game itself. From construction on it
 * listens to the events, adding up cash changes and noting bankruptcies and wrongly placed houses.
 * check() then sets these against the game's state, its table and its owner marks, and returns the
 * first mismatch it meets. It is meant to be called between moves, since a timer still running
 * counts as a failure.
 */
#include "engine/game_checks.h"

#include "engine/board.h"
#include "engine/game.h"

namespace zv {

// The game may already be under way, so its present cash is the starting point.
GameChecks::GameChecks(Game& game) : m_game(game) {
    m_game.addListener(this);
    countFromHere();
}

// The game must outlive this object, as it is called here once more.
GameChecks::~GameChecks() {
    m_game.removeListener(this);
}

void GameChecks::countFromHere() {
    for (int k = 1; k <= MaxPlayers; ++k)
        m_cash[k] = m_game.state().players[k].cash;
}

void GameChecks::gameEvent(const Game&, const GameEvent& event) {
    if (std::holds_alternative<ev::GameStarted>(event) ||
        std::holds_alternative<ev::GameLoaded>(event)) {
        countFromHere();
        m_bankrupt = {};
        m_bankruptcies = 0;
    } else if (const auto* cash = std::get_if<ev::CashChanged>(&event)) {
        // Amounts are signed and summed in 64 bits: 1000 followed by -300 expects 700.
        if (isPlayer(cash->player)) m_cash[cash->player] += cash->amount;
    } else if (const auto* out = std::get_if<ev::Bankrupt>(&event)) {
        ++m_bankruptcies;
        if (isPlayer(out->player)) m_bankrupt[out->player] = true;
    } else if (const auto* house = std::get_if<ev::HouseBuilt>(&event)) {
        // The first wrong house is kept; later ones do not overwrite it.
        if (m_wrongHouse.isEmpty() && (!isStreet(house->field) || house->houses > HotelHouses))
            m_wrongHouse =
                QStringLiteral("field %1 got house %2").arg(house->field).arg(house->houses);
    }
}

QString GameChecks::check() const {
    const GameState& s = m_game.state();
    if (m_game.moving()) return QStringLiteral("a timer still runs after the press");
    if (!m_wrongHouse.isEmpty()) return m_wrongHouse;
    // A game of set length is played to its last round and no further.
    if (s.roundLimit > 0 && (s.round < 1 || s.round > s.roundLimit + 1 ||
                             (s.lastRoundPlayed() && s.phase != Phase::Over)))
        return QStringLiteral("round %1 of a game of %2 rounds").arg(s.round).arg(s.roundLimit);
    for (int k = 1; k <= MaxPlayers; ++k) {
        const PlayerState& p = s.players[k];
        if (p.cash != m_cash[k])
            return QStringLiteral("player %1 has %2 Ft, the events said %3 Ft")
                .arg(k)
                .arg(p.cash)
                .arg(m_cash[k]);
        if (p.onBoard) {
            // The right and bottom edges are outside: with x 100 and width 50, 149 passes and 150
            // fails.
            const TwipRect r = fieldRect(p.field);
            if (p.field < 0 || p.field >= FieldCount || p.tokenLeft < r.x ||
                p.tokenLeft >= r.x + r.w || p.tokenTop < r.y || p.tokenTop >= r.y + r.h)
                return QStringLiteral("token %1 is off field %2").arg(k).arg(p.field);
        } else if (p.active && k <= s.playerCount && s.phase == Phase::Playing) {
            return QStringLiteral("player %1 is off the board but in the game").arg(k);
        }
    }
    const auto read = m_game.table().readAll();
    if (!read) return QString(); // a table that cannot be read was told as such
    const std::vector<TelekRecord>& table = *read;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The table starts at field 1, so entry 0 is field 1.
        const int n = static_cast<int>(i) + 1;
        const TelekRecord& r = table[i];
        // An owner who is no player counts as 0, the bank's mark.
        const int owner = isPlayer(r.Owner) ? r.Owner : 0;
        if (field(n).ownable && m_game.display().ownerMark[static_cast<std::size_t>(n)] != owner)
            return QStringLiteral("the owner mark of field %1 is not the table's").arg(n);
        if (owner && m_bankrupt[owner])
            return QStringLiteral("bankrupt player %1 owns field %2").arg(owner).arg(n);
    }
    return QString();
}

} // namespace zv
