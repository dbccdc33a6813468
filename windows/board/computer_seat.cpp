#include "windows/board/computer_seat.h"

#include "engine/board.h"
#include "engine/game.h"
#include "engine/game_story.h"
#include "engine/money.h"
#include "platform/platform.h"
#include "players/computer_players.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/board/frm_borton.h"
#include "windows/cards/card_window.h"
#include "windows/cards/frm_tip.h"
#include "windows/common/board_view.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

namespace zv {
namespace {

// The default step speed of the speed panel, in ms a step.
constexpr int DefaultStepMs = 200;

QString money(std::int64_t amount) {
    return FormatCash(amount).trimmed();
}

} // namespace

ComputerSeat::ComputerSeat(BoardView& board, int seat)
    : m_board(board), m_seat(seat), m_own(makeComputerPlayer(seat)), m_mind(m_own.get()) {
    m_board.game().addListener(this);
}

ComputerSeat::ComputerSeat(BoardView& board, Decisions& elsewhere)
    : m_board(board), m_seat(SeatNetwork), m_mind(&elsewhere) {
    m_board.game().addListener(this);
}

QString ComputerSeat::who(const Game& game) const {
    const GameState& s = game.state();
    const QString name = s.players[s.currentPlayer].name.trimmed();
    //: A player's name, and who plays him: a person at another computer or the computer.
    return m_seat == SeatNetwork ? tr("%1 (hálózati játékos)").arg(name)
                                 : tr("%1 (gép, %2)").arg(name, strengthName(m_seat));
}

ComputerSeat::~ComputerSeat() {
    // Without this the game would go on sending events to a destroyed object.
    m_board.game().removeListener(this);
}

int ComputerSeat::showMs(int stepSpeed) {
    // Multiplies before dividing to keep precision in whole numbers. A step of 200 ms gives 1500,
    // 100 gives 750, 50 gives 375 and is raised to 400, and 1000 gives 7500 and is cut to 6000.
    // Zero or less counts as 1.
    return std::clamp(1500 * std::max(stepSpeed, 1) / DefaultStepMs, 400, 6000);
}

int ComputerSeat::pauseMs(int stepSpeed) {
    // The same scaling with a shorter base: 200 gives 800, 100 gives 400, and 1000 gives 4000,
    // which is cut to 3000.
    return std::clamp(800 * std::max(stepSpeed, 1) / DefaultStepMs, 150, 3000);
}

int ComputerSeat::showMs(const Game& game) {
    return game.quickComputers() ? QuickShowMs : showMs(game.stepSpeed());
}

int ComputerSeat::pauseMs(const Game& game) {
    return game.quickComputers() ? QuickPauseMs : pauseMs(game.stepSpeed());
}

int ComputerSeat::shownFor(const Game& game) const {
    return showMs(game);
}

void ComputerSeat::gameEvent(const Game&, const GameEvent& e) {
    // Events outside watch() are dropped, so moves of other players do not end up in this seat's
    // report.
    if (m_watching) m_seen.push_back(e);
}

// Works because the game reports events while `act` is still running. Calls must not nest: an
// inner one would clear what the outer had gathered and stop its recording.
std::vector<GameEvent> ComputerSeat::watch(const std::function<void()>& act) {
    m_seen.clear();
    m_watching = true;
    act();
    m_watching = false;
    return std::exchange(m_seen, {});
}

QString ComputerSeat::describe(const Game& game, const GameEvent& event) {
    const auto name = [&](int fieldNo) {
        const auto r = game.table().read(fieldNo);
        return r ? r->trimmedName() : statusName(fieldNo);
    };
    const auto player = [&](int p) {
        return isPlayer(p) ? game.state().players[p].name.trimmed() : QString();
    };
    return std::visit(
        Overloaded{
            [&](const ev::PropertyBought& e) {
                //: What a computer player did: a property's name and its price.
                return tr("Megvette: %1 (%2)").arg(name(e.field), money(e.price));
            },
            [&](const ev::HouseBuilt& e) {
                return e.houses == HotelHouses
                           ? tr("Szállodát épített: %1").arg(name(e.field))
                           //: %1 is the property, %2 the ordinal of the house on it.
                           : tr("Házat épített: %1 (%2. ház)")
                                 .arg(name(e.field), QString::number(e.houses));
            },
            [&](const ev::HouseSold& e) { return tr("Eladott egy házat: %1").arg(name(e.field)); },
            [&](const ev::Mortgaged& e) { return tr("Zálogba adta: %1").arg(name(e.field)); },
            [&](const ev::Redeemed& e) {
                return tr("Kiváltotta a zálogból: %1").arg(name(e.field));
            },
            [&](const ev::PropertySold& e) {
                if (e.buyer == 0)
                    return tr("Visszaadta a Banknak: %1 (%2)").arg(name(e.field), money(e.price));
                //: The seller, the property, the buyer and the price.
                return tr("%1 eladta: %2, vevő: %3, %4")
                    .arg(player(e.seller), name(e.field), player(e.buyer), money(e.price));
            },
            [](const auto&) { return QString(); },
        },
        event);
}

void ComputerSeat::tell(const Game& game, const QString& what, const std::vector<GameEvent>& did) {
    QStringList lines;
    for (const GameEvent& e : did)
        if (const QString line = describe(game, e); !line.isEmpty()) lines << line;
    if (lines.isEmpty()) return;
    const int p = game.state().currentPlayer;
    const QString name = game.state().players[p].name.trimmed();
    //: A computer player's message title: his name and what he does ("rendezi az adósságát").
    const QString title =
        m_seat == SeatNetwork ? tr("%1 %2").arg(name, what) : tr("%1 (gép) %2").arg(name, what);
    m_board.platform().noticeFor(m_board.boardWindow(), title, lines.join(QLatin1Char('\n')),
                                 Icon::None, shownFor(game));
}

std::pair<int, int> ComputerSeat::manualDice(Game& game) {
    // A person elsewhere types his own.
    if (m_seat == SeatNetwork) return m_mind->manualDice(game);
    // A computer types no dice: it throws them.
    const auto die = [this] {
        // Scales the random number to a face: 0.5 gives 3 + 1 = 4. The clamp keeps the result at 6
        // even if random() returned exactly 1.
        return std::clamp(static_cast<int>(m_board.platform().random() * 6) + 1, 1, 6);
    };
    const int first = die();
    return {first, die()};
}

void ComputerSeat::cardDrawn(Game& game, const DrawnCard& card) {
    // The mind hears of the card first; the window is for the people watching.
    m_mind->cardDrawn(game, card);
    frmTip window(m_board, card);
    m_board.platform().showFor(window, shownFor(game), {});
}

QString ComputerSeat::visitSummary(const PropertyVisit& visit, const std::vector<GameEvent>& did,
                                   bool& declined) {
    const auto count = [&](auto kind) {
        using Kind = decltype(kind);
        return std::count_if(did.begin(), did.end(),
                             [](const GameEvent& e) { return std::holds_alternative<Kind>(e); });
    };
    QStringList summary;
    if (count(ev::PropertyBought{})) //: What a computer player does on a property it landed on; the
                                     //: phrases are joined by commas.
        summary << tr("megveszi");
    if (const auto n = count(ev::Mortgaged{}))
        summary << tr("%n telket zálogba ad", nullptr, int(n));
    if (const auto n = count(ev::HouseBuilt{})) summary << tr("%n házat épít", nullptr, int(n));
    if (const auto n = count(ev::Redeemed{})) summary << tr("%n zálogot kivált", nullptr, int(n));
    const std::size_t i = static_cast<std::size_t>(visit.field) - 1;
    const bool forSale =
        visit.table && visit.field >= 1 && i < visit.table->size() && (*visit.table)[i].Owner == 0;
    declined = summary.isEmpty() && forSale;
    if (summary.isEmpty()) summary << (forSale ? tr("nem veszi meg") : tr("továbblép"));
    return summary.join(QStringLiteral(", "));
}

void ComputerSeat::showVisit(BoardView& board, const PropertyVisit& visit, const QString& decision,
                             int ms) {
    QDialog& card = board.propertyCard(visit);
    if (auto* shownCard = dynamic_cast<CardWindow*>(&card))
        shownCard->showComputerDecision(decision);
    board.platform().showFor(card, ms, {});
}

void ComputerSeat::showJailChoice(BoardView& board, JailChoiceValue choice, int ms) {
    frm_borton window(board);
    QPushButton* chosen = choice == JailPaid       ? window.cmd_fizet
                          : choice == JailUsedCard ? window.cmd_kartya
                                                   : window.cmd_marad;
    for (QPushButton* b : {window.cmd_fizet, window.cmd_kartya, window.cmd_marad})
        if (b != chosen) b->setEnabled(false);
    chosen->setEnabled(true);
    chosen->setDefault(true);
    chosen->setFocus();
    board.platform().showFor(window, ms, {});
}

void ComputerSeat::propertyVisit(Game& game, const PropertyVisit& visit) {
    const auto did = watch([&] { m_mind->propertyVisit(game, visit); });
    bool declined = false;
    const QString summary = visitSummary(visit, did, declined);
    const GameState& s = game.state();
    // What it bought or built the log tells already; a street left for
    // sale it tells here.
    if (declined && game.story())
        game.story()->tell(StorySentence("zv::GameStory",
                                         QT_TRANSLATE_NOOP("zv::GameStory", "%1 nem veszi meg: %2"))
                               .text(s.players[s.currentPlayer].name.trimmed())
                               .field(visit.field));
    // The card shows the landing as it was left: its rent as paid, the
    // table with what was bought and built.
    PropertyVisit shown = visit;
    if (visit.table) shown.table = game.table().readAll();
    showVisit(m_board, shown, who(game) + QStringLiteral(": ") + summary, shownFor(game));
}

JailChoiceValue ComputerSeat::jailChoice(Game& game) {
    const JailChoiceValue choice = m_mind->jailChoice(game);
    // The window shows the choice: the other doors closed, the chosen one
    // taken when the window closes.
    showJailChoice(m_board, choice, shownFor(game));
    return choice;
}

void ComputerSeat::raiseCash(Game& game) {
    tell(game, tr("rendezi az adósságát"), watch([&] { m_mind->raiseCash(game); }));
}

void ComputerSeat::trade(Game& game) {
    tell(game, tr("rendezi az adósságát"), watch([&] { m_mind->trade(game); }));
}

bool ComputerSeat::giveUp(Game& game) {
    return m_mind->giveUp(game);
}

void ComputerSeat::notice(Game& game, const Notice& notice) {
    m_mind->notice(game, notice);
    m_board.platform().noticeFor(m_board.boardWindow(), notice.title, notice.text, Icon::Stop,
                                 shownFor(game));
}

void ComputerSeat::bankrupt(Game& game) {
    m_mind->bankrupt(game);
    frm_csod window(m_board);
    // The window closes only by its button: when its moment is over the
    // button is pressed for the computer (or for the player elsewhere, who
    // acknowledged it on his own screen), so nobody here has to.
    m_board.platform().showFor(window, shownFor(game), [&window] { window.cmd_csod->click(); });
}

void ComputerSeat::gameOver(Game& game) {
    // The winner is named to the people, who close the window themselves.
    m_mind->gameOver(game);
    frm_vege window(m_board);
    m_board.platform().runModal(window);
}

void ComputerSeat::beforeRoll(Game& game) {
    tell(game, tr("üzletel"), watch([&] { m_mind->beforeRoll(game); }));
}

bool ComputerSeat::acceptsDeal(Game& game, int player, const Deal& deal) {
    // The answer goes straight back to the game, and nothing is shown here.
    return m_mind->acceptsDeal(game, player, deal);
}

std::optional<DealTerms> ComputerSeat::dealTerms(Game& game, int player, const Deal& deal) {
    return m_mind->dealTerms(game, player, deal);
}

} // namespace zv
