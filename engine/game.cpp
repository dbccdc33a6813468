// The game's set-up, its displays and its money: a new game, the reset to
// the state without a game, the choice of players and their names; the
// status area and the player list as the rules write them; every cash
// change; a saved game's record and its return.

#include "engine/game.h"

#include "engine/game_story.h"
#include "engine/money.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>
#include <algorithm>

namespace zv {

QString strengthName(int seat) {
    const int row = strengthIndex(seat);
    return row < 0 ? QString()
                   : QCoreApplication::translate("zv::Strength",
                                                 Strengths[static_cast<std::size_t>(row)].name);
}

Game::Game(GameState& state, PropertyStore& table, Surroundings& outside, Decisions& decisions)
    : m_state(state), m_table(table), m_outside(outside), m_decisions(&decisions) {
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listCash[k] = cashText(StartingCash);
}

void Game::addListener(GameListener* listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void Game::keepStory(GameStory* story) {
    if (m_story) removeListener(m_story);
    m_story = story;
    if (story) addListener(story);
}

void Game::removeListener(GameListener* listener) {
    // While an event is told a listener leaves a gap, closed after it.
    const auto at = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (at == m_listeners.end()) return;
    if (m_reporting > 0) {
        *at = nullptr;
        m_listenerLeft = true;
    } else {
        m_listeners.erase(at);
    }
}

void Game::report(const GameEvent& event) {
    if (!m_shown && isDisplayEvent(event)) return;
    // A listener may come or go while it hears an event (a window closing);
    // every listener there when the event began hears it unless it left.
    ++m_reporting;
    const std::size_t count = m_listeners.size();
    for (std::size_t i = 0; i < count; ++i)
        if (GameListener* listener = m_listeners[i]) listener->gameEvent(*this, event);
    if (--m_reporting == 0 && m_listenerLeft) {
        m_listenerLeft = false;
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr),
                          m_listeners.end());
    }
}

QString Game::cashText(std::int64_t amount) {
    CashText& kept = m_cashTexts[static_cast<std::uint64_t>(amount) % m_cashTexts.size()];
    if (kept.text.isNull() || kept.amount != amount) kept = {amount, FormatCash(amount)};
    return kept.text;
}

void Game::displayChanged() {
    if (!m_shown) return;
    report(ev::DisplayChanged{});
}

void Game::timersChanged() {
    if (!m_shown) return;
    report(ev::TimersChanged{});
}

void Game::sound(Sound which) {
    if (m_soundOn && m_shown) report(ev::SoundPlayed{which});
}

void Game::fileFailed(const QString& file, bool writing) {
    report(ev::FileFailed{file, writing});
}

// ---------------------------------------------------------------------------
// Money.

void Game::addToCash(int player, std::int64_t amount, CashCause cause) {
    if (!isPlayer(player)) return;
    std::int32_t& cash = m_state.players[player].cash;
    const std::int32_t before = cash;
    addCash(cash, amount);
    report(ev::CashChanged{player, std::int64_t(cash) - before, cause});
}

void Game::setCash(int player, std::int32_t cash, CashCause cause) {
    if (!isPlayer(player)) return;
    addToCash(player, std::int64_t(cash) - m_state.players[player].cash, cause);
}

// ---------------------------------------------------------------------------
// Start-up, new game, reset and the choice of players.

void Game::startUp() {
    m_soundOn = true;
    m_manualDice = false;
    m_state.phase = Phase::None;
    m_state.currentPlayer = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        placeToken(k, startSpotLeft(k), SpotTop);
    m_display.name.clear();
    m_display.fieldName.clear();
    m_display.cash.clear();
    m_state.playerCount = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        m_state.players[k].cash = StartingCash;
    displayChanged();
}

PropertyStore::NewTable Game::newGame() {
    const PropertyStore::NewTable table = m_table.startNewGame();
    // A table no game may start on leaves the game on the board as it is.
    if (table == PropertyStore::NewTable::Linked || table == PropertyStore::NewTable::Unreadable)
        return table;
    // Whatever move was under way ends here; it is not the new game's.
    stopMove();
    m_state.saveSlot = 0;
    m_state.tablePath = m_table.newGameTable();
    clearOwnerMarks();
    reset();
    return table;
}

void Game::reset() {
    GameState& s = m_state;
    s.phase = Phase::None;
    s.currentPlayer = 0;
    m_display.rollEnabled = false;
    m_display.playersMenuEnabled = true;
    s.playerCount = 0;
    showNumber(0);
    s.currentPlayer = 1;
    showDoubles(0);
    s.doubleCount = 0;
    m_display.cash.clear();
    m_display.fieldName.clear();
    for (int k = 1; k <= MaxPlayers; ++k) {
        placeToken(k, startSpotLeft(k), SpotTop);
        s.players[k].field = 0;
        m_display.listShown[k] = false;
        m_display.listCash[k] = cashText(StartingCash);
    }
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, false);
        s.players[k].jailRounds = 0;
        s.players[k].name.clear();
        s.players[k].inJail = false;
        s.players[k].freeCards = 0;
        s.players[k].cash = StartingCash;
        s.players[k].active = false;
        s.players[k].jailVisits = 0;
        s.players[k].seat = SeatPerson;
    }
    s.doubleRolled = false;
    s.round = 0;
    s.roundLimit = 0;
    m_display.round.clear();
    m_display.name.clear();
    displayChanged();
}

void Game::handSeatTo(int player, SeatValue seat) {
    if (!isPlayer(player) || !isSeatValue(seat) || m_judge) return;
    m_state.players[player].seat = seat;
    displayChanged();
}

void Game::choosePlayers(int count) {
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, k <= count);
        m_display.listShown[k] = k <= count;
    }
    m_state.playerCount = count;
    for (int k = 1; k <= count; ++k)
        m_state.players[k].active = true;
    displayChanged();
    report(ev::PlayersChosen{count});
}

PropertyStore::NewTable Game::confirmNames(const PerPlayer<QString>& names,
                                           const PerPlayer<SeatValue>& seats, int roundLimit) {
    GameState& s = m_state;
    const PropertyStore::NewTable table = m_table.startNewGame();
    if (table == PropertyStore::NewTable::Linked || table == PropertyStore::NewTable::Unreadable)
        return table;
    m_tableRecords = m_table.newGameRecords();
    for (int k = 1; k <= MaxPlayers; ++k) {
        s.players[k].name = names[k];
        const bool seated = k <= s.playerCount && isSeatValue(seats[k]);
        s.players[k].seat = seated ? seats[k] : SeatPerson;
    }
    s.tablePath = m_table.newGameTable();
    s.phase = Phase::Playing;
    s.round = 1;
    s.roundLimit = offeredRoundLimit(roundLimit);
    showRound();
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listName[k] = s.players[k].name.trimmed();
    m_display.assetButtonsEnabled = true;
    m_display.name = s.players[1].name;
    m_display.playersMenuEnabled = false;
    m_display.rollEnabled = true;
    displayChanged();
    report(ev::GameStarted{});
    return table;
}

void Game::resume() {
    stopMove();
    m_landing = 0;
    int inGame = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        inGame += k <= m_state.playerCount && m_state.players[k].active;
    m_state.phase = inGame >= 2 ? Phase::Playing : Phase::Over;
    m_display.rollEnabled = inGame >= 2;
    m_display.playersMenuEnabled = false;
    m_display.assetButtonsEnabled = true;
    displayChanged();
}

// ---------------------------------------------------------------------------
// The board's displays.

void Game::mirrorState(const GameState& state) {
    const QString tablePath = m_state.tablePath;
    const int saveSlot = m_state.saveSlot;
    m_state = state;
    m_state.tablePath = tablePath;
    m_state.saveSlot = saveSlot;
}

void Game::setShown(bool shown) {
    if (m_shown == shown) return;
    m_shown = shown;
    if (!shown) return;
    const GameState& s = m_state;
    if (s.phase != Phase::None) {
        if (isPlayer(m_display.shownPlayer)) m_display.name = s.players[m_display.shownPlayer].name;
        if (isPlayer(s.currentPlayer)) {
            m_display.cash = cashText(s.players[s.currentPlayer].cash);
            const int f = s.players[s.currentPlayer].field;
            m_display.fieldNameColor = field(f).statusColor;
            m_display.fieldName = statusName(f);
        }
        for (int k = 1; k <= MaxPlayers; ++k)
            m_display.listCash[k] = cashText(s.players[k].cash);
    }
    showRound();
    for (int k = 1; k <= MaxPlayers; ++k) {
        report(ev::TokenShown{k, s.players[k].onBoard});
        report(ev::TokenMoved{k});
    }
    for (int n = 1; n < FieldCount; ++n)
        if (field(n).ownable) report(ev::OwnerMarkChanged{n});
    displayChanged();
    timersChanged();
}

void Game::showNumber(int player) {
    if (m_display.shownPlayer == player) return;
    m_display.shownPlayer = player;
    numberChanged();
}

void Game::showDoubles(int count) {
    if (m_display.doubles == count) return;
    m_display.doubles = count;
    numberChanged();
}

void Game::numberChanged() {
    // The change handler of either element: the name of the player whose
    // number is shown, the current player's cash.
    if (!m_shown) return;
    const int shown = m_display.shownPlayer;
    m_display.name = isPlayer(shown) ? m_state.players[shown].name : QString();
    m_display.cash = isPlayer(m_state.currentPlayer)
                         ? cashText(m_state.players[m_state.currentPlayer].cash)
                         : QString();
    displayChanged();
}

void Game::showCurrentCash() {
    const int p = m_state.currentPlayer;
    if (!m_shown || !isPlayer(p)) return;
    m_display.cash = cashText(m_state.players[p].cash);
    displayChanged();
}

void Game::showFieldName() {
    if (!m_shown) return;
    const int p = m_state.currentPlayer;
    const int f = isPlayer(p) ? m_state.players[p].field : 0;
    m_display.fieldNameColor = field(f).statusColor;
    m_display.fieldName = statusName(f);
    displayChanged();
}

void Game::refreshCash() {
    if (!m_shown) return;
    if (isPlayer(m_state.currentPlayer))
        m_display.cash = cashText(m_state.players[m_state.currentPlayer].cash);
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listCash[k] = cashText(m_state.players[k].cash);
    displayChanged();
}

void Game::setRollEnabled(bool enabled) {
    if (m_display.rollEnabled == enabled) return;
    m_display.rollEnabled = enabled;
    displayChanged();
}

void Game::placeToken(int player, double left, double top) {
    if (!isPlayer(player)) return;
    m_state.players[player].tokenLeft = left;
    m_state.players[player].tokenTop = top;
    report(ev::TokenMoved{player});
}

void Game::showToken(int player, bool shown) {
    if (!isPlayer(player)) return;
    m_state.players[player].onBoard = shown;
    report(ev::TokenShown{player, shown});
}

void Game::setOwnerMark(int fieldNo, int owner) {
    if (fieldNo < 1 || fieldNo >= FieldCount || !field(fieldNo).ownable) return;
    const std::int16_t mark = isPlayer(owner) ? std::int16_t(owner) : 0;
    if (m_display.ownerMark[static_cast<std::size_t>(fieldNo)] == mark) return;
    m_display.ownerMark[static_cast<std::size_t>(fieldNo)] = mark;
    report(ev::OwnerMarkChanged{fieldNo});
}

void Game::clearOwnerMarks() {
    for (int n = 1; n < FieldCount; ++n)
        setOwnerMark(n, 0);
}

void Game::showOwnerMarks() {
    const auto table = m_table.readAll();
    if (!table) {
        fileFailed(m_table.name(), false);
        return;
    }
    for (int n = 1; n < FieldCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n) - 1;
        setOwnerMark(n, i < table->size() ? (*table)[i].Owner : 0);
    }
}

// ---------------------------------------------------------------------------
// Saved games.

namespace {

// The field whose status name `name` is, where the language in use says it
// in words of its own; -1 for any other (its text is the same in any
// language).
int translatedField(const QString& name) {
    const int f = fieldOfStatusName(name);
    return f >= 0 && statusName(f) != QString::fromUtf8(field(f).statusName) ? f : -1;
}

// The status colour of the field whose status name a saved label shows; the
// record keeps the text only.
Rgb statusColorOf(const QString& text) {
    const int f = fieldOfStatusName(text);
    return f < 0 ? 0x000000 : field(f).statusColor;
}

} // namespace

SaveGameRecord Game::savedGameRecord() const {
    const GameState& s = m_state;
    SaveGameRecord r;
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    r.CurrentPlayer = i16(s.currentPlayer);
    r.DoubleRolled = logical(s.doubleRolled);
    r.DoubleCount = i16(s.doubleCount);
    r.PlayerCount = i16(s.playerCount);
    for (int p = 1; p <= MaxPlayers; ++p) {
        const PlayerState& player = s.players[p];
        r.PlayerActive[p] = logical(player.active);
        r.PlayerPos[p] = i16(player.field);
        r.PlayerFreeCards[p] = i16(player.freeCards);
        r.PlayerInJail[p] = logical(player.inJail);
        r.PlayerJailRounds[p] = i16(player.jailRounds);
        r.TokenTop[p] = player.tokenTop;
        r.TokenLeft[p] = player.tokenLeft;
        r.PlayerName[p] = player.name;
        r.PlayerCash[p] = player.cash;
        r.PlayerJailVisits[p] = i16(player.jailVisits);
        r.PlayerSeat[p] = player.seat;
    }
    // A game that lasts until one player is left keeps no rounds: its
    // record is what it was before games had a length.
    if (s.roundLimit > 0) {
        r.RoundLimit = i16(s.roundLimit);
        r.Round = i16(s.round);
    }
    // In the game's own words, so the file is the same in any language.
    const int shownField = translatedField(m_display.fieldName);
    r.TelekNeve =
        shownField < 0 ? m_display.fieldName : QString::fromUtf8(field(shownField).statusName);
    r.Vagyon = m_display.cash;
    r.PlayNeve = m_display.name;
    r.AktPlayer = m_display.number();
    return r;
}

void Game::applySavedGame(int k, const SaveGameRecord& r, const std::vector<TelekRecord>& table) {
    GameState& s = m_state;
    m_tableRecords = static_cast<int>(table.size());
    m_display.playersMenuEnabled = false;
    m_display.assetButtonsEnabled = true;
    s.doubleRolled = isTrue(r.DoubleRolled);
    s.doubleCount = r.DoubleCount;
    s.currentPlayer = r.CurrentPlayer;
    s.playerCount = r.PlayerCount;
    int inGame = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        PlayerState& player = s.players[p];
        player.name = r.PlayerName[p];
        setCash(p, r.PlayerCash[p], CashCause::Loaded);
        player.jailRounds = r.PlayerJailRounds[p];
        player.jailVisits = r.PlayerJailVisits[p];
        player.active = isTrue(r.PlayerActive[p]);
        player.inJail = isTrue(r.PlayerInJail[p]);
        player.field = r.PlayerPos[p];
        player.freeCards = r.PlayerFreeCards[p];
        // The record is mended before it comes here: a seat it holds is one
        // of the strengths or a person.
        player.seat =
            isSeatValue(r.PlayerSeat[p]) ? static_cast<SeatValue>(r.PlayerSeat[p]) : SeatPerson;
        showToken(p, player.active);
        placeToken(p, r.TokenLeft[p], r.TokenTop[p]);
        if (player.active) ++inGame;
    }

    // The status area in the game's order; the number's change handler reads
    // the loaded players.
    m_display.name = r.PlayNeve;
    showNumber(r.AktPlayer.trimmed().toInt());
    showDoubles(s.doubleCount);
    const int shownField = translatedField(r.TelekNeve);
    m_display.fieldName = shownField < 0 ? r.TelekNeve : statusName(shownField);
    m_display.fieldNameColor = statusColorOf(r.TelekNeve);
    m_display.cash = r.Vagyon;
    // The handler writes the name from the number; before a game's first
    // roll no number is shown yet, and the name shown was saved as it was.
    m_display.name = r.PlayNeve;

    for (int p = 1; p <= MaxPlayers; ++p) {
        m_display.listName[p] = s.players[p].name.trimmed();
        m_display.listCash[p] = cashText(s.players[p].cash);
        m_display.listShown[p] = p <= s.playerCount;
    }
    // A game saved before games had a length has none, and goes on counting
    // from the round its story has reached.
    s.roundLimit = offeredRoundLimit(r.RoundLimit);
    s.round = s.roundLimit > 0 ? std::clamp<int>(r.Round, 1, s.roundLimit + 1)
                               : std::max(1, m_story ? m_story->round() : 1);
    showRound();
    // A game saved after it was over stays over.
    const bool playing = inGame >= 2 && !s.lastRoundPlayed();
    m_display.rollEnabled = playing;
    s.phase = playing ? Phase::Playing : Phase::Over;

    s.tablePath = WorkingTable;
    s.saveSlot = k + 1;
    // Marks of the game that was on the board do not outlive it.
    for (int n = 1; n < FieldCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n) - 1;
        setOwnerMark(n, i < table.size() ? table[i].Owner : 0);
    }
    displayChanged();
    report(ev::GameLoaded{k + 1});
}

} // namespace zv
