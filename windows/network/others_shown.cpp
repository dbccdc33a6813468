/*
 * Turns what other players do into windows that pass by on this board. A landing on a property by
 * another player opens a visit, which gathers the rent, purchases and building that follow; the
 * next event that ends it, such as a new landing, a roll or a passed turn, shows the card with a
 * summary. Drawn cards, jail turns and the end of the game get windows of their own, after any
 * open visit has been shown. All windows go through show(), whose flag makes gameEvent ignore
 * whatever arrives until the window is gone.
 */
#include "windows/network/others_shown.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/game.h"
#include "engine/property_rules.h"
#include "platform/platform.h"
#include "windows/assets/frm_vege.h"
#include "windows/board/computer_seat.h"
#include "windows/cards/frm_tip.h"
#include "windows/common/board_view.h"

#include <QCoreApplication>

#include <utility>

namespace zv {

OthersShown::OthersShown(BoardView& board, std::function<int()> ownSeat)
    : m_board(board), m_ownSeat(std::move(ownSeat)) {
    // Registered once the members are set, since events may come from here on; the destructor
    // takes the listener off again, so the board and its game must outlive this object.
    m_board.game().addListener(this);
}

OthersShown::~OthersShown() {
    m_board.game().removeListener(this);
}

// The seat is asked for at each call, not stored. A watcher's seat is 0, which matches no player,
// so every valid player counts as another.
bool OthersShown::other(int player) const {
    return isPlayer(player) && player != m_ownSeat();
}

void OthersShown::gameEvent(const Game& game, const GameEvent& event) {
    // While a window is open the game goes on under it; what happens
    // meanwhile is on the board and in the log.
    if (m_showing) return;
    // What the player of the landing under way does there.
    const int doer = std::visit(Overloaded{
                                    [](const ev::PropertyBought& e) { return e.player; },
                                    [](const ev::HouseBuilt& e) { return e.player; },
                                    [](const ev::Mortgaged& e) { return e.player; },
                                    [](const ev::Redeemed& e) { return e.player; },
                                    [](const auto&) { return 0; },
                                },
                                event);
    // Only deeds of the visiting player join the visit. Other events give doer 0, which no visit
    // has, because other() let only real players open one.
    if (m_visit && doer == m_visit->player) {
        m_visit->did.push_back(event);
        return;
    }
    std::visit(
        Overloaded{
            [&](const ev::Landed& e) {
                // The previous landing is shown before this one is examined, even when this one is
                // the seat's own or on a field that cannot be owned.
                endVisit(game);
                // The range is tested before field() is called with the number.
                if (!other(e.player) || e.field < 1 || e.field >= FieldCount ||
                    !field(e.field).ownable)
                    return;
                Visit v;
                v.player = e.player;
                PropertyVisit& visit = v.visit;
                visit.field = e.field;
                // The table as the landing found it: for sale or not, and
                // whose mortgage it is.
                visit.table = game.table().readAll();
                // Fields count from 1 and records from 0: field 5 is record 4.
                const std::size_t i = static_cast<std::size_t>(e.field) - 1;
                if (visit.table && i < visit.table->size()) {
                    const TelekRecord& r = (*visit.table)[i];
                    // Owner 0 is nobody. Only another player's mortgaged property is settled here;
                    // rent that was really paid arrives later as its own event.
                    if (r.Owner != 0 && r.Owner != e.player && r.Mortgaged) {
                        visit.rent = PropertyVisit::Rent::Mortgaged;
                        visit.owner = r.Owner;
                    }
                    if (const auto group = groupOf(e.field))
                        visit.groupOwned = groupInOneHand(*visit.table, *group);
                }
                m_visit = std::move(v);
            },
            [&](const ev::RentPaid& e) {
                // Payer and field must both match the open visit, so a payment made elsewhere does
                // not end up on this card.
                if (!m_visit || e.payer != m_visit->player || e.field != m_visit->visit.field)
                    return;
                m_visit->visit.rent = PropertyVisit::Rent::Paid;
                m_visit->visit.owner = e.owner;
                m_visit->visit.amount = static_cast<std::int32_t>(e.amount);
            },
            [&](const ev::CardDrawn& e) {
                endVisit(game);
                if (!other(e.player)) return;
                DrawnCard card;
                card.lucky = e.lucky;
                card.number = e.card;
                card.title = cardTitle(e.lucky);
                card.text = e.text;
                // The window is built inside the callback, so it exists only while events are
                // being held off. Capturing by reference is fine because show() runs the callback
                // before it returns.
                show([&] {
                    frmTip window(m_board, card);
                    m_board.platform().showFor(window, ComputerSeat::showMs(game), {});
                });
            },
            [&](const ev::JailTurn& e) {
                endVisit(game);
                if (!other(e.player)) return;
                show([&] {
                    ComputerSeat::showJailChoice(m_board, e.choice, ComputerSeat::showMs(game));
                });
            },
            [&](const ev::TurnPassed&) { endVisit(game); },
            [&](const ev::RollStarted&) { endVisit(game); },
            [&](const ev::SentToJail&) { endVisit(game); },
            [&](const ev::Bankrupt&) { endVisit(game); },
            [&](const ev::GameOver&) {
                endVisit(game);
                // The player whose turn ended it was asked at his own
                // screen; everyone else reads the end here and closes it.
                if (m_ownSeat() == game.state().currentPlayer) return;
                // Unlike the timed windows, this one runs until it is closed.
                show([&] {
                    frm_vege window(m_board);
                    m_board.platform().runModal(window);
                });
            },
            [](const auto&) {},
        },
        event);
}

// Does nothing without an open visit, so any event may call it. The visit is moved out first,
// leaving m_visit empty before the window appears.
void OthersShown::endVisit(const Game& game) {
    if (!m_visit) return;
    const Visit v = std::exchange(m_visit, std::nullopt).value();
    bool declined = false;
    const QString summary = ComputerSeat::visitSummary(v.visit, v.did, declined);
    // The card as the player left it: with what was bought and built.
    PropertyVisit shown = v.visit;
    // The table is read again for the present owners and houses, while rent, owner and amount stay
    // as noted during the visit.
    if (shown.table) shown.table = game.table().readAll();
    const QString who = game.state().players[v.player].name.trimmed();
    show([&] {
        ComputerSeat::showVisit(
            m_board, shown, //: A player's name and what the player did on the property.
            QCoreApplication::translate("zv::OthersShown", "%1: %2").arg(who, summary),
            ComputerSeat::showMs(game));
    });
}

// Returns only when the window is done. Events arriving meanwhile are dropped, not queued.
void OthersShown::show(const std::function<void()>& window) {
    m_showing = true;
    window();
    m_showing = false;
}

} // namespace zv
