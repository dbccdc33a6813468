#pragma once
// The game's questions to a seat elsewhere, and its answers. The host asks
// what the game asks of that seat's player (Decisions), each question with
// a number of its own; the joiner answers that number. The questions and
// their fields are the engine's (engine/decisions.h): only what the joiner's
// windows show is sent, and the joiner's board keeps the table.

#include "engine/decisions.h"
#include "net/json_fields.h"

#include <QJsonObject>
#include <cstdint>
#include <vector>

namespace zv::net {

// One sale of a deal as a question or a request carries it.
using SaleTerms = Sale;

struct Question {
    std::uint32_t id = 1; // the host's numbering, from 1
    Asked asked;
    bool operator==(const Question&) const = default;
};

struct Answer {
    std::uint32_t id = 1; // the question's
    Reply reply;
    bool operator==(const Answer&) const = default;
};

// Whether the answer is of the kind the question asks: dice for the dice,
// a choice for jail, yes or no to giving up and to a deal, done to the rest.
bool fits(const Question& question, const Answer& answer);

// The fields of a question and of an answer, written into a message's
// object and read from it.
void writeQuestion(QJsonObject& message, const Question& question);
Question readQuestion(FieldReader& fields);
void writeAnswer(QJsonObject& message, const Answer& answer);
Answer readAnswer(FieldReader& fields);
// The sales of a deal (a request's) under "sales": 1..39.
void writeSales(QJsonObject& message, const std::vector<SaleTerms>& sales);
std::vector<SaleTerms> readSales(FieldReader& fields);

} // namespace zv::net
