// The board's card draws: a card of the Lucky or the Surprise deck is shown
// in the card window, and once the player has closed it its number becomes
// the results the turn applies. Also START for the go-to-START cards.

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "platform/platform.h"
#include "windows/board/sounds.h"
#include "windows/board/tabla.h"
#include "windows/cards/frm_tip.h"
#include "windows/common/file_messages.h"

#include <QLabel>

namespace zv {
namespace {

void setResults(GameState& s, const CardEffect& effect) {
    s.CardCash = effect.cash;
    s.CardTarget = effect.target;
    s.CardOthersCash = effect.othersCash;
    if (effect.freeCard) s.CardFreeCard = effect.freeCard;
}

} // namespace

void Tabla::lucky_rutin() {
    m_state.LuckyIndex = 0;
    if (isTrue(m_state.SoundOn)) PlayLuckySound(m_platform);
    {
        frmTip card(*this);
        m_platform.runModal(card);
    }
    setResults(m_state, luckyEffect(m_state.LuckyIndex, m_state.PlayerCount));
}

void Tabla::Surprise_rutin() {
    // SurpriseIndex is not reset: a missing deck file repeats the last
    // Surprise card drawn.
    if (isTrue(m_state.SoundOn)) PlayLuckySound(m_platform);
    {
        frmTip card(*this);
        m_platform.runModal(card);
    }
    const int p = m_state.CurrentPlayer;
    const int number = m_state.SurpriseIndex;
    int houses = 0;
    if (isRepairCard(number)) {
        // An unreadable table counts no houses: the card costs nothing, and
        // the players are told why.
        const auto table = TelekTable::tryReadAll(m_state.TelekPath);
        if (!table) tellReadFailed(m_platform, this, m_state.TelekPath);
        houses = houseUnits(table.value_or(std::vector<TelekRecord>{}), p);
    }
    setResults(m_state, surpriseEffect(number, m_state.PlayerPos[p], houses));
}

void Tabla::Start_rutin() {
    const int p = m_state.CurrentPlayer;
    placeToken(p, startSpotLeft(p), SpotTop);
    m_state.PlayerPos[p] = 0;
    addCash(m_state.PlayerCash[p], StartBonus);
    lb_vagyon[p][1]->setText(FormatCash(m_state.PlayerCash[p]));
    lb_Vagyon->setText(FormatCash(m_state.PlayerCash[p]));
}

} // namespace zv
