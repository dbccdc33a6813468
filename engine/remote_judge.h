#pragma once
// A game shown here whose judge is another computer's game, a game joined
// over the network: the actions its players ask for here are put to that
// game, which gives the verdict, and its state, table and board come back
// here as they change there. This side decides nothing.

#include "engine/decisions.h"
#include "engine/verdict.h"

namespace zv {

// One action of a player, as a judge elsewhere takes it.
struct PlayerAction {
    enum class Kind { Buy, Build, SellHouse, Mortgage, Redeem, Deal, Roll };
    Kind kind = Kind::Roll;
    int player = 0; // who asks (Deal: its proposer)
    int field = 0;  // Buy .. Redeem
    Deal deal;      // Deal: its sales, a sale to the bank with buyer 0

    bool operator==(const PlayerAction& other) const {
        if (kind != other.kind || player != other.player || field != other.field ||
            deal.proposer != other.deal.proposer || deal.sales.size() != other.deal.sales.size())
            return false;
        for (std::size_t i = 0; i < deal.sales.size(); ++i) {
            const Sale& a = deal.sales[i];
            const Sale& b = other.deal.sales[i];
            if (a.field != b.field || a.seller != b.seller || a.buyer != b.buyer ||
                a.price != b.price)
                return false;
        }
        return true;
    }
};

class RemoteJudge {
public:
    virtual ~RemoteJudge() = default;
    // The verdict on an action, returned once the judge has given it and
    // what the action changed has come back here. A roll is done as soon
    // as the judge has taken it; its move comes as the judge's game plays.
    // A judge that cannot be reached refuses (NotNow).
    virtual Outcome judge(const PlayerAction& action) = 0;
};

} // namespace zv
