#include "net/remote_seat.h"

#include <algorithm>

namespace zv::net {

RemoteSeat::RemoteSeat(int player, std::function<void(const Question&)> ask,
                       std::function<void(int, bool)> waiting)
    : m_player(player), m_ask(std::move(ask)), m_waiting(std::move(waiting)) {}

std::optional<Reply> RemoteSeat::put(Asked asked) {
    if (m_standIn) return std::nullopt;
    QEventLoop loop;
    Open open{Question{m_nextId++, std::move(asked)}, std::nullopt, &loop, {}};
    open.asked.start();
    if (m_nextId == 0) m_nextId = 1; // a question number is never 0
    m_open.push_back(&open);
    if (m_open.size() == 1) m_waiting(m_player, true);
    m_ask(open.question);
    while (!open.reply && !m_standIn) {
        // An event loop refuses to run once the program is ending: nobody
        // will answer, and waiting again would spin.
        if (loop.exec() < 0) abandon();
    }
    m_open.erase(std::find(m_open.begin(), m_open.end(), &open));
    if (m_open.empty()) m_waiting(m_player, false);
    return open.reply;
}

bool RemoteSeat::answer(const Answer& answer) {
    for (Open* open : m_open) {
        if (open->question.id != answer.id || open->reply) continue;
        if (!fits(open->question, answer)) return false;
        open->reply = answer.reply;
        open->loop->quit();
        return true;
    }
    return false;
}

std::vector<Question> RemoteSeat::openQuestions() const {
    std::vector<Question> questions;
    for (const Open* open : m_open)
        if (!open->reply) questions.push_back(open->question);
    return questions;
}

qint64 RemoteSeat::oldestOpenMs() const {
    for (const Open* open : m_open)
        if (!open->reply) return open->asked.elapsed();
    return -1;
}

void RemoteSeat::handOver(Decisions& computer) {
    m_standIn = &computer;
    for (Open* open : m_open)
        open->loop->quit();
}

std::pair<int, int> RemoteSeat::manualDice(Game& game) {
    const auto r = put(ask::ManualDice{});
    if (!r) return m_standIn->manualDice(game);
    const auto& dice = std::get<reply::Dice>(*r);
    return {dice.first, dice.second};
}

void RemoteSeat::cardDrawn(Game& game, const DrawnCard& card) {
    if (!put(cardQuestion(card))) m_standIn->cardDrawn(game, card);
}

void RemoteSeat::propertyVisit(Game& game, const PropertyVisit& visit) {
    if (!put(visitQuestion(visit))) m_standIn->propertyVisit(game, visit);
}

JailChoiceValue RemoteSeat::jailChoice(Game& game) {
    const auto r = put(ask::JailChoice{});
    return r ? std::get<reply::Jail>(*r).choice : m_standIn->jailChoice(game);
}

void RemoteSeat::raiseCash(Game& game) {
    if (!put(ask::RaiseCash{})) m_standIn->raiseCash(game);
}

void RemoteSeat::trade(Game& game) {
    if (!put(ask::Trade{})) m_standIn->trade(game);
}

bool RemoteSeat::giveUp(Game& game) {
    const auto r = put(ask::GiveUp{});
    return r ? std::get<reply::YesNo>(*r).yes : m_standIn->giveUp(game);
}

void RemoteSeat::notice(Game& game, const Notice& notice) {
    if (!put(noticeQuestion(notice))) m_standIn->notice(game, notice);
}

void RemoteSeat::bankrupt(Game& game) {
    if (!put(ask::Bankrupt{})) m_standIn->bankrupt(game);
}

void RemoteSeat::gameOver(Game& game) {
    if (!put(ask::GameOver{})) m_standIn->gameOver(game);
}

void RemoteSeat::beforeRoll(Game& game) {
    if (!put(ask::BeforeRoll{})) m_standIn->beforeRoll(game);
}

bool RemoteSeat::acceptsDeal(Game& game, int player, const Deal& deal) {
    const auto r = put(dealQuestion(player, deal));
    return r ? std::get<reply::YesNo>(*r).yes : m_standIn->acceptsDeal(game, player, deal);
}

} // namespace zv::net
