/*
 * Seats joiners from the network at a running game and keeps their copies of it up to date. A
 * socket from the door becomes a Connection without a seat; its first message must be a greeting,
 * which greet() and seatFor() turn into a seat, a watcher's place or a refusal, and welcome() then
 * sends the game as it stands. Afterwards answers go to the seat's RemoteSeat and requests to the
 * game. In the other direction gameEvent() compares the game with the copies last broadcast, sends
 * the differences and then the event. A timer watches for joiners who keep the game waiting.
 */
#include "net/host.h"

#include "engine/board.h"
#include "net/player_name.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkInterface>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace zv::net {

namespace {

// The events after which the table may have changed: a purchase, a house,
// a mortgage, a sale, a bankruptcy, a property returned, a game begun.
bool mayChangeTable(const GameEvent& event) {
    // A change of cash is judged by its cause alone. An event this function leaves out does not
    // make gameEvent() read the table again, so joiners keep the old one until a listed event
    // comes or the sent copies are forgotten.
    if (const auto* cash = std::get_if<ev::CashChanged>(&event)) {
        switch (cash->cause) {
        case CashCause::Purchase:
        case CashCause::House:
        case CashCause::HouseSale:
        case CashCause::Mortgage:
        case CashCause::Redemption:
        case CashCause::Trade:
        case CashCause::BankSale:
            return true;
        default:
            return false;
        }
    }
    return std::holds_alternative<ev::PropertyBought>(event) ||
           std::holds_alternative<ev::HouseBuilt>(event) ||
           std::holds_alternative<ev::HouseSold>(event) ||
           std::holds_alternative<ev::Mortgaged>(event) ||
           std::holds_alternative<ev::Redeemed>(event) ||
           std::holds_alternative<ev::PropertySold>(event) ||
           std::holds_alternative<ev::Bankrupt>(event) ||
           std::holds_alternative<ev::PropertyReturned>(event) ||
           std::holds_alternative<ev::OwnerMarkChanged>(event) ||
           std::holds_alternative<ev::GameStarted>(event) ||
           std::holds_alternative<ev::GameLoaded>(event);
}

} // namespace

Host::Host(Game& game, QObject* parent)
    : QObject(parent), m_game(game), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    for (int p = 1; p <= MaxPlayers; ++p)
        m_remote[p] = std::make_unique<RemoteSeat>(
            p, [this, p](const Question& q) { ask(p, q); },
            [this](int player, bool waiting) {
                // Player 0 in the message says that the waiting is over.
                broadcast(Waiting{waiting ? player : 0});
                if (waiting && !m_answerTimer.isActive()) m_answerTimer.start(m_answerTimes.tickMs);
            });
    // Seat 0 belongs to nobody: seat() returns it for a number that is no player, so that its
    // caller has a valid reference in that case too.
    m_remote[0] = std::make_unique<RemoteSeat>(
        0, [](const Question&) {}, [](int, bool) {});
    m_remote[0]->abandon();
    connect(&m_door, &Door::opened, this, &Host::accept);
    connect(&m_answerTimer, &QTimer::timeout, this, &Host::lookAtAnswers);
    m_game.addListener(this);
}

void Host::setClock(std::function<qint64()> clock) {
    // Copied here before the door takes the original by move. Connections made earlier keep the
    // clock they were given.
    m_clock = clock;
    m_door.setClock(std::move(clock));
}

Host::~Host() {
    // The game is left first, so that no event reaches a host being taken down. The connections
    // are then cut from this object before they are deleted, which keeps a late gone() from
    // calling lost().
    m_game.removeListener(this);
    close();
    const std::vector<Connection*> connections = std::exchange(m_connections, {});
    for (Connection* c : connections) {
        c->disconnect(this);
        delete c;
    }
}

bool Host::listen(quint16 port) {
    // A new code for each attempt, made even when the port cannot be opened; the previous code
    // stops working.
    m_code = newJoinCode();
    if (m_door.listen(port)) {
        m_error.clear();
        return true;
    }
    //: %2 is the system's reason, in the desktop's language.
    m_error = QCoreApplication::translate("zv::net::Host",
                                          "A játékot nem lehet megnyitni a(z) %1 számú porton: %2")
                  .arg(QString::number(port), m_door.errorString());
    return false;
}

quint16 Host::port() const {
    return m_door.port();
}

QStringList Host::addresses() const {
    QStringList reachable, loopback;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : i.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.isLinkLocal() || a.isNull()) continue;
            (a.isLoopback() ? loopback : reachable) << a.toString();
        }
    }
    // Loopback addresses come last, as they are of use on this machine only; the first entry is
    // one other machines may reach, if there is one.
    return reachable + loopback;
}

void Host::setNetworkSeats(const PerPlayer<bool>& network, const PerPlayer<QString>& reserved) {
    for (int p = 1; p <= MaxPlayers; ++p) {
        m_seats[p].network = network[p];
        // Trimmed, so that a name of nothing but spaces reserves nothing.
        m_seats[p].reserved = reserved[p].trimmed();
    }
}

Decisions& Host::seat(int player) {
    return isPlayer(player) ? *m_remote[player] : *m_remote[0];
}

bool Host::seatTaken(int p) const {
    // The name makes a seat taken, not the connection: a player whose connection was lost still
    // has his seat, and seatConnected() tells the difference.
    return isPlayer(p) && !m_seats[p].name.isEmpty();
}

bool Host::seatConnected(int p) const {
    return isPlayer(p) && m_seats[p].connection;
}

QString Host::seatName(int p) const {
    return isPlayer(p) ? m_seats[p].name : QString();
}

QString Host::seatAddress(int p) const {
    return seatConnected(p) ? m_seats[p].connection->address() : QString();
}

bool Host::sendAway(int p) {
    // Possible until the first roll or jail turn of a game, which sets m_started.
    if (!seatConnected(p) || m_started) return false;
    Connection* c = m_seats[p].connection;
    qCWarning(zvNet) << "seat" << p << "at" << c->address() << "sent away";
    // The address is remembered, not the name: greet() refuses whoever comes from there later,
    // under another name as well.
    m_sentAway.insert(c->address());
    m_seats[p].name.clear();
    c->refuse(JoinRefusal::SentAway);
    return true;
}

int Host::watchers() const {
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(),
                                          [](const Connection* c) { return c->seat == 0; }));
}

void Host::handOver(int player, Decisions& computer) {
    if (!isPlayer(player)) return;
    // Set before the connection is refused, so that lost() finds the seat handed over and reports
    // no lost seat. From now on seatFor() also turns the name away.
    m_seats[player].handedOver = true;
    m_remote[player]->handOver(computer);
    // A joiner still there that answered nothing is told, and leaves.
    if (Connection* c = m_seats[player].connection) c->refuse(JoinRefusal::HandedOver);
}

void Host::lookAtAnswers() {
    bool anyWaiting = false;
    for (int p = 1; p <= MaxPlayers; ++p) {
        SeatInfo& s = m_seats[p];
        // -1 stands for nobody to wait for: no connection, a seat handed over, or nothing asked.
        // It is below both bounds, so it also takes back what was told before.
        const qint64 open = s.connection && !s.handedOver ? keptWaitingMs(p) : -1;
        anyWaiting = anyWaiting || open >= 0;
        if (open >= m_answerTimes.offerMs) {
            s.thinkingTold = true;
            // Told again at each tick in whole seconds: 61500 ms is told as 61.
            emit thinking(p, static_cast<int>(open / 1000));
        } else if (std::exchange(s.thinkingTold, false)) {
            // Sent once, when a player reported as thinking no longer is.
            emit thinking(p, -1);
        }
        if (open < m_answerTimes.handOverMs) {
            // Cleared as soon as the wait is below the bound, so that a later stall is reported
            // anew; within one stall it is reported once.
            s.stalledTold = false;
        } else if (!std::exchange(s.stalledTold, true)) {
            qCWarning(zvNet) << "seat" << p << "has answered nothing for" << open << "ms";
            emit stalled(p);
        }
    }
    // Open questions are asked about separately because anyWaiting leaves out seats without a
    // connection: the timer goes on for a player who may come back to his question.
    if (!anyWaiting && !anyQuestionOpen() && m_rollAwaited == 0) m_answerTimer.stop();
}

// The longer of two waits counts, that for an answer and that for a roll, cut to the time since
// the player connected. A question open for 90 s whose player came back 10 s ago gives 10 s; a
// negative result means that nothing is awaited.
qint64 Host::keptWaitingMs(int p) const {
    const qint64 asked = m_remote[p]->oldestOpenMs();
    const qint64 waited = m_rollAwaited == p ? std::max(asked, m_rollAwaitedFor.elapsed()) : asked;
    // A player back from a lost connection is not blamed for the time he was away.
    return waited < 0 ? waited : std::min(waited, m_seats[p].connectedFor.elapsed());
}

void Host::close() {
    if (m_closed) return;
    // Set before the goodbyes: lost() then broadcasts no lost seats, and a roll still queued is
    // not played.
    m_closed = true;
    // A connection closed may leave the list at once.
    const std::vector<Connection*> connections = m_connections;
    for (Connection* c : connections)
        c->bye(ByeReason::Leaving);
    m_door.close();
    m_answerTimer.stop();
    // Seats already handed to the computer are left as they are.
    for (int p = 1; p <= MaxPlayers; ++p)
        if (!m_remote[p]->handedOver()) m_remote[p]->abandon();
}

void Host::accept() {
    QTcpSocket* tcp = nullptr;
    while (QWebSocket* socket = m_door.nextSocket(tcp)) {
        // A handshake may end after the host has closed; such a socket gets no Connection, so it
        // is deleted here.
        if (m_closed) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* c = new Connection(socket, tcp, m_clock, this);
        m_connections.push_back(c);
        connect(c, &Connection::received, this,
                [this, c](const Message& message) { received(c, message); });
        connect(c, &Connection::gone, this, [this, c] { lost(c); });
        connect(c, &Connection::counted, this, [this] { ++m_badMessages; });
    }
}

void Host::received(Connection* c, const Message& message) {
    const auto bad = [&](const QString& why) { c->countBad(why); };
    if (c->seat < 0) {
        if (const auto* hello = std::get_if<Hello>(&message))
            greet(c, *hello);
        else {
            // Before the greeting a single wrong message ends the connection; after it, wrong
            // messages are counted and it takes too many of them.
            c->countBad(QStringLiteral("a message before the greeting"));
            c->refuse(JoinRefusal::BadMessages);
        }
        return;
    }
    // The seat is 0 or a player's from here on, so it can index m_remote. A watcher may ping and
    // say goodbye, but his answers and requests count as bad.
    std::visit(Overloaded{
                   [&](const Answer& a) {
                       if (c->seat == 0)
                           bad(QStringLiteral("a watcher's answer"));
                       else if (!m_remote[c->seat]->answer(a))
                           bad(QStringLiteral("an answer to no open question"));
                   },
                   [&](const Request& r) { request(c, r); },
                   [&](const Ping& p) { c->send(Pong{p.token}); },
                   [&](const Pong&) {},
                   [&](const Bye&) { c->bye(ByeReason::Leaving); },
                   [&](const auto&) { bad(QStringLiteral("a greeting after the greeting")); },
               },
               message);
}

// The order of the checks decides what a joiner learns: names, seats and the list of those sent
// away are looked at after the code has matched. A refusal is emitted for the desktop as well as
// sent.
void Host::greet(Connection* c, const Hello& hello) {
    const auto refuse = [&](JoinRefusal reason) {
        emit refused(c->address(), static_cast<int>(reason));
        c->refuse(reason);
    };
    if (hello.protocol != ProtocolVersion) return refuse(JoinRefusal::WrongVersion);
    if (m_closed) return refuse(JoinRefusal::NotNow);
    const auto tellGuessing = [&] {
        // Emitted again with each further try once the count has reached GuessingTold; tries
        // refused unread by the slowed door count too.
        if (++m_wrongTries >= GuessingTold) emit guessing(m_wrongTries);
    };
    // Too many wrong codes lately: the code is not even compared.
    if (m_door.slowed(c->address())) {
        tellGuessing();
        return refuse(JoinRefusal::TooManyTries);
    }
    if (hello.code != m_code) {
        m_door.wrongCode(c->address());
        tellGuessing();
        return refuse(JoinRefusal::WrongCode);
    }
    if (m_sentAway.contains(c->address())) return refuse(JoinRefusal::SentAway);
    if (hasHiddenCharacters(hello.name)) return refuse(JoinRefusal::BadName);
    c->name = hello.name.trimmed();
    if (hello.role == Role::Watcher) {
        // The newcomer still has seat -1 and is not counted: with a limit of 8, the ninth watcher
        // is refused.
        if (watchers() >= WatcherLimit) return refuse(JoinRefusal::GameFull);
        return welcome(c, 0, false);
    }
    bool back = false;
    JoinRefusal refusal = JoinRefusal::GameFull;
    const int seat = seatFor(hello.name, back, refusal);
    if (seat == 0) return refuse(refusal);
    welcome(c, seat, back);
}

// Returns the seat for a name, or 0 with the reason in refusal. Names of local players come first,
// then a seat already held under the name, then free seats. A returning player is found before
// joinable is looked at, so he gets back in during a started game, where a new one does not. Names
// are compared by nameKey(), not letter by letter.
int Host::seatFor(const QString& name, bool& back, JoinRefusal& refusal) const {
    const QString wanted = nameKey(name);
    for (int p = 1; p <= MaxPlayers; ++p) {
        if (m_seats[p].network || m_localNames[p].isEmpty() || nameKey(m_localNames[p]) != wanted)
            continue;
        refusal = JoinRefusal::NameTaken;
        return 0;
    }
    for (int p = 1; p <= MaxPlayers; ++p) {
        const SeatInfo& s = m_seats[p];
        if (!s.network || s.name.isEmpty() || nameKey(s.name) != wanted) continue;
        // The name is in use by someone still connected; the newcomer does not push him out.
        if (s.connection) {
            refusal = JoinRefusal::NameTaken;
            return 0;
        }
        if (s.handedOver) {
            refusal = JoinRefusal::NotNow;
            return 0;
        }
        back = true;
        return p;
    }
    const auto free = [&](int p) {
        return m_seats[p].network && m_seats[p].name.isEmpty() && !m_seats[p].handedOver;
    };
    const Phase phase = m_game.state().phase;
    const bool joinable = phase != Phase::Over && !m_started;
    // A seat kept for a name is that player's only: whoever else comes
    // first takes a seat kept for nobody, or none.
    int found = 0;
    // With seats 2 and 3 free and 3 kept for a name, the joiner of that name gets 3, though 2
    // comes first; another joiner gets 2, and the next one none.
    for (int p = 1; p <= MaxPlayers && !found; ++p)
        if (free(p) && !m_seats[p].reserved.isEmpty() && nameKey(m_seats[p].reserved) == wanted)
            found = p;
    for (int p = 1; p <= MaxPlayers && !found; ++p)
        if (free(p) && m_seats[p].reserved.isEmpty()) found = p;
    // Asked before joinable: with no free seat the answer is that the game is full, started or
    // not.
    if (!found) {
        refusal = JoinRefusal::GameFull;
        return 0;
    }
    if (!joinable) {
        refusal = JoinRefusal::NotNow;
        return 0;
    }
    return found;
}

void Host::welcome(Connection* c, int seat, bool back) {
    c->seat = seat;
    c->keepAlive(m_keepAlive);
    if (seat > 0) {
        m_seats[seat].name = c->name;
        m_seats[seat].connection = c;
        m_seats[seat].connectedFor.start();
    }
    // The whole game goes first, then the board and who is being waited for, so that what follows
    // finds something to apply to.
    c->send(Welcome{seat, snapshotOf(m_game)});
    c->send(DisplayMessage{sendableDisplay(m_game.display())});
    for (int p = 1; p <= MaxPlayers; ++p)
        if (m_remote[p]->waiting() && !m_remote[p]->handedOver()) c->send(Waiting{p});
    // What everyone else holds may be older than this joiner's.
    forgetSent();
    emit joined(seat, c->name);
    if (back) {
        broadcast(SeatBack{seat});
        emit seatBack(seat);
        // These went to the earlier connection or, while there was none, to nobody; ask() does not
        // keep them, the RemoteSeat does.
        for (const Question& q : m_remote[seat]->openQuestions())
            c->send(q);
    }
}

void Host::request(Connection* c, const Request& r) {
    const auto verdict = [&](const Outcome& outcome) { c->send(verdictOf(r.id, outcome)); };
    // The seat of the connection decides who is asking, not the number in the request. The request
    // still gets its verdict before it is counted as bad.
    if (c->seat == 0 || r.player != c->seat) {
        verdict(Refusal::NoSuchPlayer);
        c->countBad(c->seat == 0 ? QStringLiteral("a watcher's request")
                                 : QStringLiteral("a request for another seat"));
        return;
    }
    if (m_seats[c->seat].handedOver) return verdict(Refusal::NotNow);
    const PlayerAction action = actionOf(r);
    if (action.kind != PlayerAction::Kind::Roll) {
        // Nothing is done to a move under way but what its questions allow.
        if (m_game.moving() && !m_remote[c->seat]->waiting()) return verdict(Refusal::NotNow);
        return verdict(carryOut(action));
    }
    const GameState& s = m_game.state();
    if (s.phase != Phase::Playing) return verdict(Refusal::NoGame);
    if (s.currentPlayer != r.player) return verdict(Refusal::NotTheirTurn);
    // m_rollPending covers the gap between a roll accepted and its move begun, when moving() may
    // still be false: a second press in that gap is refused.
    if (!m_game.display().rollEnabled || m_game.moving() || m_rollPending || anyQuestionOpen())
        return verdict(Refusal::NotNow);
    // The roll is taken; its move is played from the event loop, as a
    // press of the board's button would be.
    m_rollPending = true;
    // The verdict says that the roll was accepted; its outcome reaches the joiner through the
    // game's events.
    verdict(Outcome::Done);
    QTimer::singleShot(0, this, [this, player = r.player] {
        // Cleared before onRoll, which may play a whole move before it returns. The host may have
        // closed since the request, so that is asked again.
        m_rollPending = false;
        if (onRoll && !m_closed) onRoll(player);
    });
}

Outcome Host::carryOut(const PlayerAction& a) {
    switch (a.kind) {
    case PlayerAction::Kind::Buy:
        return m_game.buy(a.player, a.field);
    case PlayerAction::Kind::Build:
        return m_game.build(a.player, a.field);
    case PlayerAction::Kind::SellHouse:
        return m_game.sellHouse(a.player, a.field);
    case PlayerAction::Kind::Mortgage:
        return m_game.mortgage(a.player, a.field);
    case PlayerAction::Kind::Redeem:
        return m_game.redeem(a.player, a.field);
    case PlayerAction::Kind::Deal:
        return m_game.makeDeal(a.deal);
    case PlayerAction::Kind::Roll:
        // request() deals with rolls itself and does not pass them on; one that came here would be
        // refused.
        break;
    }
    return Refusal::NotNow;
}

bool Host::anyQuestionOpen() const {
    for (int p = 1; p <= MaxPlayers; ++p)
        if (m_remote[p]->waiting()) return true;
    return false;
}

void Host::lost(Connection* c) {
    const auto it = std::find(m_connections.begin(), m_connections.end(), c);
    // A connection no longer in the list has been dealt with already.
    if (it == m_connections.end()) return;
    m_connections.erase(it);
    // Retired rather than deleted, as this runs from the connection's own signal and one of its
    // messages may still be being handled.
    c->retire();
    if (c->seat < 0) return;
    // The seat may have passed to another connection since, after sendAway() freed its name;
    // comparing with c keeps that one in place.
    if (c->seat > 0 && m_seats[c->seat].connection == c && m_seats[c->seat].handedOver) {
        // Handed to the computer while still connected: nothing is lost.
        m_seats[c->seat].connection = nullptr;
    } else if (c->seat > 0 && m_seats[c->seat].connection == c) {
        // The name stays in the seat, and by it seatFor() lets the player back.
        m_seats[c->seat].connection = nullptr;
        if (!m_closed) broadcast(SeatLost{c->seat});
        emit seatLost(c->seat);
    }
    emit left(c->seat, c->name);
}

void Host::ask(int player, const Question& question) {
    // Without a connection the question stays open in the RemoteSeat, and welcome() sends it when
    // the player returns.
    if (Connection* c = m_seats[player].connection) c->send(question);
}

bool Host::anyoneGreeted() const {
    return std::any_of(m_connections.begin(), m_connections.end(),
                       [](const Connection* c) { return c->seat >= 0 && c->open(); });
}

void Host::broadcast(const Message& message) {
    if (!anyoneGreeted()) return;
    // Encoded once for everyone.
    broadcast(encodeMessage(message));
}

void Host::broadcast(const QByteArray& encoded) {
    for (Connection* c : m_connections)
        if (c->seat >= 0) c->post(encoded);
    // One flush is queued however many messages a pass of the event loop posts: ten broadcasts in
    // a row still leave together.
    if (!std::exchange(m_flushQueued, true))
        QMetaObject::invokeMethod(this, &Host::flushAll, Qt::QueuedConnection);
}

void Host::flushAll() {
    // Cleared before the flushing, so that a message broadcast meanwhile queues a flush of its
    // own.
    m_flushQueued = false;
    Connection::SharedFrame shared;
    // A socket may report its end while writing: the list is not walked as
    // it changes.
    const std::vector<Connection*> connections = m_connections;
    for (Connection* c : connections)
        c->flush(&shared);
}

// With the copies gone, the next event sent is preceded by the whole state, the table and the
// board instead of differences, which brings everyone to the same point.
void Host::forgetSent() {
    m_sentState.reset();
    m_sentTable.reset();
    m_sentDisplay.reset();
}

void Host::gameEvent(const Game&, const GameEvent& event) {
    // A new or loaded game can be joined again until its first roll or jail turn.
    if (std::holds_alternative<ev::GameStarted>(event) ||
        std::holds_alternative<ev::GameLoaded>(event))
        m_started = false;
    if (std::holds_alternative<ev::DiceRolled>(event) ||
        std::holds_alternative<ev::JailTurn>(event))
        m_started = true;
    const GameState& now = m_game.state();
    const int turn = now.currentPlayer;
    // True when the game stands still until a joiner presses the roll button; this wait has no
    // question in a RemoteSeat, so it is timed here.
    const bool rollAwaited = now.phase == Phase::Playing && isPlayer(turn) &&
                             m_seats[turn].network && !m_seats[turn].handedOver &&
                             m_game.display().rollEnabled && !m_game.moving();
    if (!rollAwaited) {
        m_rollAwaited = 0;
    } else if (m_rollAwaited != turn) {
        // The clock starts when the awaited player changes; further events while he is awaited do
        // not set it back.
        m_rollAwaited = turn;
        m_rollAwaitedFor.start();
        if (!m_answerTimer.isActive()) m_answerTimer.start(m_answerTimes.tickMs);
    }
    if (!anyoneGreeted()) {
        // Changes are not sent while nobody listens, so the copies would no longer match what a
        // later joiner holds.
        forgetSent();
        return;
    }
    // What changed meanwhile goes with the next event sent.
    if (!sentToJoiners(event)) return;
    // The state, the table and the board first, then the event that tells
    // of them.
    const GameState& state = m_game.state();
    // Stays empty when the table was not read, could not be read or is the same as the one sent.
    std::optional<std::vector<TelekRecord>> table;
    if (mayChangeTable(event) || !m_sentTable) {
        table = m_game.table().readAll();
        if (table && m_sentTable && *table == *m_sentTable) table.reset();
    }
    if (!m_sentState || table) {
        Snapshot snapshot = snapshotOf(state, table.value_or(std::vector<TelekRecord>{}));
        // Tells an empty table from one left out because it has not changed.
        snapshot.hasTable = table.has_value();
        broadcast(SnapshotMessage{snapshot});
        m_sentState = state;
        if (table) m_sentTable = std::move(table);
    } else if (*m_sentState != state) {
        // A token's step or a die's face: what changed, not the whole.
        StateChange change;
        // The difference is taken from the state last broadcast, which joiners hold; m_sentState
        // must therefore move on with each change sent.
        writeStateChange(change.fields, *m_sentState, state);
        broadcast(change);
        m_sentState = state;
    }
    // Most events leave the board's texts and buttons as they were: those
    // are compared as the board has them before they are made sendable.
    if (!m_sentDisplay || m_shownDisplay != m_game.display()) {
        // Two copies are kept: m_shownDisplay as the board has it, for the quick comparison, and
        // m_sentDisplay as it was sent. When only the first differs, nothing is sent.
        m_shownDisplay = m_game.display();
        const BoardDisplay display = sendableDisplay(m_shownDisplay);
        if (!m_sentDisplay) {
            broadcast(DisplayMessage{display});
        } else if (*m_sentDisplay != display) {
            // A token's field, a sum: what changed, not the whole.
            DisplayChange change;
            writeDisplay(change.fields, display, &*m_sentDisplay);
            broadcast(change);
        }
        m_sentDisplay = display;
    }
    broadcast(encoded(event));
}

QByteArray Host::encoded(const GameEvent& event) {
    // A walk tells the same few events at every step (a step's sound, a
    // token moved, the board to draw again): those are encoded once.
    for (const auto& [told, bytes] : m_recentEvents)
        if (!bytes.isEmpty() && told == event) return bytes;
    // An empty entry marks a slot not used yet. The new event takes the place of the oldest: with
    // four slots they are filled 0, 1, 2, 3 and then 0 again.
    QByteArray bytes = encodeMessage(EventMessage{event});
    m_recentEvents[m_nextRecent] = {event, bytes};
    m_nextRecent = (m_nextRecent + 1) % m_recentEvents.size();
    return bytes;
}

} // namespace zv::net
