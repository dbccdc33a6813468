// The game's set-up, its displays and its money: a new game, the reset to
// the state without a game, the choice of players and their names; the
// status area and the player list as the rules write them; every cash
// change; a saved game's record and its return.

#include "engine/game.h"

#include "engine/game_story.h"
#include "engine/money.h"
#include "engine/turn_rules.h"

#include <algorithm>

namespace zv {

QString strengthName(int seat) {
    switch (seat) {
    case SeatBeginner: return QStringLiteral("Kezdő");
    case SeatAdvanced: return QStringLiteral("Haladó");
    case SeatMaster: return QStringLiteral("Mester");
    default: return QString();
    }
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
    report(GameEvent(GameEvent::Kind::DisplayChanged));
}

void Game::timersChanged() {
    report(GameEvent(GameEvent::Kind::TimersChanged));
}

void Game::sound(Sound which) {
    if (!isTrue(m_state.SoundOn)) return;
    GameEvent e(GameEvent::Kind::SoundPlayed);
    e.cause = static_cast<int>(which);
    report(e);
}

void Game::fileFailed(const QString& file, bool writing) {
    GameEvent e(GameEvent::Kind::FileFailed);
    e.text = file;
    e.number = writing ? 1 : 0;
    report(e);
}

void Game::setSoundOn(bool on) {
    m_state.SoundOn = logical(on);
}

void Game::setManualDice(bool on) {
    m_state.ManualDice = logical(on);
}

// ---------------------------------------------------------------------------
// Money.

void Game::addToCash(int player, std::int64_t amount, CashCause cause) {
    if (player < 1 || player > MaxPlayers) return;
    std::int32_t& cash = m_state.PlayerCash[player];
    const std::int32_t before = cash;
    addCash(cash, amount);
    GameEvent e(GameEvent::Kind::CashChanged, player);
    e.amount = std::int64_t(cash) - before;
    e.cause = static_cast<int>(cause);
    report(e);
}

void Game::setCash(int player, std::int32_t cash, CashCause cause) {
    if (player < 1 || player > MaxPlayers) return;
    addToCash(player, std::int64_t(cash) - m_state.PlayerCash[player], cause);
}

// ---------------------------------------------------------------------------
// Start-up, new game, reset and the choice of players.

void Game::startUp() {
    m_state.InfoField = -1;
    m_state.SoundOn = True;
    m_state.ManualDice = False;
    m_state.CurrentPlayer = 0;
    m_display.name.clear();
    m_display.fieldName.clear();
    m_display.cash.clear();
    m_state.PlayerCount = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        m_state.PlayerCash[k] = StartingCash;
    displayChanged();
}

PropertyStore::NewTable Game::newGame() {
    const PropertyStore::NewTable table = m_table.startNewGame();
    // A table no game may start on leaves the game on the board as it is.
    if (table == PropertyStore::NewTable::Linked) return table;
    // Whatever move was under way ends here; it is not the new game's.
    stopMove();
    m_state.SaveSlot = 0;
    clearOwnerMarks();
    reset();
    return table;
}

void Game::reset() {
    GameState& s = m_state;
    s.CurrentPlayer = 0;
    m_display.rollEnabled = false;
    m_display.playersMenuEnabled = true;
    s.PlayerCount = 0;
    showNumber(QString());
    s.CurrentPlayer = 1;
    showDoubles(QStringLiteral("0"));
    s.DoubleCount = 0;
    m_display.cash.clear();
    m_display.fieldName.clear();
    for (int k = 1; k <= MaxPlayers; ++k) {
        placeToken(k, startSpotLeft(k), SpotTop);
        s.PlayerPos[k] = 0;
        m_display.listShown[k] = false;
        m_display.listCash[k] = cashText(StartingCash);
    }
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, false);
        s.PlayerJailRounds[k] = 0;
        s.PlayerName[k].clear();
        s.PlayerInJail[k] = False;
        s.PlayerFreeCards[k] = 0;
        s.PlayerCash[k] = StartingCash;
        s.PlayerActive[k] = False;
        s.PlayerJailVisits[k] = 0;
        s.PlayerSeat[k] = SeatPerson;
    }
    s.DoubleRolled = False;
    s.CardFreeCard = 0;
    m_display.name.clear();
    displayChanged();
}

void Game::choosePlayers(int count) {
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, k <= count);
        m_display.listShown[k] = k <= count;
    }
    m_state.PlayerCount = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k)
        m_state.PlayerActive[k] = True;
    displayChanged();
    GameEvent e(GameEvent::Kind::PlayersChosen);
    e.number = count;
    report(e);
}

PropertyStore::NewTable Game::confirmNames(const PerPlayer<QString>& names,
                                           const PerPlayer<std::int16_t>& seats) {
    GameState& s = m_state;
    const PropertyStore::NewTable table = m_table.startNewGame();
    if (table == PropertyStore::NewTable::Linked) return table;
    for (int k = 1; k <= MaxPlayers; ++k) {
        s.PlayerName[k] = names[k];
        const bool seated = k <= s.PlayerCount && seats[k] >= SeatPerson && seats[k] <= SeatStrongest;
        s.PlayerSeat[k] = seated ? seats[k] : std::int16_t(SeatPerson);
    }
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listName[k] = s.PlayerName[k].trimmed();
    m_display.assetButtonsEnabled = true;
    m_display.name = s.PlayerName[1];
    m_display.playersMenuEnabled = false;
    m_display.rollEnabled = true;
    displayChanged();
    report(GameEvent(GameEvent::Kind::GameStarted));
    return table;
}

// ---------------------------------------------------------------------------
// The board's displays.

void Game::showNumber(const QString& text) {
    if (m_display.number == text) return;
    m_display.number = text;
    numberChanged();
}

void Game::showDoubles(const QString& text) {
    if (m_display.doubles == text) return;
    m_display.doubles = text;
    numberChanged();
}

void Game::numberChanged() {
    // The change handler of either element: the name of the player whose
    // number is shown, the current player's cash.
    const int shown = m_display.number.trimmed().toInt();
    m_display.name = shown >= 1 && shown <= MaxPlayers ? m_state.PlayerName[shown] : QString();
    m_display.cash = m_state.CurrentPlayer > 0 && m_state.CurrentPlayer <= MaxPlayers
                         ? cashText(m_state.PlayerCash[m_state.CurrentPlayer])
                         : QString();
    displayChanged();
}

void Game::showCurrentCash() {
    const int p = m_state.CurrentPlayer;
    if (p < 1 || p > MaxPlayers) return;
    m_display.cash = cashText(m_state.PlayerCash[p]);
    displayChanged();
}

void Game::showFieldName() {
    const int p = m_state.CurrentPlayer;
    const int f = p >= 1 && p <= MaxPlayers ? m_state.PlayerPos[p] : 0;
    m_display.fieldNameColor = field(f).statusColor;
    m_display.fieldName = statusName(f);
    displayChanged();
}

void Game::refreshCash() {
    if (m_state.CurrentPlayer > 0 && m_state.CurrentPlayer <= MaxPlayers)
        m_display.cash = cashText(m_state.PlayerCash[m_state.CurrentPlayer]);
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listCash[k] = cashText(m_state.PlayerCash[k]);
    displayChanged();
}

void Game::setRollEnabled(bool enabled) {
    if (m_display.rollEnabled == enabled) return;
    m_display.rollEnabled = enabled;
    displayChanged();
}

void Game::placeToken(int player, double left, double top) {
    if (player < 1 || player > MaxPlayers) return;
    m_state.TokenLeft[player] = left;
    m_state.TokenTop[player] = top;
    report(GameEvent(GameEvent::Kind::TokenMoved, player));
}

void Game::showToken(int player, bool shown) {
    if (player < 1 || player > MaxPlayers) return;
    m_state.PlayerOnBoard[player] = logical(shown);
    report(GameEvent(GameEvent::Kind::TokenShown, player));
}

void Game::setOwnerMark(int fieldNo, int owner) {
    if (fieldNo < 1 || fieldNo >= FieldCount || !field(fieldNo).ownable) return;
    const std::int16_t mark = owner >= 1 && owner <= MaxPlayers ? std::int16_t(owner) : 0;
    if (m_display.ownerMark[static_cast<std::size_t>(fieldNo)] == mark) return;
    m_display.ownerMark[static_cast<std::size_t>(fieldNo)] = mark;
    GameEvent e(GameEvent::Kind::OwnerMarkChanged);
    e.field = fieldNo;
    report(e);
}

void Game::clearOwnerMarks() {
    for (int n = 1; n < FieldCount; ++n)
        setOwnerMark(n, 0);
}

// ---------------------------------------------------------------------------
// Saved games.

SaveGameRecord Game::savedGameRecord() const {
    const GameState& s = m_state;
    SaveGameRecord r;
    r.CurrentPlayer = s.CurrentPlayer;
    r.DoubleRolled = s.DoubleRolled;
    r.DoubleCount = s.DoubleCount;
    r.PlayerCount = s.PlayerCount;
    for (int p = 1; p <= MaxPlayers; ++p) {
        r.PlayerActive[p] = s.PlayerActive[p];
        r.PlayerPos[p] = s.PlayerPos[p];
        r.PlayerFreeCards[p] = s.PlayerFreeCards[p];
        r.PlayerInJail[p] = s.PlayerInJail[p];
        r.PlayerJailRounds[p] = s.PlayerJailRounds[p];
        r.TokenTop[p] = s.TokenTop[p];
        r.TokenLeft[p] = s.TokenLeft[p];
        r.PlayerName[p] = s.PlayerName[p];
        r.PlayerCash[p] = s.PlayerCash[p];
        r.PlayerJailVisits[p] = s.PlayerJailVisits[p];
        r.PlayerSeat[p] = s.PlayerSeat[p];
    }
    r.TelekNeve = m_display.fieldName;
    r.Vagyon = m_display.cash;
    r.PlayNeve = m_display.name;
    r.AktPlayer = m_display.number;
    return r;
}

namespace {

// The status colour of the field whose status name a saved label shows; the
// record keeps the text only.
Rgb statusColorOf(const QString& text) {
    const QString name = text.trimmed();
    for (int f = 0; f < FieldCount; ++f)
        if (!name.isEmpty() && statusName(f) == name) return field(f).statusColor;
    return 0x000000;
}

} // namespace

void Game::applySavedGame(int k, const SaveGameRecord& r, const std::vector<TelekRecord>& table) {
    GameState& s = m_state;
    m_display.playersMenuEnabled = false;
    m_display.assetButtonsEnabled = true;
    s.DoubleRolled = r.DoubleRolled;
    s.DoubleCount = r.DoubleCount;
    s.CurrentPlayer = r.CurrentPlayer;
    s.PlayerCount = r.PlayerCount;
    int inGame = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        s.PlayerName[p] = r.PlayerName[p];
        setCash(p, r.PlayerCash[p], CashCause::Loaded);
        s.PlayerJailRounds[p] = r.PlayerJailRounds[p];
        s.PlayerJailVisits[p] = r.PlayerJailVisits[p];
        s.PlayerActive[p] = r.PlayerActive[p];
        s.PlayerInJail[p] = r.PlayerInJail[p];
        s.PlayerPos[p] = r.PlayerPos[p];
        s.PlayerFreeCards[p] = r.PlayerFreeCards[p];
        s.PlayerSeat[p] = r.PlayerSeat[p];
        showToken(p, isTrue(r.PlayerActive[p]));
        placeToken(p, r.TokenLeft[p], r.TokenTop[p]);
        if (isTrue(r.PlayerActive[p])) ++inGame;
    }

    // The status area in the game's order; the number's change handler reads
    // the loaded players.
    m_display.name = r.PlayNeve;
    showNumber(r.AktPlayer);
    showDoubles(QString::number(s.DoubleCount));
    m_display.fieldName = r.TelekNeve;
    m_display.fieldNameColor = statusColorOf(r.TelekNeve);
    m_display.cash = r.Vagyon;
    // The handler writes the name from the number; before a game's first
    // roll no number is shown yet, and the name shown was saved as it was.
    m_display.name = r.PlayNeve;

    for (int p = 1; p <= MaxPlayers; ++p) {
        m_display.listName[p] = s.PlayerName[p].trimmed();
        m_display.listCash[p] = cashText(s.PlayerCash[p]);
        m_display.listShown[p] = p <= s.PlayerCount;
    }
    // A game saved after it was over stays over.
    m_display.rollEnabled = inGame >= 2;

    s.TelekPath = WorkingTable;
    s.SaveSlot = static_cast<std::int16_t>(k + 1);
    // Marks of the game that was on the board do not outlive it.
    for (int n = 1; n < FieldCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n) - 1;
        setOwnerMark(n, i < table.size() ? table[i].Owner : 0);
    }
    displayChanged();
    GameEvent e(GameEvent::Kind::GameLoaded);
    e.number = k + 1;
    report(e);
}

} // namespace zv
