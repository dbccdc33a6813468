// The game as the judge of every action: who may act now, on what, with
// what cash. Each question is asked by the action itself before it changes
// anything, and by the windows and the computer players before they offer
// or try it.

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/property_rules.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>

namespace zv {

// The switch has no default, so a compiler can warn when a new reason is left without a text.
QString refusalText(Refusal reason) {
    switch (reason) {
    case Refusal::None:
        return QString();
    case Refusal::NoGame:
        return QCoreApplication::translate("zv::Refusal", "Nincs folyamatban játék.");
    case Refusal::NotNow:
        return QCoreApplication::translate("zv::Refusal", "Ez most nem lehetséges.");
    case Refusal::NotTheirTurn:
        return QCoreApplication::translate("zv::Refusal", "Nem ennek a játékosnak a köre van.");
    case Refusal::NoSuchPlayer:
        return QCoreApplication::translate("zv::Refusal", "Ez a játékos nincs játékban.");
    case Refusal::SamePlayer:
        return QCoreApplication::translate("zv::Refusal", "Az eladó és a vevő ugyanaz a játékos.");
    case Refusal::NotOwnable:
        return QCoreApplication::translate("zv::Refusal", "Ez a mező nem ingatlan.");
    case Refusal::AlreadyOwned:
        return QCoreApplication::translate("zv::Refusal", "Ennek a teleknek már van tulajdonosa.");
    case Refusal::NotOwner:
        return QCoreApplication::translate("zv::Refusal",
                                           "Ez a telek nem ennek a játékosnak a tulajdona.");
    case Refusal::NotEnoughCash:
        return QCoreApplication::translate("zv::Refusal", "Nincs hozzá elég pénz.");
    case Refusal::NotAStreet:
        return QCoreApplication::translate("zv::Refusal", "Házat csak utcára lehet építeni.");
    case Refusal::GroupNotWhole:
        return QCoreApplication::translate("zv::Refusal",
                                           "Építeni csak a teljes telekcsoport birtokában lehet.");
    case Refusal::NotInGroup:
        return QCoreApplication::translate("zv::Refusal",
                                           "Ez az utca nem ebbe a telekcsoportba tartozik.");
    case Refusal::HotelStands:
        return QCoreApplication::translate("zv::Refusal", "Ezen a telken már szálloda áll.");
    case Refusal::HousesStand:
        return QCoreApplication::translate("zv::Refusal", "A telken (még) van ház.");
    case Refusal::NoHouse:
        return QCoreApplication::translate("zv::Refusal", "A telken (már) nincs ház.");
    case Refusal::Mortgaged:
        return QCoreApplication::translate("zv::Refusal", "A telek zálogban van.");
    case Refusal::NotMortgaged:
        return QCoreApplication::translate("zv::Refusal", "A telek nincs zálogban.");
    case Refusal::OutOfRange:
        return QCoreApplication::translate("zv::Refusal",
                                           "Az összeg túllépné a 2 147 483 647 Ft-os határt.");
    case Refusal::NoCard:
        return QCoreApplication::translate("zv::Refusal", "Nincs szabaduló kártya.");
    case Refusal::NotADie:
        return QCoreApplication::translate("zv::Refusal",
                                           "A dobókocka értéke 1 és 6 között lehet.");
    case Refusal::Declined:
        return QCoreApplication::translate("zv::Refusal",
                                           "A másik fél nem fogadta el az ajánlatot.");
    }
    // Reached by a value outside the cases above; it gives the same empty text as None.
    return QString();
}

// ---------------------------------------------------------------------------
// Who may act.

Outcome Game::mayAct(int player) const {
    if (!m_state.running()) return Refusal::NoGame;
    // isPlayer comes first because it guards the index into players. A seat beyond playerCount, or
    // a player no longer active, is refused just like a number that is no seat.
    if (!isPlayer(player) || player > m_state.playerCount || !m_state.players[player].active)
        return Refusal::NoSuchPlayer;
    if (player != m_state.currentPlayer) return Refusal::NotTheirTurn;
    return Outcome::Done;
}

// The common start of mortgaging, redeeming and selling houses. The record is filled once the
// owner is known to be the player, so callers must see done() before they dereference it.
Outcome Game::ownProperty(int player, int fieldNo, std::optional<TelekRecord>& record) const {
    if (const Outcome may = mayAct(player); !may.done()) return may;
    // The range is tested before field() is asked. Field 0 and FieldCount itself are both refused.
    if (fieldNo < 1 || fieldNo >= FieldCount || !field(fieldNo).ownable) return Refusal::NotOwnable;
    // The owner first: most fields a player is asked about are not his.
    const auto owner = m_table.ownerOf(fieldNo);
    if (!owner) return Outcome::ReadFailed;
    if (*owner != player) return Refusal::NotOwner;
    // This is a second read of the table and can fail even though the owner was just read, so it
    // is tested again.
    record = m_table.read(fieldNo);
    if (!record) return Outcome::ReadFailed;
    return Outcome::Done;
}

// Judges whether the player has the means for the choice: cash of exactly JailFee is enough to
// pay, a card needs at least one in hand, and staying needs nothing.
Outcome Game::canChooseInJail(int player, JailChoiceValue choice) const {
    if (const Outcome may = mayAct(player); !may.done()) return may;
    const PlayerState& p = m_state.players[player];
    switch (choice) {
    case JailPaid:
        return p.cash >= JailFee ? Outcome::Done : Outcome(Refusal::NotEnoughCash);
    case JailUsedCard:
        return p.freeCards > 0 ? Outcome::Done : Outcome(Refusal::NoCard);
    case JailStays:
        return Outcome::Done;
    }
    // A choice outside the three values ends here and is refused.
    return Refusal::NotNow;
}

// An empty result means a read failed, which is not the same as 0. Callers that must report
// failures need to keep the two apart, as judgeBuild does.
std::optional<int> Game::ownerOfGroup(const StreetGroup& group) const {
    // The group's records alone, each as the table has it now.
    bool read = true;
    // The callback can only return a number, so a failed read is passed on as 0 and remembered in
    // the flag. The flag never goes back to true, so one failure spoils the whole answer even if
    // later reads succeed.
    const int owner = groupOwnerBy(group, [&](int f) {
        const auto o = m_table.ownerOf(f);
        read = read && o;
        return o.value_or(0);
    });
    if (!read) return std::nullopt;
    return owner;
}

// Folds three cases into 0: a field without a group, a failed read and a group for which no owner
// was found. Use ownerOfGroup where a failed read matters.
int Game::groupOwner(int fieldNo) const {
    const auto group = groupOf(fieldNo);
    return group ? ownerOfGroup(*group).value_or(0) : 0;
}

// ---------------------------------------------------------------------------
// The questions.

Outcome Game::judgeBuy(int player, int fieldNo, std::optional<TelekRecord>& record) const {
    if (const Outcome may = mayAct(player); !may.done()) return may;
    if (fieldNo < 1 || fieldNo >= FieldCount || !field(fieldNo).ownable) return Refusal::NotOwnable;
    // Only what the move has just ended on, while its card is open.
    if (m_landing == 0 || fieldNo != m_landing) return Refusal::NotNow;
    // Ownership is settled before cash, so a player without money who asks for a taken field hears
    // that it is taken.
    const auto owner = m_table.ownerOf(fieldNo);
    if (!owner) return Outcome::ReadFailed;
    if (*owner != 0) return Refusal::AlreadyOwned;
    record = m_table.read(fieldNo);
    if (!record) return Outcome::ReadFailed;
    // The zv:: is needed: inside the class, plain canBuy would find the member below and not the
    // free function.
    if (!zv::canBuy(*record, m_state.players[player].cash)) return Refusal::NotEnoughCash;
    return Outcome::Done;
}

// Runs the same judgement as buy() and throws the record away, so an offer and the action follow
// one rule. A failed read comes back as ReadFailed but is not reported here; the actions do that
// through allowed().
Outcome Game::canBuy(int player, int fieldNo) const {
    std::optional<TelekRecord> record;
    return judgeBuy(player, fieldNo, record);
}

Outcome Game::judgeBuild(int player, int fieldNo, std::optional<TelekRecord>& street) const {
    if (const Outcome may = mayAct(player); !may.done()) return may;
    if (!isStreet(fieldNo)) return Refusal::NotAStreet;
    // Houses go up on the group of the street the move has just ended on,
    // while its card is open, when the whole group is the player's.
    const auto landed = groupOf(m_landing);
    // Without a group where the move ended there is nothing to build on, whatever else the player
    // owns.
    if (!landed) return Refusal::NotNow;
    const auto group = groupOf(fieldNo);
    // Any street of the landed group will do, not just the one landed on. Groups are compared by
    // number.
    if (!group || group->number != landed->number) return Refusal::NotInGroup;
    const auto owner = ownerOfGroup(*group);
    if (!owner) return Outcome::ReadFailed;
    if (*owner != player) return Refusal::GroupNotWhole;
    // The street is filled before the last two refusals, so build() can still hand the caller its
    // present state when a hotel stands or the cash is short.
    street = m_table.read(fieldNo);
    if (!street) return Outcome::ReadFailed;
    // build() adds one house at a time, so stopping here keeps the count from passing HotelHouses,
    // the limit GameChecks also tests.
    if (street->Houses >= HotelHouses) return Refusal::HotelStands;
    if (!canPayForHouse(*street, m_state.players[player].cash)) return Refusal::NotEnoughCash;
    return Outcome::Done;
}

Outcome Game::canBuild(int player, int fieldNo) const {
    std::optional<TelekRecord> street;
    return judgeBuild(player, fieldNo, street);
}

// One judgement serves both directions, chosen by the flag. When done, r holds the record that
// setMortgage changes and writes back.
Outcome Game::judgeMortgage(int player, int fieldNo, bool mortgage,
                            std::optional<TelekRecord>& r) const {
    if (const Outcome own = ownProperty(player, fieldNo, r); !own.done()) return own;
    if (mortgage) {
        if (r->Mortgaged) return Refusal::Mortgaged;
        // Houses must be sold back before the field can be mortgaged.
        if (r->Houses > 0) return Refusal::HousesStand;
    } else {
        if (!r->Mortgaged) return Refusal::NotMortgaged;
        if (!zv::canRedeem(m_state.players[player].cash, r->Value)) return Refusal::NotEnoughCash;
    }
    return Outcome::Done;
}

// Unlike building, this asks for neither a landing on the group nor ownership of the whole of it;
// the player's turn and his ownership of the field are enough.
Outcome Game::judgeSellHouse(int player, int fieldNo, std::optional<TelekRecord>& r) const {
    if (const Outcome own = ownProperty(player, fieldNo, r); !own.done()) return own;
    if (r->Houses <= 0) return Refusal::NoHouse;
    return Outcome::Done;
}

Outcome Game::canMortgage(int player, int fieldNo) const {
    std::optional<TelekRecord> r;
    return judgeMortgage(player, fieldNo, true, r);
}

Outcome Game::canRedeem(int player, int fieldNo) const {
    std::optional<TelekRecord> r;
    return judgeMortgage(player, fieldNo, false, r);
}

Outcome Game::canSellHouse(int player, int fieldNo) const {
    std::optional<TelekRecord> r;
    return judgeSellHouse(player, fieldNo, r);
}

// Cash comes as an argument and not from the state, so judgeDeal can pass on what earlier sales
// leave. A buyer with 500 taking two fields at 300 each passes the first, has 200 left, and is
// refused the second with NotEnoughCash.
Outcome Game::judgeSale(const Sale& sale, const PerPlayer<std::int32_t>& cash,
                        std::optional<TelekRecord>& record) const {
    const double price = sale.price;
    if (!m_state.running()) return Refusal::NoGame;
    const auto inGame = [this](int p) {
        return isPlayer(p) && p <= m_state.playerCount && m_state.players[p].active;
    };
    // Any two players may trade, whoever's turn it is; the bank is buyer 0.
    if (!inGame(sale.seller) || (sale.buyer != 0 && !inGame(sale.buyer)))
        return Refusal::NoSuchPlayer;
    if (sale.buyer == sale.seller) return Refusal::SamePlayer;
    if (sale.field < 1 || sale.field >= FieldCount || !field(sale.field).ownable)
        return Refusal::NotOwnable;
    record = m_table.read(sale.field);
    if (!record) return Outcome::ReadFailed;
    // Houses or a mortgage do not bar a sale. For a player as buyer, carryOutSale changes just the
    // owner, so they go along with the field.
    if (record->Owner != sale.seller) return Refusal::NotOwner;
    // The bank pays the field's worth and sale.price is ignored. Its own cash is not tracked, so
    // the seller's side alone can go out of range.
    if (sale.buyer == 0) {
        if (!cashAfterSale(cash[sale.seller], double(worth(*record)), false))
            return Refusal::OutOfRange;
        return Outcome::Done;
    }
    if (!coversPrice(cash[sale.buyer], price)) return Refusal::NotEnoughCash;
    // A price that would carry either side's cash past what it can hold.
    if (!cashAfterSale(cash[sale.buyer], price, true) ||
        !cashAfterSale(cash[sale.seller], price, false))
        return Refusal::OutOfRange;
    // From here on both cashAfterSale results are known to exist, which is why judgeDeal can
    // dereference them for the same cash and price without a test.
    return Outcome::Done;
}

namespace {

// Entry 0, the bank's number as a buyer, stays 0.
PerPlayer<std::int32_t> cashOf(const GameState& s) {
    PerPlayer<std::int32_t> cash{};
    for (int p = 1; p <= MaxPlayers; ++p)
        cash[p] = s.players[p].cash;
    return cash;
}

} // namespace

Outcome Game::canSellToPlayer(int fieldNo, int seller, int buyer, double price) const {
    std::optional<TelekRecord> r;
    // judgeSale would take buyer 0 for the bank and ignore the price, so it is refused before it
    // gets there.
    if (buyer == 0) return Refusal::NoSuchPlayer;
    return judgeSale({fieldNo, seller, buyer, price}, cashOf(m_state), r);
}

// Compares cash and price alone. It does not ask whether a game is running, whose turn it is or
// whether the buyer is still active; canSellToPlayer judges the whole sale apart from the turn,
// which does not matter there.
Outcome Game::canPay(int buyer, double price) const {
    if (!isPlayer(buyer)) return Refusal::NoSuchPlayer;
    return coversPrice(m_state.players[buyer].cash, price) ? Outcome(Outcome::Done)
                                                           : Outcome(Refusal::NotEnoughCash);
}

Outcome Game::canSellToBank(int fieldNo, int seller) const {
    std::optional<TelekRecord> r;
    // The price of 0 is a filler, since judgeSale works out the bank's payment from the record.
    return judgeSale({fieldNo, seller, 0, 0}, cashOf(m_state), r);
}

} // namespace zv
