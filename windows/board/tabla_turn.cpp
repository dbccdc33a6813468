// The turn: the press of the roll button, the dice and step timers, the
// landing, jail, and the hand-over to the next player.

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/turn_rules.h"
#include "platform/platform.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/board/sounds.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/board_widgets.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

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

// A card kept by the board: built at its first opening, opened again after.
template <typename Card> Card& reopened(Tabla& board, std::unique_ptr<Card>& card) {
    if (card)
        card->reopen();
    else
        card = std::make_unique<Card>(board);
    return *card;
}

} // namespace

void Tabla::Command1_Click() {
    GameState& s = m_state;
    if (s.PlayerCount == 0) return;
    if (s.CurrentPlayer <= 0) s.CurrentPlayer = 1;
    // A player in debt settles it before anything else, or goes bankrupt.
    if (!settleDebt()) {
        bankruptcy();
        return;
    }
    const int p = s.CurrentPlayer;
    if (s.PlayerJailRounds[p] == 0) s.PlayerInJail[p] = False;
    if (!isTrue(s.DoubleRolled) && isTrue(s.PlayerInJail[p]) && s.PlayerJailRounds[p] > 0) {
        jailTurn();
        return;
    }
    m_diceFaces.fill(std::nullopt);
    Timer1.start();
    lepes_timer.setInterval(Slider2->value());
    DiceTicks = 0;
    DiceInterval = static_cast<std::int16_t>(Slider1->value());
    setAktPlayer(0, QString::number(s.CurrentPlayer));
}

void Tabla::Timer1_Timer() {
    if (m_inDiceTick) return;
    TickGuard guard(m_inDiceTick);
    GameState& s = m_state;
    if (isTrue(s.SoundOn)) PlayKockaSound(m_platform);
    if (DiceTicks == DiceTicksPerRoll) {
        if (s.Dice1 == s.Dice2) {
            s.DoubleRolled = True;
            ++s.DoubleCount;
        } else {
            s.DoubleCount = 0;
            s.DoubleRolled = False;
        }
        Timer1.stop();
        dk_keret->show();
        lepes_timer.start();
        return;
    }
    Command1->setEnabled(false);
    dk_keret->hide();
    if (isTrue(s.ManualDice)) {
        frm_HandPlay dialog(*this);
        m_platform.runModal(dialog);
        DiceTicks = DiceTicksPerRoll;
    } else {
        ++DiceTicks;
        DiceInterval = static_cast<std::int16_t>(DiceInterval + Slider1->value());
        Timer1.setInterval(DiceInterval);
        s.Dice1 = static_cast<std::int16_t>(dieFromRandom(m_platform.random()));
        s.Dice2 = static_cast<std::int16_t>(dieFromRandom(m_platform.random()));
    }
    dobokocka_1->showPicture(diceFace(s.Dice1));
    dobokocka_2->showPicture(diceFace(s.Dice2));
    s.StepsLeft = static_cast<std::int16_t>(s.Dice1 + s.Dice2);
}

const PictureBox::Picture& Tabla::diceFace(int face) {
    static const PictureBox::Picture none;
    if (face < 1 || face > 6) return none;
    std::optional<PictureBox::Picture>& kept = m_diceFaces[static_cast<std::size_t>(face - 1)];
    if (!kept) kept = PictureBox::decode(dicePath(face));
    return *kept;
}

MovePause::MovePause(Tabla& board)
    : m_board(board), m_dice(board.Timer1.isActive()), m_steps(board.lepes_timer.isActive()) {
    m_board.stopMove();
}

MovePause::~MovePause() {
    if (m_dice) m_board.Timer1.start();
    if (m_steps) m_board.lepes_timer.start();
}

void Tabla::stopMove() {
    Timer1.stop();
    lepes_timer.stop();
}

void Tabla::lepes_timer_Timer() {
    if (m_inStepTick) return;
    TickGuard guard(m_inStepTick);
    if (m_state.StepsLeft > 0) {
        --m_state.StepsLeft;
        Lepes_rutin();
        return;
    }
    landing();
}

void Tabla::Lepes_rutin() {
    GameState& s = m_state;
    if (isTrue(s.SoundOn)) PlayStepSound(m_platform);
    if (s.DoubleCount == 3) {
        jailForThreeDoubles();
        return;
    }
    const int p = s.CurrentPlayer;
    const Step step = stepFrom(p, s.PlayerPos[p], s.TokenLeft[p], s.TokenTop[p]);
    placeToken(p, step.left, step.top);
    s.PlayerPos[p] = static_cast<std::int16_t>(step.field);
    if (step.ontoStart) addCash(s.PlayerCash[p], StartBonus);
}

void Tabla::sendToJail(int p) {
    placeToken(p, jailSpotLeft(p), SpotTop);
    m_state.PlayerPos[p] = JailField;
}

void Tabla::jailMessage(const QString& ending) {
    if (isTrue(m_state.SoundOn)) PlayBortonSound(m_platform);
    m_platform.messageBox(this, QStringLiteral(" BÖRTÖN !"),
                          QStringLiteral("Sajnos a börtönbe kell vonulnia\n \n") +
                              lb_PlayNeve->text().trimmed().toUpper() + ending,
                          Buttons::Ok, Icon::Stop);
}

void Tabla::jailForThreeDoubles() {
    GameState& s = m_state;
    jailMessage(QStringLiteral(" barátunknak,\n \nhárom azonos dobás miatt..."));
    const int p = s.CurrentPlayer;
    sendToJail(p);
    s.PlayerInJail[p] = True;
    s.PlayerJailRounds[p] = JailRounds;
    ++s.PlayerJailVisits[p];
    KovetkezoPlayer(s.CurrentPlayer);
    showTurn();
    s.DoubleRolled = False;
    lepes_timer.stop();
    Command1->setEnabled(true);
}

void Tabla::showCurrentCash() {
    lb_Vagyon->setText(FormatCash(m_state.PlayerCash[m_state.CurrentPlayer]));
}

void Tabla::showTurn() {
    setAktPlayer(0, QString::number(m_state.CurrentPlayer));
    setAktPlayer(1, QString::number(m_state.DoubleCount));
}

void Tabla::landing() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    // Each rule looks at where the token stands at that moment, so a card
    // walk is seen only by the jail field and the property card.
    showCurrentCash();
    if (s.PlayerPos[p] == StartField) addCash(s.PlayerCash[p], StartBonus);
    const FieldKind kind = field(s.PlayerPos[p]).kind;
    if (kind == FieldKind::IncomeTax || kind == FieldKind::SuperTax) {
        if (isTrue(s.SoundOn)) PlayAdoSound(m_platform);
        addCash(s.PlayerCash[p], -(kind == FieldKind::IncomeTax ? IncomeTax : SuperTax));
    }
    showCurrentCash();
    if (field(s.PlayerPos[p]).kind == FieldKind::Lucky)
        cardHook(true);
    else if (field(s.PlayerPos[p]).kind == FieldKind::Surprise)
        cardHook(false);
    if (s.PlayerPos[p] == GoToJailField) goToJail();
    TelekForm();
    showCurrentCash();
    for (int k = 1; k <= MaxPlayers; ++k)
        lb_vagyon[k][1]->setText(FormatCash(s.PlayerCash[k]));
    if (!isTrue(s.DoubleRolled)) {
        std::int16_t next = static_cast<std::int16_t>(p);
        KovetkezoPlayer(next);
    }
    showTurn();
    lepes_timer.stop();
    Command1->setEnabled(true);
}

void Tabla::cardHook(bool lucky) {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    s.CardCash = 0;
    s.CardTarget = 0;
    s.CardOthersCash = 0;
    s.CardFreeCard = 0;
    s.CardFile = lucky ? LuckyFile : SurpriseFile;
    lucky ? lucky_rutin() : Surprise_rutin();
    addCash(s.PlayerCash[p], s.CardCash);
    showCurrentCash();
    if (s.CardTarget == 0) {
        Start_rutin();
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
        }
    }
    if (s.CardOthersCash < 0)
        for (int k = 1; k <= MaxPlayers; ++k)
            if (k != p) addCash(s.PlayerCash[k], s.CardOthersCash);
    if (s.CardFreeCard > 0) ++s.PlayerFreeCards[p];
}

void Tabla::cardWalk(int target) {
    // Always forward; passing START on the way pays nothing.
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    const std::int32_t cash = s.PlayerCash[p];
    for (int i = 0; i < FieldCount && s.PlayerPos[p] != target; ++i)
        Lepes_rutin();
    s.PlayerCash[p] = cash;
    showCurrentCash();
}

void Tabla::goToJail() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    jailMessage(QStringLiteral(" barátunknak...\n\nSorry."));
    sendToJail(p);
    ++s.PlayerJailVisits[p];
    s.DoubleRolled = False;
    s.PlayerInJail[p] = True;
    s.PlayerJailRounds[p] = JailRounds;
}

void Tabla::TelekForm() {
    const int f = m_state.PlayerPos[m_state.CurrentPlayer];
    const FieldKind kind = field(f).kind;
    const bool sound = isTrue(m_state.SoundOn);
    if (kind == FieldKind::Street) {
        m_platform.runModal(streetCard());
    } else if (kind == FieldKind::Railway) {
        if (sound) PlayVonatSound(m_platform);
        m_platform.runModal(reopened(*this, m_railwayCard));
    } else if (kind == FieldKind::Utility) {
        if (sound && f == WaterWorksField) PlayVizSound(m_platform);
        m_platform.runModal(reopened(*this, m_utilityCard));
    }
}

frm_Telek& Tabla::streetCard() {
    return reopened(*this, m_streetCard);
}

frm_Zalog& Tabla::mortgageWindow() {
    return reopened(*this, m_mortgageWindow);
}

frm_AdVet& Tabla::tradeWindow() {
    return reopened(*this, m_tradeWindow);
}

void Tabla::KovetkezoPlayer(std::int16_t& num) {
    num = static_cast<std::int16_t>(nextPlayer(m_state, num));
    m_state.CurrentPlayer = num;
    m_state.DoubleRolled = False;
    m_state.DoubleCount = 0;
    showCurrentCash();
    TelekNeve_rutin();
}

void Tabla::jailTurn() {
    GameState& s = m_state;
    const int p = s.CurrentPlayer;
    --s.PlayerJailRounds[p];
    {
        frm_borton window(*this);
        m_platform.runModal(window);
    }
    if (s.JailChoice == JailPaid || s.JailChoice == JailUsedCard) {
        s.PlayerJailRounds[p] = 0;
        s.PlayerInJail[p] = False;
    } else {
        std::int16_t next = static_cast<std::int16_t>(p);
        KovetkezoPlayer(next);
    }
    setAktPlayer(0, QString::number(s.CurrentPlayer));
    showCurrentCash();
}

} // namespace zv
