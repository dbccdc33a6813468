// The board's part in a turn: the roll button and the two timers hand each
// press and tick to the game, and the board draws what the game reports.

#include "engine/board.h"
#include "platform/platform.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/computer_seat.h"
#include "windows/board/sounds.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/artwork.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace zv {
namespace {

// A card kept by the board: built at its first opening, opened again after.
template <typename Card> Card& reopened(Tabla& board, std::unique_ptr<Card>& card) {
    if (card)
        card->reopen();
    else
        card = std::make_unique<Card>(board);
    return *card;
}

void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// A screen reader is told that what it reads of a piece of the board has
// changed; nothing is done while none listens.
void describeAgain(QWidget* widget) {
    if (!widget || !QAccessible::isActive()) return;
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

void Tabla::Command1_Click() {
    pressRoll();
}

void Tabla::pressRoll() {
    const bool rolling = m_game.timers().dice;
    m_game.press();
    // The press is answered in the frame it came in: the dice's first face
    // at once, not after the pause the dice timer kept from the last roll.
    // The faces after it keep their pace from here.
    if (!rolling && m_game.timers().dice && m_paused == 0) Timer1_Timer();
}

void Tabla::Timer1_Timer() {
    m_game.diceTick();
}

void Tabla::lepes_timer_Timer() {
    m_game.stepTick();
}

void Tabla::stopMove() {
    m_game.stopMove();
}

bool Tabla::computerTurn() const {
    // A computer's turn in a game joined over the network is its host's.
    return m_state.playerCount > 0 && isComputer(m_state, m_state.currentPlayer) &&
           !m_game.followsJudge();
}

bool Tabla::remoteTurn() const {
    // In a joined game the mirrored buttons already say whose turn is here.
    return isPlayer(m_state.currentPlayer) &&
           m_state.players[m_state.currentPlayer].seat == SeatNetwork && !m_game.followsJudge();
}

void Tabla::scheduleComputer() {
    const bool ready = computerTurn() && m_game.display().rollEnabled && !m_game.moving();
    if (ready && !computerTimer.isActive())
        computerTimer.start(ComputerSeat::pauseMs(m_game));
    else if (!ready && computerTimer.isActive())
        computerTimer.stop();
}

void Tabla::computerTimer_Timer() {
    if (!computerTurn() || !m_game.display().rollEnabled || m_game.moving()) return;
    // A window open over the board (help, a save, a person's trade) holds
    // the computer until it is closed.
    if (QApplication::activeModalWidget() || m_paused > 0) {
        computerTimer.start(ComputerSeat::pauseMs(m_game));
        return;
    }
    pressRoll();
}

void Tabla::showDice(int first, int second) {
    showDie(*dobokocka_1, m_dieDrawn[0], first);
    showDie(*dobokocka_2, m_dieDrawn[1], second);
}

Drawing Tabla::dieDrawing(int face) {
    return [face](QPainter& p, const QRectF& r) { art::drawDie(p, r, face); };
}

void Tabla::showDie(PictureBox& die, int& drawn, int face) {
    // Where the face's picture would be blown up past its pixels (a large
    // board), or cannot be read, the die shows the drawing of that face.
    if (face != drawn && face >= 1 && face <= 6) {
        die.setDrawing(dieDrawing(face));
        drawn = face;
    }
    die.showPicture(diceFace(face));
}

const PictureBox::Picture& Tabla::diceFace(int face) {
    static const PictureBox::Picture none;
    if (face < 1 || face > 6) return none;
    std::optional<PictureBox::Picture>& kept = m_diceFaces[static_cast<std::size_t>(face - 1)];
    if (!kept) kept = PictureBox::decode(dicePath(face));
    return *kept;
}

MovePause::MovePause(Tabla& board) : m_board(board) {
    m_board.pauseMove(true);
}

MovePause::~MovePause() {
    m_board.pauseMove(false);
}

void Tabla::pauseMove(bool paused) {
    m_paused += paused ? 1 : -1;
    syncTimers();
}

void Tabla::syncTimers() {
    // The timers run as the game wants them to, unless a window opened from
    // the board holds the move.
    const Timers& t = m_game.timers();
    if (Timer1.interval() != t.diceInterval) Timer1.setInterval(t.diceInterval);
    if (lepes_timer.interval() != t.stepInterval) lepes_timer.setInterval(t.stepInterval);
    const bool held = m_paused > 0;
    if (t.dice && !held && !Timer1.isActive()) Timer1.start();
    if ((!t.dice || held) && Timer1.isActive()) Timer1.stop();
    if (t.steps && !held && !lepes_timer.isActive()) lepes_timer.start();
    if ((!t.steps || held) && lepes_timer.isActive()) lepes_timer.stop();
}

void Tabla::showOwnerMark(int fieldNo) {
    if (fieldNo < 0 || fieldNo >= FieldCount) return;
    if (QLabel* mark = lb_Birtokos.at(static_cast<std::size_t>(fieldNo))) {
        const int owner = m_game.display().ownerMark[static_cast<std::size_t>(fieldNo)];
        mark->setText(owner > 0 ? QString::number(owner) : QString());
    }
}

void Tabla::showDisplay() {
    const BoardDisplay& d = m_game.display();
    setTextIfChanged(lb_akt_player[0], d.number());
    setTextIfChanged(lb_akt_player[1], QString::number(d.doubles));
    setTextIfChanged(lb_PlayNeve, d.name);
    setTextIfChanged(lb_Vagyon, d.cash);
    setTextIfChanged(lb_TelekNeve, d.fieldName);
    setTextIfChanged(lb_Kor, d.round);
    if (const bool noGame = m_state.playerCount == 0; lb_Tipp->isVisibleTo(this) != noGame)
        lb_Tipp->setVisible(noGame);
    if (lb_Kor->isVisibleTo(this) == d.round.isEmpty()) lb_Kor->setVisible(!d.round.isEmpty());
    const QColor fieldNameColor = QColor::fromRgb(d.fieldNameColor);
    if (lb_TelekNeve->palette().color(QPalette::WindowText) != fieldNameColor)
        setTextColor(lb_TelekNeve, fieldNameColor);
    for (int k = 1; k <= MaxPlayers; ++k) {
        setTextIfChanged(lb_vagyon[k][0], d.listName[k]);
        setTextIfChanged(lb_vagyon[k][1], d.listCash[k]);
        for (QLabel* label : lb_vagyon[k])
            if (label->isVisibleTo(this) != d.listShown[k]) label->setVisible(d.listShown[k]);
    }
    // A computer player presses its own roll button, and the board's
    // mortgage window, which is the current player's, is not the people's
    // while it plays.
    const bool computer = computerTurn() || remoteTurn();
    const bool roll = d.rollEnabled && !computer;
    if (Command1->isEnabled() != roll) Command1->setEnabled(roll);
    if (mnu_player_num->menuAction()->isEnabled() != d.playersMenuEnabled)
        mnu_player_num->menuAction()->setEnabled(d.playersMenuEnabled);
    const bool mortgage = d.assetButtonsEnabled && !computer;
    if (cmd_Zalog->isEnabled() != mortgage) cmd_Zalog->setEnabled(mortgage);
    const bool trade = d.assetButtonsEnabled && !remoteTurn();
    if (cmd_advet->isEnabled() != trade) cmd_advet->setEnabled(trade);
    if (dk_keret->isVisibleTo(this) != d.diceFrameShown) dk_keret->setVisible(d.diceFrameShown);
}

void Tabla::playSound(Sound sound) {
    switch (sound) {
    case Sound::Dice:
        PlayKockaSound(m_platform);
        break;
    case Sound::Step:
        PlayStepSound(m_platform);
        break;
    case Sound::Card:
        PlayLuckySound(m_platform);
        break;
    case Sound::Jail:
        PlayBortonSound(m_platform);
        break;
    case Sound::Train:
        PlayVonatSound(m_platform);
        break;
    case Sound::Water:
        PlayVizSound(m_platform);
        break;
    case Sound::Tax:
        PlayAdoSound(m_platform);
        break;
    }
}

void Tabla::gameEvent(const Game&, const GameEvent& event) {
    const GameState& s = m_state;
    const auto changed = [this] {
        showDisplay();
        scheduleComputer();
    };
    std::visit(Overloaded{
                   [&](const ev::DisplayChanged&) { changed(); },
                   [&](const ev::PlayersChosen&) { changed(); },
                   [&](const ev::GameStarted&) { changed(); },
                   [&](const ev::GameLoaded&) { changed(); },
                   [&](const ev::TimersChanged&) {
                       syncTimers();
                       scheduleComputer();
                   },
                   [&](const ev::SoundPlayed& e) { playSound(e.sound); },
                   // The faces are read once a roll.
                   [&](const ev::RollStarted&) { m_diceFaces.fill(std::nullopt); },
                   [&](const ev::DiceShown& e) { showDice(e.first, e.second); },
                   [&](const ev::TokenMoved& e) {
                       const PlayerState& player = s.players[e.player];
                       Player[e.player]->move(boardPixels(player.tokenLeft),
                                              boardPixels(player.tokenTop));
                       Player[e.player]->raise();
                       // A screen reader hears where the token went, and what stands
                       // on the field now.
                       describeAgain(Player[e.player]);
                       describeAgain(fieldWidget(player.field));
                   },
                   [&](const ev::TokenShown& e) { Player[e.player]->setVisible(e.shown); },
                   [&](const ev::OwnerMarkChanged& e) {
                       showOwnerMark(e.field);
                       describeAgain(fieldWidget(e.field));
                   },
                   // The dice have stopped: their values can be read.
                   [&](const ev::DiceRolled&) {
                       describeAgain(dobokocka_1);
                       describeAgain(dobokocka_2);
                   },
                   [&](const ev::FileFailed& e) {
                       // Over whichever window the player is looking at.
                       QWidget* over = QApplication::activeModalWidget();
                       if (!over) over = this;
                       if (e.writing)
                           tellWriteFailed(m_platform, over, e.file);
                       else
                           tellReadFailed(m_platform, over, e.file);
                   },
                   [](const auto&) {},
               },
               event);
}

frm_Telek& Tabla::streetInformation(int fieldNo) {
    if (!m_streetCard) m_streetCard = std::make_unique<frm_Telek>(*this);
    m_streetCard->showInformation(fieldNo);
    return *m_streetCard;
}

frm_Zalog& Tabla::mortgageWindow() {
    return reopened(*this, m_mortgageWindow);
}

frm_AdVet& Tabla::tradeWindow() {
    return reopened(*this, m_tradeWindow);
}

} // namespace zv
