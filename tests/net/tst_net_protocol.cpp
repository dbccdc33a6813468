// The messages of play across computers: every kind read back as it was
// sent, the reader refusing what it must (with the reason and the field),
// a game played headless whose every event and every snapshot reach a
// joiner unchanged, and the digest of a joiner's view seeing each change a
// board shows.

#include "engine/board.h"
#include "engine/telek_table.h"
#include "net/player_name.h"
#include "net/protocol.h"
#include "players/headless_game.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

using namespace zv;
using namespace zv::net;

namespace {

// A file that cannot be opened gives empty bytes and no failure here, so a wrong path shows itself
// later, in the game that is played from those bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The prices and rents are the same for every record made here; owner, houses and mortgage are
// what the callers vary. The rent list has six entries, and the row "five rents" relies on a
// shorter list being refused.
TelekRecord street(const QString& name, int owner, int houses, bool mortgaged) {
    TelekRecord r;
    // Pads with spaces up to TelekNameLength. Without the truncate argument, leftJustified leaves
    // a longer name as long as it is, so names passed here must fit.
    r.Name = name.leftJustified(TelekNameLength, QLatin1Char(' '));
    r.Value = 6000;
    r.HousePrice = 5000;
    r.Rent = {200, 1000, 3000, 9000, 16000, 25000};
    r.Owner = owner;
    r.Houses = houses;
    r.Mortgaged = mortgaged;
    return r;
}

// A game of two in its third round: one street built on, one mortgaged, a
// player in jail.
Snapshot smallGame() {
    // Several tests count on these exact values. The digest rows edit players and table records by
    // index, and the refused rows overwrite single values of the encoded form, so a change here
    // has to be checked against both.
    GameState s;
    s.phase = Phase::Playing;
    s.currentPlayer = 2;
    s.playerCount = 2;
    s.dice1 = 3;
    s.dice2 = 4;
    s.round = 3;
    s.roundLimit = 50;
    s.luckyCard = 7;
    // Players are numbered from 1 in the state, but the encoded list counts from 0:
    // "snapshot.players.0" in an edit path is the player set here. Players 3 and 4 keep their
    // defaults, as the game is for two.
    s.players[1] = {
        QStringLiteral("Árvíztűrő Tükörfúrógép"),
        SeatPerson,
        12500,
        10,
        true,
        true,
        true,
        2,
        1,
        1,
        4251.5,
        7650,
    };
    // Cash below zero and field 39, the highest, so that reading back covers a negative amount and
    // the end of the board. Field 39 also lets aStep show a token passing from the last field to
    // 0.
    s.players[2] = {
        QStringLiteral("Béla"), SeatMaster, -300, 39, true, true, false, 0, 0, 0, 7800, 7300};
    // The order matters to the digest rows: record 0 has the houses, record 1 has no owner yet,
    // and record 2 is the mortgaged one.
    return snapshotOf(s, {street(QStringLiteral("Piac tér"), 1, 3, false),
                          street(QStringLiteral("Szerencse"), 0, 0, false),
                          street(QStringLiteral("Vörösmarty utca"), 2, 0, true)});
}

// Works on its own copy. The records and the flag go together, since a snapshot is compared whole
// after reading and the two must tell the same story.
Snapshot withoutTable(Snapshot s) {
    s.table.clear();
    s.hasTable = false;
    return s;
}

// A board in the middle of a game of four: every text, mark and button set.
BoardDisplay busyBoard() {
    // Values are picked to differ from a board at rest, because displayChangeOf(BoardDisplay{},
    // busyBoard()) is one of the samples and a field left at its default would add nothing to that
    // change.
    BoardDisplay d;
    d.shownPlayer = 4;
    d.doubles = 2;
    d.name = QStringLiteral("Árvíztűrő Tükörfúrógép");
    d.cash = QStringLiteral("12 500 Ft");
    d.fieldName = QStringLiteral("Vörösmarty utca");
    d.fieldNameColor = 0xFFFFFF;
    // Slot 0 of the lists stays at its default, as players count from 1. Player 2 alone is hidden,
    // so the flags of the list are mixed and a reader that shifted them by one would be caught.
    for (int p = 1; p <= MaxPlayers; ++p) {
        d.listName[p] = QStringLiteral("Játékos %1").arg(p);
        d.listCash[p] = QStringLiteral("%1 Ft").arg(p * 1000);
        d.listShown[p] = p != 2;
    }
    // Fields 1 and 39 are the two ends of the board, and owners 1 and 4 the two ends of the seats,
    // so a mark lost or shifted at either edge breaks the comparison.
    d.ownerMark[1] = 1;
    d.ownerMark[39] = 4;
    d.rollEnabled = true;
    d.playersMenuEnabled = false;
    d.assetButtonsEnabled = true;
    d.diceFrameShown = false;
    d.round = QStringLiteral("12. kör / 100");
    return d;
}

// What changed between two states, as a host sends it.
StateChange changeOf(const GameState& was, const GameState& now) {
    // The older state comes first here, while writeDisplay below takes the newer display first and
    // the older one by pointer. Swapping the two states would encode the step backwards.
    StateChange change;
    writeStateChange(change.fields, was, now);
    return change;
}

// A step of Béla's token with the dice's faces and Anna's cash changed.
StateChange aStep() {
    // Both states start from the same game, so the change holds just what is set below: the first
    // die from 3 to 6, the second player's field from 39 to 0 and the half-twip move of the token,
    // and cash at 2147483647, the most that 32 signed bits hold. The refused rows then edit
    // "state.players.0", which has to exist.
    const GameState was = smallGame().state;
    GameState now = was;
    now.dice1 = 6;
    now.players[2].tokenLeft += 610.5;
    now.players[2].field = 0;
    now.players[1].cash = 2147483647;
    return changeOf(was, now);
}

// What changed between two displays, as a host sends it.
DisplayChange displayChangeOf(const BoardDisplay& was, const BoardDisplay& now) {
    // Passing the older display makes writeDisplay write a difference. The result means something
    // only to a reader that holds `was`, which is why JoinerView measures each change from the
    // display it holds itself.
    DisplayChange change;
    writeDisplay(change.fields, now, &was);
    return change;
}

using Samples = std::vector<std::pair<const char*, Message>>;

// A message of every kind, every event, every question, every answer and
// every request, with values at the edges of their ranges.
Samples samples() {
    // Two tests live off this list: readsBackEqual takes each entry as a row, and everyKindSampled
    // counts the kinds in it. A new message, event, question or reply needs an entry here, or the
    // count falls short.
    const Snapshot game = smallGame();
    // Numbers sit at the edges the reader allows: tokens and ids up to 4294967295, a price of
    // 2147483647, a watcher's name of 30 characters. The refused rows step just past several of
    // these, so a limit moved in the reader shows up on one side or the other.
    Samples s{
        {"hello", Hello{ProtocolVersion, programVersion(), QStringLiteral("AEFHJK234"),
                        QStringLiteral("Éva"), Role::Player}},
        {"hello watcher", Hello{7, QStringLiteral("9.9"), QStringLiteral("999999"),
                                QString(30, QChar(0x0151)), Role::Watcher}},
        {"welcome", Welcome{4, game}},
        {"welcome watcher", Welcome{0, Snapshot{}}},
        {"refused", Refused{JoinRefusal::WrongCode, joinRefusalText(JoinRefusal::WrongCode)}},
        {"snapshot", SnapshotMessage{game}},
        {"waiting", Waiting{3}},
        {"waiting nobody", Waiting{0}},
        {"seatLost", SeatLost{1}},
        {"seatBack", SeatBack{4}},
        {"bye", Bye{ByeReason::Flooding}},
        {"ping", Ping{0}},
        {"pong", Pong{4294967295u}},
        {"answer done", Answer{1, reply::Done{}}},
        {"answer dice", Answer{4294967295u, reply::Dice{6, 1}}},
        {"answer jail", Answer{9, reply::Jail{JailUsedCard}}},
        {"answer yes", Answer{10, reply::YesNo{true}}},
        {"buy", Request{1, Action::Buy, 1, 1, {}}},
        {"build", Request{2, Action::Build, 4, 39, {}}},
        {"sellHouse", Request{3, Action::SellHouse, 2, 6, {}}},
        {"mortgage", Request{4, Action::Mortgage, 3, 5, {}}},
        {"redeem", Request{4294967295u, Action::Redeem, 3, 5, {}}},
        {"deal", Request{6, Action::Deal, 2, 0, {{11, 2, 1, 1234.5}}}},
        {"deal at the most", Request{7, Action::Deal, 4, 0, {{11, 4, 3, 2147483647.0}}}},
        {"swap", Request{8, Action::Deal, 1, 0, {{5, 1, 2, 3000}, {8, 2, 1, 0}}}},
        {"sale to the bank", Request{9, Action::Deal, 1, 0, {{12, 1, 0, 0}}}},
        {"roll", Request{10, Action::Roll, 3, 0, {}}},
        {"verdict done", Verdict{1, Outcome::Done, Refusal::None, 0}},
        {"verdict refused", Verdict{4294967295u, Outcome::Refused, Refusal::Declined, 4}},
        {"verdict read failed", Verdict{3, Outcome::ReadFailed, Refusal::None, 0}},
        {"verdict write failed", Verdict{4, Outcome::WriteFailed, Refusal::None, 0}},
        {"display", DisplayMessage{busyBoard()}},
        {"display at rest", DisplayMessage{BoardDisplay{}}},
        {"snapshot without the table", SnapshotMessage{withoutTable(game)}},
        {"change", aStep()},
        {"change of nothing", StateChange{}},
        {"display change", displayChangeOf(BoardDisplay{}, busyBoard())},
        {"display change of nothing", DisplayChange{}},
    };
    // Kept as bare questions and wrapped in the loop below, so that numbering them is done in one
    // place.
    const std::vector<std::pair<const char*, Asked>> questions{
        {"manualDice", ask::ManualDice{}},
        {"cardDrawn", ask::CardDrawn{false,
                                     15,
                                     QStringLiteral("Meglepetés-kártya"),
                                     QStringLiteral("Fizess 500 Ft-ot!"),
                                     {}}},
        {"propertyVisit", ask::PropertyVisit{39, PropertyVisit::Rent::Paid, 3, 25000, true, {}}},
        {"jailChoice", ask::JailChoice{}},
        {"raiseCash", ask::RaiseCash{}},
        {"trade", ask::Trade{}},
        {"giveUp", ask::GiveUp{}},
        {"notice", ask::Notice{QStringLiteral("Börtön"),
                               QStringLiteral("Három dupla egymás után.\nIrány a börtön!")}},
        // The jail's, which a joiner tells again in its own language.
        {"notice", jailNotice(JailCause::ThreeDoubles, 3, QStringLiteral("Cili"))},
        {"bankrupt", ask::Bankrupt{}},
        {"gameOver", ask::GameOver{}},
        {"beforeRoll", ask::BeforeRoll{}},
        {"acceptsDeal", ask::AcceptsDeal{2, 1, {{5, 1, 2, 3000}, {8, 2, 1, 0.5}, {9, 1, 0, 0}}}},
    };
    // Numbering starts at 1 because the reader refuses 0 as a number, as the rows "question 0" and
    // "a request numbered 0" show.
    std::uint32_t id = 1;
    for (const auto& [name, asked] : questions)
        s.push_back({name, Question{id++, asked}});
    // FileFailed is left out on purpose: the reader refuses its name, and everyKindSampled takes
    // one off its count for it. The cash change of -4294967295 is the widest fall between two
    // 32-bit amounts: from 2147483647 down to -2147483648.
    const std::vector<std::pair<const char*, GameEvent>> events{
        {"playersChosen", ev::PlayersChosen{4}},
        {"gameStarted", ev::GameStarted{}},
        {"gameLoaded", ev::GameLoaded{5}},
        {"diceRolled", ev::DiceRolled{1, 6, 6}},
        {"tokenStepped", ev::TokenStepped{2, 0}},
        {"landed", ev::Landed{3, 39}},
        {"cashChanged", ev::CashChanged{4, -4294967295LL, CashCause::Trade}},
        {"propertyBought", ev::PropertyBought{1, 1, 6000}},
        {"rentPaid", ev::RentPaid{1, 2, 39, 25000}},
        {"rentWaived", ev::RentWaived{2, 1, 5}},
        {"cardDrawn", ev::CardDrawn{3, true, 1, QStringLiteral("Lépj a Piac térre!")}},
        {"sentToJail", ev::SentToJail{4, JailCause::ThreeDoubles}},
        {"jailTurn", ev::JailTurn{1, JailPaid}},
        {"houseBuilt", ev::HouseBuilt{2, 37, 5, 20000}},
        {"houseSold", ev::HouseSold{2, 37, 0, 10000}},
        {"mortgaged", ev::Mortgaged{3, 15}},
        {"redeemed", ev::Redeemed{3, 15}},
        {"propertySold", ev::PropertySold{1, 0, 28, 7500}},
        {"bankrupt", ev::Bankrupt{2}},
        {"propertyReturned", ev::PropertyReturned{2, 3}},
        {"gameOver", ev::GameOver{0, true}},
        {"turnPassed", ev::TurnPassed{4}},
        {"soundPlayed", ev::SoundPlayed{Sound::Water}},
        {"rollStarted", ev::RollStarted{1}},
        {"diceShown", ev::DiceShown{1, 1, 2}},
        {"tokenMoved", ev::TokenMoved{2}},
        {"tokenShown", ev::TokenShown{3, true}},
        {"ownerMarkChanged", ev::OwnerMarkChanged{12}},
        {"displayChanged", ev::DisplayChanged{}},
        {"timersChanged", ev::TimersChanged{}},
    };
    for (const auto& [name, event] : events)
        s.push_back({name, EventMessage{event}});
    return s;
}

// The joiner is tried first, so a kind that both sides may send, such as a ping, is read under the
// joiner's rules, which have the smaller size limit. Everything a joiner may not send is taken as
// the host's.
Sender senderOf(const Message& m) {
    return sends(Sender::Joiner, m) ? Sender::Joiner : Sender::Host;
}

// A message's JSON with the value at `path` ("snapshot.players.1.cash")
// set, or taken out when `value` is undefined.
QJsonValue edited(const QJsonValue& at, QStringList path, const QJsonValue& value) {
    // Takes one step off its own copy of the path and calls itself on what lies there. For
    // "snapshot.players.1.cash" it goes through two objects, then entry 1 of a list, then sets
    // "cash" and hands each changed container back up.
    const QString step = path.takeFirst();
    bool isIndex = false;
    const int index = step.toInt(&isIndex);
    // A step that reads as a number is taken as a list index, so an object key made of digits
    // cannot be reached. The entry must already exist; a list is not made longer here.
    if (isIndex) {
        QJsonArray array = at.toArray();
        if (path.isEmpty())
            array[index] = value;
        else
            array[index] = edited(array[index], path, value);
        return array;
    }
    // toObject gives a copy, so the changed object must be returned and put back by the caller. A
    // key the object lacks is added, which is how the rows about unknown fields get theirs.
    QJsonObject object = at.toObject();
    // Removal happens at the last step only; before that, an undefined `value` is simply carried
    // further down.
    if (path.isEmpty() && value.isUndefined())
        object.remove(step);
    else
        object[step] = path.isEmpty() ? value : edited(object[step], path, value);
    return object;
}

// Starts from the encoding of a good message and changes one place in it, so a refusal can be laid
// to that change alone. Written compact, as messages are, it has no line ends of its own.
QByteArray edited(const Message& m, const QString& path, const QJsonValue& value) {
    const QJsonObject object = QJsonDocument::fromJson(encodeMessage(m)).object();
    return QJsonDocument(edited(object, path.split(QLatin1Char('.')), value).toObject())
        .toJson(QJsonDocument::Compact);
}

// Reads every event of a game as a joiner would, and the game's snapshot
// after every event of the rules; keeps the first difference.
class JoinerView : public GameListener {
public:
    // Counts on even after a fault, so the number in the fault text is the place of the event in
    // the whole game.
    int events = 0;
    // Counts only events that get past the isDisplayEvent check, the ones after which a snapshot
    // is compared.
    int snapshots = 0;
    qsizetype largest = 0; // the longest snapshot message
    // The first snapshot adds to snapshotBytes but has no change beside it, as nothing was held
    // yet. From then on both grow with each event compared, which makes the ratio tested at the
    // end fair.
    qsizetype snapshotBytes = 0, changeBytes = 0;
    // Empty until the first event of the rules. It is refilled from the host's snapshot each time,
    // so every state change is judged by itself, from one event to the next.
    std::optional<Snapshot> held; // what a joiner holds
    // Starts as a board at rest and from then on is altered only by changes read from bytes.
    // Unlike `held`, it is not refreshed from the host, so an error in one change would carry over
    // into the later comparisons.
    BoardDisplay heldDisplay;
    qsizetype displayBytes = 0, displayChangeBytes = 0;
    // Empty means that all has matched so far. A listener has no way to stop the game, so the
    // fault is kept here and the test looks at it when the game is done.
    QString fault;

    void gameEvent(const Game& game, const GameEvent& event) override {
        ++events;
        // After a fault the joiner's display may no longer match the host's, and going on would
        // report only what follows from the first trouble.
        if (!fault.isEmpty()) return;
        // An event that cannot be sent skips this part, but what it did to the display and the
        // state is still compared below.
        if (sendable(event)) {
            const ReadResult read = readMessage(encodeMessage(EventMessage{event}), Sender::Host);
            const auto* m = std::get_if<Message>(&read);
            // `m` is null when the reader refused the bytes, so it is tested before it is
            // followed. The comparison is with a message made afresh from the event the game
            // reported.
            if (!m || *m != Message{EventMessage{event}})
                fault = QStringLiteral("event %1 of kind %2").arg(events).arg(event.index());
        }
        // The board's texts and buttons as a joiner holds them: each change
        // the host sends, put on what it held, gives the host's.
        const BoardDisplay display = sendableDisplay(game.display());
        // Both sides are in the form sendableDisplay gives. Many events leave the display as it
        // was, and then nothing is encoded and neither byte count grows.
        if (display != heldDisplay) {
            const QByteArray change = encodeMessage(displayChangeOf(heldDisplay, display));
            // The change and the full display are measured at the same moments, so
            // displayChangeBytes and displayBytes can be compared at the end.
            displayChangeBytes += change.size();
            displayBytes += encodeMessage(DisplayMessage{display}).size();
            const ReadResult read = readMessage(change, Sender::Host);
            const auto* m = std::get_if<Message>(&read);
            const auto* c = m ? std::get_if<DisplayChange>(m) : nullptr;
            ReadFailure failure;
            // The order of the conditions carries the work: putDisplayChange alters heldDisplay in
            // place, and only then is it compared with the host's. If the change was refused or of
            // another kind, `c` is null and nothing is put on.
            if (!c || !putDisplayChange(c->fields, heldDisplay, failure) || heldDisplay != display)
                fault = QStringLiteral("the display change after event %1").arg(events);
        }
        // What is only drawn changes nothing a snapshot holds.
        if (isDisplayEvent(event)) return;
        ++snapshots;
        // Taken after the display check, so one event can be judged on both the board and the
        // state.
        const Snapshot host = snapshotOf(game);
        // What changed since the last, as the host sends it, put on what a
        // joiner holds gives the same state.
        if (held) {
            // Encoded even when the two states are equal; a change without fields is a valid
            // message, as the sample "change of nothing" shows.
            const QByteArray change = encodeMessage(changeOf(held->state, host.state));
            changeBytes += change.size();
            const ReadResult read = readMessage(change, Sender::Host);
            const auto* m = std::get_if<Message>(&read);
            const auto* c = m ? std::get_if<StateChange>(m) : nullptr;
            // The change is put on a copy, so `held` stays what it was until it is replaced below.
            GameState state = held->state;
            ReadFailure failure;
            if (!c || !putStateChange(c->fields, state, failure) || state != host.state)
                fault = QStringLiteral("the change after event %1").arg(events);
        }
        // Has to come after the change was checked: set earlier, the change would run from the new
        // state to itself and would prove nothing.
        held = host;
        const QByteArray bytes = encodeMessage(SnapshotMessage{host});
        largest = std::max(largest, bytes.size());
        snapshotBytes += bytes.size();
        const ReadResult read = readMessage(bytes, Sender::Host);
        const auto* m = std::get_if<Message>(&read);
        const auto* view = m ? std::get_if<SnapshotMessage>(m) : nullptr;
        // Equal snapshots should give equal digests; comparing both also catches a digest that
        // depends on something other than what was sent.
        if (!view || view->snapshot != host || stateDigest(view->snapshot) != stateDigest(host))
            fault = QStringLiteral("the snapshot after event %1").arg(events);
    }
};

} // namespace

// Qt Test keeps the values of data rows as QVariant-like types, so a type used with addColumn and
// QFETCH must be known to the meta-type system. The macro belongs outside any namespace, with the
// full name of the type.
Q_DECLARE_METATYPE(zv::net::Message)
Q_DECLARE_METATYPE(zv::GameEvent)
Q_DECLARE_METATYPE(zv::net::Sender)
Q_DECLARE_METATYPE(zv::net::ReadError)
using SnapshotEdit = std::function<void(Snapshot&)>;
// Lets a data row carry a function, so each digest row can hold its own edit. QFETCH goes by this
// alias, so the column must be declared with the same name.
Q_DECLARE_METATYPE(SnapshotEdit)

class TestNetProtocol : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and the other runs
    // once for each row. Renaming one without the other leaves the test without its rows.
    void namesReadAlike_data();
    void namesReadAlike();
    void readsBackEqual_data();
    void readsBackEqual();
    void everyKindSampled();
    void refused_data();
    void refused();
    void hostTextsAlwaysReadable_data();
    void hostTextsAlwaysReadable();
    void missingDeckNamesNoFile();
    void answerFitsQuestion_data();
    void answerFitsQuestion();
    void gameReachesJoinerUnchanged();
    void digestSeesWhatBoardShows_data();
    void digestSeesWhatBoardShows();
    void batches_data();
    void batches();
    void whatTheHostSends_data();
    void whatTheHostSends();
    void seatsOnTheWire_data();
    void seatsOnTheWire();
};

// The name in the list becomes the tag of the row, so a failure says which sample did not come
// back.
void TestNetProtocol::readsBackEqual_data() {
    QTest::addColumn<Message>("message");
    for (const auto& [name, message] : samples())
        QTest::newRow(name) << message;
}

// Read back by its own sender's reader, a message is the one sent, and
// written again it gives the same bytes.
void TestNetProtocol::readsBackEqual() {
    QFETCH(Message, message);
    const QByteArray bytes = encodeMessage(message);
    const ReadResult read = readMessage(bytes, senderOf(message));
    const auto* failure = std::get_if<ReadFailure>(&read);
    // The description looks into `failure` only when there is one, since the pointer is null for
    // every message that reads well. Stopping here also makes the std::get below sound, as it
    // would throw on a failure.
    QVERIFY2(!failure,
             qPrintable(failure ? readErrorText(failure->reason) + QLatin1Char(' ') + failure->field
                                : QString()));
    const Message back = std::get<Message>(read);
    // The kinds are compared first because QCOMPARE prints both numbers, which tells more than a
    // plain "not equal" on the whole message.
    QCOMPARE(back.index(), message.index());
    QVERIFY(back == message);
    // Catches what equality alone might miss, such as a value that is written in two different
    // ways.
    QCOMPARE(encodeMessage(back), bytes);
    // A message stays on one line even when its text has a line end, as the sample notice about
    // three doubles does: JSON writes it as an escape.
    QVERIFY(!bytes.contains('\n'));
    // The kind in the bytes has to be the one kindName gives for the message, so the two ways of
    // naming a message cannot drift apart.
    QCOMPARE(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("kind")).toString(),
             kindName(message));
}

void TestNetProtocol::everyKindSampled() {
    // Sets, so that several samples of one kind count once. Each holds the index of the
    // alternative in its variant, and a full set has as many entries as the variant has
    // alternatives.
    std::set<std::size_t> kinds, events, asked, replies;
    std::set<Action> actions;
    for (const auto& [name, m] : samples()) {
        kinds.insert(m.index());
        if (const auto* e = std::get_if<EventMessage>(&m)) events.insert(e->event.index());
        if (const auto* q = std::get_if<Question>(&m)) asked.insert(q->asked.index());
        if (const auto* a = std::get_if<Answer>(&m)) replies.insert(a->reply.index());
        if (const auto* r = std::get_if<Request>(&m)) actions.insert(r->action);
    }
    // The expected number comes from the variant itself, so a kind added to the protocol without a
    // sample fails here at once.
    QCOMPARE(kinds.size(), std::variant_size_v<Message>);
    QCOMPARE(events.size(), std::variant_size_v<GameEvent> - 1); // a failed file is not sent
    QCOMPARE(asked.size(), std::variant_size_v<Asked>);
    QCOMPARE(replies.size(), std::variant_size_v<Reply>);
    // Buy, Build, SellHouse, Mortgage, Redeem, Deal and Roll. An enum has no size to ask for, so
    // this number is kept by hand and goes up when an action and its sample are added.
    QCOMPARE(actions.size(), std::size_t(7));
}

void TestNetProtocol::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<ReadError>("reason");
    QTest::addColumn<QString>("field");
    const auto J = Sender::Joiner;
    const auto H = Sender::Host;
    // The base messages below are all good ones, and most rows spoil a single value of one of
    // them.
    const Message hello = Hello{ProtocolVersion, QStringLiteral("0.1"), QStringLiteral("AEFHJK234"),
                                QStringLiteral("Anna"), Role::Player};
    // Version 1 with a code of six digits, which would not do for the present version; the rows
    // near the end rely on the reader being looser about the code of an earlier version.
    const Message earlier = Hello{1, QStringLiteral("0.1"), QStringLiteral("123456"),
                                  QStringLiteral("Anna"), Role::Player};
    const Message snapshot = SnapshotMessage{smallGame()};
    const Message sale = Request{1, Action::Deal, 1, 0, {{11, 1, 2, 100}}};
    const Message buy = Request{1, Action::Buy, 1, 1, {}};
    const Message display = DisplayMessage{busyBoard()};
    const Message verdict = Verdict{1, Outcome::Refused, Refusal::NotOwner, 0};
    const Message ping = Ping{1};
    // Undefined tells `edited` to take the field out. A default QJsonValue is null instead, which
    // leaves the field there with a wrong type; the row "a player null" uses that.
    const QJsonValue gone(QJsonValue::Undefined);
    // Spaces before the closing brace are allowed in JSON, so length is all that is wrong. The
    // text around them takes 25 bytes, which puts the message 25 bytes past the joiner's limit and
    // still within the host's.
    const QByteArray padded =
        QByteArray("{\"kind\":\"ping\",\"token\":1") + QByteArray(JoinerMessageLimit, ' ') + '}';
    // An empty field means that the failure must name none, not that the field goes unchecked:
    // refused() compares it exactly.
    const auto row = [](const char* name, const QByteArray& bytes, Sender sender, ReadError reason,
                        const char* field = "") {
        QTest::newRow(name) << bytes << sender << reason << QString::fromLatin1(field);
    };

    row("a joiner's message past its limit", padded, J, ReadError::TooLarge);
    row("the same from the host", padded, H, ReadError::None);
    // Spaces alone are no JSON either, so getting TooLarge shows that the size is judged before
    // anything is parsed.
    row("a host's past its limit", QByteArray(HostMessageLimit + 1, ' '), H, ReadError::TooLarge);
    row("empty", "", J, ReadError::NotJson);
    row("not JSON", "hello", J, ReadError::NotJson);
    row("cut short", encodeMessage(hello).chopped(1), J, ReadError::NotJson);
    row("an array", "[1,2]", J, ReadError::NotAnObject);
    // A missing or non-text kind counts as unknown, not as a missing field or a wrong type,
    // because without a kind there is no telling which fields to expect.
    row("no kind", "{\"token\":1}", J, ReadError::UnknownKind, "kind");
    row("kind a number", "{\"kind\":5}", J, ReadError::UnknownKind, "kind");
    row("unknown kind", "{\"kind\":\"shout\"}", J, ReadError::UnknownKind, "kind");
    row("welcome from a joiner", encodeMessage(Welcome{1, smallGame()}), J, ReadError::WrongSender,
        "kind");
    row("hello from the host", encodeMessage(hello), H, ReadError::WrongSender, "kind");
    row("missing token", "{\"kind\":\"ping\"}", J, ReadError::MissingField, "token");
    row("missing name", edited(hello, "name", gone), J, ReadError::MissingField, "name");
    // The edit path has the list index, but the field in the failure does not: any player's cash
    // is reported as "snapshot.players.cash".
    row("missing snapshot cash", edited(snapshot, "snapshot.players.1.cash", gone), H,
        ReadError::MissingField, "snapshot.players.cash");
    // No conversions are made: the text "1" is not a number, and 1.5 below is a wrong type rather
    // than a number out of range.
    row("token a string", edited(ping, "token", "1"), J, ReadError::WrongType, "token");
    row("token a fraction", edited(ping, "token", 1.5), J, ReadError::WrongType, "token");
    row("role a flag", edited(hello, "role", true), J, ReadError::WrongType, "role");
    row("players not a list", edited(snapshot, "snapshot.players", 4), H, ReadError::WrongType,
        "snapshot.players");
    // One more than 4294967295, which the sample pong carries and which reads well.
    row("token past 32 bits", edited(ping, "token", 4294967296.0), J, ReadError::OutOfRange,
        "token");
    row("token negative", edited(ping, "token", -1), J, ReadError::OutOfRange, "token");
    // 1e300 is a whole number as a double, so only its size is wrong. It has to be refused before
    // any cast, since casting a double that does not fit an integer type is undefined in C++.
    row("a huge number", "{\"kind\":\"ping\",\"token\":1e300}", J, ReadError::OutOfRange, "token");
    row("seat 5", "{\"kind\":\"seatLost\",\"seat\":5}", H, ReadError::OutOfRange, "seat");
    // A lost seat is always a player's, 1 to 4, although 0 is a good seat in a welcome, where it
    // goes to a watcher.
    row("seat 0 lost", "{\"kind\":\"seatLost\",\"seat\":0}", H, ReadError::OutOfRange, "seat");
    row("field 40", edited(buy, "field", 40), J, ReadError::OutOfRange, "field");
    row("field 0", edited(buy, "field", 0), J, ReadError::OutOfRange, "field");
    row("a sale of field 40", edited(sale, "sales.0.field", 40), J, ReadError::OutOfRange,
        "sales.field");
    row("negative price", edited(sale, "sales.0.price", -0.5), J, ReadError::OutOfRange,
        "sales.price");
    // 2147483648 is one past the highest price, which the sample "deal at the most" uses.
    row("price past 32 bits", edited(sale, "sales.0.price", 2147483648.0), J, ReadError::OutOfRange,
        "sales.price");
    row("a deal of no sales", edited(sale, "sales", QJsonArray{}), J, ReadError::OutOfRange,
        "sales");
    const Message step = aStep();
    row("a change from a joiner", encodeMessage(step), J, ReadError::WrongSender, "kind");
    row("a change of player 5", edited(step, "state.players.0.player", 5), H, ReadError::OutOfRange,
        "state.players.player");
    row("a change of no player", edited(step, "state.players.0.player", gone), H,
        ReadError::MissingField, "state.players.player");
    // A list that is present must have someone in it; when no player changed, the list is left out
    // altogether.
    row("a change of no players", edited(step, "state.players", QJsonArray{}), H,
        ReadError::OutOfRange, "state.players");
    // Each entry alone is a good one, with a player from 1 to 4, so the refusal comes from the
    // list and not from an entry.
    row("a change of five players",
        edited(step, "state.players",
               QJsonArray{QJsonObject{{"player", 1}}, QJsonObject{{"player", 2}},
                          QJsonObject{{"player", 3}}, QJsonObject{{"player", 4}},
                          QJsonObject{{"player", 1}}}),
        H, ReadError::OutOfRange, "state.players");
    row("a changed die of 7", edited(step, "state.dice1", 7), H, ReadError::OutOfRange,
        "state.dice1");
    row("a changed cash past 32 bits", edited(step, "state.players.0.cash", 2147483648.0), H,
        ReadError::OutOfRange, "state.players.cash");
    // smallGame has 50, which is accepted. 60 is just as plausible a number, so the reader must
    // check against the limits offered and not merely a range.
    row("a changed round limit not offered", edited(step, "state.roundLimit", 60), H,
        ReadError::OutOfRange, "state.roundLimit");
    // The state has fields that stay on the host, and a change that names one is refused as a
    // whole rather than read without it.
    row("a change with the table's path", edited(step, "state.tablePath", "JatekTab.dat"), H,
        ReadError::UnexpectedField, "state");
    row("a change of a player's unknown field", edited(step, "state.players.0.file", "x"), H,
        ReadError::UnexpectedField, "state.players");
    // A change of nothing still carries an empty "state", so its absence is an error and not
    // another way to say that nothing changed.
    row("a change without its state", edited(step, "state", gone), H, ReadError::MissingField,
        "state");
    // An owner mark is changed as well as the name, so that "ownerMark" is in the encoded change
    // at all. The row below edits entry 5 of that list, and `edited` needs the entry to be there.
    BoardDisplay stepped = busyBoard();
    stepped.fieldName = QStringLiteral("Óváros");
    stepped.ownerMark[5] = 2;
    const Message shown = displayChangeOf(busyBoard(), stepped);
    row("a display change from a joiner", encodeMessage(shown), J, ReadError::WrongSender, "kind");
    row("a display change of an owner 5", edited(shown, "display.ownerMark.5", 5), H,
        ReadError::OutOfRange, "display.ownerMark");
    // All the values are good zeros; the list is one short, as marks run from index 0 to 39 and so
    // number forty.
    row("a display change of 39 marks",
        edited(shown, "display.ownerMark", QJsonArray::fromVariantList(QVariantList(39, 0))), H,
        ReadError::OutOfRange, "display.ownerMark");
    row("a display change of a field's name too long",
        edited(shown, "display.fieldName", QString(101, QLatin1Char('x'))), H, ReadError::BadText,
        "display.fieldName");
    row("a display change of an unknown field", edited(shown, "display.file", "x"), H,
        ReadError::UnexpectedField, "display");
    // The sale is taken out of the encoded message and repeated through QVariant, so each copy is
    // good by itself. Forty is one more than the 39 fields a sale can name.
    row("a deal of forty sales",
        edited(sale, "sales",
               QJsonArray::fromVariantList(
                   QVariantList(40, QJsonDocument::fromJson(encodeMessage(sale))
                                        .object()["sales"]
                                        .toArray()[0]
                                        .toVariant()))),
        J, ReadError::OutOfRange, "sales");
    row("a deal without sales", edited(sale, "sales", gone), J, ReadError::MissingField, "sales");
    // A deal names its fields within the sales, so one beside them does not belong. The failure
    // names no field, because the stray one lies at the top of the message.
    row("a field to a deal", edited(sale, "field", 3), J, ReadError::UnexpectedField);
    row("a request of player 5", edited(buy, "player", 5), J, ReadError::OutOfRange, "player");
    row("a request of nobody", edited(buy, "player", 0), J, ReadError::OutOfRange, "player");
    row("a request without a number", edited(buy, "id", gone), J, ReadError::MissingField, "id");
    row("a request numbered 0", edited(buy, "id", 0), J, ReadError::OutOfRange, "id");
    row("a verdict from a joiner", encodeMessage(verdict), J, ReadError::WrongSender, "kind");
    // Outcome and reason have to agree: a refusal must say why, and the two rows below show that a
    // done may carry neither a reason nor a decliner.
    row("a refusal without a reason", edited(verdict, "reason", "none"), H, ReadError::OutOfRange,
        "reason");
    row("a reason to a done", edited(Verdict{}, "reason", "notOwner"), H, ReadError::OutOfRange,
        "reason");
    row("a decliner of a done", edited(Verdict{}, "player", 2), H, ReadError::OutOfRange, "player");
    row("an unknown refusal", edited(verdict, "reason", "tooUgly"), H, ReadError::OutOfRange,
        "reason");
    row("an owner mark 5", edited(display, "display.ownerMark.3", 5), H, ReadError::OutOfRange,
        "display.ownerMark");
    row("owner marks for 39 fields",
        edited(display, "display.ownerMark", QJsonArray::fromVariantList(QVariantList(39, 0))), H,
        ReadError::OutOfRange, "display.ownerMark");
    row("a cash text too long", edited(display, "display.cash", QString(101, QLatin1Char('9'))), H,
        ReadError::BadText, "display.cash");
    row("a list name with a line end", edited(display, "display.listName.2", "a\nb"), H,
        ReadError::BadText, "display.listName");
    row("a list name a number", edited(display, "display.listName.0", 7), H, ReadError::WrongType,
        "display.listName");
    row("three names in the list", edited(display, "display.listName", QJsonArray{"a", "b", "c"}),
        H, ReadError::OutOfRange, "display.listName");
    // The highest colour is 0xFFFFFF, which busyBoard uses; this is one more.
    row("a colour past 24 bits", edited(display, "display.fieldNameColor", 0x1000000), H,
        ReadError::OutOfRange, "display.fieldNameColor");
    row("four doubles", edited(display, "display.doubles", 4), H, ReadError::OutOfRange,
        "display.doubles");
    row("a display without its buttons", edited(display, "display.rollEnabled", gone), H,
        ReadError::MissingField, "display.rollEnabled");
    row("a display from a joiner", encodeMessage(display), J, ReadError::WrongSender, "kind");
    row("die 7", edited(Answer{1, reply::Dice{1, 1}}, "second", 7), J, ReadError::OutOfRange,
        "second");
    row("question 0", edited(Answer{1, reply::Done{}}, "id", 0), J, ReadError::OutOfRange, "id");
    row("unknown action", edited(sale, "action", "teleport"), J, ReadError::OutOfRange, "action");
    row("unknown reply", edited(Answer{1, reply::Done{}}, "reply", "maybe"), J,
        ReadError::OutOfRange, "reply");
    row("cash past 32 bits", edited(snapshot, "snapshot.players.0.cash", 2147483648.0), H,
        ReadError::OutOfRange, "snapshot.players.cash");
    row("six houses", edited(snapshot, "snapshot.table.0.houses", 6), H, ReadError::OutOfRange,
        "snapshot.table.houses");
    row("owner 5", edited(snapshot, "snapshot.table.2.owner", 5), H, ReadError::OutOfRange,
        "snapshot.table.owner");
    // The entry is there but is no object, so it is a wrong type, while a removed field would be
    // reported as missing.
    row("a player null", edited(snapshot, "snapshot.players.3", QJsonValue()), H,
        ReadError::WrongType, "snapshot.players");
    row("five rents", edited(snapshot, "snapshot.table.1.rent", QJsonArray{1, 2, 3, 4, 5}), H,
        ReadError::OutOfRange, "snapshot.table.rent");
    row("round limit 60", edited(snapshot, "snapshot.roundLimit", 60), H, ReadError::OutOfRange,
        "snapshot.roundLimit");
    row("event of player 9", edited(EventMessage{ev::Bankrupt{1}}, "player", 9), H,
        ReadError::OutOfRange, "player");
    // The kind "event" is a good one; it is the name of the event that is refused, as a value out
    // of range. A host's file paths have no place in a joiner's messages.
    row("a failed file", "{\"kind\":\"event\",\"event\":\"fileFailed\",\"file\":\"/etc/passwd\"}",
        H, ReadError::OutOfRange, "event");
    // 1e19 is past even a signed 64-bit integer, whose highest value is about 9.2e18, so this too
    // must be judged while still a double.
    row("cash change past the bound", edited(EventMessage{ev::CashChanged{1, 1}}, "amount", 1e19),
        H, ReadError::OutOfRange, "amount");
    // 31 characters, one more than the 30 of the sample "hello watcher".
    row("a name too long", edited(hello, "name", QString(31, QLatin1Char('a'))), J,
        ReadError::BadText, "name");
    row("a name of spaces", edited(hello, "name", "   "), J, ReadError::BadText, "name");
    row("a bell in a name", edited(hello, "name", QStringLiteral("An\u0007na")), J,
        ReadError::BadText, "name");
    // U+202E turns the direction of the text after it, so a name could show as something other
    // than its letters.
    row("a name written backwards", edited(hello, "name", QStringLiteral("\u202eanna")), J,
        ReadError::BadText, "name");
    // 0xD800 is the first half of a pair and stands for no character without the second half.
    row("half a surrogate pair", edited(hello, "name", QString(QChar(0xD800))), J,
        ReadError::BadText, "name");
    // A title is one line, while the text of a notice may have several, as the samples do.
    row("a line end in a title", edited(Question{1, ask::Notice{}}, "title", "a\nb"), H,
        ReadError::BadText, "title");
    // Card number 0 stands for a deck whose file is missing, and it is good as long as no text
    // comes with it. The next row adds a text and is refused.
    row("a missing deck's card", edited(EventMessage{ev::CardDrawn{1, true, 1, {}}}, "card", 0), H,
        ReadError::None);
    row("a missing deck's card with a text",
        edited(EventMessage{ev::CardDrawn{1, true, 0, {}}}, "text", "A Lucky.txt fájlt"), H,
        ReadError::BadText, "text");
    // Codes have nine characters; this one and the next miss that by one on either side. The rows
    // after them keep the length and break the choice of characters.
    row("a code of eight", edited(hello, "code", "AEFHJK23"), J, ReadError::BadText, "code");
    row("a code of ten", edited(hello, "code", "AEFHJK2344"), J, ReadError::BadText, "code");
    row("a code with an O", edited(hello, "code", "AEFHJK23O"), J, ReadError::BadText, "code");
    row("a code in small letters", edited(hello, "code", "aefhjk234"), J, ReadError::BadText,
        "code");
    row("a code of digits", edited(hello, "code", "123456789"), J, ReadError::BadText, "code");
    // Read only to be told that the versions differ.
    row("an earlier version's code", encodeMessage(earlier), J, ReadError::None);
    // Looser does not mean without a limit: even a code that is not going to be compared may not
    // be of any length.
    row("an earlier version's code too long", edited(earlier, "code", QString(17, u'1')), J,
        ReadError::BadText, "code");
    row("a field too many", edited(ping, "x", 1), J, ReadError::UnexpectedField);
    row("a field to a roll", edited(Request{1, Action::Roll, 1, 0, {}}, "field", 5), J,
        ReadError::UnexpectedField);
    row("a table path in a snapshot", edited(snapshot, "snapshot.tablePath", "SaveTab.dat"), H,
        ReadError::UnexpectedField, "snapshot");
}

void TestNetProtocol::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(Sender, sender);
    QFETCH(ReadError, reason);
    QFETCH(QString, field);
    const ReadResult read = readMessage(bytes, sender);
    const auto* failure = std::get_if<ReadFailure>(&read);
    // Rows with None only claim that the message is read. What it holds is checked by
    // readsBackEqual.
    if (reason == ReadError::None) {
        QVERIFY(!failure);
        return;
    }
    QVERIFY(failure);
    QCOMPARE(failure->reason, reason);
    QCOMPARE(failure->field, field);
    // Each reason that a row expects must also have words to show a person.
    QVERIFY(!readErrorText(reason).isEmpty());
}

void TestNetProtocol::hostTextsAlwaysReadable_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("shownText");
    const auto row = [](const char* name, const QString& title, const QString& text,
                        const QString& shownTitle, const QString& shownText) {
        QTest::newRow(name) << title << text << shownTitle << shownText;
    };
    // Despite its name this is no null string: it holds one character, the zero, which could not
    // be passed inside an ordinary C string.
    const QString null(QChar(0));
    row("as it is", QStringLiteral("Börtön"), QStringLiteral("Egy\nkettő"),
        QStringLiteral("Börtön"), QStringLiteral("Egy\nkettő"));
    // Each control character becomes one space, so the bell and the tab side by side leave two. In
    // a text a carriage return is replaced as well, while the line end of the row above stays.
    row("control characters", QStringLiteral("B\u0007\tx"),
        QStringLiteral("a") + null + QStringLiteral("b\rc"), QStringLiteral("B  x"),
        QStringLiteral("a b c"));
    row("a line end in the title", QStringLiteral("a\nb"), QString(), QStringLiteral("a b"),
        QString());
    // A title is cut at 100 characters and a text at 2000; the host shortens them rather than
    // sending what the joiner would refuse.
    row("too long", QString(150, QLatin1Char('x')), QString(2500, QChar(0x0171)),
        QString(100, QLatin1Char('x')), QString(2000, QChar(0x0171)));
    // The die picture takes two UTF-16 units, so the title has 99 + 2 = 101. Cut at 100, it would
    // end in half a pair, which the reader refuses; that half becomes a space.
    row("a pair cut at the limit", QString(99, QLatin1Char('x')) + QStringLiteral("\U0001F3B2"),
        QString(), QString(99, QLatin1Char('x')) + QLatin1Char(' '), QString());
}

// A text from the host's own files (a card, a notice) is sent so that the
// joiner's reader takes it: never a message its own side refuses.
void TestNetProtocol::hostTextsAlwaysReadable() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shownTitle);
    QFETCH(QString, shownText);
    // Goes the whole way, through the encoder and then the joiner's reader, since the promise is
    // about the two together.
    const ReadResult read =
        readMessage(encodeMessage(Question{1, Notice{title, text}}), Sender::Host);
    QVERIFY(std::holds_alternative<Message>(read));
    const auto& notice = std::get<ask::Notice>(std::get<Question>(std::get<Message>(read)).asked);
    QCOMPARE(notice.title, shownTitle);
    QCOMPARE(notice.text, shownText);
}

// A deck whose file is missing on the host draws a card that names the
// file; what goes to a joiner does not.
void TestNetProtocol::missingDeckNamesNoFile() {
    const QString missing = QStringLiteral("A Lucky.txt fájlt Nem találom... ");
    // Number 0 marks the card as one from a missing deck. The same text goes by two ways, as an
    // event and as a question, and both have to leave it out.
    const QByteArray event = encodeMessage(EventMessage{ev::CardDrawn{1, true, 0, missing}});
    DrawnCard card;
    card.title = QStringLiteral("Szerencse-kártya");
    card.text = missing;
    const QByteArray question = encodeMessage(Question{3, card});
    for (const QByteArray& bytes : {event, question}) {
        QVERIFY(!bytes.contains("Lucky.txt"));
        // Dropping the text must still leave a message the joiner reads.
        QVERIFY(std::holds_alternative<Message>(readMessage(bytes, Sender::Host)));
    }
    // The same text under a real card's number is sent. So it is the number that decides, and not
    // a search for file names in the text.
    card.number = 4;
    QVERIFY(encodeMessage(Question{3, card}).contains("Lucky.txt"));
}

void TestNetProtocol::answerFitsQuestion_data() {
    QTest::addColumn<Message>("question");
    QTest::addColumn<Message>("answer");
    QTest::addColumn<bool>("fits");
    // Question and answer both carry the number 1, so within a row only their types can make them
    // unfit for each other.
    const auto q = [](Asked a) { return Message{Question{1, std::move(a)}}; };
    const auto a = [](Reply r) { return Message{Answer{1, std::move(r)}}; };
    QTest::newRow("dice for dice") << q(ask::ManualDice{}) << a(reply::Dice{2, 3}) << true;
    QTest::newRow("done for dice") << q(ask::ManualDice{}) << a(reply::Done{}) << false;
    QTest::newRow("jail for jail") << q(ask::JailChoice{}) << a(reply::Jail{JailPaid}) << true;
    QTest::newRow("yes for jail") << q(ask::JailChoice{}) << a(reply::YesNo{true}) << false;
    QTest::newRow("yes to giving up") << q(ask::GiveUp{}) << a(reply::YesNo{true}) << true;
    QTest::newRow("no to a deal") << q(ask::AcceptsDeal{}) << a(reply::YesNo{false}) << true;
    QTest::newRow("done to a deal") << q(ask::AcceptsDeal{}) << a(reply::Done{}) << false;
    QTest::newRow("done to a card") << q(ask::CardDrawn{}) << a(reply::Done{}) << true;
    QTest::newRow("dice to a visit") << q(ask::PropertyVisit{}) << a(reply::Dice{1, 1}) << false;
}

void TestNetProtocol::answerFitsQuestion() {
    QFETCH(Message, question);
    QFETCH(Message, answer);
    QFETCH(bool, fits);
    // The `net::` is needed: the QFETCH above declares a local `fits`, which hides the function of
    // the same name.
    QCOMPARE(net::fits(std::get<Question>(question), std::get<Answer>(answer)), fits);
}

// A headless game of four on the delivered table and cards: every event it
// reports goes through the protocol and comes out the same, and so does the
// game's snapshot after every event of the rules, the joiner's digest the
// host's.
void TestNetProtocol::gameReachesJoinerUnchanged() {
    HeadlessGame host(TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
                      fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
                      fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), 32);
    host.game().setShown(true); // the board's events too
    JoinerView joiner;
    // Added before the start, so that the choosing of players and the opening events are compared
    // too.
    host.game().addListener(&joiner);
    PerPlayer<SeatValue> seats{};
    // No seat is a person's, so the game has nobody to wait for.
    seats.fill(SeatBeginner);
    host.start({QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("Csilla"),
                QStringLiteral("Dénes")},
               seats);
    host.play(80);
    // `joiner` is declared after `host` and so is destroyed first; taken off here, it is not left
    // behind as a listener of a game that outlives it.
    host.game().removeListener(&joiner);
    QVERIFY2(joiner.fault.isEmpty(), qPrintable(joiner.fault));

    // The game went far enough to matter: properties bought, rounds played.
    const Snapshot end = snapshotOf(host.game());
    QCOMPARE(end.table.size(), std::size_t(TelekRecordCount));
    // Owner 0 means that nobody holds the property.
    const auto owned = std::count_if(end.table.begin(), end.table.end(),
                                     [](const TelekRecord& r) { return r.Owner != 0; });
    // The limits here are low on purpose of meaning, not of speed: a game that stopped at once
    // would give no fault either, and the test would pass having compared next to nothing.
    QVERIFY(owned >= 5);
    QVERIFY(end.state.round >= 5);
    QVERIFY(joiner.snapshots > 300);
    // A whole game's snapshot stays well inside what a host may send.
    QVERIFY(joiner.largest < HostMessageLimit / 8);
    // What changes from one event to the next is a small part of the whole.
    QVERIFY2(joiner.changeBytes * 5 < joiner.snapshotBytes,
             qPrintable(QStringLiteral("%1 bytes of changes, %2 of snapshots")
                            .arg(joiner.changeBytes)
                            .arg(joiner.snapshotBytes)));
    QVERIFY2(joiner.displayChangeBytes * 5 < joiner.displayBytes,
             qPrintable(QStringLiteral("%1 bytes of display changes, %2 of displays")
                            .arg(joiner.displayChangeBytes)
                            .arg(joiner.displayBytes)));
}

void TestNetProtocol::digestSeesWhatBoardShows_data() {
    QTest::addColumn<SnapshotEdit>("edit");
    QTest::addColumn<bool>("seen");
    // `seen` is true unless a row says otherwise; the token's place at the end is the one that
    // does.
    const auto row = [](const char* name, SnapshotEdit edit, bool seen = true) {
        QTest::newRow(name) << edit << seen;
    };
    row("a forint more", [](Snapshot& s) { ++s.state.players[2].cash; });
    // Record 1 has no owner in smallGame, so this is a first purchase as the board would show it.
    row("another owner", [](Snapshot& s) { s.table[1].Owner = 2; });
    row("a house more", [](Snapshot& s) { ++s.table[0].Houses; });
    row("a mortgage paid back", [](Snapshot& s) { s.table[2].Mortgaged = false; });
    row("a token a field on", [](Snapshot& s) { s.state.players[1].field = 11; });
    row("out of jail", [](Snapshot& s) { s.state.players[1].inJail = false; });
    row("another's turn", [](Snapshot& s) { s.state.currentPlayer = 1; });
    row("the game over", [](Snapshot& s) { s.state.phase = Phase::Over; });
    row("the next round", [](Snapshot& s) { ++s.state.round; });
    row("bankrupt", [](Snapshot& s) { s.state.players[2].active = false; });
    // Only the accent goes, which is the smallest change of a name and still one that people see.
    row("a name", [](Snapshot& s) { s.state.players[2].name = QStringLiteral("Bela"); });
    // A token's place on its way is drawn, not shown as a fact of the game.
    row(
        "a token's twips", [](Snapshot& s) { s.state.players[1].tokenLeft += 15; }, false);
}

void TestNetProtocol::digestSeesWhatBoardShows() {
    QFETCH(SnapshotEdit, edit);
    QFETCH(bool, seen);
    const Snapshot before = smallGame();
    Snapshot after = before;
    // The edit works on the copy; `before` has to stay as it was for both comparisons below.
    edit(after);
    QCOMPARE(stateDigest(after) != stateDigest(before), seen);
    // A game built a second time gives the same digest, so it rests on the contents and not on the
    // object. Host and joiner could not compare digests otherwise.
    QCOMPARE(stateDigest(before), stateDigest(smallGame()));
}

void TestNetProtocol::batches_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Sender>("sender");
    QTest::addColumn<int>("count"); // messages read; 0 when refused
    QTest::addColumn<ReadError>("reason");
    QTest::addColumn<QString>("field");
    const QByteArray ping = encodeMessage(Ping{7});
    const QByteArray event = encodeMessage(EventMessage{ev::DiceRolled{1, 3, 4}});
    const QByteArray hello =
        encodeMessage(Hello{ProtocolVersion, QStringLiteral("0.1"), QStringLiteral("AEFHJK234"),
                            QStringLiteral("Anna"), Role::Player});
    const auto H = Sender::Host;
    const auto none = ReadError::None;
    QTest::newRow("two in order") << encodeBatch({event, ping}) << H << 2 << none << "";
    // A message outside any batch goes through the same reader and comes out as a list of one, so
    // the caller need not tell the two apart.
    QTest::newRow("one alone") << event << H << 1 << none << "";
    // A joiner may send a ping, but not a batch, whatever is in it; so the complaint is about the
    // kind of the frame itself.
    QTest::newRow("from a joiner")
        << encodeBatch({ping, ping}) << Sender::Joiner << 0 << ReadError::WrongSender << "kind";
    // Batches do not nest. Inside one, "batch" is simply not a known kind, and the failure gives
    // the place, counted from 0.
    QTest::newRow("a batch in a batch") << encodeBatch({ping, encodeBatch({ping, ping})}) << H << 0
                                        << ReadError::UnknownKind << "messages[1]";
    // A failure inside a batch keeps the field it would have alone, with the message's place put
    // before it: "kind" becomes "messages[1].kind".
    QTest::newRow("a joiner's kind inside")
        << encodeBatch({ping, hello}) << H << 0 << ReadError::WrongSender << "messages[1].kind";
    QTest::newRow("empty") << QByteArray(R"({"kind":"batch","messages":[]})") << H << 0
                           << ReadError::OutOfRange << "messages";
    QTest::newRow("not a list") << QByteArray(R"({"kind":"batch","messages":{}})") << H << 0
                                << ReadError::WrongType << "messages";
    QTest::newRow("a number inside") << QByteArray(R"({"kind":"batch","messages":[1]})") << H << 0
                                     << ReadError::NotAnObject << "messages[0]";
    // The list is empty here too, which alone would be out of range, so the stray field is what
    // gets reported first.
    QTest::newRow("a field beside") << QByteArray(R"({"kind":"batch","messages":[],"x":1})") << H
                                    << 0 << ReadError::UnexpectedField << "x";
    // One more than BatchLimit. Small pings are used so that the number of messages is what is
    // refused, and not the size of the frame.
    QTest::newRow("too many") << encodeBatch(std::vector<QByteArray>(BatchLimit + 1, ping)) << H
                              << 0 << ReadError::OutOfRange << "messages";
}

void TestNetProtocol::batches() {
    QFETCH(QByteArray, bytes);
    QFETCH(Sender, sender);
    QFETCH(int, count);
    QFETCH(ReadError, reason);
    QFETCH(QString, field);
    const FrameResult read = readFrame(bytes, sender);
    // Rows with count 0 expect a failure, and there the whole frame is refused: the good ping at
    // the front of some of them is not handed on.
    if (count == 0) {
        const auto* failure = std::get_if<ReadFailure>(&read);
        QVERIFY(failure);
        QCOMPARE(failure->reason, reason);
        QCOMPARE(failure->field, field);
        return;
    }
    const auto* messages = std::get_if<std::vector<Message>>(&read);
    QVERIFY(messages);
    QCOMPARE(int(messages->size()), count);
    // Only the row with two messages can show order: the event was put in first and must come out
    // first.
    if (count == 2) {
        QVERIFY(std::holds_alternative<EventMessage>((*messages)[0]));
        QVERIFY((*messages)[1] == Message(Ping{7}));
    }
}

void TestNetProtocol::namesReadAlike_data() {
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("hidden"); // the other holds a character nobody sees
    // The names are UTF-8 bytes, some written as hex escapes. Such an escape takes in all hex
    // digits that follow it, so a letter from a to f right after one would be swallowed; split the
    // literal there.
    const auto row = [](const char* name, const char* one, const char* other, bool same,
                        bool hidden = false) {
        QTest::newRow(name) << QString::fromUtf8(one) << QString::fromUtf8(other) << same << hidden;
    };
    row("the same", "Lali", "Lali", true);
    row("small letters", "Lali", "lali", true);
    row("capitals", "Lali", "LALI", true);
    row("spaces around and between", "Kis Lali", "  Kis   Lali ", true);
    row("a no-break space", "Kis Lali", "Kis\xC2\xA0Lali", true);
    // Same key and hidden character are two separate answers: the name would pass for "Lali", and
    // it also holds something that cannot be seen.
    row("a zero-width space", "Lali", "Lali\xE2\x80\x8B", true, true);
    row("a zero-width joiner in front", "Lali", "\xE2\x80\x8DLali", true, true);
    row("a soft hyphen", "Lali", "La\xC2\xADli", true, true);
    row("a variation selector", "Lali", "Lal\xEF\xB8\x8Fi", true, true);
    row("a Hangul filler", "Lali", "Lali\xE3\x85\xA4", true, true);
    row("a Cyrillic a", "Lali", "L\xD0\xB0li", true);
    row("a Cyrillic capital", "Anna", "\xD0\x90nna", true);
    row("a Greek omicron", "Ottó", "\xCE\x9Ftt\xC3\xB3", true);
    row("full-width letters", "Lali", "\xEF\xBC\xAC\xEF\xBD\x81li", true);
    row("a capital I for an l", "Lali", "LaIi", true);
    // An i followed by U+0301 is the same letter as the single í, only stored as two characters.
    row("an accent apart", "Lalí", "Lali\xCC\x81", true);
    // The accent counts as part of the name, since people see it; only the way it is stored does
    // not.
    row("an accent is another name", "Ádám", "Adam", false);
    row("another name", "Lali", "Lili", false);
    row("a Cyrillic name of its own", "\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81", "Bopuc", false);
}

// Names are compared as people read them; a character nobody sees makes
// a name no name.
void TestNetProtocol::namesReadAlike() {
    QFETCH(QString, one);
    QFETCH(QString, other);
    QFETCH(bool, same);
    QFETCH(bool, hidden);
    QCOMPARE(nameKey(one) == nameKey(other), same);
    // `one` is the plain name in every row, so it also guards against calling ordinary accents and
    // Cyrillic letters hidden.
    QVERIFY(!hasHiddenCharacters(one));
    QCOMPARE(hasHiddenCharacters(other), hidden);
}

// Makes a main with a core application and no window system, so the test runs where there is no
// display. It only needs the class declared; the tests defined after it still run.
QTEST_GUILESS_MAIN(TestNetProtocol)
void TestNetProtocol::whatTheHostSends_data() {
    QTest::addColumn<GameEvent>("event");
    QTest::addColumn<bool>("sent");
    QTest::newRow("a roll's start") << GameEvent{ev::RollStarted{1}} << true;
    // A narrower question than whether an event can be encoded: DiceShown and TimersChanged have
    // samples that read back well, and still the host keeps them to itself.
    QTest::newRow("a die's face on the way") << GameEvent{ev::DiceShown{1, 3, 4}} << false;
    // Sounds are judged one by one, as the step's sound below is sent.
    QTest::newRow("the dice's rattle") << GameEvent{ev::SoundPlayed{Sound::Dice}} << false;
    QTest::newRow("the dice's pace") << GameEvent{ev::TimersChanged{}} << false;
    QTest::newRow("the throw") << GameEvent{ev::DiceRolled{1, 3, 4}} << true;
    QTest::newRow("a step's sound") << GameEvent{ev::SoundPlayed{Sound::Step}} << true;
    QTest::newRow("a token's step") << GameEvent{ev::TokenMoved{2}} << true;
    QTest::newRow("a file that failed")
        << GameEvent{ev::FileFailed{QStringLiteral("x"), true}} << false;
}

// The dice's frames a joiner's board draws itself; everything else of the
// game goes to it.
void TestNetProtocol::whatTheHostSends() {
    QFETCH(GameEvent, event);
    QFETCH(bool, sent);
    QCOMPARE(sentToJoiners(event), sent);
}

void TestNetProtocol::seatsOnTheWire_data() {
    // An int column, so the type of the seats needs no meta-type declaration; the test casts it
    // back.
    QTest::addColumn<int>("seat");
    QTest::addColumn<QByteArray>("wireName");
    QTest::newRow("a person") << int(SeatPerson) << QByteArray("person");
    QTest::newRow("Kezdő") << int(SeatBeginner) << QByteArray("beginner");
    QTest::newRow("Haladó") << int(SeatAdvanced) << QByteArray("advanced");
    QTest::newRow("Mester") << int(SeatMaster) << QByteArray("master");
    QTest::newRow("a player elsewhere") << int(SeatNetwork) << QByteArray("network");
}

// Each seat goes by the name joiners of every version read, and comes back
// the seat it was.
void TestNetProtocol::seatsOnTheWire() {
    QFETCH(int, seat);
    QFETCH(QByteArray, wireName);
    Snapshot game = smallGame();
    // Only the second player's seat is replaced, so the rest of the game stays the same from row
    // to row.
    game.state.players[2].seat = static_cast<SeatValue>(seat);
    const QByteArray bytes = encodeMessage(SnapshotMessage{game});
    // Looks for the name in the raw bytes, because reading back alone would also succeed if writer
    // and reader both changed the word. The match relies on the compact form, with no space after
    // the colon.
    QVERIFY(bytes.contains("\"seat\":\"" + wireName + "\""));
    const ReadResult read = readMessage(bytes, Sender::Host);
    QVERIFY(std::holds_alternative<Message>(read));
    const auto* back = std::get_if<SnapshotMessage>(&std::get<Message>(read));
    QVERIFY(back);
    QCOMPARE(int(back->snapshot.state.players[2].seat), seat);
}

#include "tst_net_protocol.moc"
