#include "net/remote_seat.h"

#include <algorithm>

namespace zv::net {

RemoteSeat::RemoteSeat(int player, std::function<void(const Question&)> ask,
                       std::function<void(int, bool)> waiting)
    : m_player(player), m_ask(std::move(ask)), m_waiting(std::move(waiting)) {}

std::optional<Reply> RemoteSeat::put(const Asked& asked) {
    if (m_standIn) return std::nullopt;
    QEventLoop loop;
    Open open{Question{m_nextId++, asked}, std::nullopt, &loop, {}};
    open.asked.start();
    // After question 4294967295 the counter wraps to 0 and is moved on to 1, the least id
    // readAnswer takes.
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
        // A reply of the wrong kind leaves the question open, so a fitting one can still follow.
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

Reply RemoteSeat::answer(Game& game, const Asked& asked) {
    if (auto reply = put(asked)) return *reply;
    return answerAsked(*m_standIn, game, asked);
}

} // namespace zv::net
