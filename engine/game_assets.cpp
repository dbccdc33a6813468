// The players' actions on their properties: buying from the bank, building,
// mortgaging, redeeming, selling houses back, and selling to another player
// or to the bank. Each is judged first (game_rules.cpp); then the table is
// written, and only when that went through do the cash and the owner marks
// follow.

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/property_rules.h"

#include <algorithm>

namespace zv {

bool Game::writeProperty(int fieldNo, const TelekRecord& record) {
    if (m_table.write(fieldNo, record)) return true;
    fileFailed(m_table.name(), true);
    return false;
}

bool Game::allowed(const Outcome& verdict) {
    // A verdict that could not read the table is told like every failed read.
    if (verdict == Outcome::ReadFailed) fileFailed(m_table.name(), false);
    return verdict.done();
}

std::optional<TelekRecord> Game::readProperty(int fieldNo) {
    auto record = m_table.read(fieldNo);
    if (!record) fileFailed(m_table.name(), false);
    return record;
}

Outcome Game::judgedElsewhere(const PlayerAction& action, TelekRecord* after) {
    const Outcome verdict = m_judge->judge(action);
    // The street as the judge's table has it now.
    if (after)
        if (const auto r = m_table.read(action.field)) *after = *r;
    return verdict;
}

bool Game::mirrorTable(const std::vector<TelekRecord>& table) {
    bool written = true;
    for (std::size_t i = 0; i < table.size() && i + 1 < std::size_t(FieldCount); ++i)
        written = m_table.write(int(i) + 1, table[i]) && written;
    return written;
}

Outcome Game::buy(int player, int fieldNo) {
    if (m_judge) return m_judge->judge({PlayerAction::Kind::Buy, player, fieldNo, {}});
    std::optional<TelekRecord> record;
    if (const Outcome verdict = judgeBuy(player, fieldNo, record); !allowed(verdict))
        return verdict;
    record->Owner = player;
    if (!writeProperty(fieldNo, *record)) return Outcome::WriteFailed;
    setOwnerMark(fieldNo, player);
    report(ev::PropertyBought{player, fieldNo, record->Value});
    addToCash(player, -std::int64_t(record->Value), CashCause::Purchase);
    return Outcome::Done;
}

Outcome Game::build(int player, int fieldNo, TelekRecord* after) {
    if (m_judge) return judgedElsewhere({PlayerAction::Kind::Build, player, fieldNo, {}}, after);
    std::optional<TelekRecord> street;
    const Outcome verdict = judgeBuild(player, fieldNo, street);
    if (after && street) *after = *street;
    if (!allowed(verdict)) return verdict;
    street->Houses += 1;
    if (!writeProperty(fieldNo, *street)) return Outcome::WriteFailed;
    if (after) *after = *street;
    report(ev::HouseBuilt{player, fieldNo, street->Houses, street->HousePrice});
    addToCash(player, -std::int64_t(street->HousePrice), CashCause::House);
    return Outcome::Done;
}

Outcome Game::mortgage(int player, int fieldNo) {
    return setMortgage(player, fieldNo, true);
}

Outcome Game::redeem(int player, int fieldNo) {
    return setMortgage(player, fieldNo, false);
}

Outcome Game::setMortgage(int player, int fieldNo, bool mortgaged) {
    if (m_judge)
        return m_judge->judge(
            {mortgaged ? PlayerAction::Kind::Mortgage : PlayerAction::Kind::Redeem,
             player,
             fieldNo,
             {}});
    std::optional<TelekRecord> r;
    if (const Outcome verdict = judgeMortgage(player, fieldNo, mortgaged, r); !allowed(verdict))
        return verdict;
    r->Mortgaged = mortgaged;
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    if (mortgaged)
        report(ev::Mortgaged{player, fieldNo});
    else
        report(ev::Redeemed{player, fieldNo});
    const std::int32_t cash = m_state.players[player].cash;
    if (mortgaged)
        setCash(player, cashAfterMortgage(cash, r->Value), CashCause::Mortgage);
    else
        setCash(player, cashAfterRedemption(cash, r->Value), CashCause::Redemption);
    return Outcome::Done;
}

Outcome Game::sellHouse(int player, int fieldNo, TelekRecord* after) {
    if (m_judge)
        return judgedElsewhere({PlayerAction::Kind::SellHouse, player, fieldNo, {}}, after);
    std::optional<TelekRecord> r;
    const Outcome verdict = judgeSellHouse(player, fieldNo, r);
    if (after && r) *after = *r;
    if (!allowed(verdict)) return verdict;
    r->Houses -= 1;
    if (!writeProperty(fieldNo, *r)) return Outcome::WriteFailed;
    if (after) *after = *r;
    report(ev::HouseSold{player, fieldNo, r->Houses, r->HousePrice});
    addToCash(player, r->HousePrice, CashCause::HouseSale);
    return Outcome::Done;
}

// ---------------------------------------------------------------------------
// Sales.

Outcome Game::consent(const Deal& deal) {
    // Each side asked once, the buyers before the sellers, as an offer is
    // put to whoever pays first.
    std::vector<int> asked;
    const auto ask = [&](int p) -> bool {
        if (p == 0 || p == deal.proposer) return true;
        for (int done : asked)
            if (done == p) return true;
        asked.push_back(p);
        // People who want no offers from the computer are not asked.
        if (!m_computerOffers && isComputer(m_state, deal.proposer) && !isComputer(m_state, p))
            return false;
        return m_decisions->acceptsDeal(*this, p, deal);
    };
    for (const Sale& sale : deal.sales)
        if (!ask(sale.buyer)) return Outcome(Refusal::Declined, sale.buyer);
    for (const Sale& sale : deal.sales)
        if (!ask(sale.seller)) return Outcome(Refusal::Declined, sale.seller);
    return Outcome::Done;
}

std::optional<DealTerms> Game::dealTerms(int player, const Deal& deal) {
    if (!isPlayer(player)) return std::nullopt;
    return m_decisions->dealTerms(*this, player, deal);
}

Outcome Game::carryOutSale(const Sale& sale, TelekRecord r) {
    const int fieldNo = sale.field, seller = sale.seller, buyer = sale.buyer;
    const double price = sale.price;
    if (buyer == 0) {
        // The bank takes it back bare at its whole worth; a mortgaged one
        // stays marked mortgaged.
        const std::int64_t w = worth(r);
        r.Houses = 0;
        r.Owner = 0;
        if (!writeProperty(fieldNo, r)) return Outcome::WriteFailed;
        report(ev::PropertySold{seller, 0, fieldNo, w});
        addToCash(seller, w, CashCause::BankSale);
        setOwnerMark(fieldNo, 0);
        return Outcome::Done;
    }
    const auto buyerAfter = cashAfterSale(m_state.players[buyer].cash, price, true);
    const auto sellerAfter = cashAfterSale(m_state.players[seller].cash, price, false);
    r.Owner = buyer;
    if (!writeProperty(fieldNo, r)) return Outcome::WriteFailed;
    report(ev::PropertySold{seller, buyer, fieldNo,
                            std::int64_t(m_state.players[buyer].cash) - *buyerAfter});
    setCash(buyer, *buyerAfter, CashCause::Trade);
    setCash(seller, *sellerAfter, CashCause::Trade);
    setOwnerMark(fieldNo, buyer);
    return Outcome::Done;
}

Outcome Game::sellToPlayer(int fieldNo, int seller, int buyer, double price, int proposer) {
    if (buyer == 0) return Refusal::NoSuchPlayer;
    return makeDeal({proposer, {{fieldNo, seller, buyer, price}}});
}

Outcome Game::sellToBank(int fieldNo, int seller, int proposer) {
    return makeDeal({proposer, {{fieldNo, seller, 0, 0}}});
}

Outcome Game::judgeDeal(Deal& deal) const {
    // The sales are judged one after the other on the cash the ones before
    // them leave, so the whole deal stands or falls together.
    if (deal.sales.empty()) return Refusal::NotNow;
    if (deal.proposer != 0) {
        if (const Outcome may = mayAct(deal.proposer); !may.done()) return may;
    }
    PerPlayer<std::int32_t> cash{};
    for (int p = 1; p <= MaxPlayers; ++p)
        cash[p] = m_state.players[p].cash;
    std::vector<int> sold;
    for (Sale& sale : deal.sales) {
        // A player proposes what he sells or buys himself.
        if (deal.proposer != 0 && deal.proposer != sale.seller && deal.proposer != sale.buyer)
            return Refusal::NotOwner;
        if (std::find(sold.begin(), sold.end(), sale.field) != sold.end()) return Refusal::NotOwner;
        std::optional<TelekRecord> r;
        const Outcome verdict = judgeSale(sale, cash, r);
        if (!verdict.done()) return verdict;
        // The bank pays the property's whole worth.
        if (sale.buyer == 0) sale.price = double(worth(*r));
        if (sale.buyer != 0) cash[sale.buyer] = *cashAfterSale(cash[sale.buyer], sale.price, true);
        cash[sale.seller] = *cashAfterSale(cash[sale.seller], sale.price, false);
        sold.push_back(sale.field);
    }
    return Outcome::Done;
}

Outcome Game::makeDeal(const Deal& offer) {
    if (m_judge) return m_judge->judge({PlayerAction::Kind::Deal, offer.proposer, 0, offer});
    Deal deal = offer;
    if (const Outcome verdict = judgeDeal(deal); !allowed(verdict)) return verdict;
    if (const Outcome agreed = consent(deal); !agreed.done()) return agreed;
    // An answer may have been a window in which the game moved on.
    if (const Outcome verdict = judgeDeal(deal); !allowed(verdict)) return verdict;
    for (const Sale& sale : deal.sales) {
        const auto r = readProperty(sale.field);
        if (!r) return Outcome::ReadFailed;
        const Outcome done = carryOutSale(sale, *r);
        if (!done.done()) return done;
    }
    return Outcome::Done;
}

} // namespace zv
