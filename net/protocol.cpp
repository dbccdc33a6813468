/*
 * Turns messages between a host and its joiners into JSON bytes, and reads them back with their
 * fields checked. encodeMessage writes the kind, the flat fields through MessageFields and then
 * the nested parts; encodeBatch joins finished texts into one frame. On the way in frameObject
 * bounds the size and parses, and readObject finds the kind, asks sends whether that side may send
 * it, and reads the fields through one FieldReader. The caller gets either what was read or the
 * first fault. Requests and outcomes are also translated to and from the engine's types here, and
 * join codes made and checked.
 */
#include "net/protocol.h"

#include "engine/money.h"
#include "engine/telek_table.h"
#include "net/field_io.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <limits>

#ifndef ZV_PROGRAM_VERSION
#error "the build names the program's version (ZV_PROGRAM_VERSION)"
#endif

namespace zv::net {

namespace {

// The kinds' names in the order of Message's alternatives.
constexpr std::array<const char*, std::variant_size_v<Message>> KindNames{
    "hello",  "welcome", "refused", "snapshot", "event",    "question",
    "answer", "request", "waiting", "seatLost", "seatBack", "bye",
    "ping",   "pong",    "verdict", "display",  "change",   "displayChange"};

// The words in these tables are what crosses the wire, used for writing and reading alike:
// changing one makes the two ends of different builds refuse each other's messages.
constexpr std::array<Named<Role>, 2> RoleNames{
    {{Role::Player, "player"}, {Role::Watcher, "watcher"}}};
constexpr std::array<Named<JoinRefusal>, 10> RefusalNames{
    {{JoinRefusal::WrongVersion, "wrongVersion"},
     {JoinRefusal::WrongCode, "wrongCode"},
     {JoinRefusal::TooManyTries, "tooManyTries"},
     {JoinRefusal::GameFull, "gameFull"},
     {JoinRefusal::NameTaken, "nameTaken"},
     {JoinRefusal::NotNow, "notNow"},
     {JoinRefusal::BadMessages, "badMessages"},
     {JoinRefusal::BadName, "badName"},
     {JoinRefusal::SentAway, "sentAway"},
     {JoinRefusal::HandedOver, "handedOver"}}};
constexpr std::array<Named<ByeReason>, 4> ByeNames{{{ByeReason::Leaving, "leaving"},
                                                    {ByeReason::GameOver, "gameOver"},
                                                    {ByeReason::BadMessages, "badMessages"},
                                                    {ByeReason::Flooding, "flooding"}}};
constexpr std::array<Named<Action>, 7> ActionNames{{{Action::Buy, "buy"},
                                                    {Action::Build, "build"},
                                                    {Action::SellHouse, "sellHouse"},
                                                    {Action::Mortgage, "mortgage"},
                                                    {Action::Redeem, "redeem"},
                                                    {Action::Deal, "deal"},
                                                    {Action::Roll, "roll"}}};
constexpr std::array<Named<Outcome::Kind>, 4> OutcomeNames{{{Outcome::Done, "done"},
                                                            {Outcome::Refused, "refused"},
                                                            {Outcome::ReadFailed, "readFailed"},
                                                            {Outcome::WriteFailed, "writeFailed"}}};
constexpr std::array<Named<Refusal>, 22> RefusalReasonNames{
    {{Refusal::None, "none"},
     {Refusal::NoGame, "noGame"},
     {Refusal::NotNow, "notNow"},
     {Refusal::NotTheirTurn, "notTheirTurn"},
     {Refusal::NoSuchPlayer, "noSuchPlayer"},
     {Refusal::SamePlayer, "samePlayer"},
     {Refusal::NotOwnable, "notOwnable"},
     {Refusal::AlreadyOwned, "alreadyOwned"},
     {Refusal::NotOwner, "notOwner"},
     {Refusal::NotEnoughCash, "notEnoughCash"},
     {Refusal::NotAStreet, "notAStreet"},
     {Refusal::GroupNotWhole, "groupNotWhole"},
     {Refusal::NotInGroup, "notInGroup"},
     {Refusal::HotelStands, "hotelStands"},
     {Refusal::HousesStand, "housesStand"},
     {Refusal::NoHouse, "noHouse"},
     {Refusal::Mortgaged, "mortgaged"},
     {Refusal::NotMortgaged, "notMortgaged"},
     {Refusal::OutOfRange, "outOfRange"},
     {Refusal::NoCard, "noCard"},
     {Refusal::NotADie, "notADie"},
     {Refusal::Declined, "declined"}}};

// Kept in 64 bits, as the readers compare ranges. These bounds, 2147483647 and 4294967295, lie far
// below 2^53, so a JSON number held as a double carries them exactly.
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t TokenMax = std::numeric_limits<std::uint32_t>::max();

// Asked by requestOf and by MessageFields in both directions, so sender and reader agree on when
// "field" is there. An action added to the enum needs a field unless it is named here.
bool needsField(Action action) {
    return action != Action::Roll && action != Action::Deal;
}

constexpr std::int64_t IdMax = std::numeric_limits<std::uint32_t>::max();

// The fields of the kinds that are not events, questions or answers (those
// have files of their own) and not snapshots (nested).
template <typename IO> struct MessageFields {
    IO& io;
    void operator()(Hello& m) {
        io.integer("protocol", m.protocol, 1, Int32Max);
        io.text("program", m.program, VersionTextLimit);
        io.text("code", m.code, OtherCodeLimit);
        io.text("name", m.name, PlayerNameLimit);
        io.choice("role", m.role, RoleNames);
    }
    // Seat 0 passes here and in Waiting, while SeatLost and SeatBack must name one from 1 up. The
    // snapshot is nested, so encodeMessage and readObject handle it apart.
    void operator()(Welcome& m) { io.integer("seat", m.seat, 0, MaxPlayers); }
    void operator()(Refused& m) {
        io.choice("reason", m.reason, RefusalNames);
        io.text("text", m.text, SentenceLimit);
    }
    void operator()(Request& m) {
        io.integer("id", m.id, 1, IdMax);
        io.choice("action", m.action, ActionNames);
        io.integer("player", m.player, 1, MaxPlayers);
        // Must come after the action: in reading, m.action has its value only once the choice
        // above is done. A roll that carries a "field" all the same is not asked for it here, and
        // finish() then refuses the message.
        if (needsField(m.action)) io.integer("field", m.field, 1, TelekRecordCount);
    }
    void operator()(Verdict& m) {
        io.integer("id", m.id, 1, IdMax);
        io.choice("outcome", m.outcome, OutcomeNames);
        io.choice("reason", m.reason, RefusalReasonNames);
        io.integer("player", m.player, 0, MaxPlayers);
    }
    void operator()(Waiting& m) { io.integer("seat", m.seat, 0, MaxPlayers); }
    void operator()(SeatLost& m) { io.integer("seat", m.seat, 1, MaxPlayers); }
    void operator()(SeatBack& m) { io.integer("seat", m.seat, 1, MaxPlayers); }
    void operator()(Bye& m) { io.choice("reason", m.reason, ByeNames); }
    void operator()(Ping& m) { io.integer("token", m.token, 0, TokenMax); }
    void operator()(Pong& m) { io.integer("token", m.token, 0, TokenMax); }
    // Takes the kinds with no overload above, whose parts are handled in encodeMessage and
    // readObject. A new kind with flat fields would compile without an overload and land here, its
    // fields neither written nor read.
    template <typename Other> void operator()(Other&) {}
};

// What the fields above cannot say of a greeting: a join code (of this
// version's form; a greeting of another version is read only to be told
// so), and a name that is more than spaces.
void checkHello(const Hello& m, FieldReader& f) {
    // After a fault the members may hold defaults, and checking those would say nothing about what
    // was sent.
    if (!f.ok()) return;
    // With the same protocol a code of "AEF" is a fault, being too short. With another protocol it
    // passes, as does one of twelve characters: there it just must not be empty, so that the
    // greeting can be answered with a version refusal.
    if (m.protocol == ProtocolVersion ? !isJoinCode(m.code) : m.code.isEmpty())
        f.fail(ReadError::BadText, "code");
    else if (m.program.isEmpty())
        f.fail(ReadError::BadText, "program");
    else if (m.name.trimmed().isEmpty())
        f.fail(ReadError::BadText, "name");
}

// A reason and a player who declined belong to a refusal only.
void checkVerdict(const Verdict& v, FieldReader& f) {
    if (!f.ok()) return;
    const bool refused = v.outcome == Outcome::Refused;
    // Fails both ways round: "done" with the reason "notOwner" (false against true) and "refused"
    // with "none" (true against false). What gets past it agrees on the reason, which leaves a
    // player named without a refusal for the next branch.
    if (refused != (v.reason != Refusal::None))
        f.fail(ReadError::OutOfRange, "reason");
    else if (!refused && v.player != 0)
        f.fail(ReadError::OutOfRange, "player");
}

} // namespace

// Kinds is indexed by the number of r.action, so it must list its entries in the order of Action's
// enumerators; requestOf has the same tie to PlayerAction::Kind. A new action needs an entry in
// both arrays.
PlayerAction actionOf(const Request& r) {
    static constexpr std::array<PlayerAction::Kind, 7> Kinds{
        PlayerAction::Kind::Buy,      PlayerAction::Kind::Build,  PlayerAction::Kind::SellHouse,
        PlayerAction::Kind::Mortgage, PlayerAction::Kind::Redeem, PlayerAction::Kind::Deal,
        PlayerAction::Kind::Roll};
    PlayerAction a;
    a.kind = Kinds[static_cast<std::size_t>(r.action)];
    a.player = r.player;
    a.field = r.field;
    // The request's one player number serves as the action's player and as the deal's proposer, so
    // the two cannot differ in what a joiner asks for.
    if (r.action == Action::Deal) a.deal = Deal{r.player, r.sales};
    return a;
}

Request requestOf(std::uint32_t id, const PlayerAction& a) {
    static constexpr std::array<Action, 7> Actions{
        Action::Buy,    Action::Build, Action::SellHouse, Action::Mortgage,
        Action::Redeem, Action::Deal,  Action::Roll};
    Request r;
    r.id = id;
    r.action = Actions[static_cast<std::size_t>(a.kind)];
    // A deal's player is taken from its proposer, not from a.player, which matches how actionOf
    // puts the deal together again.
    r.player = a.kind == PlayerAction::Kind::Deal ? a.deal.proposer : a.player;
    if (needsField(r.action)) r.field = a.field;
    if (r.action == Action::Deal) r.sales = a.deal.sales;
    return r;
}

Verdict verdictOf(std::uint32_t id, const Outcome& outcome) {
    Verdict v{id, outcome.kind, Refusal::None, 0};
    if (outcome.kind == Outcome::Refused) {
        v.reason = outcome.reason;
        // A number outside 0 to MaxPlayers, say -1, becomes 0. Sent as it is, it would fail the
        // range in MessageFields and the joiner would refuse the whole verdict.
        v.player = outcome.player >= 0 && outcome.player <= MaxPlayers ? outcome.player : 0;
    }
    return v;
}

// Reason and player are passed on for a refusal only; for the other outcomes checkVerdict has
// already refused a received verdict that carries either.
Outcome outcomeOf(const Verdict& v) {
    if (v.outcome == Outcome::Refused) return Outcome(v.reason, v.player);
    return Outcome(v.outcome);
}

// Exact in length and in case: "aefhjk234" is not a code, "AEFHJK234" is. What a person typed has
// to go through typedJoinCode first.
bool isJoinCode(const QString& code) {
    if (code.size() != JoinCodeLength) return false;
    const QLatin1StringView alphabet(JoinCodeAlphabet);
    return std::all_of(code.begin(), code.end(), [&](QChar c) { return alphabet.contains(c); });
}

QString newJoinCode() {
    const QLatin1StringView alphabet(JoinCodeAlphabet);
    QString code;
    // The view ends before the string's closing zero, so bounded(19) gives 0 to 18, each the place
    // of a real character. system() draws from the operating system's secure generator, not from a
    // seeded sequence that could be foretold.
    for (int i = 0; i < JoinCodeLength; ++i)
        code += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return code;
}

// "aef-hjk 234" becomes "AEFHJK234", which also undoes groupedJoinCode. Other characters are kept,
// not dropped, so a mistyped one still makes isJoinCode say no.
QString typedJoinCode(const QString& typed) {
    QString code;
    for (const QChar c : typed)
        if (!c.isSpace() && c != u'-') code += c.toUpper();
    return code;
}

// "AEFHJK234" becomes "AEF HJK 234". A length that three does not divide leaves a shorter last
// group, and an empty code gives an empty text.
QString groupedJoinCode(const QString& code) {
    QStringList groups;
    for (qsizetype at = 0; at < code.size(); at += 3)
        groups << code.mid(at, 3);
    return groups.join(QLatin1Char(' '));
}

QString programVersion() {
    return QStringLiteral(ZV_PROGRAM_VERSION);
}

QString joinRefusalText(JoinRefusal reason) {
    switch (reason) {
    case JoinRefusal::WrongVersion:
        return QCoreApplication::translate(
            "zv::net::JoinRefusal", "A két gépen a program más változata fut; a közös játékhoz "
                                    "ugyanaz a változat kell.");
    case JoinRefusal::WrongCode:
        return QCoreApplication::translate("zv::net::JoinRefusal", "A csatlakozási kód hibás.");
    case JoinRefusal::TooManyTries:
        return QCoreApplication::translate(
            "zv::net::JoinRefusal", "Túl sok hibás próbálkozás: várj egy kicsit, és próbáld újra.");
    case JoinRefusal::GameFull:
        return QCoreApplication::translate("zv::net::JoinRefusal",
                                           "A játékban már nincs szabad hely.");
    case JoinRefusal::NameTaken:
        return QCoreApplication::translate("zv::net::JoinRefusal",
                                           "Ezen a néven már játszik valaki ebben a játékban.");
    case JoinRefusal::NotNow:
        return QCoreApplication::translate("zv::net::JoinRefusal",
                                           "A játékhoz most nem lehet csatlakozni.");
    case JoinRefusal::BadMessages:
        return QCoreApplication::translate("zv::net::JoinRefusal",
                                           "A kapcsolaton olvashatatlan üzenetek érkeztek.");
    case JoinRefusal::BadName:
        return QCoreApplication::translate(
            "zv::net::JoinRefusal", "A név láthatatlan karaktert tartalmaz: írd be újra, csak "
                                    "látható betűkkel.");
    case JoinRefusal::SentAway:
        return QCoreApplication::translate("zv::net::JoinRefusal",
                                           "A játék gazdája nem engedett be ebbe a játékba.");
    case JoinRefusal::HandedOver:
        return QCoreApplication::translate(
            "zv::net::JoinRefusal",
            "Sokáig nem válaszoltál, ezért a helyeden a gép játszik tovább.");
    }
    // Reached by a value with no case above. The switch has no default label, so a compiler can
    // warn when a new reason is left without a sentence.
    return {};
}

bool sends(Sender sender, const Message& message) {
    const bool joiners = std::holds_alternative<Hello>(message) ||
                         std::holds_alternative<Answer>(message) ||
                         std::holds_alternative<Request>(message);
    const bool both = std::holds_alternative<Bye>(message) ||
                      std::holds_alternative<Ping>(message) ||
                      std::holds_alternative<Pong>(message);
    // For a kind not sent by both, the sender must be on the kind's own side: a joiner's Hello is
    // true against true, a host's Hello false against true. A kind in neither list counts as the
    // host's, so a new one from joiners must be added above.
    return both || (sender == Sender::Joiner) == joiners;
}

QString kindName(const Message& message) {
    return QLatin1String(KindNames[message.index()]);
}

QByteArray encodeMessage(const Message& message) {
    QJsonObject m{{QStringLiteral("kind"), kindName(message)}};
    // MessageFields takes its messages by plain reference, since reading fills them; the copy lets
    // it write from a const message.
    Message copy = message;
    Writer writer(m);
    std::visit(MessageFields<Writer>{writer}, copy);
    std::visit(Overloaded{
                   [&](const Welcome& w) {
                       // The snapshot gets an object of its own, so its keys cannot clash with
                       // "kind" or "seat", and the reader can check it for stray fields apart from
                       // the message around it.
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
                   [&](const Request& r) {
                       // Sales are written under the same condition as readObject reads them; for
                       // another action the reader would not ask for them and would refuse the
                       // message.
                       if (r.action == Action::Deal) writeSales(m, r.sales);
                   },
                   [&](const DisplayMessage& d) {
                       QJsonObject display;
                       writeDisplay(display, d.display);
                       m.insert(QStringLiteral("display"), display);
                   },
                   [&](const StateChange& c) { m.insert(QStringLiteral("state"), c.fields); },
                   [&](const DisplayChange& c) { m.insert(QStringLiteral("display"), c.fields); },
                   [](const auto&) {},
               },
               message);
    return QJsonDocument(m).toJson(QJsonDocument::Compact);
}

namespace {

// Declared ahead for readMessage and readFrame; the body follows further down, in the same unnamed
// namespace.
ReadResult readObject(const QJsonObject& object, Sender sender);

// One frame's text as one JSON object, within the sender's limit.
std::variant<QJsonObject, ReadFailure> frameObject(const QByteArray& bytes, Sender sender) {
    const qsizetype limit = sender == Sender::Joiner ? JoinerMessageLimit : HostMessageLimit;
    // Checked before parsing, so an overlong frame costs no parsing. The limit itself still fits:
    // a joiner's 65536 bytes pass, 65537 do not.
    if (bytes.size() > limit) return ReadFailure{ReadError::TooLarge, {}};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) return ReadFailure{ReadError::NotJson, {}};
    if (!document.isObject()) return ReadFailure{ReadError::NotAnObject, {}};
    return document.object();
}

} // namespace

// Takes a single message. "batch" is not among KindNames, so a batch ends here as an unknown kind;
// readFrame is the one that opens it.
ReadResult readMessage(const QByteArray& bytes, Sender sender) {
    auto object = frameObject(bytes, sender);
    if (const auto* failure = std::get_if<ReadFailure>(&object)) return *failure;
    return readObject(std::get<QJsonObject>(object), sender);
}

// Joins the texts without looking into them, so each must already be one JSON object, as
// encodeMessage makes it. Keeping to what readFrame takes is the caller's part: at least one
// message, at most BatchLimit, and a whole frame within HostMessageLimit.
QByteArray encodeBatch(const std::vector<QByteArray>& messages) {
    QByteArray frame("{\"kind\":\"batch\",\"messages\":[");
    // The 2 is for the closing "]}" and the 1 per message for its comma, one more than needed:
    // texts of 10 and 20 bytes after the 28 of the opening reserve 62 and fill 61.
    qsizetype size = frame.size() + 2;
    for (const QByteArray& m : messages)
        size += m.size() + 1;
    frame.reserve(size);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) frame += ',';
        frame += messages[i];
    }
    frame += "]}";
    return frame;
}

FrameResult readFrame(const QByteArray& bytes, Sender sender) {
    auto read = frameObject(bytes, sender);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) return *failure;
    const QJsonObject& object = std::get<QJsonObject>(read);
    // A missing kind, or one that is not a string, is unequal as well and goes to readObject,
    // which reports it as unknown.
    if (object.value(QStringLiteral("kind")) != QJsonValue(QStringLiteral("batch"))) {
        ReadResult one = readObject(object, sender);
        if (const auto* failure = std::get_if<ReadFailure>(&one)) return *failure;
        return std::vector<Message>{std::move(std::get<Message>(one))};
    }
    const QString field = QStringLiteral("messages");
    if (sender != Sender::Host) return ReadFailure{ReadError::WrongSender, QStringLiteral("kind")};
    // The outer object of a batch is read without a FieldReader, so the refusal of stray fields
    // that finish() gives elsewhere is done by hand.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != QLatin1String("kind") && it.key() != field)
            return ReadFailure{ReadError::UnexpectedField, it.key()};
    const QJsonValue list = object.value(field);
    if (!list.isArray()) return ReadFailure{ReadError::WrongType, field};
    const QJsonArray array = list.toArray();
    if (array.isEmpty() || array.size() > BatchLimit)
        return ReadFailure{ReadError::OutOfRange, field};
    std::vector<Message> messages;
    messages.reserve(std::size_t(array.size()));
    // All or nothing: the first bad message ends the read with its fault, and the messages before
    // it are dropped with the vector.
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = QStringLiteral("messages[%1]").arg(i);
        if (!array[i].isObject()) return ReadFailure{ReadError::NotAnObject, at};
        const QJsonObject inner = array[i].toObject();
        // A batch holds messages, not batches.
        if (inner.value(QStringLiteral("kind")) == QJsonValue(QStringLiteral("batch")))
            return ReadFailure{ReadError::UnknownKind, at};
        ReadResult one = readObject(inner, sender);
        if (auto* failure = std::get_if<ReadFailure>(&one)) {
            // Puts the message's place before the field's name: a fault at "seat" in the third
            // message is reported as "messages[2].seat".
            failure->field = at + QLatin1Char('.') + failure->field;
            return *failure;
        }
        messages.push_back(std::move(std::get<Message>(one)));
    }
    return messages;
}

namespace {

ReadResult readObject(const QJsonObject& object, Sender sender) {

    // The kind first: what it is decides which fields must follow.
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    // The table's size stands for "not found". A kind that is not a string stops the loop at once
    // and leaves it so.
    std::size_t index = KindNames.size();
    for (std::size_t i = 0; i < KindNames.size() && kind.isString(); ++i)
        if (kind.toString() == QLatin1String(KindNames[i])) index = i;
    if (index == KindNames.size())
        return ReadFailure{ReadError::UnknownKind, QStringLiteral("kind")};
    Message message = alternativeAt<Message>(index);
    // Decided from the kind alone, before the other fields are read, so a message from the wrong
    // side costs no further work.
    if (!sends(sender, message)) return ReadFailure{ReadError::WrongSender, QStringLiteral("kind")};

    // One fault for the whole message: the readers that f.object hands out share it, so a fault
    // deep in a snapshot also makes f.finish() false below.
    ReadFailure failure;
    FieldReader f(object, failure);
    // The value is known already. It is read again so that the reader counts it as asked for;
    // otherwise finish() would refuse "kind" as a stray field.
    f.text("kind", 1, 40);
    Reader reader(f);
    std::visit(MessageFields<Reader>{reader}, message);
    // Runs after the flat fields, which it relies on: a request's action must be known before its
    // sales are asked for, and checkHello and checkVerdict compare members already filled.
    std::visit(Overloaded{
                   [&](Hello& h) { checkHello(h, f); },
                   [&](Welcome& w) {
                       FieldReader s = f.object("snapshot");
                       w.snapshot = readSnapshot(s);
                       // The outer f.finish() counts the outer fields only, so a nested object
                       // needs its own call. The result can be dropped here because the fault
                       // lands in the shared failure.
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
                   [&](Request& r) {
                       if (r.action == Action::Deal) r.sales = readSales(f);
                   },
                   [&](Verdict& v) { checkVerdict(v, f); },
                   [&](DisplayMessage& d) {
                       FieldReader display = f.object("display");
                       d.display = readDisplay(display);
                       display.finish();
                   },
                   [&](StateChange& c) {
                       // Checked on a state of its own: the joiner puts it
                       // on its view's.
                       FieldReader state = f.object("state");
                       // The changes land on this state for the sake of the checks and go with it;
                       // what the message keeps is the JSON object itself, and only once it has
                       // passed.
                       GameState scratch;
                       readStateChange(state, scratch);
                       if (state.finish())
                           c.fields = object.value(QStringLiteral("state")).toObject();
                   },
                   [&](DisplayChange& c) {
                       // The same, on a display of its own.
                       FieldReader display = f.object("display");
                       // Stands in as the display the change builds on. The result of readDisplay
                       // is dropped, since the call is made for its checks.
                       const BoardDisplay scratch;
                       readDisplay(display, &scratch);
                       if (display.finish())
                           c.fields = object.value(QStringLiteral("display")).toObject();
                   },
                   [](auto&) {},
               },
               message);
    // The single place where faults of the fields are asked about: until here reading goes on with
    // defaults, so the half-filled message must not leave this function.
    if (!f.finish()) return failure;
    return message;
}

} // namespace

} // namespace zv::net
