#include "net/joiner.h"

#include "net/connection.h"

#include "engine/board.h"
#include "engine/card_file.h"
#include "engine/card_rules.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace zv::net {

Joiner::Joiner(Game& mirror, QObject* parent) : QObject(parent), m_mirror(mirror) {
    m_mirror.followJudge(this);
    // A host gone silent (its network broken, its computer asleep) closes
    // nothing: after a while it is taken for gone.
    connect(&m_silence, &QTimer::timeout, this, [this] {
        // A look long overdue means this program was the one standing still
        // (stopped, its computer asleep): what the host sent meanwhile is
        // still to be read, so the host gets its full time again.
        const qint64 sinceLook = m_looked.restart();
        if (sinceLook > 2 * m_silence.interval() + 1000) m_heard.restart();
        if (m_heard.elapsed() <= m_silenceMs) return;
        qCWarning(zvNet) << "the host has been silent for" << m_heard.elapsed() << "ms";
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
        }
        dropped();
    });
}

Joiner::~Joiner() {
    // The mirror is held by reference and points back here, so it must let go of this judge before
    // the object is gone.
    m_mirror.followJudge(nullptr);
    giveUpWaiting();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void Joiner::join(const QString& host, quint16 port, const QString& code, const QString& name,
                  Role role) {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket.release()->deleteLater();
    }
    // A request sent on the connection given up has no verdict coming: the
    // host answers on the connection a request came by, and a new one
    // starts with nothing asked.
    giveUpWaiting();
    m_inbox.clear();
    m_hello = Hello{ProtocolVersion, programVersion(), code, name, role};
    m_seat = -1;
    m_welcomed = false;
    m_ended = false;
    const bool v6 = QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
    m_where = (v6 ? QLatin1Char('[') + host + QLatin1Char(']') : host) + QLatin1Char(':') +
              QString::number(port);
    m_socket = std::make_unique<QWebSocket>();
    m_socket->setMaxAllowedIncomingMessageSize(HostMessageLimit);
    m_socket->setMaxAllowedIncomingFrameSize(HostMessageLimit);
    QWebSocket* socket = m_socket.get();
    connect(socket, &QWebSocket::connected, this, [this] {
        sendAtOnce(*m_socket);
        send(m_hello);
        m_heard.restart();
        m_looked.restart();
        m_silence.start(std::max(10, m_silenceMs / 4));
    });
    // Handled from the event loop: a question's answer may wait for verdicts.
    connect(
        socket, &QWebSocket::textMessageReceived, this,
        [this](const QString& text) { received(text.toUtf8()); }, Qt::QueuedConnection);
    // The host's batches come as UTF-8 in binary frames: read as text.
    connect(socket, &QWebSocket::binaryMessageReceived, this, &Joiner::received,
            Qt::QueuedConnection);
    connect(socket, &QWebSocket::disconnected, this, &Joiner::dropped, Qt::QueuedConnection);
    connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                if (m_welcomed || m_ended) return;
                m_ended = true;
                emit failed(tr("A(z) %1 címen nem válaszol játék.").arg(m_where));
            });
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(host);
    url.setPort(port);
    socket->open(url);
}

void Joiner::leave() {
    // Set before the socket is closed: dropped then stays silent about an end that was asked for
    // here.
    m_ended = true;
    m_silence.stop();
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        send(Bye{ByeReason::Leaving});
        m_socket->flush();
        m_socket->close();
    }
    m_welcomed = false;
    m_seat = -1;
    // Requests still waiting return NotNow, and with m_welcomed already cleared an answer being
    // worked out is not sent.
    giveUpWaiting();
}

void Joiner::send(const Message& message) {
    if (m_socket) m_socket->sendTextMessage(QString::fromUtf8(encodeMessage(message)));
}

void Joiner::dropped() {
    m_silence.stop();
    const bool wasIn = m_welcomed;
    m_welcomed = false;
    giveUpWaiting();
    if (m_ended) return;
    m_ended = true;
    // Gone without a goodbye: the host's program or the network between
    // stopped; the host may well be there still.
    if (wasIn)
        emit connectionLost();
    else
        emit failed(tr("A(z) %1 címen nem válaszol játék.").arg(m_where));
}

// The entries are not removed here: each lives on the stack of its own judge call, which takes it
// out of the list when its loop returns. The gone flag is what ends the wait; quit only makes the
// loop look at it.
void Joiner::giveUpWaiting() {
    for (Pending* p : m_pending) {
        p->gone = true;
        p->loop->quit();
    }
}

Outcome Joiner::judge(const PlayerAction& action) {
    if (!m_welcomed || m_seat < 1) return Refusal::NotNow;
    Pending pending;
    pending.id = m_nextId++;
    if (m_nextId == 0) m_nextId = 1;
    // The people at this screen are its seat: a sale they make at its trade
    // window is that player's offer, judged as his.
    PlayerAction asked = action;
    if (asked.kind == PlayerAction::Kind::Deal && asked.deal.proposer == 0)
        asked.deal.proposer = m_seat;
    const Request request = requestOf(pending.id, asked);
    // What the host would refuse to read is refused here (a deal of no
    // sales, a price no cash holds); the host would give it no verdict.
    const QByteArray bytes = encodeMessage(request);
    if (!std::holds_alternative<Message>(readMessage(bytes, Sender::Joiner)))
        return Refusal::OutOfRange;
    QEventLoop loop;
    pending.loop = &loop;
    m_pending.push_back(&pending);
    m_socket->sendTextMessage(QString::fromUtf8(bytes));
    while (!pending.verdict && !pending.gone) {
        // No verdict is waited for once the program is ending (its event
        // loops no longer run).
        if (loop.exec() < 0) pending.gone = true;
    }
    m_pending.erase(std::find(m_pending.begin(), m_pending.end(), &pending));
    return pending.verdict ? outcomeOf(*pending.verdict) : Outcome(Refusal::NotNow);
}

QString Joiner::cardText(bool lucky, int number, const QString& hosts) {
    // The card as this seat's own deck says it, in its language; the host's
    // words where the deck is not here (or the host's file was missing).
    if (number < 1 || number > CardsInDeck) return hosts;
    const auto bytes = m_mirror.deck(lucky);
    if (!bytes) return hosts;
    const QString own = readCardLines(*bytes)[static_cast<std::size_t>(number)];
    return own.isEmpty() ? hosts : own;
}

void Joiner::apply(const Snapshot& snapshot) {
    // The state goes in before show, which reads the current player from the mirror. A snapshot
    // without a table leaves the mirror's table as it was.
    m_mirror.mirrorState(snapshot.state);
    if (snapshot.hasTable) m_mirror.mirrorTable(snapshot.table);
    // Whose turn it is decides which of the board's buttons are this seat's.
    show(m_hostDisplay);
}

namespace {

void logUnread(const char* what, const ReadFailure& failure) {
    qCWarning(zvNet).noquote() << what << "the host sent could not be read:"
                               << readErrorText(failure.reason) << failure.field;
}

} // namespace

void Joiner::apply(const StateChange& change) {
    // Worked on as a copy, so a change that fails halfway leaves the mirror untouched.
    GameState state = m_mirror.state();
    ReadFailure failure;
    if (!putStateChange(change.fields, state, failure)) return logUnread("a change", failure);
    m_mirror.mirrorState(state);
    show(m_hostDisplay);
}

void Joiner::apply(const DisplayChange& change) {
    // Starts from the display as the host sent it, not from the mirror's, whose buttons show may
    // have turned off.
    BoardDisplay display = m_hostDisplay;
    ReadFailure failure;
    if (!putDisplayChange(change.fields, display, failure))
        return logUnread("a display change", failure);
    show(display);
}

void Joiner::show(const BoardDisplay& display) {
    m_hostDisplay = display;
    BoardDisplay shown = display;
    const bool ours = m_seat >= 1 && m_mirror.state().currentPlayer == m_seat;
    shown.rollEnabled = ours && display.rollEnabled;
    shown.assetButtonsEnabled = ours && display.assetButtonsEnabled;
    shown.playersMenuEnabled = false;
    // The host's words said in this seat's language: a field's name comes
    // in the game's words, the round is the state's.
    if (const int f = fieldOfStatusName(display.fieldName); f >= 0) shown.fieldName = statusName(f);
    if (!display.round.isEmpty()) shown.round = roundLine(m_mirror.state());
    m_mirror.mirrorDisplay(shown);
}

void Joiner::received(const QByteArray& utf8) {
    m_heard.restart();
    FrameResult read = readFrame(utf8, Sender::Host);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        qCWarning(zvNet).noquote()
            << "a bad message from the host:" << readErrorText(failure->reason) << failure->field;
        return;
    }
    for (Message& message : std::get<std::vector<Message>>(read))
        m_inbox.push_back(std::move(message));
    // In the order they came, also while a question's window waits inside
    // one of them: a later frame handled meanwhile takes its turn after
    // what came before it.
    while (!m_inbox.empty()) {
        const Message message = std::move(m_inbox.front());
        m_inbox.pop_front();
        handle(message);
    }
}

void Joiner::handle(const Message& message) {
    std::visit(Overloaded{
                   [&](const Welcome& w) {
                       m_seat = w.seat;
                       m_welcomed = true;
                       m_viewFresh = true;
                       apply(w.snapshot);
                       emit welcomed(w.seat);
                   },
                   [&](const Refused& r) {
                       m_ended = true;
                       const QString sentence = joinRefusalText(r.reason);
                       if (r.reason == JoinRefusal::WrongVersion)
                           emit failed(sentence);
                       else
                           emit refused(sentence);
                   },
                   [&](const SnapshotMessage& s) { apply(s.snapshot); },
                   [&](const StateChange& c) { apply(c); },
                   [&](const DisplayChange& c) { apply(c); },
                   [&](const DisplayMessage& d) {
                       show(d.display);
                       if (std::exchange(m_viewFresh, false)) emit viewPutRight();
                   },
                   [&](const EventMessage& e) {
                       GameEvent event = e.event;
                       if (auto* card = std::get_if<ev::CardDrawn>(&event))
                           card->text = cardText(card->lucky, card->card, card->text);
                       m_mirror.mirrorEvent(event);
                   },
                   [&](const Question& q) { answer(q); },
                   [&](const Verdict& v) {
                       for (Pending* p : m_pending)
                           if (p->id == v.id && !p->verdict) {
                               p->verdict = v;
                               p->loop->quit();
                           }
                   },
                   [&](const Waiting& w) { emit waiting(w.seat); },
                   [&](const SeatLost& s) { emit seatLost(s.seat); },
                   [&](const SeatBack& s) { emit seatBack(s.seat); },
                   [&](const Bye&) {
                       const bool wasIn = m_welcomed;
                       m_welcomed = false;
                       giveUpWaiting();
                       if (!m_ended && wasIn) emit hostGone();
                       m_ended = true;
                   },
                   [&](const Ping& p) { send(Pong{p.token}); },
                   [](const auto&) {},
               },
               message);
}

void Joiner::answer(const Question& question) {
    if (!m_welcomed || m_seat < 1) return;
    Decisions& d = m_answers ? *m_answers : m_nobody;
    Game& g = m_mirror;
    Asked asked = question.asked;
    // The card of a landing is open here while it is asked: what may be
    // bought and built on then is asked of the mirror, from its table.
    auto* visit = std::get_if<ask::PropertyVisit>(&asked);
    if (visit) {
        visit->table = g.table().readAll();
        g.mirrorLanding(visit->field);
    }
    if (auto* card = std::get_if<ask::CardDrawn>(&asked)) {
        card->title = cardTitle(card->lucky);
        card->text = cardText(card->lucky, card->number, card->text);
    }
    // The jail's notice in this board's language, the player as it calls him.
    if (auto* notice = std::get_if<ask::Notice>(&asked);
        notice && notice->jail > 0 && isPlayer(notice->player))
        *notice = jailNotice(static_cast<JailCause>(notice->jail - 1), notice->player,
                             g.state().players[notice->player].name);
    Reply reply = answerAsked(d, g, asked);
    if (visit) g.mirrorLanding(0);
    if (auto* dice = std::get_if<reply::Dice>(&reply))
        *dice = {std::clamp(dice->first, 1, 6), std::clamp(dice->second, 1, 6)};
    // Sent on the connection as it is now: one lost meanwhile is asked again
    // when it is back.
    if (m_welcomed) send(Answer{question.id, reply});
}

} // namespace zv::net
