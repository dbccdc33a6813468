#include "net/protocol.h"

#include "engine/money.h"
#include "engine/telek_table.h"
#include "net/field_io.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <limits>

#ifndef ZV_PROGRAM_VERSION
#error "the build names the program's version (ZV_PROGRAM_VERSION)"
#endif

namespace zv::net {

namespace {

// The kinds' names in the order of Message's alternatives.
constexpr std::array<const char*, std::variant_size_v<Message>> KindNames{
    "hello",   "welcome", "refused",  "snapshot", "event", "question", "answer",
    "request", "waiting", "seatLost", "seatBack", "bye",   "ping",     "pong"};

constexpr std::array<Named<Role>, 2> RoleNames{
    {{Role::Player, "player"}, {Role::Watcher, "watcher"}}};
constexpr std::array<Named<JoinRefusal>, 7> RefusalNames{
    {{JoinRefusal::WrongVersion, "wrongVersion"},
     {JoinRefusal::WrongCode, "wrongCode"},
     {JoinRefusal::TooManyTries, "tooManyTries"},
     {JoinRefusal::GameFull, "gameFull"},
     {JoinRefusal::NameTaken, "nameTaken"},
     {JoinRefusal::NotNow, "notNow"},
     {JoinRefusal::BadMessages, "badMessages"}}};
constexpr std::array<Named<ByeReason>, 4> ByeNames{{{ByeReason::Leaving, "leaving"},
                                                    {ByeReason::GameOver, "gameOver"},
                                                    {ByeReason::BadMessages, "badMessages"},
                                                    {ByeReason::Flooding, "flooding"}}};
constexpr std::array<Named<Action>, 9> ActionNames{{{Action::Buy, "buy"},
                                                    {Action::Build, "build"},
                                                    {Action::SellHouse, "sellHouse"},
                                                    {Action::Mortgage, "mortgage"},
                                                    {Action::Redeem, "redeem"},
                                                    {Action::SellToPlayer, "sellToPlayer"},
                                                    {Action::SellToBank, "sellToBank"},
                                                    {Action::Roll, "roll"},
                                                    {Action::EndVisit, "endVisit"}}};

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t TokenMax = std::numeric_limits<std::uint32_t>::max();

bool sixDigits(const QString& code) {
    if (code.size() != JoinCodeDigits) return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool needsField(Action action) {
    return action != Action::Roll && action != Action::EndVisit;
}

// The fields of the kinds that are not events, questions or answers (those
// have files of their own) and not snapshots (nested).
template <typename IO> struct MessageFields {
    IO& io;
    void operator()(Hello& m) {
        io.integer("protocol", m.protocol, 1, Int32Max);
        io.text("program", m.program, VersionTextLimit);
        io.text("code", m.code, JoinCodeDigits);
        io.text("name", m.name, PlayerNameLimit);
        io.choice("role", m.role, RoleNames);
    }
    void operator()(Welcome& m) { io.integer("seat", m.seat, 0, MaxPlayers); }
    void operator()(Refused& m) {
        io.choice("reason", m.reason, RefusalNames);
        io.text("text", m.text, SentenceLimit);
    }
    void operator()(Request& m) {
        io.choice("action", m.action, ActionNames);
        if (needsField(m.action)) io.integer("field", m.field, 1, TelekRecordCount);
        if (m.action == Action::SellToPlayer) {
            io.integer("seller", m.seller, 1, MaxPlayers);
            io.integer("buyer", m.buyer, 1, MaxPlayers);
            io.number("price", m.price, 0, static_cast<double>(CashMax));
        }
    }
    void operator()(Waiting& m) { io.integer("seat", m.seat, 0, MaxPlayers); }
    void operator()(SeatLost& m) { io.integer("seat", m.seat, 1, MaxPlayers); }
    void operator()(SeatBack& m) { io.integer("seat", m.seat, 1, MaxPlayers); }
    void operator()(Bye& m) { io.choice("reason", m.reason, ByeNames); }
    void operator()(Ping& m) { io.integer("token", m.token, 0, TokenMax); }
    void operator()(Pong& m) { io.integer("token", m.token, 0, TokenMax); }
    template <typename Other> void operator()(Other&) {}
};

// What the fields above cannot say of a greeting: a code of digits, and a
// name that is more than spaces.
void checkHello(const Hello& m, FieldReader& f) {
    if (!f.ok()) return;
    if (!sixDigits(m.code))
        f.fail(ReadError::BadText, "code");
    else if (m.program.isEmpty())
        f.fail(ReadError::BadText, "program");
    else if (m.name.trimmed().isEmpty())
        f.fail(ReadError::BadText, "name");
}

} // namespace

QString programVersion() {
    return QStringLiteral(ZV_PROGRAM_VERSION);
}

QString joinRefusalText(JoinRefusal reason) {
    switch (reason) {
    case JoinRefusal::WrongVersion:
        return QStringLiteral("A két gépen a program más változata fut; a közös játékhoz "
                              "ugyanaz a változat kell.");
    case JoinRefusal::WrongCode:
        return QStringLiteral("A csatlakozási kód hibás.");
    case JoinRefusal::TooManyTries:
        return QStringLiteral("Túl sok hibás próbálkozás: várj egy kicsit, és próbáld újra.");
    case JoinRefusal::GameFull:
        return QStringLiteral("A játékban már nincs szabad hely.");
    case JoinRefusal::NameTaken:
        return QStringLiteral("Ezen a néven már játszik valaki ebben a játékban.");
    case JoinRefusal::NotNow:
        return QStringLiteral("A játékhoz most nem lehet csatlakozni.");
    case JoinRefusal::BadMessages:
        return QStringLiteral("A kapcsolaton olvashatatlan üzenetek érkeztek.");
    }
    return {};
}

bool sends(Sender sender, const Message& message) {
    const bool joiners = std::holds_alternative<Hello>(message) ||
                         std::holds_alternative<Answer>(message) ||
                         std::holds_alternative<Request>(message);
    const bool both = std::holds_alternative<Bye>(message) ||
                      std::holds_alternative<Ping>(message) ||
                      std::holds_alternative<Pong>(message);
    return both || (sender == Sender::Joiner) == joiners;
}

QString kindName(const Message& message) {
    return QLatin1String(KindNames[message.index()]);
}

QByteArray encodeMessage(const Message& message) {
    QJsonObject m{{QStringLiteral("kind"), kindName(message)}};
    Message copy = message;
    Writer writer(m);
    std::visit(MessageFields<Writer>{writer}, copy);
    std::visit(Overloaded{
                   [&](const Welcome& w) {
                       QJsonObject s;
                       writeSnapshot(s, w.snapshot);
                       m.insert(QStringLiteral("snapshot"), s);
                   },
                   [&](const SnapshotMessage& w) {
                       QJsonObject s;
                       writeSnapshot(s, w.snapshot);
                       m.insert(QStringLiteral("snapshot"), s);
                   },
                   [&](const EventMessage& e) { writeEvent(m, e.event); },
                   [&](const Question& q) { writeQuestion(m, q); },
                   [&](const Answer& a) { writeAnswer(m, a); },
                   [](const auto&) {},
               },
               message);
    return QJsonDocument(m).toJson(QJsonDocument::Compact);
}

ReadResult readMessage(const QByteArray& bytes, Sender sender) {
    const qsizetype limit = sender == Sender::Joiner ? JoinerMessageLimit : HostMessageLimit;
    if (bytes.size() > limit) return ReadFailure{ReadError::TooLarge, {}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) return ReadFailure{ReadError::NotJson, {}};
    if (!document.isObject()) return ReadFailure{ReadError::NotAnObject, {}};
    const QJsonObject object = document.object();

    // The kind first: what it is decides which fields must follow.
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    std::size_t index = KindNames.size();
    for (std::size_t i = 0; i < KindNames.size() && kind.isString(); ++i)
        if (kind.toString() == QLatin1String(KindNames[i])) index = i;
    if (index == KindNames.size())
        return ReadFailure{ReadError::UnknownKind, QStringLiteral("kind")};
    Message message = alternativeAt<Message>(index);
    if (!sends(sender, message)) return ReadFailure{ReadError::WrongSender, QStringLiteral("kind")};

    ReadFailure failure;
    FieldReader f(object, failure);
    f.text("kind", 1, 40);
    Reader reader(f);
    std::visit(MessageFields<Reader>{reader}, message);
    std::visit(Overloaded{
                   [&](Hello& h) { checkHello(h, f); },
                   [&](Welcome& w) {
                       FieldReader s = f.object("snapshot");
                       w.snapshot = readSnapshot(s);
                       s.finish();
                   },
                   [&](SnapshotMessage& w) {
                       FieldReader s = f.object("snapshot");
                       w.snapshot = readSnapshot(s);
                       s.finish();
                   },
                   [&](EventMessage& e) { e.event = readEvent(f); },
                   [&](Question& q) { q = readQuestion(f); },
                   [&](Answer& a) { a = readAnswer(f); },
                   [](auto&) {},
               },
               message);
    if (!f.finish()) return failure;
    return message;
}

} // namespace zv::net
