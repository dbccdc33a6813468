#pragma once
// The game's questions to a seat elsewhere, and its answers. The host asks
// what the game asks of that seat's player (Decisions), each question with
// a number of its own; the joiner answers that number. Only what the
// joiner's windows show is sent: the joiner's board keeps the table.

#include "engine/decisions.h"
#include "net/json_fields.h"

#include <QJsonObject>
#include <cstdint>
#include <variant>
#include <vector>

namespace zv::net {

// One sale of a deal as the question shows it.
struct SaleTerms {
    int field = 0;  // 1..39
    int seller = 0; // 1..4
    int buyer = 0;  // 1..4, or 0: the bank
    double price = 0;

    bool operator==(const SaleTerms&) const = default;
};

// Each kind of question, with what it shows.
namespace ask {
struct ManualDice {
    bool operator==(const ManualDice&) const = default;
};
struct CardDrawn {
    bool lucky = true;
    int number = 0; // 1..15; 0 when the deck's file was missing
    QString title;
    QString text; // empty when the deck's file was missing
    bool operator==(const CardDrawn&) const = default;
};
struct PropertyVisit {
    int field = 1;
    zv::PropertyVisit::Rent rent = zv::PropertyVisit::Rent::None;
    int owner = 0;
    std::int32_t amount = 0;
    bool groupOwned = false;
    bool operator==(const PropertyVisit&) const = default;
};
struct JailChoice {
    bool operator==(const JailChoice&) const = default;
};
struct RaiseCash {
    bool operator==(const RaiseCash&) const = default;
};
struct Trade {
    bool operator==(const Trade&) const = default;
};
struct GiveUp {
    bool operator==(const GiveUp&) const = default;
};
struct Notice {
    QString title;
    QString text; // lines broken by "\n"
    bool operator==(const Notice&) const = default;
};
struct Bankrupt {
    bool operator==(const Bankrupt&) const = default;
};
struct GameOver {
    bool operator==(const GameOver&) const = default;
};
struct BeforeRoll {
    bool operator==(const BeforeRoll&) const = default;
};
struct AcceptsDeal {
    int player = 1; // who is asked
    int proposer = 1;
    std::vector<SaleTerms> sales; // one or more
    bool operator==(const AcceptsDeal&) const = default;
};
} // namespace ask

using Asked = std::variant<ask::ManualDice, ask::CardDrawn, ask::PropertyVisit, ask::JailChoice,
                           ask::RaiseCash, ask::Trade, ask::GiveUp, ask::Notice, ask::Bankrupt,
                           ask::GameOver, ask::BeforeRoll, ask::AcceptsDeal>;

struct Question {
    std::uint32_t id = 1; // the host's numbering, from 1
    Asked asked;
    bool operator==(const Question&) const = default;
};

// Each kind of answer: the dice typed, the jail choice, a yes or no, or
// only that the question is done with (a card read, a visit ended).
namespace reply {
struct Done {
    bool operator==(const Done&) const = default;
};
struct Dice {
    int first = 1;
    int second = 1;
    bool operator==(const Dice&) const = default;
};
struct Jail {
    JailChoiceValue choice = JailStays;
    bool operator==(const Jail&) const = default;
};
struct YesNo {
    bool yes = false;
    bool operator==(const YesNo&) const = default;
};
} // namespace reply

using Reply = std::variant<reply::Done, reply::Dice, reply::Jail, reply::YesNo>;

struct Answer {
    std::uint32_t id = 1; // the question's
    Reply reply;
    bool operator==(const Answer&) const = default;
};

// Whether the answer is of the kind the question asks: dice for the dice,
// a choice for jail, yes or no to giving up and to a deal, done to the rest.
bool fits(const Question& question, const Answer& answer);

// The questions as the game asks them, and a deal back as the game takes it.
ask::CardDrawn cardQuestion(const DrawnCard& card);
ask::PropertyVisit visitQuestion(const zv::PropertyVisit& visit);
ask::Notice noticeQuestion(const zv::Notice& notice);
ask::AcceptsDeal dealQuestion(int player, const Deal& deal);
Deal dealOf(const ask::AcceptsDeal& question);

// The fields of a question and of an answer, written into a message's
// object and read from it.
void writeQuestion(QJsonObject& message, const Question& question);
Question readQuestion(FieldReader& fields);
void writeAnswer(QJsonObject& message, const Answer& answer);
Answer readAnswer(FieldReader& fields);
// The sales of a deal (a question's, a request's) under "sales": 1..39.
void writeSales(QJsonObject& message, const std::vector<SaleTerms>& sales);
std::vector<SaleTerms> readSales(FieldReader& fields);

} // namespace zv::net
