// The players' actions on their properties: buying from the bank, building,
// mortgaging, redeeming, selling houses back, and selling to another player
// or to the bank. The table is written first; only when that went through
// do the cash and the owner marks follow.

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/property_rules.h"

namespace zv {

std::optional<TelekRecord> Game::readProperty(int fieldNo) {
    auto record = m_table.read(fieldNo);
    if (!record) fileFailed(m_table.name(), false);
    return record;
}

bool Game::writeProperty(int fieldNo, const TelekRecord& record) {
    if (m_table.write(fieldNo, record)) return true;
    fileFailed(m_table.name(), true);
    return false;
}

Outcome Game::buy(int fieldNo) {
    const int p = m_state.CurrentPlayer;
    if (p < 1 || p > MaxPlayers || fieldNo < 1 || fieldNo >= FieldCount || !field(fieldNo).ownable)
        return Outcome::Refused;
    auto record = readProperty(fieldNo);
    if (!record) return Outcome::ReadFailed;
    record->Owner = static_cast<std::int16_t>(p);
    if (!writeProperty(fieldNo, *record)) return Outcome::WriteFailed;
    setOwnerMark(fieldNo, p);
    GameEvent e(GameEvent::Kind::PropertyBought, p);
    e.field = fieldNo;
    e.amount = record->Value;
    report(e);
    addToCash(p, -std::int64_t(record->Value), CashCause::Purchase);
    return Outcome::Done;
}

Outcome Game::build(int fieldNo, TelekRecord* after) {
    const int p = m_state.CurrentPlayer;
    if (p < 1 || p > MaxPlayers || !isStreet(fieldNo)) return Outcome::Refused;
    auto street = readProperty(fieldNo);
    if (!street) return Outcome::ReadFailed;
    const int n = street->Houses + 1;
    if (after) *after = *street;
    if (n > 5) return Outcome::Refused; // a hotel stands there already
    street->Houses = static_cast<std::int16_t>(n);
    if (!writeProperty(fieldNo, *street)) return Outcome::WriteFailed;
    if (after) *after = *street;
    GameEvent e(GameEvent::Kind::HouseBuilt, p);
    e.field = fieldNo;
    e.number = n;
    e.amount = street->HousePrice;
    report(e);
    addToCash(p, -std::int64_t(street->HousePrice), CashCause::House);
    return Outcome::Done;
}

Outcome Game::mortgage(int fieldNo) {
    return setMortgage(fieldNo, true);
}

Outcome Game::redeem(int fieldNo) {
    return setMortgage(fieldNo, false);
}

Outcome Game::setMortgage(int fieldNo, bool mortgaged) {
    const int p = m_state.CurrentPlayer;
    if (p < 1 || p > MaxPlayers) return Outcome::Refused;
    auto r = readProperty(fieldNo);
    if (!r) return Outcome::ReadFailed;
    if (mortgaged && r->Houses > 0) return Outcome::Refused; // houses are sold first
    r->Mortgaged = logical(mortgaged);
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    GameEvent e(mortgaged ? GameEvent::Kind::Mortgaged : GameEvent::Kind::Redeemed, p);
    e.field = fieldNo;
    report(e);
    const std::int32_t cash = m_state.PlayerCash[p];
    if (mortgaged)
        setCash(p, cashAfterMortgage(cash, r->Value), CashCause::Mortgage);
    else
        setCash(p, cashAfterRedemption(cash, r->Value), CashCause::Redemption);
    return Outcome::Done;
}

Outcome Game::sellHouse(int fieldNo, TelekRecord* after) {
    const int p = m_state.CurrentPlayer;
    if (p < 1 || p > MaxPlayers) return Outcome::Refused;
    auto r = readProperty(fieldNo);
    if (!r) return Outcome::ReadFailed;
    if (r->Houses == 0) return Outcome::Refused; // nothing to sell
    r->Houses = static_cast<std::int16_t>(r->Houses - 1);
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    if (after) *after = *r;
    GameEvent e(GameEvent::Kind::HouseSold, p);
    e.field = fieldNo;
    e.number = r->Houses;
    e.amount = r->HousePrice;
    report(e);
    addToCash(p, r->HousePrice, CashCause::HouseSale);
    return Outcome::Done;
}

Outcome Game::sellToPlayer(int fieldNo, int seller, int buyer, double price) {
    if (seller < 1 || seller > MaxPlayers || buyer < 1 || buyer > MaxPlayers)
        return Outcome::Refused;
    // A price that would carry either side's cash past what it can hold is
    // refused before anything changes.
    const auto buyerAfter = cashAfterSale(m_state.PlayerCash[buyer], price, true);
    const auto sellerAfter = cashAfterSale(m_state.PlayerCash[seller], price, false);
    if (!buyerAfter || !sellerAfter) return Outcome::Refused;
    auto r = readProperty(fieldNo);
    if (!r) return Outcome::ReadFailed;
    r->Owner = static_cast<std::int16_t>(buyer);
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    GameEvent e(GameEvent::Kind::PropertySold, seller, buyer, fieldNo);
    e.amount = std::int64_t(m_state.PlayerCash[buyer]) - *buyerAfter;
    report(e);
    setCash(buyer, *buyerAfter, CashCause::Trade);
    setCash(seller, *sellerAfter, CashCause::Trade);
    setOwnerMark(fieldNo, buyer);
    return Outcome::Done;
}

Outcome Game::sellToBank(int fieldNo, int seller) {
    if (seller < 1 || seller > MaxPlayers) return Outcome::Refused;
    auto r = readProperty(fieldNo);
    if (!r) return Outcome::ReadFailed;
    const std::int64_t w = worth(*r);
    // The bank takes it back bare; a mortgaged one stays marked mortgaged.
    r->Houses = 0;
    r->Owner = 0;
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    GameEvent e(GameEvent::Kind::PropertySold, seller, 0, fieldNo);
    e.amount = w;
    report(e);
    addToCash(seller, w, CashCause::BankSale);
    setOwnerMark(fieldNo, 0);
    return Outcome::Done;
}

} // namespace zv
