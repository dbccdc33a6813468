#pragma once
// A seat played from another computer, as the host's game sees it: each
// question the game asks of the seat's player goes to that joiner, and the
// game waits, paused but not blocked (the host's event loop keeps running,
// its board stays responsive, and the seat's requests are judged meanwhile),
// until the answer of that question comes back. A seat whose connection is
// gone keeps the game waiting until its player comes back or the seat is
// handed to the computer.

#include "engine/decisions.h"
#include "net/questions.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <optional>
#include <vector>

namespace zv::net {

class RemoteSeat : public Decisions {
public:
    // `ask` sends a question to the seat's joiner (nothing while the seat
    // is lost); `waiting` is told when the game starts and stops waiting for
    // this seat.
    RemoteSeat(int player, std::function<void(const Question&)> ask,
               std::function<void(int player, bool waiting)> waiting);

    int player() const { return m_player; }
    // An answer from the seat's joiner: taken when it answers an open
    // question with a reply that fits it; false for anything else.
    bool answer(const Answer& answer);
    // The questions the game waits on, oldest first: asked again of a
    // player who comes back.
    std::vector<Question> openQuestions() const;
    bool waiting() const { return !m_open.empty(); }
    // How long the oldest question still unanswered has been open, in
    // milliseconds; -1 when none is.
    qint64 oldestOpenMs() const;
    // The computer answers from now on, the open questions too.
    void handOver(Decisions& computer);
    bool handedOver() const { return m_standIn != nullptr; }
    // Nobody will answer (the host closes): every question, open or to
    // come, gets the safest answer.
    void abandon() { handOver(m_nobody); }

    // Every question goes to the joiner, whatever it asks.
    Reply answer(Game& game, const Asked& asked) override;

private:
    struct Open {
        Question question;
        std::optional<Reply> reply;
        QEventLoop* loop = nullptr;
        QElapsedTimer asked;
    };
    // Asks and waits: the reply, or nothing when the stand-in is to answer.
    std::optional<Reply> put(const Asked& asked);

    int m_player;
    std::function<void(const Question&)> m_ask;
    std::function<void(int, bool)> m_waiting;
    std::uint32_t m_nextId = 1;
    std::vector<Open*> m_open;
    Decisions* m_standIn = nullptr;
    Bystander m_nobody;
};

} // namespace zv::net
