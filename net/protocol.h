#pragma once
// What a host and its joiners say to each other over a WebSocket: JSON text
// messages of one object each, told apart by their "kind". A joiner greets
// the host (hello) and is welcomed to a seat, or refused; the host then
// sends the game as it stands (snapshot), everything that happens in it
// (event), the questions the game asks the joiner's seat (question) and who
// the game is waiting for; the joiner answers (answer) and asks the game
// for its actions (request), which the host's game judges like a click at
// its own board. docs/NETWORK.md describes every message and its bounds.

#include "engine/game.h"
#include "engine/remote_judge.h"
#include "net/board_display.h"
#include "net/limits.h"
#include "net/net_events.h"
#include "net/questions.h"
#include "net/read_error.h"
#include "net/snapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace zv::net {

// Raised whenever a message changes its meaning; a host takes joiners of its
// own version only.
constexpr int ProtocolVersion = 3;
// The program's version, as the greeting tells it ("0.1").
QString programVersion();

enum class Role { Player, Watcher };

// Why the host turns a joiner away.
enum class JoinRefusal {
    WrongVersion, // another protocol version
    WrongCode,    // not the game's join code
    TooManyTries, // wrong codes too quickly from one address
    GameFull,     // no seat left for a player
    NameTaken,    // another player has the name
    NotNow,       // the game takes nobody now (not begun, or over)
    BadMessages,  // the joiner sent what could not be read
    BadName,      // a name with characters nobody sees
    SentAway,     // the host sent this joiner away before the game began
    HandedOver,   // the seat answered nothing for too long: the computer plays it
};
// The sentence a joiner shows for a refusal.
QString joinRefusalText(JoinRefusal reason);

// Why one side ends the connection.
enum class ByeReason {
    Leaving,     // the joiner leaves, or the host closes its game
    GameOver,    // the game has ended
    BadMessages, // too many messages that could not be read
    Flooding,    // too many messages too quickly
};

// A join code: JoinCodeLength characters of JoinCodeAlphabet.
bool isJoinCode(const QString& code);
// A new code from the system's random source.
QString newJoinCode();
// The code as a person typed or pasted it (small letters, spaces, dashes).
QString typedJoinCode(const QString& typed);
// The code in three groups, as it is shown and read aloud ("AEF HJK 234").
QString groupedJoinCode(const QString& code);

struct Hello { // joiner -> host
    int protocol = ProtocolVersion;
    QString program;
    QString code; // a join code (isJoinCode)
    QString name; // 1..30 characters
    Role role = Role::Player;
    bool operator==(const Hello&) const = default;
};
struct Welcome {  // host -> joiner
    int seat = 0; // 1..4; 0 for a watcher
    Snapshot snapshot;
    bool operator==(const Welcome&) const = default;
};
struct Refused { // host -> joiner, who is then disconnected (also once welcomed: sent away, handed
                 // over)
    JoinRefusal reason = JoinRefusal::WrongCode;
    QString text; // the sentence, as the host has it
    bool operator==(const Refused&) const = default;
};
struct SnapshotMessage { // host -> joiner: the view put right
    Snapshot snapshot;
    bool operator==(const SnapshotMessage&) const = default;
};
struct EventMessage { // host -> joiner
    GameEvent event;
    bool operator==(const EventMessage&) const = default;
};
// Question (host -> seat) and Answer (seat -> host): questions.h.

// An action a player asks the game for, on behalf of the joiner's seat:
// the actions a judge elsewhere takes (PlayerAction).
enum class Action { Buy, Build, SellHouse, Mortgage, Redeem, Deal, Roll };
struct Request {          // joiner -> host
    std::uint32_t id = 1; // the joiner's numbering, from 1; the verdict names it
    Action action = Action::Roll;
    int player = 1;               // who asks, 1..4 (a deal's proposer)
    int field = 0;                // Buy .. Redeem: 1..39
    std::vector<SaleTerms> sales; // Deal: 1..39 sales, a sale to the bank with buyer 0
    bool operator==(const Request&) const = default;
};
// The request as the game takes it, and back.
PlayerAction actionOf(const Request& request);
Request requestOf(std::uint32_t id, const PlayerAction& action);

struct Verdict {          // host -> the joiner that asked: what the game said
    std::uint32_t id = 1; // the request's
    Outcome::Kind outcome = Outcome::Done;
    Refusal reason = Refusal::None; // when refused
    int player = 0;                 // who declined a deal, 0..4
    bool operator==(const Verdict&) const = default;
};
Verdict verdictOf(std::uint32_t id, const Outcome& outcome);
Outcome outcomeOf(const Verdict& verdict);

struct DisplayMessage { // host -> joiners: what the board's status area and buttons show
    BoardDisplay display;
    bool operator==(const DisplayMessage&) const = default;
};
struct StateChange { // host -> joiners: what changed of the state since the last snapshot or change
    // The changed fields as a snapshot's state has them (the players who
    // changed by number, "player"), checked when read; readStateChange puts them on
    // the state they change.
    QJsonObject fields;
    bool operator==(const StateChange&) const = default;
};
struct DisplayChange { // host -> joiners: what changed of the display since the last display or
                       // change
    // The changed fields as a display message has them (a list whole),
    // checked when read; readDisplay puts them on the display they change.
    QJsonObject fields;
    bool operator==(const DisplayChange&) const = default;
};
struct Waiting {  // host -> joiners: whose answer the game waits for
    int seat = 0; // 1..4; 0: nobody's elsewhere
    bool operator==(const Waiting&) const = default;
};
struct SeatLost { // host -> joiners: a seat's connection is gone
    int seat = 1;
    bool operator==(const SeatLost&) const = default;
};
struct SeatBack {
    int seat = 1;
    bool operator==(const SeatBack&) const = default;
};
struct Bye { // either way, before the connection is closed
    ByeReason reason = ByeReason::Leaving;
    bool operator==(const Bye&) const = default;
};
struct Ping { // either way; answered by a Pong of the same token
    std::uint32_t token = 0;
    bool operator==(const Ping&) const = default;
};
struct Pong {
    std::uint32_t token = 0;
    bool operator==(const Pong&) const = default;
};

using Message = std::variant<Hello, Welcome, Refused, SnapshotMessage, EventMessage, Question,
                             Answer, Request, Waiting, SeatLost, SeatBack, Bye, Ping, Pong, Verdict,
                             DisplayMessage, StateChange, DisplayChange>;

// Who sent a message: each side sends its own kinds only, and a joiner's
// messages are held to the smaller limit.
enum class Sender { Host, Joiner };
bool sends(Sender sender, const Message& message);

// The kind's name ("hello", "event", ...).
QString kindName(const Message& message);

// A message as compact JSON text. Texts are sent as a reader takes them:
// cut to their limits, control characters made spaces.
QByteArray encodeMessage(const Message& message);

// The one reader of what comes from the other computer. It trusts nothing:
// a message over the sender's size limit, not one JSON object, of a kind
// unknown or not the sender's, with a field missing, of the wrong type,
// out of range or unknown, or a text too long or with control characters
// is refused with the reason; nothing read wraps, and nothing read is ever
// a file's name.
using ReadResult = std::variant<Message, ReadFailure>;
ReadResult readMessage(const QByteArray& bytes, Sender sender);

// The host's messages of one moment may travel in one frame, in order:
// {"kind":"batch","messages":[{...},{...}]}, at most BatchLimit of them, no
// batch inside a batch, the whole frame within the host's limit. A joiner
// sends no batch.
constexpr int BatchLimit = 1024;
// A frame of several messages already encoded (encodeMessage).
QByteArray encodeBatch(const std::vector<QByteArray>& messages);
// What one frame holds: its one message, or every message of its batch;
// a batch any of whose messages the reader refuses is refused whole.
using FrameResult = std::variant<std::vector<Message>, ReadFailure>;
FrameResult readFrame(const QByteArray& bytes, Sender sender);

} // namespace zv::net
