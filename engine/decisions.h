#pragma once
// Every choice a player makes, asked by the game at the moment the rules
// need it. A person answers through the windows (each call returns when the
// window has closed); a computer player or a test answers in code. While a
// call runs, the one asked may use the game's actions (buy, build,
// mortgage, sell) as the rules allow at that moment.
//
// Each question is also a value (Asked), with the kind of reply it takes,
// its name and its fields as a seat elsewhere is sent them: one list of
// fields, written and read by net/field_io.h's Writer and Reader. A new
// question is written here once, its value and its place in Asked; the game
// asks it with `askValue`, and the answerers that care answer it in their
// `answer` (the windows' TableDecisions and the computer players have one),
// every other giving the safest answer. Whoever passes questions on, to
// another answerer or to another computer, carries it without a change. A
// question may earn a call of its own in Decisions (whose default is the
// safest answer) and a line in `askOf`, as the ones below have.

#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/events.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/telek_table.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace zv {

class Game;

// The longest texts a question shows: a title, a card file's line, a
// notice. A seat elsewhere is sent no more of them.
constexpr qsizetype TitleLimit = 100;
constexpr qsizetype CardTextLimit = 1000;
constexpr qsizetype NoticeTextLimit = 2000;

// Each kind of reply: only that the question is done with (a card read, a
// visit ended), the dice typed, the jail choice, a yes or no.
namespace reply {
struct Done {
    static constexpr const char* wireName = "done";
    void answer() const {}
    bool operator==(const Done&) const = default;
};
struct Dice {
    static constexpr const char* wireName = "dice";
    int first = 1;
    int second = 1;
    static Dice of(std::pair<int, int> dice) { return {dice.first, dice.second}; }
    std::pair<int, int> answer() const { return {first, second}; }
    template <typename IO> void fields(IO& io) {
        io.integer("first", first, 1, 6);
        io.integer("second", second, 1, 6);
    }
    bool operator==(const Dice&) const = default;
};
struct Jail {
    static constexpr const char* wireName = "jail";
    JailChoiceValue choice = JailStays;
    static Jail of(JailChoiceValue choice) { return {choice}; }
    JailChoiceValue answer() const { return choice; }
    template <typename IO> void fields(IO& io) { io.choice("choice", choice, JailChoiceNames); }
    bool operator==(const Jail&) const = default;
};
struct YesNo {
    static constexpr const char* wireName = "yesNo";
    bool yes = false;
    static YesNo of(bool yes) { return {yes}; }
    bool answer() const { return yes; }
    template <typename IO> void fields(IO& io) { io.flag("yes", yes); }
    bool operator==(const YesNo&) const = default;
};
} // namespace reply

using Reply = std::variant<reply::Done, reply::Dice, reply::Jail, reply::YesNo>;

// A card drawn from a deck, as the card window shows it.
struct DrawnCard {
    static constexpr const char* wireName = "cardDrawn";
    bool lucky = true; // else Surprise
    int number = 0;    // 1..15; 0 when the deck's file was missing
    QString title;     // "Szerencse-kártya", "Meglepetés-kártya"
    QString text;      // the card's line, or what the missing file says
    CardLines lines;   // the deck file as read, line 1 first (not sent)

    template <typename IO> void fields(IO& io) {
        io.flag("lucky", lucky);
        io.integer("number", number, 0, CardsInDeck);
        io.text("title", title, TitleLimit);
        // Without a number the text names the host's missing deck file:
        // the name stays on the host.
        io.text("text", text, number == 0 ? 0 : CardTextLimit);
    }
    bool operator==(const DrawnCard&) const = default;
};

// The current player has landed on a property: what the card of the
// landing shows. The rent is settled before the card opens.
struct PropertyVisit {
    static constexpr const char* wireName = "propertyVisit";
    enum class Rent { None, Paid, Mortgaged };
    static constexpr std::array<Named<Rent>, 3> RentNames{
        {{Rent::None, "none"}, {Rent::Paid, "paid"}, {Rent::Mortgaged, "mortgaged"}}};
    int field = 0;
    Rent rent = Rent::None;
    int owner = 0;           // who received the rent, or whose mortgaged property it is
    std::int32_t amount = 0; // the rent paid
    bool groupOwned = false; // a street's group is in one hand (or in none)
    // The table as it was read for the landing; nothing when it could not
    // be read (nothing was paid, and nothing can be bought from it). Not
    // sent: a seat elsewhere keeps its own.
    std::optional<std::vector<TelekRecord>> table;

    template <typename IO> void fields(IO& io) {
        io.integer("field", field, 1, TelekRecordCount);
        io.choice("rent", rent, RentNames);
        io.integer("owner", owner, 0, MaxPlayers);
        io.integer("amount", amount, 0, CashMax);
        io.flag("groupOwned", groupOwned);
    }
    bool operator==(const PropertyVisit&) const = default;
};

// A message the players acknowledge: title and text with "\n" breaks.
struct Notice {
    static constexpr const char* wireName = "notice";
    QString title;
    QString text;
    // A notice the game tells in its own words: the jail's (1 + its
    // JailCause) for `player`, which whoever shows it says again in the
    // language it speaks (jailNotice); 0 for a notice that is its text.
    int jail = 0;
    int player = 0;

    template <typename IO> void fields(IO& io) {
        io.text("title", title, TitleLimit);
        io.lines("text", text, NoticeTextLimit);
        io.integer("jail", jail, 0, 3);
        io.integer("player", player, 0, MaxPlayers);
    }
    bool operator==(const Notice&) const = default;
};

// The notice of a player sent to jail, `name` as he is called, in the
// language in use.
Notice jailNotice(JailCause cause, int player, const QString& name);

// A sale of one property between two players at a price.
struct Sale {
    int field = 0;
    int seller = 0;
    int buyer = 0;    // 0: the bank
    double price = 0; // a price typed by hand may have a fraction

    template <typename IO> void fields(IO& io) {
        io.integer("field", field, 1, TelekRecordCount);
        io.integer("seller", seller, 1, MaxPlayers);
        io.integer("buyer", buyer, 0, MaxPlayers);
        io.number("price", price, 0, static_cast<double>(CashMax));
    }
    bool operator==(const Sale&) const = default;
};

// What one player proposes to another: one sale, or several taken together
// or not at all (a swap is two sales with the prices set off).
struct Deal {
    int proposer = 0;
    std::vector<Sale> sales;
};

// The questions that carry nothing but their kind, and the offer of a deal
// to one player; the others are the values above.
namespace ask {
struct ManualDice {
    static constexpr const char* wireName = "manualDice";
    using Reply = reply::Dice;
    bool operator==(const ManualDice&) const = default;
};
using CardDrawn = DrawnCard;
using PropertyVisit = zv::PropertyVisit;
struct JailChoice {
    static constexpr const char* wireName = "jailChoice";
    using Reply = reply::Jail;
    bool operator==(const JailChoice&) const = default;
};
struct RaiseCash {
    static constexpr const char* wireName = "raiseCash";
    bool operator==(const RaiseCash&) const = default;
};
struct Trade {
    static constexpr const char* wireName = "trade";
    bool operator==(const Trade&) const = default;
};
struct GiveUp {
    static constexpr const char* wireName = "giveUp";
    using Reply = reply::YesNo;
    static Reply safest() { return {true}; }
    bool operator==(const GiveUp&) const = default;
};
using Notice = zv::Notice;
struct Bankrupt {
    static constexpr const char* wireName = "bankrupt";
    bool operator==(const Bankrupt&) const = default;
};
struct GameOver {
    static constexpr const char* wireName = "gameOver";
    bool operator==(const GameOver&) const = default;
};
struct BeforeRoll {
    static constexpr const char* wireName = "beforeRoll";
    bool operator==(const BeforeRoll&) const = default;
};
struct AcceptsDeal {
    static constexpr const char* wireName = "acceptsDeal";
    using Reply = reply::YesNo;
    int player = 1; // who is asked
    int proposer = 1;
    std::vector<Sale> sales; // one or more, each property at most once

    Deal deal() const { return {proposer, sales}; }
    template <typename IO> void fields(IO& io) {
        io.integer("player", player, 1, MaxPlayers);
        io.integer("proposer", proposer, 1, MaxPlayers);
        io.objects("sales", sales, 1, TelekRecordCount);
    }
    bool operator==(const AcceptsDeal&) const = default;
};
} // namespace ask

using Asked = std::variant<ask::ManualDice, ask::CardDrawn, ask::PropertyVisit, ask::JailChoice,
                           ask::RaiseCash, ask::Trade, ask::GiveUp, ask::Notice, ask::Bankrupt,
                           ask::GameOver, ask::BeforeRoll, ask::AcceptsDeal>;

// The kind of reply a question takes: done, unless it says.
template <typename Q> struct ReplyKind { using type = reply::Done; };
template <typename Q>
requires requires {
    typename Q::Reply;
}
struct ReplyKind<Q> {
    using type = typename Q::Reply;
};
template <typename Q> using ReplyOf = typename ReplyKind<Q>::type;

// The safest reply to a question: what a seat nobody answers for gives.
template <typename Q> ReplyOf<Q> safestReply() {
    if constexpr (requires { Q::safest(); })
        return Q::safest();
    else
        return ReplyOf<Q>{};
}
Reply safestReply(const Asked& asked);

// Whether the reply is of the kind the question takes.
bool replyFits(const Asked& asked, const Reply& reply);

class Decisions;
template <typename Q>
auto askValue(Decisions& answerer, Game& game, const Q& question)
    -> decltype(ReplyOf<Q>{}.answer());

// What a player who declined a deal would agree to instead, for the people
// to read: he buys nothing offered; he sells nothing of a group with houses
// on it; he sells at `price` or above.
struct DealTerms {
    enum class Kind { BuysNone, SellsNoneOfGroup, SellsAtLeast };
    Kind kind = Kind::BuysNone;
    std::int64_t price = 0;
};

class Decisions {
public:
    virtual ~Decisions() = default;

    // Each question by name. Left alone, each comes to `answer` as a value.

    // The two dice typed in by hand ("Kézi dobás"): faces 1..6. Others are
    // asked again, and at the third time the dice are thrown.
    virtual std::pair<int, int> manualDice(Game& game) { return byValue(game, ask::ManualDice{}); }
    // A card has been drawn; it takes effect when this returns.
    virtual void cardDrawn(Game& game, const DrawnCard& card) { byValue(game, card); }
    // The card of the property the current player landed on, the rent
    // settled: buy it, build on its group, raise money. Returns when done.
    virtual void propertyVisit(Game& game, const PropertyVisit& visit) { byValue(game, visit); }
    // A jail turn: pay the fee, use a card, or stay. A choice the rules do
    // not allow is asked again, and at the third time the player stays.
    virtual JailChoiceValue jailChoice(Game& game) { return byValue(game, ask::JailChoice{}); }
    // In debt at the roll: first the mortgage window, then the trade
    // window, then the question whether to give up.
    virtual void raiseCash(Game& game) { byValue(game, ask::RaiseCash{}); }
    virtual void trade(Game& game) { byValue(game, ask::Trade{}); }
    virtual bool giveUp(Game& game) { return byValue(game, ask::GiveUp{}); }
    // Messages of the turn that only need an OK (off to jail).
    virtual void notice(Game& game, const Notice& notice) { byValue(game, notice); }
    // The current player has gone bankrupt: acknowledged.
    virtual void bankrupt(Game& game) { byValue(game, ask::Bankrupt{}); }
    // One player is left: the winner is named.
    virtual void gameOver(Game& game) { byValue(game, ask::GameOver{}); }
    // The current player is out of debt and about to roll or take a jail
    // turn: what a person does with the board's "&Zálog" and "&Adás-Vétel"
    // buttons before pressing "DOBÁS". People have had their chance.
    virtual void beforeRoll(Game& game) { byValue(game, ask::BeforeRoll{}); }
    // Whether `player` agrees to a deal another proposes (people sharing the
    // computer agree to each other's by making the sale themselves).
    virtual bool acceptsDeal(Game& game, int player, const Deal& deal) {
        return byValue(game, ask::AcceptsDeal{player, deal.proposer, deal.sales});
    }

    // Not a question the game puts to a player, and never sent to another
    // computer: what `player`, having declined `deal`, would agree to
    // instead, for the people to read in the trade window; nothing when he
    // keeps his reasons.
    virtual std::optional<DealTerms> dealTerms(Game&, int /*player*/, const Deal&) {
        return std::nullopt;
    }

    // Every question not answered by name above, and those asked as values
    // alone: the safest answer, unless the answerer answers here (one that
    // treats all questions alike, passing them on; one that answers a
    // question with no name above). Put back to itself by name
    // (answerAsked), a question would come here again.
    virtual Reply answer(Game&, const Asked& asked) { return safestReply(asked); }

private:
    template <typename Q>
    auto byValue(Game& game, const Q& question) -> decltype(ReplyOf<Q>{}.answer()) {
        return askValue(*this, game, question);
    }
};

// A question put to an answerer as a value: its reply, of the kind the
// question takes (the safest one where the answerer gives another kind).
template <typename Q>
auto askValue(Decisions& answerer, Game& game, const Q& question)
    -> decltype(ReplyOf<Q>{}.answer()) {
    const Reply reply = answerer.answer(game, Asked{question});
    const auto* fitting = std::get_if<ReplyOf<Q>>(&reply);
    return fitting ? fitting->answer() : safestReply<Q>().answer();
}

// Each question put to an answerer by name: what Decisions calls it; one
// with no name of its own, as a value.
template <typename Q> auto askOf(Decisions& d, Game& g, const Q& q) {
    return askValue(d, g, q);
}
inline auto askOf(Decisions& d, Game& g, const ask::ManualDice&) {
    return d.manualDice(g);
}
inline auto askOf(Decisions& d, Game& g, const DrawnCard& q) {
    return d.cardDrawn(g, q);
}
inline auto askOf(Decisions& d, Game& g, const PropertyVisit& q) {
    return d.propertyVisit(g, q);
}
inline auto askOf(Decisions& d, Game& g, const ask::JailChoice&) {
    return d.jailChoice(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::RaiseCash&) {
    return d.raiseCash(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::Trade&) {
    return d.trade(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::GiveUp&) {
    return d.giveUp(g);
}
inline auto askOf(Decisions& d, Game& g, const Notice& q) {
    return d.notice(g, q);
}
inline auto askOf(Decisions& d, Game& g, const ask::Bankrupt&) {
    return d.bankrupt(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::GameOver&) {
    return d.gameOver(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::BeforeRoll&) {
    return d.beforeRoll(g);
}
inline auto askOf(Decisions& d, Game& g, const ask::AcceptsDeal& q) {
    return d.acceptsDeal(g, q.player, q.deal());
}

// A question as a value answered by any answerer, as if the game had asked
// it by name: what passes a question on to another.
Reply answerAsked(Decisions& answerer, Game& game, const Asked& asked);

// Answers every question the safest way and does nothing of its own:
// stays in jail, throws no dice of its own (1 and 1), gives up in debt,
// agrees to no deal. A seat nobody answers for yet.
class Bystander : public Decisions {};

// Passes every question on to whoever `answerer` names for it: a wrapper
// that changes one answer (the first jail choice, a seat that leaves once)
// overrides that question alone, and one that watches every answer (times
// it) overrides `pass`. Each question is passed on by name, its value
// uncopied (the seats pass every question of every game); one not named
// here yet is passed on as a value, through `answer`.
class ForwardingDecisions : public Decisions {
public:
    std::pair<int, int> manualDice(Game& g) override {
        return passOn(g, [&] { return answerer(g).manualDice(g); });
    }
    void cardDrawn(Game& g, const DrawnCard& c) override {
        passOn(g, [&] { answerer(g).cardDrawn(g, c); });
    }
    void propertyVisit(Game& g, const PropertyVisit& v) override {
        passOn(g, [&] { answerer(g).propertyVisit(g, v); });
    }
    JailChoiceValue jailChoice(Game& g) override {
        return passOn(g, [&] { return answerer(g).jailChoice(g); });
    }
    void raiseCash(Game& g) override {
        passOn(g, [&] { answerer(g).raiseCash(g); });
    }
    void trade(Game& g) override {
        passOn(g, [&] { answerer(g).trade(g); });
    }
    bool giveUp(Game& g) override {
        return passOn(g, [&] { return answerer(g).giveUp(g); });
    }
    void notice(Game& g, const Notice& n) override {
        passOn(g, [&] { answerer(g).notice(g, n); });
    }
    void bankrupt(Game& g) override {
        passOn(g, [&] { answerer(g).bankrupt(g); });
    }
    void gameOver(Game& g) override {
        passOn(g, [&] { answerer(g).gameOver(g); });
    }
    void beforeRoll(Game& g) override {
        passOn(g, [&] { answerer(g).beforeRoll(g); });
    }
    bool acceptsDeal(Game& g, int player, const Deal& d) override {
        return passOn(g, [&] { return offerAnswerer(g, player).acceptsDeal(g, player, d); });
    }
    Reply answer(Game& game, const Asked& asked) override;
    std::optional<DealTerms> dealTerms(Game& g, int player, const Deal& d) override {
        return offerAnswerer(g, player).dealTerms(g, player, d);
    }

protected:
    // Who answers the question the game asks now of its current player.
    virtual Decisions& answerer(Game& game) = 0;
    // Who answers for `player`, asked about another's offer to him; the
    // current player's answerer unless a wrapper knows better.
    virtual Decisions& offerAnswerer(Game& game, int /*player*/) { return answerer(game); }

    // A question on its way: calling it puts it to the answerer.
    class Passing {
    public:
        virtual void operator()() = 0;

    protected:
        ~Passing() = default;
    };
    // Around every question passed on.
    virtual void pass(Game&, Passing& question) { question(); }

private:
    template <typename Ask> class Call final : public Passing {
    public:
        explicit Call(Ask& ask) : m_ask(ask) {}
        void operator()() override { m_ask(); }

    private:
        Ask& m_ask;
    };
    template <typename Ask> auto passOn(Game& game, Ask ask) -> decltype(ask()) {
        using Result = decltype(ask());
        if constexpr (std::is_void_v<Result>) {
            Call<Ask> call(ask);
            pass(game, call);
        } else {
            Result result{};
            auto keep = [&] { result = ask(); };
            Call<decltype(keep)> call(keep);
            pass(game, call);
            return result;
        }
    }
};

} // namespace zv
