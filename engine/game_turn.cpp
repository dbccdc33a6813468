// The turn: the press of the roll button, the debt loop and bankruptcy, the
// jail turn, the dice, the walk, the landing with its taxes, cards and
// property, and the hand-over to the next player.

#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "engine/grammar.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "engine/rule_texts.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>
#include <utility>

namespace zv {
namespace {

// The quickest pace of the speed panel's sliders, in ms.
constexpr int QuickestMs = 1;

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
    if (m_judge) {
        if (s.running()) m_judge->judge({PlayerAction::Kind::Roll, s.currentPlayer, 0, {}});
        return;
    }
    if (s.playerCount == 0 || s.phase == Phase::Over) return;
    if (s.currentPlayer <= 0) s.currentPlayer = 1;
    // A player in debt settles it before anything else, or goes bankrupt.
    if (!settleDebt()) {
        bankruptcy();
        return;
    }
    const int p = s.currentPlayer;
    m_decisions->beforeRoll(*this);
    if (s.players[p].jailRounds == 0) s.players[p].inJail = false;
    if (!s.doubleRolled && s.players[p].inJail && s.players[p].jailRounds > 0) {
        jailTurn();
        return;
    }
    report(ev::RollStarted{p});
    m_timers.dice = true;
    // A computer's quick roll turns and walks at the quickest the speed
    // panel allows, and leaves the dice timer's pace as it found it.
    const bool quick = m_quickComputers && isComputer(s, p);
    m_timers.stepInterval = quick ? QuickestMs : m_stepSpeed;
    m_rollDiceSpeed = quick ? QuickestMs : m_diceSpeed;
    giveBackDicePace();
    if (quick) {
        m_foundDiceInterval = m_timers.diceInterval;
        m_timers.diceInterval = QuickestMs;
    }
    m_diceTicks = 0;
    m_diceIntervalMs = m_rollDiceSpeed;
    timersChanged();
    showNumber(s.currentPlayer);
}

bool Game::settleDebt() {
    GameState& s = m_state;
    for (;;) {
        const int p = s.currentPlayer;
        s.players[p].active = true;
        if (s.players[p].cash < 0) {
            m_decisions->raiseCash(*this);
            if (s.currentPlayer > 0) refreshCash();
        }
        if (s.players[p].cash < 0) {
            m_decisions->trade(*this);
            if (s.currentPlayer > 0) refreshCash();
        }
        if (s.players[p].cash >= 0) return true;
        if (m_decisions->giveUp(*this)) return false;
    }
}

void Game::bankruptcy() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    m_decisions->bankrupt(*this);
    report(ev::Bankrupt{p});
    // What the bankrupt owned is the bank's again, for sale to the others.
    const auto owned = m_table.readAll();
    if (!owned) {
        fileFailed(m_table.name(), false);
    } else if (m_table.returnToBank(p)) {
        for (std::size_t i = 0; i < owned->size(); ++i) {
            if ((*owned)[i].Owner != p) continue;
            const int n = static_cast<int>(i) + 1;
            setOwnerMark(n, 0);
            report(ev::PropertyReturned{p, n});
        }
    } else {
        fileFailed(m_table.name(), true);
    }
    showToken(p, false);
    s.players[p].active = false;
    int shown = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        if (s.players[k].onBoard) ++shown;
    if (shown == 1) {
        s.phase = Phase::Over;
        m_decisions->gameOver(*this);
        setRollEnabled(false);
        int winner = 0;
        for (int k = 1; k <= MaxPlayers && winner == 0; ++k)
            if (s.players[k].onBoard) winner = k;
        report(ev::GameOver{winner});
        return;
    }
    const bool over = !handOn(s.currentPlayer);
    // The number and the doubles count are the next player's: the bankrupt
    // player's last double is not shown as his.
    showTurn();
    showCurrentCash();
    if (over) endAfterLastRound();
}

JailChoiceValue Game::askJailChoice(int p) {
    // A choice the rules do not allow (paying without the fee in hand, a
    // card not held) is asked again; whoever keeps asking for it stays.
    for (int tries = 0; tries < 3; ++tries) {
        const JailChoiceValue choice = m_decisions->jailChoice(*this);
        if (canChooseInJail(p, choice).done()) return choice;
    }
    return JailStays;
}

void Game::jailTurn() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    --s.players[p].jailRounds;
    const JailChoiceValue choice = askJailChoice(p);
    report(ev::JailTurn{p, choice});
    bool over = false;
    if (choice == JailPaid || choice == JailUsedCard) {
        if (choice == JailPaid)
            addToCash(p, -JailFee, CashCause::JailFee);
        else
            --s.players[p].freeCards;
        s.players[p].jailRounds = 0;
        s.players[p].inJail = false;
    } else {
        int next = p;
        over = !handOn(next);
    }
    showNumber(s.currentPlayer);
    showCurrentCash();
    if (over) endAfterLastRound();
}

// ---------------------------------------------------------------------------
// The dice.

void Game::diceTick() {
    if (m_inDiceTick || !m_timers.dice || m_judge) return;
    TickGuard guard(m_inDiceTick);
    GameState& s = m_state;
    sound(Sound::Dice);
    if (m_diceTicks == DiceTicksPerRoll) {
        if (s.dice1 == s.dice2) {
            s.doubleRolled = true;
            ++s.doubleCount;
        } else {
            s.doubleCount = 0;
            s.doubleRolled = false;
        }
        report(ev::DiceRolled{s.currentPlayer, s.dice1, s.dice2});
        m_timers.dice = false;
        giveBackDicePace();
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
    if (m_manualDice) {
        const auto [first, second] = askManualDice();
        s.dice1 = first;
        s.dice2 = second;
        m_diceTicks = DiceTicksPerRoll;
    } else {
        ++m_diceTicks;
        m_diceIntervalMs += m_rollDiceSpeed;
        m_timers.diceInterval = m_diceIntervalMs;
        timersChanged();
        // Nobody sees the dice turn in a game not shown: they stop at once.
        if (!m_shown) m_diceTicks = DiceTicksPerRoll;
        if (m_diceTicks == DiceTicksPerRoll) {
            // The throw: the game's chance is drawn for it alone, so the
            // same chance plays the same game shown or not.
            s.dice1 = dieFromRandom(m_outside.random());
            s.dice2 = dieFromRandom(m_outside.random());
        } else {
            const auto [first, second] = diceFrame();
            s.dice1 = first;
            s.dice2 = second;
        }
    }
    report(ev::DiceShown{s.currentPlayer, s.dice1, s.dice2});
    s.stepsLeft = s.dice1 + s.dice2;
}

std::pair<int, int> Game::diceFrame() {
    // A xorshift of the game's own: the faces the dice show on their way
    // take nothing from the chance the game is played with.
    const auto next = [this] {
        m_frameBits ^= m_frameBits << 13;
        m_frameBits ^= m_frameBits >> 17;
        m_frameBits ^= m_frameBits << 5;
        return static_cast<int>(m_frameBits % 6) + 1;
    };
    const int first = next();
    return {first, next()};
}

std::pair<int, int> Game::askManualDice() {
    // Faces that are not a die's are asked again; whoever keeps giving
    // them gets a throw of the dice.
    const auto die = [](int v) { return v >= 1 && v <= 6; };
    for (int tries = 0; tries < 3; ++tries) {
        const auto dice = m_decisions->manualDice(*this);
        if (die(dice.first) && die(dice.second)) return dice;
    }
    const int first = dieFromRandom(m_outside.random());
    return {first, dieFromRandom(m_outside.random())};
}

void Game::giveBackDicePace() {
    if (m_foundDiceInterval) m_timers.diceInterval = *std::exchange(m_foundDiceInterval, {});
}

void Game::stopMove() {
    // A quick roll cut short leaves the dice's pace as it found it too.
    giveBackDicePace();
    if (!m_timers.dice && !m_timers.steps) return;
    m_timers.dice = false;
    m_timers.steps = false;
    timersChanged();
}

// ---------------------------------------------------------------------------
// The walk.

void Game::stepTick() {
    if (m_inStepTick || !m_timers.steps || m_judge) return;
    TickGuard guard(m_inStepTick);
    if (m_state.stepsLeft > 0) {
        --m_state.stepsLeft;
        step();
        return;
    }
    landing();
}

void Game::step(bool startPays) {
    GameState& s = m_state;
    sound(Sound::Step);
    if (s.doubleCount == DoublesToJail) {
        jailForThreeDoubles();
        return;
    }
    const int p = s.currentPlayer;
    const Step next =
        stepFrom(p, s.players[p].field, s.players[p].tokenLeft, s.players[p].tokenTop);
    placeToken(p, next.left, next.top);
    s.players[p].field = next.field;
    report(ev::TokenStepped{p, next.field});
    if (next.ontoStart && startPays) addToCash(p, StartBonus, CashCause::StartBonus);
}

void Game::sendToJail(int p) {
    placeToken(p, jailSpotLeft(p), SpotTop);
    m_state.players[p].field = JailField;
}

Notice jailNotice(JailCause cause, int player, const QString& name) {
    const QString who = name.trimmed().toUpper();
    Notice notice{QCoreApplication::translate("zv::Jail", " BÖRTÖN !"),
                  {},
                  1 + static_cast<int>(cause),
                  player};
    if (cause == JailCause::ThreeDoubles)
        //: %1 is the player's name in capitals, %2 the count word ("három": three).
        notice.text =
            QCoreApplication::translate(
                "zv::Jail",
                "Sajnos a börtönbe kell vonulnia\n \n%1 barátunknak,\n \n%2 azonos dobás miatt...")
                .arg(who, grammar().countWord(DoublesToJail));
    else
        //: %1 is the player's name in capitals.
        notice.text =
            QCoreApplication::translate(
                "zv::Jail", "Sajnos a börtönbe kell vonulnia\n \n%1 barátunknak...\n\nSorry.")
                .arg(who);
    return notice;
}

void Game::jailMessage(JailCause cause) {
    sound(Sound::Jail);
    const int p = m_state.currentPlayer;
    m_decisions->notice(*this, jailNotice(cause, p, m_state.players[p].name));
}

void Game::jailForThreeDoubles() {
    GameState& s = m_state;
    jailMessage(JailCause::ThreeDoubles);
    const int p = s.currentPlayer;
    sendToJail(p);
    s.players[p].inJail = true;
    s.players[p].jailRounds = JailRounds;
    ++s.players[p].jailVisits;
    report(ev::SentToJail{p, JailCause::ThreeDoubles});
    const bool over = !handOn(s.currentPlayer);
    showTurn();
    s.doubleRolled = false;
    m_timers.steps = false;
    timersChanged();
    if (over)
        endAfterLastRound();
    else
        setRollEnabled(true);
}

void Game::showTurn() {
    showNumber(m_state.currentPlayer);
    showDoubles(m_state.doubleCount);
}

void Game::nextPlayer(int& num) {
    num = zv::nextPlayer(m_state, num);
    m_state.currentPlayer = num;
    m_state.doubleRolled = false;
    m_state.doubleCount = 0;
    showCurrentCash();
    showFieldName();
    report(ev::TurnPassed{num});
}

// ---------------------------------------------------------------------------
// The landing.

void Game::landing() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    report(ev::Landed{p, s.players[p].field});
    // Each rule looks at where the token stands at that moment, so a card
    // walk is seen only by the jail field and the property card.
    showCurrentCash();
    if (s.players[p].field == StartField) addToCash(p, StartBonus, CashCause::StartBonus);
    const FieldKind kind = field(s.players[p].field).kind;
    if (kind == FieldKind::IncomeTax || kind == FieldKind::SuperTax) {
        sound(Sound::Tax);
        addToCash(p, -(kind == FieldKind::IncomeTax ? IncomeTax : SuperTax), CashCause::Tax);
    }
    showCurrentCash();
    if (field(s.players[p].field).kind == FieldKind::Lucky)
        cardHook(true);
    else if (field(s.players[p].field).kind == FieldKind::Surprise)
        cardHook(false);
    if (s.players[p].field == GoToJailField) goToJail();
    visitProperty();
    showCurrentCash();
    if (m_shown) {
        for (int k = 1; k <= MaxPlayers; ++k)
            m_display.listCash[k] = cashText(s.players[k].cash);
        displayChanged();
    }
    bool over = false;
    if (!s.doubleRolled) {
        int next = p;
        over = !handOn(next);
    }
    showTurn();
    m_timers.steps = false;
    timersChanged();
    if (over)
        endAfterLastRound();
    else
        setRollEnabled(true);
}

void Game::goToJail() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    jailMessage(JailCause::Field);
    sendToJail(p);
    ++s.players[p].jailVisits;
    s.doubleRolled = false;
    s.players[p].inJail = true;
    s.players[p].jailRounds = JailRounds;
    report(ev::SentToJail{p, JailCause::Field});
}

void Game::visitProperty() {
    const int f = m_state.players[m_state.currentPlayer].field;
    const FieldKind kind = field(f).kind;
    if (kind != FieldKind::Street && kind != FieldKind::Railway && kind != FieldKind::Utility)
        return;
    if (kind == FieldKind::Railway) sound(Sound::Train);
    if (kind == FieldKind::Utility && f == WaterWorksField) sound(Sound::Water);
    const PropertyVisit visit = arriveAtProperty();
    // While its card is open, what the move ended on may be bought and its
    // group built on.
    m_landing = f;
    m_decisions->propertyVisit(*this, visit);
    m_landing = 0;
}

PropertyVisit Game::arriveAtProperty() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    PropertyVisit visit;
    visit.field = s.players[p].field;
    visit.table = m_table.readAll();
    if (!visit.table) {
        fileFailed(m_table.name(), false);
        return visit;
    }
    const std::vector<TelekRecord>& table = *visit.table;
    const std::size_t at = static_cast<std::size_t>(visit.field) - 1;
    const TelekRecord property = at < table.size() ? table[at] : TelekRecord{};
    const FieldKind kind = field(visit.field).kind;
    if (const auto group = groupOf(visit.field)) visit.groupOwned = groupInOneHand(table, *group);
    const int owner = property.Owner;
    if (!isPlayer(owner) || owner == p) return visit;
    visit.owner = owner;
    if (property.Mortgaged) {
        visit.rent = PropertyVisit::Rent::Mortgaged;
        report(ev::RentWaived{p, owner, visit.field});
        return visit;
    }
    std::int64_t rent = 0;
    if (kind == FieldKind::Street)
        rent = streetRent(property, visit.groupOwned);
    else if (kind == FieldKind::Railway)
        rent = railwayRent(property, heldBy(table, owner, RailwayFields));
    else
        rent = utilityRent(s.dice1, s.dice2, heldBy(table, owner, UtilityFields));
    const std::int32_t due = heldRent(rent);
    visit.rent = PropertyVisit::Rent::Paid;
    visit.amount = due;
    report(ev::RentPaid{p, owner, visit.field, due});
    addToCash(p, -std::int64_t(due), CashCause::Rent);
    addToCash(owner, due, CashCause::Rent);
    return visit;
}

// ---------------------------------------------------------------------------
// Cards.

std::optional<QByteArray> Game::deck(bool lucky) {
    const QByteArray& read = m_deckBytes[lucky ? 0 : 1];
    if (!read.isNull()) return read;
    return m_outside.deck(lucky ? LuckyFile : SurpriseFile);
}

DrawnCard Game::drawCard(bool lucky) {
    GameState& s = m_state;
    DrawnCard card;
    card.lucky = lucky;
    const QString deckFile = lucky ? LuckyFile : SurpriseFile;
    card.title = cardTitle(lucky);
    const auto bytes = m_outside.deck(deckFile);
    if (!bytes) {
        // No card is drawn: the deck's last number stays.
        //: %1 is the deck's file name with its article ("A Lucky.txt").
        card.text = QCoreApplication::translate("zv::Cards", "%1 fájlt Nem találom... ")
                        .arg(grammar().articled(deckFile, true));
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
        s.luckyCard = card.number;
        s.surpriseCard = 0;
    } else {
        s.surpriseCard = card.number;
        s.luckyCard = 0;
    }
    card.text = card.lines[static_cast<std::size_t>(card.number)];
    return card;
}

void Game::cardHook(bool lucky) {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    // The draw: the card is shown, and takes effect once it is closed.
    if (lucky) s.luckyCard = 0; // a Surprise draw keeps its last number
    sound(Sound::Card);
    const DrawnCard card = drawCard(lucky);
    m_decisions->cardDrawn(*this, card);
    report(ev::CardDrawn{p, lucky, lucky ? s.luckyCard : s.surpriseCard, card.text});
    CardEffect effect;
    if (lucky) {
        effect = luckyEffect(s.luckyCard, s.playerCount);
    } else {
        int houses = 0;
        if (isRepairCard(s.surpriseCard)) {
            // An unreadable table counts no houses: the card costs nothing,
            // and the players are told why.
            const auto table = m_table.readAll();
            if (!table) fileFailed(m_table.name(), false);
            houses = houseUnits(table.value_or(std::vector<TelekRecord>{}), p);
        }
        effect = surpriseEffect(s.surpriseCard, s.players[p].field, houses);
    }
    addToCash(p, effect.cash, CashCause::Card);
    showCurrentCash();
    if (effect.target == 0) {
        startToken();
    } else if (effect.target > 0 && effect.target < FieldCount) {
        if (!lucky) {
            cardWalk(effect.target);
        } else if (effect.target == LuckyWalkTarget) {
            cardWalk(LuckyWalkTarget);
        } else if (effect.target == JailField) {
            // To jail without a word: the token stays on the visiting place.
            cardWalk(JailField);
            s.doubleRolled = false;
            s.players[p].inJail = true;
            s.players[p].jailRounds = JailRounds;
            ++s.players[p].jailVisits;
            report(ev::SentToJail{p, JailCause::Card});
        }
    }
    if (effect.othersCash < 0)
        for (int k = 1; k <= MaxPlayers; ++k)
            if (k != p) addToCash(k, effect.othersCash, CashCause::CardOthers);
    if (effect.freeCard > 0) ++s.players[p].freeCards;
}

void Game::cardWalk(int target) {
    // Always forward; passing START on the way pays nothing.
    GameState& s = m_state;
    const int p = s.currentPlayer;
    for (int i = 0; i < FieldCount && s.players[p].field != target; ++i)
        step(false);
}

void Game::startToken() {
    GameState& s = m_state;
    const int p = s.currentPlayer;
    placeToken(p, startSpotLeft(p), SpotTop);
    s.players[p].field = StartField;
    addToCash(p, StartBonus, CashCause::StartBonus);
    if (!m_shown) return;
    m_display.listCash[p] = cashText(s.players[p].cash);
    m_display.cash = cashText(s.players[p].cash);
    displayChanged();
}

} // namespace zv
