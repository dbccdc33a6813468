// The turn: the press of the roll button, the debt loop and bankruptcy, the
// jail turn, the dice, the walk, the landing with its taxes, cards and
// property, and the hand-over to the next player.

#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "engine/turn_rules.h"

namespace zv {
namespace {

// Marks a timer's tick as running for as long as the handler runs.
class TickGuard {
public:
    explicit TickGuard(bool& running) : m_running(running) { m_running = true; }
    ~TickGuard() { m_running = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

private:
    bool& m_running;
};

} // namespace

std::optional<QByteArray> readDeck(const QString& folder, const QString& fileName) {
    const QString path = folder + QLatin1Char('/') + fileName;
    if (folder.isEmpty() || fileio::size(path) < 0) return std::nullopt;
    return fileio::read(path, 0, CardFileBound);
}

// ---------------------------------------------------------------------------
// The press.

void Game::press() {
    GameState& s = m_state;
    if (s.PlayerCount == 0) return;
    if (s.CurrentPlayer <= 0) s.CurrentPlayer = 1;
    // A player in debt settles it before anything else, or goes bankrupt.
    if (!settleDebt()) {
        bankruptcy();
        return;
    }
    const int p = s.CurrentPlayer;
    m_decisions->beforeRoll(*this);
    if (s.PlayerJailRounds[p] == 0) s.PlayerInJail[p] = False;
    if (!isTrue(s.DoubleRolled) && isTrue(s.PlayerInJail[p]) && s.PlayerJailRounds[p] > 0) {
        jailTurn();
        return;
    }
    report(GameEvent(GameEvent::Kind::RollStarted, p));
    m_timers.dice = true;
    m_timers.stepInterval = m_stepSpeed;
    m_diceTicks = 0;
    m_diceIntervalMs = static_cast<std::int16_t>(m_diceSpeed);
    timersChanged();
    showNumber(QString::number(s.CurrentPlayer));
}

bool Game::settleDebt() {
    GameState& s = m_state;
    for (;;) {
        const int p = s.CurrentPlayer;
        s.PlayerActive[p] = True;
        if (s.PlayerCash[p] < 0) {
            m_decisions->raiseCash(*this);
            if (s.CurrentPlayer > 0) refreshCash();
        }
        if (s.PlayerCash[p] < 0) {
            m_decisions->trade(*this);
            if (s.CurrentPlayer > 0) refreshCash();
        }
        if (s.PlayerCash[p] >= 0) return true;
        if (m_decisions->giveUp(*this)) return false;
    }
}

void Game::bankruptcy() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    m_decisions->bankrupt(*this);
    report(GameEvent(GameEvent::Kind::Bankrupt, p));
    // What the bankrupt owned is the bank's again, for sale to the others.
    const auto owned = m_table.readAll();
    if (!owned) {
        fileFailed(m_table.name(), false);
    } else if (m_table.returnToBank(p)) {
        for (std::size_t i = 0; i < owned->size(); ++i) {
            if ((*owned)[i].Owner != p) continue;
            const int n = static_cast<int>(i) + 1;
            setOwnerMark(n, 0);
            GameEvent e(GameEvent::Kind::PropertyReturned, p);
            e.field = n;
            report(e);
        }
    } else {
        fileFailed(m_table.name(), true);
    }
    showToken(p, false);
    s.PlayerActive[p] = False;
    int shown = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        if (isTrue(s.PlayerOnBoard[k])) ++shown;
    if (shown == 1) {
        m_decisions->gameOver(*this);
        setRollEnabled(false);
        int winner = 0;
        for (int k = 1; k <= MaxPlayers && winner == 0; ++k)
            if (isTrue(s.PlayerOnBoard[k])) winner = k;
        report(GameEvent(GameEvent::Kind::GameOver, winner));
        return;
    }
    nextPlayer(s.CurrentPlayer);
    // The number and the doubles count are the next player's: the bankrupt
    // player's last double is not shown as his.
    showTurn();
    showCurrentCash();
}

void Game::jailTurn() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    --s.PlayerJailRounds[p];
    s.JailChoice = static_cast<std::int16_t>(m_decisions->jailChoice(*this));
    GameEvent e(GameEvent::Kind::JailTurn, p);
    e.number = s.JailChoice;
    report(e);
    if (s.JailChoice == JailPaid || s.JailChoice == JailUsedCard) {
        if (s.JailChoice == JailPaid)
            addToCash(p, -JailFee, CashCause::JailFee);
        else
            --s.PlayerFreeCards[p];
        s.PlayerJailRounds[p] = 0;
        s.PlayerInJail[p] = False;
    } else {
        std::int16_t next = static_cast<std::int16_t>(p);
        nextPlayer(next);
    }
    showNumber(QString::number(s.CurrentPlayer));
    showCurrentCash();
}

// ---------------------------------------------------------------------------
// The dice.

void Game::diceTick() {
    if (m_inDiceTick || !m_timers.dice) return;
    TickGuard guard(m_inDiceTick);
    GameState& s = m_state;
    sound(Sound::Dice);
    if (m_diceTicks == DiceTicksPerRoll) {
        if (s.Dice1 == s.Dice2) {
            s.DoubleRolled = True;
            ++s.DoubleCount;
        } else {
            s.DoubleCount = 0;
            s.DoubleRolled = False;
        }
        GameEvent e(GameEvent::Kind::DiceRolled, s.CurrentPlayer);
        e.number = s.Dice1;
        e.other = s.Dice2;
        report(e);
        m_timers.dice = false;
        m_display.diceFrameShown = true;
        displayChanged();
        m_timers.steps = true;
        timersChanged();
        return;
    }
    if (m_display.rollEnabled || m_display.diceFrameShown) {
        m_display.rollEnabled = false;
        m_display.diceFrameShown = false;
        displayChanged();
    }
    if (isTrue(s.ManualDice)) {
        const auto [first, second] = m_decisions->manualDice(*this);
        s.Dice1 = static_cast<std::int16_t>(first);
        s.Dice2 = static_cast<std::int16_t>(second);
        m_diceTicks = DiceTicksPerRoll;
    } else {
        ++m_diceTicks;
        m_diceIntervalMs = static_cast<std::int16_t>(m_diceIntervalMs + m_diceSpeed);
        m_timers.diceInterval = m_diceIntervalMs;
        timersChanged();
        s.Dice1 = static_cast<std::int16_t>(dieFromRandom(m_outside.random()));
        s.Dice2 = static_cast<std::int16_t>(dieFromRandom(m_outside.random()));
    }
    report(GameEvent(GameEvent::Kind::DiceShown, s.CurrentPlayer));
    s.StepsLeft = static_cast<std::int16_t>(s.Dice1 + s.Dice2);
}

void Game::stopMove() {
    if (!m_timers.dice && !m_timers.steps) return;
    m_timers.dice = false;
    m_timers.steps = false;
    timersChanged();
}

// ---------------------------------------------------------------------------
// The walk.

void Game::stepTick() {
    if (m_inStepTick || !m_timers.steps) return;
    TickGuard guard(m_inStepTick);
    if (m_state.StepsLeft > 0) {
        --m_state.StepsLeft;
        step();
        return;
    }
    landing();
}

void Game::step() {
    GameState& s = m_state;
    sound(Sound::Step);
    if (s.DoubleCount == 3) {
        jailForThreeDoubles();
        return;
    }
    const int p = s.CurrentPlayer;
    const Step next = stepFrom(p, s.PlayerPos[p], s.TokenLeft[p], s.TokenTop[p]);
    placeToken(p, next.left, next.top);
    s.PlayerPos[p] = static_cast<std::int16_t>(next.field);
    GameEvent e(GameEvent::Kind::TokenStepped, p);
    e.field = next.field;
    report(e);
    if (next.ontoStart) addToCash(p, StartBonus, CashCause::StartBonus);
}

void Game::sendToJail(int p) {
    placeToken(p, jailSpotLeft(p), SpotTop);
    m_state.PlayerPos[p] = JailField;
}

void Game::jailMessage(const QString& ending) {
    sound(Sound::Jail);
    m_decisions->notice(*this, {QStringLiteral(" BÖRTÖN !"),
                                QStringLiteral("Sajnos a börtönbe kell vonulnia\n \n") +
                                    m_display.name.trimmed().toUpper() + ending});
}

void Game::jailForThreeDoubles() {
    GameState& s = m_state;
    jailMessage(QStringLiteral(" barátunknak,\n \nhárom azonos dobás miatt..."));
    const int p = s.CurrentPlayer;
    sendToJail(p);
    s.PlayerInJail[p] = True;
    s.PlayerJailRounds[p] = JailRounds;
    ++s.PlayerJailVisits[p];
    GameEvent e(GameEvent::Kind::SentToJail, p);
    e.cause = static_cast<int>(JailCause::ThreeDoubles);
    report(e);
    nextPlayer(s.CurrentPlayer);
    showTurn();
    s.DoubleRolled = False;
    m_timers.steps = false;
    timersChanged();
    setRollEnabled(true);
}

void Game::showTurn() {
    showNumber(QString::number(m_state.CurrentPlayer));
    showDoubles(QString::number(m_state.DoubleCount));
}

void Game::nextPlayer(std::int16_t& num) {
    num = static_cast<std::int16_t>(zv::nextPlayer(m_state, num));
    m_state.CurrentPlayer = num;
    m_state.DoubleRolled = False;
    m_state.DoubleCount = 0;
    showCurrentCash();
    showFieldName();
    report(GameEvent(GameEvent::Kind::TurnPassed, num));
}

// ---------------------------------------------------------------------------
// The landing.

void Game::landing() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    {
        GameEvent e(GameEvent::Kind::Landed, p);
        e.field = s.PlayerPos[p];
        report(e);
    }
    // Each rule looks at where the token stands at that moment, so a card
    // walk is seen only by the jail field and the property card.
    showCurrentCash();
    if (s.PlayerPos[p] == StartField) addToCash(p, StartBonus, CashCause::StartBonus);
    const FieldKind kind = field(s.PlayerPos[p]).kind;
    if (kind == FieldKind::IncomeTax || kind == FieldKind::SuperTax) {
        sound(Sound::Tax);
        addToCash(p, -(kind == FieldKind::IncomeTax ? IncomeTax : SuperTax), CashCause::Tax);
    }
    showCurrentCash();
    if (field(s.PlayerPos[p]).kind == FieldKind::Lucky)
        cardHook(true);
    else if (field(s.PlayerPos[p]).kind == FieldKind::Surprise)
        cardHook(false);
    if (s.PlayerPos[p] == GoToJailField) goToJail();
    visitProperty();
    showCurrentCash();
    for (int k = 1; k <= MaxPlayers; ++k)
        m_display.listCash[k] = cashText(s.PlayerCash[k]);
    displayChanged();
    if (!isTrue(s.DoubleRolled)) {
        std::int16_t next = static_cast<std::int16_t>(p);
        nextPlayer(next);
    }
    showTurn();
    m_timers.steps = false;
    timersChanged();
    setRollEnabled(true);
}

void Game::goToJail() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    jailMessage(QStringLiteral(" barátunknak...\n\nSorry."));
    sendToJail(p);
    ++s.PlayerJailVisits[p];
    s.DoubleRolled = False;
    s.PlayerInJail[p] = True;
    s.PlayerJailRounds[p] = JailRounds;
    GameEvent e(GameEvent::Kind::SentToJail, p);
    e.cause = static_cast<int>(JailCause::Field);
    report(e);
}

void Game::visitProperty() {
    const int f = m_state.PlayerPos[m_state.CurrentPlayer];
    const FieldKind kind = field(f).kind;
    if (kind != FieldKind::Street && kind != FieldKind::Railway && kind != FieldKind::Utility)
        return;
    if (kind == FieldKind::Railway) sound(Sound::Train);
    if (kind == FieldKind::Utility && f == WaterWorksField) sound(Sound::Water);
    m_decisions->propertyVisit(*this, arriveAtProperty());
}

PropertyVisit Game::arriveAtProperty() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    PropertyVisit visit;
    visit.field = s.PlayerPos[p];
    visit.table = m_table.readAll();
    if (!visit.table) {
        fileFailed(m_table.name(), false);
        return visit;
    }
    const std::vector<TelekRecord>& table = *visit.table;
    const auto record = [&](int n) -> TelekRecord {
        if (n >= 1 && static_cast<std::size_t>(n) <= table.size()) return table[n - 1];
        return m_table.read(n).value_or(TelekRecord{});
    };
    const auto heldBy = [&](int owner, std::initializer_list<int> fields) {
        int held = 0;
        for (int n : fields)
            if (n >= 1 && static_cast<std::size_t>(n) <= table.size() &&
                table[n - 1].Owner == owner)
                ++held;
        return held;
    };
    const TelekRecord property = record(visit.field);
    const FieldKind kind = field(visit.field).kind;
    if (const auto group = groupOf(visit.field)) {
        std::array<int, 3> owners{};
        for (int k = 0; k < 3; ++k)
            owners[k] = group->fields[k] != 0 ? record(group->fields[k]).Owner : 0;
        visit.groupOwned =
            owners[0] == owners[1] && (group->fields[2] == 0 || owners[2] == owners[1]);
    }
    const int owner = property.Owner;
    if (owner < 1 || owner > MaxPlayers || owner == p) return visit;
    visit.owner = owner;
    if (property.Mortgaged == True) {
        visit.rent = PropertyVisit::Rent::Mortgaged;
        GameEvent e(GameEvent::Kind::RentWaived, p, owner, visit.field);
        report(e);
        return visit;
    }
    std::int64_t rent = 0;
    if (kind == FieldKind::Street)
        rent = streetRent(property, visit.groupOwned);
    else if (kind == FieldKind::Railway)
        rent = railwayRent(property, heldBy(owner, {5, 15, 25, 35}));
    else
        rent = utilityRent(s.Dice1, s.Dice2, heldBy(owner, {PowerWorksField, WaterWorksField}));
    const std::int32_t due = heldRent(rent);
    visit.rent = PropertyVisit::Rent::Paid;
    visit.amount = due;
    GameEvent paid(GameEvent::Kind::RentPaid, p, owner, visit.field);
    paid.amount = due;
    report(paid);
    addToCash(p, -std::int64_t(due), CashCause::Rent);
    addToCash(owner, due, CashCause::Rent);
    return visit;
}

// ---------------------------------------------------------------------------
// Cards.

DrawnCard Game::drawCard(bool lucky) {
    GameState& s = m_state;
    DrawnCard card;
    card.lucky = lucky;
    const QString deckFile = lucky ? LuckyFile : SurpriseFile;
    card.title = lucky ? QStringLiteral("Szerencse-kártya") : QStringLiteral("Meglepetés-kártya");
    const auto bytes = m_outside.deck(deckFile);
    if (!bytes) {
        // No card is drawn: the deck's last number stays.
        card.text = QStringLiteral("A ") + deckFile + QStringLiteral(" fájlt Nem találom... ");
        return card;
    }
    const std::size_t deck = lucky ? 0 : 1;
    if (m_deckBytes[deck].isNull() || m_deckBytes[deck] != *bytes) {
        m_deckBytes[deck] = *bytes;
        m_deckLines[deck] = readCardLines(*bytes);
    }
    card.lines = m_deckLines[deck];
    card.number = cardFromRandom(m_outside.random());
    if (lucky) {
        s.LuckyIndex = static_cast<std::int16_t>(card.number);
        s.SurpriseIndex = 0;
    } else {
        s.SurpriseIndex = static_cast<std::int16_t>(card.number);
        s.LuckyIndex = 0;
    }
    card.text = card.lines[static_cast<std::size_t>(card.number)];
    return card;
}

void Game::cardHook(bool lucky) {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    s.CardCash = 0;
    s.CardTarget = 0;
    s.CardOthersCash = 0;
    s.CardFreeCard = 0;
    s.CardFile = lucky ? LuckyFile : SurpriseFile;

    // The draw: the card is shown, and takes effect once it is closed.
    if (lucky) s.LuckyIndex = 0; // a Surprise draw keeps its last number
    sound(Sound::Card);
    const DrawnCard card = drawCard(lucky);
    m_decisions->cardDrawn(*this, card);
    {
        GameEvent e(GameEvent::Kind::CardDrawn, p);
        e.number = lucky ? s.LuckyIndex : s.SurpriseIndex;
        e.other = lucky ? 1 : 2;
        e.text = card.text;
        report(e);
    }
    CardEffect effect;
    if (lucky) {
        effect = luckyEffect(s.LuckyIndex, s.PlayerCount);
    } else {
        int houses = 0;
        if (isRepairCard(s.SurpriseIndex)) {
            // An unreadable table counts no houses: the card costs nothing,
            // and the players are told why.
            const auto table = m_table.readAll();
            if (!table) fileFailed(m_table.name(), false);
            houses = houseUnits(table.value_or(std::vector<TelekRecord>{}), p);
        }
        effect = surpriseEffect(s.SurpriseIndex, s.PlayerPos[p], houses);
    }
    s.CardCash = effect.cash;
    s.CardTarget = effect.target;
    s.CardOthersCash = effect.othersCash;
    if (effect.freeCard) s.CardFreeCard = effect.freeCard;

    addToCash(p, s.CardCash, CashCause::Card);
    showCurrentCash();
    if (s.CardTarget == 0) {
        startToken();
    } else if (s.CardTarget > 0 && s.CardTarget < FieldCount) {
        if (!lucky) {
            cardWalk(s.CardTarget);
        } else if (s.CardTarget == LuckyWalkTarget) {
            cardWalk(LuckyWalkTarget);
        } else if (s.CardTarget == JailField) {
            // To jail without a word: the token stays on the visiting place.
            cardWalk(JailField);
            s.DoubleRolled = False;
            s.PlayerInJail[p] = True;
            s.PlayerJailRounds[p] = JailRounds;
            ++s.PlayerJailVisits[p];
            GameEvent e(GameEvent::Kind::SentToJail, p);
            e.cause = static_cast<int>(JailCause::Card);
            report(e);
        }
    }
    if (s.CardOthersCash < 0)
        for (int k = 1; k <= MaxPlayers; ++k)
            if (k != p) addToCash(k, s.CardOthersCash, CashCause::CardOthers);
    if (s.CardFreeCard > 0) ++s.PlayerFreeCards[p];
}

void Game::cardWalk(int target) {
    // Always forward; passing START on the way pays nothing.
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    const std::int32_t cash = s.PlayerCash[p];
    for (int i = 0; i < FieldCount && s.PlayerPos[p] != target; ++i)
        step();
    setCash(p, cash, CashCause::StartBonus);
    showCurrentCash();
}

void Game::startToken() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    placeToken(p, startSpotLeft(p), SpotTop);
    s.PlayerPos[p] = StartField;
    addToCash(p, StartBonus, CashCause::StartBonus);
    m_display.listCash[p] = cashText(s.PlayerCash[p]);
    m_display.cash = cashText(s.PlayerCash[p]);
    displayChanged();
}

} // namespace zv
