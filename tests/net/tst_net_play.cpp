// Play across computers over loopback, inside one process: a host and its
// joiners play whole games through requests and verdicts, every view equal
// to the host's at every event; a lost seat comes back or goes to the
// computer; and a hostile joiner's every wrong message is refused without
// touching the host's game, its floods and its guesses at the code cut off.

#include "engine/board.h"
#include "hand_joiners.h"
#include "net/board_display.h"
#include "net/snapshot.h"
#include "net_table.h"
#include "program/app_setup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QWebSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace zv;
using namespace zv::net;
using namespace zv::testing;

namespace {

QString digestText(HeadlessGame& g) {
    return QString::number(stateDigest(snapshotOf(g.game())), 16);
}

// Answers as its computer player, but leaves the game once, at the n-th
// visit of a property, and comes back a moment later.
class LeavesOnce : public ForwardingDecisions {
public:
    LeavesOnce(Decisions& player, std::function<void()> leave) : m_player(player), m_leave(leave) {}
    int visits = 0;
    int leaveAt = 3;
    void propertyVisit(Game& g, const PropertyVisit& v) override {
        if (++visits == leaveAt) return m_leave();
        m_player.propertyVisit(g, v);
    }

protected:
    Decisions& answerer(Game&) override { return m_player; }

private:
    Decisions& m_player;
    std::function<void()> m_leave;
};

} // namespace

Q_DECLARE_METATYPE(zv::net::JoinRefusal)

class TestNetPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeGameThroughRequests();
    void joinerSaysTheBoardInItsLanguage();
    void lostSeatComesBackOrGoesToComputer();
    void joinAgainEndsRequestInFlight();
    void framesLeaveAtOnce();
    void hostileMessages_data();
    void hostileMessages();
    void badMessagesCutOff();
    void floodCutOffRollStillPrompt();
    void wrongCodesSlowed();
    void joinsRefused_data();
    void joinsRefused();
    void nobodyAnswers();
    void silentPeersTakenForGone();
    void aProgramThatStoodStillKeepsItsPeers();
};

void TestNetPlay::initTestCase() {
    // The hostile tests make the host log on purpose.
    QLoggingCategory::setFilterRules(QStringLiteral("zorvanta.net.warning=false"));
}

// The board's words cross in no language: the host sends a field's name in
// the game's words, and a joiner says it, and the round, in its own.
void TestNetPlay::joinerSaysTheBoardInItsLanguage() {
    const QStringList built{QStringLiteral(ZV_PROGRAM_DIR "/translations")};
    const auto hungarianAgain = qScopeGuard([&] { useLanguage(QStringLiteral("hu"), built); });
    QVERIFY(useLanguage(QStringLiteral("en"), built));
    BoardDisplay shown;
    shown.fieldName = statusName(0);
    QCOMPARE(shown.fieldName, QStringLiteral("START"));
    QCOMPARE(sendableDisplay(shown).fieldName, QStringLiteral("STARTMEZŐ"));

    NetTable t(7, 1, 0);
    QVERIFY(t.joinAll());
    t.start();
    QVERIFY2(t.playToEnd(120000), qPrintable(t.faults()));
    QVERIFY2(t.faults().isEmpty(), qPrintable(t.faults()));
    const BoardDisplay& host = t.host.game().display();
    const BoardDisplay& joiner = t.views[0]->mirror.display();
    QCOMPARE(joiner.round, QStringLiteral("Round 50 of 50"));
    QCOMPARE(joiner.round, host.round);
    QCOMPARE(joiner.fieldName, host.fieldName);
}

// Three joiners and a watcher follow a whole game of four, every move of the
// joiners' players a request judged by the host's game.
void TestNetPlay::wholeGameThroughRequests() {
    NetTable t(41, 3, 1);
    QVERIFY(t.net.port() != 0);
    QVERIFY(isJoinCode(t.net.code()));
    QVERIFY(t.joinAll());
    QCOMPARE(t.net.watchers(), 1);
    for (int p = 1; p <= 3; ++p) {
        QVERIFY(t.net.seatConnected(p));
        QCOMPARE(t.views[static_cast<std::size_t>(p - 1)]->joiner.seat(), p);
    }
    QCOMPARE(t.views[3]->joiner.seat(), 0);
    t.start();
    QVERIFY2(t.playToEnd(240000), qPrintable(t.faults()));
    QVERIFY2(t.faults().isEmpty(), qPrintable(t.faults()));
    QCOMPARE(t.host.game().state().phase, Phase::Over);
    for (const auto& v : t.views) {
        QVERIFY(v->checked > 200);
        QCOMPARE(v->mirror.state().phase, Phase::Over);
        QVERIFY(!v->mirror.display().playersMenuEnabled);
    }
    // The joiners' players did buy: through requests, judged on the host.
    for (int p = 1; p <= 3; ++p)
        QVERIFY(t.bought[p] > 0);
    QCOMPARE(t.net.badMessages(), 0);
}

// Béla leaves in the middle of a visit of his and comes back with the same
// code and name: his seat, the question asked again, the game goes on.
// Csilla leaves for good and the computer plays her seat to the end.
void TestNetPlay::lostSeatComesBackOrGoesToComputer() {
    NetTable t(7, 3, 1);
    MirrorView& bela = *t.views[1];
    MirrorView& csilla = *t.views[2];
    LeavesOnce leaving(bela.computer, [&] {
        bela.joiner.leave();
        QTimer::singleShot(50, &t, [&] { t.join(bela); });
    });
    bela.answers = &leaving;
    QSignalSpy lost(&t.net, &Host::seatLost);
    QSignalSpy back(&t.net, &Host::seatBack);
    QVERIFY(t.joinAll());
    t.start();
    connect(&t.net, &Host::seatLost, &t, [&](int seat) {
        if (seat != 3) return;
        t.handedOver[3] = true;
        t.net.handOver(3, t.host.computer(SeatBeginner));
    });
    // Csilla leaves once a few rounds are played.
    QVERIFY(QTest::qWaitFor(
        [&] {
            t.pressIfDue();
            return t.host.game().state().round >= 3;
        },
        60000));
    csilla.joiner.leave();
    QVERIFY2(t.playToEnd(240000), qPrintable(t.faults()));
    QVERIFY(leaving.visits >= 3);
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.first().first().toInt(), 2);
    QCOMPARE(lost.count(), 2);
    QVERIFY(t.net.seatConnected(2));
    QVERIFY(!t.net.seatConnected(3));
    QVERIFY2(t.faults().isEmpty(), qPrintable(t.faults()));
    QCOMPARE(digestText(t.host), QString::number(stateDigest(snapshotOf(bela.mirror)), 16));
}

// What a hostile joiner may send, and what the host does with it.
// A joiner that joins again while its roll waits for the host's verdict
// (its connection replaced, as the soak's quick leave and come back does):
// the request is given up at once, the seat comes back, and the next roll
// is played.
void TestNetPlay::joinAgainEndsRequestInFlight() {
    NetTable t(11, 1, 0);
    MirrorView& anna = *t.views[0];
    QVERIFY(t.joinAll());
    t.start();
    QVERIFY(QTest::qWaitFor([&] { return anna.mirror.display().rollEnabled; }, 5000));
    // Before the verdict can come: the host reads the request only once the
    // press waits for it.
    QTimer::singleShot(0, &t, [&] { t.join(anna); });
    // Should the request hang, this ends it, a few seconds late.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, &t, [&] { anna.joiner.leave(); });
    stuck.start(5000);
    QElapsedTimer clock;
    clock.start();
    anna.mirror.press();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    stuck.stop();
    QVERIFY(QTest::qWaitFor([&] { return anna.joiner.connected(); }, 5000));
    QVERIFY(QTest::qWaitFor(
        [&] {
            t.pressIfDue();
            return t.host.game().state().round >= 2;
        },
        30000));
    QVERIFY2(t.faults().isEmpty(), qPrintable(t.faults()));
}

// Both ends of every connection send a small frame at once (TCP_NODELAY):
// a frame held back until the peer acknowledges the last one came some
// 40 ms late. Read from the process's own sockets: the host's accepted ones
// are reached by no Qt call.
void TestNetPlay::framesLeaveAtOnce() {
    NetTable t(12, 2, 1);
    QVERIFY(t.joinAll());
    int hostEnds = 0, joinerEnds = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : fds.entryList(QDir::NoDotAndDotDot | QDir::System)) {
        const int fd = entry.toInt();
        sockaddr_storage self{}, peer{};
        socklen_t selfSize = sizeof self, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&self), &selfSize) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        const auto portOf = [](const sockaddr_storage& a) {
            return ntohs(a.ss_family == AF_INET6
                             ? reinterpret_cast<const sockaddr_in6&>(a).sin6_port
                             : reinterpret_cast<const sockaddr_in&>(a).sin_port);
        };
        const bool hostEnd = portOf(self) == t.net.port();
        if (!hostEnd && portOf(peer) != t.net.port()) continue;
        int noDelay = 0;
        socklen_t size = sizeof noDelay;
        QCOMPARE(getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
        QVERIFY2(noDelay, hostEnd ? "the host's end" : "a joiner's end");
        ++(hostEnd ? hostEnds : joinerEnds);
    }
    QCOMPARE(hostEnds, 3);
    QCOMPARE(joinerEnds, 3);
}

void TestNetPlay::hostileMessages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("watcher");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QString>("verdict"); // the refusal's name; empty: no verdict
    QTest::addColumn<bool>("closes");
    const auto row = [](const char* name, const QByteArray& bytes, bool watcher, int counted,
                        const char* verdict = "", bool closes = false) {
        QTest::newRow(name) << bytes << watcher << counted << QString::fromLatin1(verdict)
                            << closes;
    };
    const auto m = [](const Message& message) { return encodeMessage(message); };
    row("too large", QByteArray(JoinerMessageLimit + 1, ' '), false, 0, "", true);
    row("not JSON", "{\"kind\":", false, 1);
    row("not an object", "[1,2,3]", false, 1);
    row("unknown kind", "{\"kind\":\"teleport\"}", false, 1);
    row("malformed request",
        "{\"kind\":\"request\",\"id\":1,\"action\":\"buy\",\"player\":1,"
        "\"field\":40}",
        false, 1);
    row("a host's message", m(Verdict{}), false, 1);
    row("a second greeting",
        m(Hello{ProtocolVersion, programVersion(), QStringLiteral("AEFHJK234"), QStringLiteral("X"),
                Role::Player}),
        false, 1);
    row("a roll out of turn", m(Request{1, Action::Roll, 1, 0, {}}), false, 0, "notTheirTurn");
    row("an answer to no question", m(Answer{77, reply::Done{}}), false, 1);
    row("a request for another seat's player", m(Request{2, Action::Buy, 2, 3, {}}), false, 1,
        "noSuchPlayer");
    row("a mortgage of another's property", m(Request{3, Action::Mortgage, 1, 1, {}}), false, 0,
        "notTheirTurn");
    row("a sale of another's property", m(Request{4, Action::Deal, 1, 0, {{1, 2, 1, 10}}}), false,
        0, "notTheirTurn");
    row("a watcher's request", m(Request{5, Action::Buy, 1, 3, {}}), true, 1, "noSuchPlayer");
    row("a watcher's answer", m(Answer{1, reply::Done{}}), true, 1);
}

void TestNetPlay::hostileMessages() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, watcher);
    QFETCH(int, counted);
    QFETCH(QString, verdict);
    QFETCH(bool, closes);
    // Two players: the hostile one at seat 1, the host's computer at seat 2,
    // whose turn it is and who owns the first street.
    NetTable t(3, 1, 0);
    t.start();
    TelekRecord street = *t.host.table().read(1);
    street.Owner = 2;
    QVERIFY(t.host.table().write(1, street));
    t.host.state().currentPlayer = 2;
    RawJoiner hostile, other;
    QVERIFY(hostile.enter(t.net.port(), t.net.code(), QStringLiteral("Rossz"),
                          watcher ? Role::Watcher : Role::Player));
    if (watcher)
        QVERIFY(other.enter(t.net.port(), t.net.code(), QStringLiteral("Jó"), Role::Player));
    const GameState state = t.host.game().state();
    const auto table = *t.host.table().readAll();
    const int bad = t.net.badMessages();

    hostile.socket.sendTextMessage(QString::fromUtf8(bytes));
    if (closes) {
        QVERIFY(QTest::qWaitFor([&] { return hostile.closed; }, 5000));
    } else {
        QVERIFY(hostile.settled(9));
        QVERIFY(!hostile.closed);
    }
    QCOMPARE(t.net.badMessages() - bad, counted);
    const Verdict* v = hostile.last<Verdict>();
    QCOMPARE(v != nullptr, !verdict.isEmpty());
    if (v) {
        QCOMPARE(v->outcome, Outcome::Refused);
        QCOMPARE(QString::fromUtf8(encodeMessage(*v)).contains(QLatin1Char('"') + verdict + '"'),
                 true);
    }
    QVERIFY(t.host.game().state() == state);
    QVERIFY(*t.host.table().readAll() == table);
    QCOMPARE(t.net.seatConnected(1), !closes);
}

// A joiner that keeps sending what cannot be read is told why and cut off;
// its seat is lost and may come back, and the game is as it was.
void TestNetPlay::badMessagesCutOff() {
    NetTable t(5, 1, 0);
    t.start();
    RawJoiner hostile;
    QVERIFY(hostile.enter(t.net.port(), t.net.code(), QStringLiteral("Rossz"), Role::Player));
    const GameState state = t.host.game().state();
    QSignalSpy lost(&t.net, &Host::seatLost);
    for (int i = 0; i < BadMessageLimit + 5; ++i)
        hostile.socket.sendTextMessage(QStringLiteral("nonsense"));
    QVERIFY(QTest::qWaitFor([&] { return hostile.closed; }, 5000));
    QVERIFY(hostile.last<Bye>());
    QCOMPARE(hostile.last<Bye>()->reason, ByeReason::BadMessages);
    QCOMPARE(t.net.badMessages(), BadMessageLimit);
    QCOMPARE(lost.count(), 1);
    QVERIFY(t.host.game().state() == state);
    RawJoiner again;
    QVERIFY(again.enter(t.net.port(), t.net.code(), QStringLiteral("Rossz"), Role::Player));
    QCOMPARE(again.last<Welcome>()->seat, 1);
}

// Ten thousand messages at once: the sender is cut off at the flood's
// bound, and the other joiner's roll is still taken at once.
void TestNetPlay::floodCutOffRollStillPrompt() {
    NetTable t(9, 2, 0);
    MirrorView& anna = *t.views[0];
    t.join(anna);
    QVERIFY(QTest::qWaitFor([&] { return anna.joiner.connected(); }, 5000));
    RawJoiner flood;
    QVERIFY(flood.enter(t.net.port(), t.net.code(), QStringLiteral("Béla"), Role::Player));
    QCOMPARE(flood.last<Welcome>()->seat, 2);
    t.start();
    const QString ping = QString::fromUtf8(encodeMessage(Ping{1}));
    for (int i = 0; i < 10000; ++i)
        flood.socket.sendTextMessage(ping);
    QVERIFY(QTest::qWaitFor([&] { return flood.closed; }, 20000));
    QCOMPARE(flood.last<Bye>()->reason, ByeReason::Flooding);
    QVERIFY(flood.got.size() < FloodLimit + 20);

    QVERIFY(QTest::qWaitFor([&] { return anna.mirror.display().rollEnabled; }, 5000));
    QElapsedTimer clock;
    clock.start();
    anna.mirror.press();
    QVERIFY(QTest::qWaitFor([&] { return t.host.game().state().dice1 != 0; }, 2000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

// Wrong codes from one address: a few a second, then refused without the
// code being looked at, until a second has passed.
void TestNetPlay::wrongCodesSlowed() {
    NetTable t(1, 1, 0);
    qint64 now = 1000;
    t.net.setClock([&] { return now; });
    t.net.setCode(QStringLiteral("AEFHJK234"));
    QSignalSpy refused(&t.net, &Host::refused);
    const auto tryCode = [&](const QString& code) -> JoinRefusal {
        RawJoiner j;
        if (!j.open(t.net.port())) return JoinRefusal::NotNow;
        j.send(
            Hello{ProtocolVersion, programVersion(), code, QStringLiteral("Anna"), Role::Watcher});
        if (!QTest::qWaitFor([&] { return j.last<Welcome>() || j.last<Refused>(); }, 5000))
            return JoinRefusal::NotNow;
        if (j.last<Welcome>()) return JoinRefusal::BadMessages; // stands for "in"
        return j.last<Refused>()->reason;
    };
    for (int i = 0; i < Door::WrongCodesPerSecond; ++i)
        QCOMPARE(tryCode(QStringLiteral("AAAAAAAAA")), JoinRefusal::WrongCode);
    QCOMPARE(tryCode(QStringLiteral("AEFHJK234")), JoinRefusal::TooManyTries);
    now += 999;
    QCOMPARE(tryCode(QStringLiteral("AEFHJK234")), JoinRefusal::TooManyTries);
    now += 1;
    QCOMPARE(tryCode(QStringLiteral("AEFHJK234")), JoinRefusal::BadMessages);
    QCOMPARE(refused.count(), Door::WrongCodesPerSecond + 2);
    QCOMPARE(refused.first().first().toString(), QStringLiteral("127.0.0.1"));
}

void TestNetPlay::joinsRefused_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<JoinRefusal>("reason");
    QTest::newRow("a full game") << "full" << JoinRefusal::GameFull;
    QTest::newRow("a running game") << "running" << JoinRefusal::NotNow;
    QTest::newRow("a name taken") << "name" << JoinRefusal::NameTaken;
    QTest::newRow("another protocol") << "version" << JoinRefusal::WrongVersion;
}

// A joiner refused is told the reason's sentence; another protocol version
// is a failure to join at all.
void TestNetPlay::joinsRefused() {
    QFETCH(QString, situation);
    QFETCH(JoinRefusal, reason);
    NetTable t(2, 2, 0);
    t.join(*t.views[0]);
    QVERIFY(QTest::qWaitFor([&] { return t.views[0]->joiner.connected(); }, 5000));
    QString name = QStringLiteral("Zoltán");
    if (situation == QLatin1String("full")) {
        t.join(*t.views[1]);
        QVERIFY(QTest::qWaitFor([&] { return t.views[1]->joiner.connected(); }, 5000));
    } else if (situation == QLatin1String("running")) {
        t.start();
        QVERIFY(t.host.press());
    } else if (situation == QLatin1String("name")) {
        name = QStringLiteral(" anna ");
    }
    RawJoiner j;
    QVERIFY(j.open(t.net.port()));
    j.send(Hello{situation == QLatin1String("version") ? ProtocolVersion + 1 : ProtocolVersion,
                 programVersion(), t.net.code(), name, Role::Player});
    QVERIFY(j.waitFor<Refused>());
    QCOMPARE(j.last<Refused>()->reason, reason);
    QCOMPARE(j.last<Refused>()->text, joinRefusalText(reason));
    QVERIFY(QTest::qWaitFor([&] { return j.closed; }, 5000));

    // The joiner's own side tells it in its sentence.
    MirrorView late(*t.host.table().readAll(), name, Role::Player, t.hostDigests);
    QSignalSpy refused(&late.joiner, &Joiner::refused);
    QSignalSpy failed(&late.joiner, &Joiner::failed);
    if (situation != QLatin1String("version")) {
        late.joiner.join(QStringLiteral("127.0.0.1"), t.net.port(), t.net.code(), name,
                         Role::Player);
        QVERIFY(refused.wait(5000));
        QCOMPARE(refused.first().first().toString(), joinRefusalText(reason));
    }
}

// Nobody at the address: the joiner says so, naming the address and port.
void TestNetPlay::nobodyAnswers() {
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    GameState state;
    MemoryStore store({});
    struct : Surroundings {
        double random() override { return 0; }
        std::optional<QByteArray> deck(const QString&) override { return std::nullopt; }
    } outside;
    Bystander people;
    Game mirror(state, store, outside, people);
    Joiner joiner(mirror);
    QSignalSpy failed(&joiner, &Joiner::failed);
    joiner.join(QStringLiteral("127.0.0.1"), port, QStringLiteral("123456"), QStringLiteral("Anna"),
                Role::Player);
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("A(z) 127.0.0.1:%1 címen nem válaszol játék.").arg(port));
    QVERIFY(!joiner.connected());
    QCOMPARE(mirror.buy(1, 1), Refusal::NotNow);
}

// A peer that goes silent closes nothing: a joiner that answers no ping
// loses its seat after the silence allowed, and a joiner whose host sends
// nothing takes the connection for lost.
void TestNetPlay::silentPeersTakenForGone() {
    NetTable t(5, 1, 0);
    t.net.setKeepAlive({50, 400});
    t.start();
    RawJoiner silent; // answers no ping
    QVERIFY(silent.enter(t.net.port(), t.net.code(), QStringLiteral("Csendes"), Role::Player));
    QSignalSpy lost(&t.net, &Host::seatLost);
    QVERIFY(QTest::qWaitFor([&] { return lost.count() == 1; }, 5000));
    QVERIFY(silent.last<Ping>()); // it was asked
    QVERIFY(QTest::qWaitFor([&] { return silent.closed; }, 5000));

    NetTable quiet(6, 1, 0);
    quiet.net.setKeepAlive({1000000, 1000000}); // a host that never pings
    Joiner& joiner = quiet.views[0]->joiner;
    joiner.setSilenceLimit(400);
    QSignalSpy lostHost(&joiner, &Joiner::connectionLost);
    QSignalSpy gone(&joiner, &Joiner::hostGone);
    QVERIFY(quiet.joinAll());
    QVERIFY(QTest::qWaitFor([&] { return lostHost.count() == 1; }, 5000));
    QVERIFY(!joiner.connected());
    // Silent is not gone: the host said no goodbye.
    QCOMPARE(gone.count(), 0);
}

// A program stopped for a while (SIGSTOP, a computer asleep) has its
// peers' messages still to read when it goes on: it does not take them for
// silent, on either side.
void TestNetPlay::aProgramThatStoodStillKeepsItsPeers() {
    NetTable t(7, 1, 0);
    t.net.setKeepAlive({50, 400});
    t.views[0]->joiner.setSilenceLimit(400);
    QSignalSpy hostLost(&t.net, &Host::seatLost);
    QSignalSpy joinerLost(&t.views[0]->joiner, &Joiner::connectionLost);
    QVERIFY(t.joinAll());
    QTest::qWait(200);
    QThread::msleep(1600); // the whole process stands still
    QTest::qWait(600);
    QCOMPARE(hostLost.count(), 0);
    QCOMPARE(joinerLost.count(), 0);
    QVERIFY(t.views[0]->joiner.connected());
}

QTEST_GUILESS_MAIN(TestNetPlay)
#include "tst_net_play.moc"
