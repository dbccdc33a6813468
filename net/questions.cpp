/*
 * Turns the questions put to a seat, and its answers, into JSON fields and back, and turns the
 * game's cards, visits, notices and deals into questions. One list of fields serves both
 * directions: visited with a Writer it puts a value's fields into the object, with a Reader it
 * fills the value from them, so each name and bound is stated once. Which alternative a variant
 * holds travels as a name under "ask" or "reply", and a reader must settle that before it visits
 * the fields. A deal's sales, being a list of objects, go through writeSales and readSales after
 * the visit.
 */
#include "net/questions.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/events.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "net/field_io.h"
#include "net/limits.h"

#include <QJsonArray>
#include <limits>

namespace zv::net {

namespace {

// The kinds' names in the order of Asked's and Reply's alternatives.
constexpr std::array<const char*, std::variant_size_v<Asked>> AskedNames{
    "manualDice", "cardDrawn", "propertyVisit", "jailChoice", "raiseCash",  "trade",
    "giveUp",     "notice",    "bankrupt",      "gameOver",   "beforeRoll", "acceptsDeal"};
// The place in the array is the variant's index, so reply::Jail, alternative 2, travels as "jail".
// A new alternative needs its name at the same place: the array's size follows the variant, and a
// name left out would be a null pointer.
constexpr std::array<const char*, std::variant_size_v<Reply>> ReplyNames{"done", "dice", "jail",
                                                                         "yesNo"};

constexpr std::array<Named<zv::PropertyVisit::Rent>, 3> RentNames{
    {{zv::PropertyVisit::Rent::None, "none"},
     {zv::PropertyVisit::Rent::Paid, "paid"},
     {zv::PropertyVisit::Rent::Mortgaged, "mortgaged"}}};

// Held in 64 bits so that an id is checked against 4294967295 before it is narrowed to 32 bits.
constexpr std::int64_t IdMax = std::numeric_limits<std::uint32_t>::max();

// The parameters are plain references because a Reader assigns to them; this is why the writing
// functions below visit a copy.
template <typename IO> struct AskedFields {
    IO& io;
    void operator()(ask::CardDrawn& q) {
        io.flag("lucky", q.lucky);
        io.integer("number", q.number, 0, CardsInDeck);
        io.text("title", q.title, TitleLimit);
        io.text("text", q.text, CardTextLimit);
    }
    void operator()(ask::PropertyVisit& q) {
        io.integer("field", q.field, 1, TelekRecordCount);
        io.choice("rent", q.rent, RentNames);
        io.integer("owner", q.owner, 0, MaxPlayers);
        io.integer("amount", q.amount, 0, CashMax);
        io.flag("groupOwned", q.groupOwned);
    }
    void operator()(ask::Notice& q) {
        io.text("title", q.title, TitleLimit);
        // The one text here that may hold several lines; noticeQuestion prepares it with the same
        // limit and the same TextLines::Many, so the two must change together.
        io.text("text", q.text, NoticeTextLimit, TextLines::Many);
    }
    // The sales are not read or written here: writeQuestion and readQuestion handle them once the
    // visit is done.
    void operator()(ask::AcceptsDeal& q) {
        io.integer("player", q.player, 1, MaxPlayers);
        io.integer("proposer", q.proposer, 1, MaxPlayers);
    }
    // Takes the questions that show nothing, since an overload for the exact type wins over the
    // template. A question given fields but no overload of its own would still compile, and would
    // travel without them.
    template <typename Plain> void operator()(Plain&) {}
};

template <typename IO> void saleFields(IO& io, SaleTerms& s) {
    io.integer("field", s.field, 1, TelekRecordCount);
    io.integer("seller", s.seller, 1, MaxPlayers);
    io.integer("buyer", s.buyer, 0, MaxPlayers);
    io.number("price", s.price, 0, static_cast<double>(CashMax));
}

template <typename IO> struct ReplyFields {
    IO& io;
    void operator()(reply::Dice& r) {
        io.integer("first", r.first, 1, 6);
        io.integer("second", r.second, 1, 6);
    }
    void operator()(reply::Jail& r) { io.choice("choice", r.choice, JailChoiceNames); }
    void operator()(reply::YesNo& r) { io.flag("yes", r.yes); }
    void operator()(reply::Done&) {}
};

} // namespace

// The named questions win over the generic lambda, so a new kind of question expects reply::Done
// until it gets a case here. RemoteSeat counts on this check when it takes a reply out with
// std::get.
bool fits(const Question& question, const Answer& answer) {
    return std::visit(
        Overloaded{
            [&](const ask::ManualDice&) {
                return std::holds_alternative<reply::Dice>(answer.reply);
            },
            [&](const ask::JailChoice&) {
                return std::holds_alternative<reply::Jail>(answer.reply);
            },
            [&](const ask::GiveUp&) { return std::holds_alternative<reply::YesNo>(answer.reply); },
            [&](const ask::AcceptsDeal&) {
                return std::holds_alternative<reply::YesNo>(answer.reply);
            },
            [&](const auto&) { return std::holds_alternative<reply::Done>(answer.reply); },
        },
        question.asked);
}

// Title and text are cut to the very limits AskedFields reads them by, so a long one arrives
// shortened instead of being refused.
ask::CardDrawn cardQuestion(const DrawnCard& card) {
    // Without a number the text tells that the host's deck file is missing,
    // by its name; the name stays on the host.
    return {card.lucky, card.number, sendableText(card.title, TitleLimit),
            card.number == 0 ? QString() : sendableText(card.text, CardTextLimit)};
}

ask::PropertyVisit visitQuestion(const zv::PropertyVisit& visit) {
    return {visit.field, visit.rent, visit.owner, visit.amount, visit.groupOwned};
}

ask::Notice noticeQuestion(const zv::Notice& notice) {
    return {sendableText(notice.title, TitleLimit),
            sendableText(notice.text, NoticeTextLimit, TextLines::Many)};
}

ask::AcceptsDeal dealQuestion(int player, const Deal& deal) {
    ask::AcceptsDeal q{player, deal.proposer, {}};
    for (const Sale& s : deal.sales)
        q.sales.push_back({s.field, s.seller, s.buyer, s.price});
    return q;
}

// The way back from dealQuestion, sale by sale in the same order. Who was asked is not part of a
// Deal, so question.player is dropped.
Deal dealOf(const ask::AcceptsDeal& question) {
    Deal deal{question.proposer, {}};
    for (const SaleTerms& s : question.sales)
        deal.sales.push_back({s.field, s.seller, s.buyer, s.price});
    return deal;
}

void writeQuestion(QJsonObject& m, const Question& question) {
    // QJsonValue has no constructor for unsigned numbers; qint64 holds every 32-bit id exactly.
    m.insert(QStringLiteral("id"), static_cast<qint64>(question.id));
    m.insert(QStringLiteral("ask"), QLatin1String(AskedNames[question.asked.index()]));
    Asked asked = question.asked;
    Writer writer(m);
    std::visit(AskedFields<Writer>{writer}, asked);
    if (const auto* deal = std::get_if<ask::AcceptsDeal>(&asked)) writeSales(m, deal->sales);
}

void writeSales(QJsonObject& m, const std::vector<SaleTerms>& sales) {
    QJsonArray list;
    // Each sale is taken by value, as saleFields wants something it may change.
    for (SaleTerms s : sales) {
        QJsonObject sale;
        Writer w(sale);
        saleFields(w, s);
        list.append(sale);
    }
    m.insert(QStringLiteral("sales"), list);
}

// Each sale is finished here, but f itself is left for the caller to finish, as the message's
// other fields are in the same object.
std::vector<SaleTerms> readSales(FieldReader& f) {
    std::vector<SaleTerms> sales;
    for (FieldReader& sale : f.objects("sales", 1, DealSalesLimit)) {
        Reader r(sale);
        saleFields(r, sales.emplace_back());
        sale.finish();
    }
    return sales;
}

// Failures are noted in f and a Question is returned all the same, so the caller must ask f before
// using it. The kind comes first because it puts the right alternative into q.asked for the visit
// to fill.
Question readQuestion(FieldReader& f) {
    Question q;
    q.id = static_cast<std::uint32_t>(f.integer("id", 1, IdMax));
    q.asked = kindNamed<Asked>(f, "ask", AskedNames);
    Reader reader(f);
    std::visit(AskedFields<Reader>{reader}, q.asked);
    // A host sends no text for a card of a missing deck (see cardQuestion).
    if (const auto* card = std::get_if<ask::CardDrawn>(&q.asked);
        card && card->number == 0 && !card->text.isEmpty())
        f.fail(ReadError::BadText, "text");
    if (auto* deal = std::get_if<ask::AcceptsDeal>(&q.asked)) deal->sales = readSales(f);
    return q;
}

// Three and five thrown in answer to question 7 become "id": 7, "reply": "dice", "first": 3,
// "second": 5.
void writeAnswer(QJsonObject& m, const Answer& answer) {
    m.insert(QStringLiteral("id"), static_cast<qint64>(answer.id));
    m.insert(QStringLiteral("reply"), QLatin1String(ReplyNames[answer.reply.index()]));
    Reply reply = answer.reply;
    Writer writer(m);
    std::visit(ReplyFields<Writer>{writer}, reply);
}

// Only the answer's own form is checked. Whether it suits the question cannot be told here,
// without the question; fits() decides that when the seat gets the answer.
Answer readAnswer(FieldReader& f) {
    Answer a;
    a.id = static_cast<std::uint32_t>(f.integer("id", 1, IdMax));
    a.reply = kindNamed<Reply>(f, "reply", ReplyNames);
    Reader reader(f);
    std::visit(ReplyFields<Reader>{reader}, a.reply);
    return a;
}

} // namespace zv::net
