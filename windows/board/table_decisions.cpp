#include "windows/board/table_decisions.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_zalog.h"

#include "engine/game_story.h"
#include "platform/platform.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/board/frm_ajanlat.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_elektro.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_tip.h"
#include "windows/cards/frm_vasut.h"
#include "windows/common/languages.h"

#include <QCoreApplication>

namespace zv {

std::pair<int, int> TableDecisions::manualDice(Game&) {
    frm_HandPlay dialog(m_board);
    m_board.platform().runModal(dialog);
    return dialog.dice();
}

void TableDecisions::cardDrawn(Game&, const DrawnCard& card) {
    frmTip window(m_board, card);
    m_board.platform().runModal(window);
}

void TableDecisions::propertyVisit(Game&, const PropertyVisit& visit) {
    m_board.platform().runModal(m_board.propertyCard(visit));
}

JailChoiceValue TableDecisions::jailChoice(Game&) {
    frm_borton window(m_board);
    m_board.platform().runModal(window);
    return window.choice();
}

// The debt loop's windows, as the board's buttons open them; the game
// writes the cash labels when each has closed.
void TableDecisions::raiseCash(Game&) {
    // The board builds this window at its first opening and reopens the same object later, so it
    // outlives the call, unlike the windows on the stack.
    m_board.platform().runModal(m_board.mortgageWindow());
    m_board.focusRoll();
}

void TableDecisions::trade(Game&) {
    m_board.platform().runModal(m_board.tradeWindow());
    m_board.focusRoll();
}

bool TableDecisions::giveUp(Game&) {
    // Nobody is left to answer (the program or the game is ending): the
    // debt's windows would open again and again unseen.
    if (m_board.platform().ending()) return true;
    return m_board.platform().messageBox(
               &m_board, QCoreApplication::translate("zv::TableDecisions", " C S Ő D ! "),
               QCoreApplication::translate(
                   "zv::TableDecisions",
                   "Biztos hogy nincs több eladható\nvagy zálogba adható ingatlanod? \n"),
               Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void TableDecisions::notice(Game&, const Notice& notice) {
    m_board.platform().messageBox(&m_board, notice.title, notice.text, Buttons::Ok, Icon::Stop);
}

void TableDecisions::bankrupt(Game&) {
    frm_csod window(m_board);
    m_board.platform().runModal(window);
}

void TableDecisions::gameOver(Game&) {
    frm_vege window(m_board);
    m_board.platform().runModal(window);
}

bool TableDecisions::acceptsDeal(Game& game, int player, const Deal& deal) {
    if (!isComputer(game.state(), deal.proposer)) return true;
    // Switched off, no offer of the computer's reaches the people.
    if (!game.computerOffers()) return false;
    frm_Ajanlat window(m_board, player, deal);
    m_board.platform().runModal(window);
    // The story hears of refusals as well as acceptances, but not of offers turned away above by
    // the switch. A game without a story skips this step.
    if (GameStory* story = game.story()) story->offerAnswered(deal, player, window.accepted());
    return window.accepted();
}

// A question asked as a value alone is answered here, by its type
// (std::get_if), and takes no line anywhere else in this class; there is
// none yet, and every other has a call of its own.
Reply TableDecisions::answer(Game& game, const Asked& asked) {
    return Decisions::answer(game, asked);
}

double PlatformSurroundings::random() {
    return m_platform.random();
}

std::optional<QByteArray> PlatformSurroundings::deck(const QString& fileName) {
    // The cards in the language in use, Hungarian's where that deck is not
    // delivered; a card's effect goes by its number, whichever text it has.
    for (const QString& name : namesInLanguage(fileName))
        if (auto bytes = readDeck(m_platform.programFolder(), name)) return bytes;
    return std::nullopt;
}

} // namespace zv
