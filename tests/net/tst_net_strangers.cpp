// Strangers against a host over loopback, each what one person alone could
// do to spoil a game: pings never read, a question never answered,
// connections past what the host serves, guesses at the code from many
// addresses, a squatter in a seat kept for a friend, names that only look
// like another's. Each is refused or cut off within a bound, the host's
// memory with it, while a friend plays on.

#include "hand_joiners.h"
#include "net_table.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace zv;
using namespace zv::net;
using namespace zv::testing;

class TestNetStrangers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void strangers_data();
    void strangers();
    void comingBackStartsTheClockAgain();
};

void TestNetStrangers::initTestCase() {
    // The host logs every stranger it refuses.
    QLoggingCategory::setFilterRules(QStringLiteral("zorvanta.net.warning=false"));
}

void TestNetStrangers::strangers_data() {
    QTest::addColumn<QString>("attack");
    for (const char* attack :
         {"unread pings", "an unanswered question", "connections past the limit",
          "guesses from many addresses", "a squatter", "look-alike names"})
        QTest::newRow(attack) << QString::fromLatin1(attack);
}

// What one stranger does to spoil a game, each refused or cut off within a
// bound, the host's memory with it, while Anna, the friend at seat 1, plays
// on against the host's computers.
void TestNetStrangers::strangers() {
    QFETCH(QString, attack);
    const bool unanswered = attack == QLatin1String("an unanswered question");
    NetTable t(31, unanswered ? 2 : 1, 0);
    MirrorView& anna = *t.views[0];
    const quint16 port = t.net.port();
    const QString code = t.net.code();
    const long memoryBefore = heapKb();
    // The friend joins and plays some rounds: the game goes on.
    const auto playsOn = [&](int rounds, int ms) {
        const int until = t.host.game().state().round + rounds;
        return QTest::qWaitFor(
            [&] {
                t.pressIfDue();
                return t.host.game().state().round >= until;
            },
            ms);
    };
    t.join(anna);
    QVERIFY(QTest::qWaitFor([&] { return anna.joiner.connected(); }, 5000));

    if (attack == QLatin1String("unread pings")) {
        // Four watchers ping and never read what they are owed.
        t.start();
        std::array<Stranger, 4> pingers;
        for (std::size_t k = 0; k < pingers.size(); ++k)
            QVERIFY(pingers[k].enter(port, QStringLiteral("127.0.1.%1").arg(k + 1),
                                     helloAs(code, QStringLiteral("Néző"), Role::Watcher)));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 4000 && std::any_of(pingers.begin(), pingers.end(),
                                                     [](const Stranger& s) { return !s.closed; })) {
            for (Stranger& s : pingers)
                for (int i = 0; i < 200 && s.ping(); ++i) {
                }
            t.pressIfDue();
            QCoreApplication::processEvents();
        }
        for (const Stranger& s : pingers)
            QVERIFY(s.closed);
        QVERIFY2(heapKb() - memoryBefore < 16 * 1024,
                 qPrintable(QStringLiteral("%1 KB more").arg(heapKb() - memoryBefore)));
        QCOMPARE(t.net.watchers(), 0);
    } else if (unanswered) {
        // Béla's program answers the pings, never a question nor his turn:
        // after a while the host may hand his seat over, later it does.
        RawJoiner bela;
        bela.answersPings = true;
        t.net.setAnswerTimes({300, 1500, 50});
        QSignalSpy thinking(&t.net, &Host::thinking);
        QElapsedTimer stalledFor;
        connect(&t.net, &Host::stalled, &t, [&](int seat) {
            QCOMPARE(seat, 2);
            t.handedOver[2] = true;
            t.net.handOver(2, t.host.computer(SeatBeginner));
        });
        QVERIFY(bela.enter(port, code, QStringLiteral("Béla"), Role::Player));
        t.start();
        QVERIFY(QTest::qWaitFor(
            [&] {
                t.pressIfDue();
                return t.handedOver[2];
            },
            20000));
        QVERIFY(thinking.count() > 0);
        QVERIFY(thinking.first().at(1).toInt() >= 0);
        QVERIFY(bela.waitFor<Refused>());
        QCOMPARE(bela.last<Refused>()->reason, JoinRefusal::HandedOver);
        QVERIFY(QTest::qWaitFor([&] { return bela.closed; }, 5000));
        QVERIFY(!t.net.seatConnected(2));
    } else if (attack == QLatin1String("connections past the limit")) {
        // A hundred and twenty connections held open from eight addresses
        // against a host that serves forty-eight, sixteen from one address.
        t.net.setConnectionLimits(48, 16);
        t.start();
        std::vector<std::unique_ptr<Stranger>> crowd;
        for (int k = 0; k < 120; ++k) {
            crowd.push_back(std::make_unique<Stranger>());
            crowd.back()->open(port, QStringLiteral("127.0.2.%1").arg(k % 8 + 1));
            QCoreApplication::processEvents();
        }
        QTest::qWait(300);
        const auto held = [&] {
            return std::count_if(crowd.begin(), crowd.end(),
                                 [](const auto& s) { return s->pump(); });
        };
        QVERIFY2(held() <= 48 - 1, qPrintable(QString::number(held())));
        QVERIFY(held() >= 40);
        QVERIFY(playsOn(2, 60000));
        crowd.clear();
        QTest::qWait(100);
        RawJoiner late;
        QVERIFY(late.enter(port, code, QStringLiteral("Néző"), Role::Watcher));
    } else if (attack == QLatin1String("guesses from many addresses")) {
        // Two hundred addresses guess as fast as they are answered.
        t.start();
        QSignalSpy refused(&t.net, &Host::refused);
        QSignalSpy guessing(&t.net, &Host::guessing);
        QElapsedTimer clock;
        clock.start();
        int tried = 0;
        while (clock.elapsed() < 3000) {
            std::vector<std::unique_ptr<Stranger>> round;
            for (int k = 0; k < 200; ++k) {
                auto s = std::make_unique<Stranger>();
                if (s->open(port,
                            QStringLiteral("127.0.%1.%2").arg(3 + k / 100).arg(k % 100 + 1)) &&
                    s->upgrade(port))
                    s->frame(0x1, encodeMessage(helloAs(QStringLiteral("AAAAAAAAA"),
                                                        QStringLiteral("Tipp")))),
                        round.push_back(std::move(s)), ++tried;
                if (clock.elapsed() >= 3000) break;
            }
            QTest::qWait(20);
            t.pressIfDue();
        }
        const int compared = static_cast<int>(
            std::count_if(refused.begin(), refused.end(), [](const QList<QVariant>& r) {
                return r.at(1).toInt() == static_cast<int>(JoinRefusal::WrongCode);
            }));
        const double seconds = clock.elapsed() / 1000.0;
        QVERIFY2(compared <= Door::AllWrongCodesPerSecond * (seconds + 1),
                 qPrintable(QStringLiteral("%1 codes in %2 s").arg(compared).arg(seconds)));
        QVERIFY(tried > compared);
        QVERIFY(guessing.count() > 0);
        QVERIFY(playsOn(2, 60000));
    } else if (attack == QLatin1String("a squatter")) {
        // Seat 2 kept for Béla, seat 3 for whoever comes first.
        PerPlayer<bool> network{false, true, true, true, false};
        t.net.setNetworkSeats(network, {QString(), QStringLiteral("Anna"), QStringLiteral("Béla")});
        Stranger squatter;
        QVERIFY(squatter.enter(port, QStringLiteral("127.0.5.1"),
                               helloAs(code, QStringLiteral("Mallory"))));
        QVERIFY(squatter.last<Welcome>());
        QCOMPARE(squatter.last<Welcome>()->seat, 3);
        Stranger second;
        QVERIFY(second.enter(port, QStringLiteral("127.0.5.2"),
                             helloAs(code, QStringLiteral("Trudy"))));
        QCOMPARE(second.last<Refused>()->reason, JoinRefusal::GameFull);
        // The host sends the squatter away: the seat is free, his address
        // takes it no more.
        QSignalSpy left(&t.net, &Host::left);
        QCOMPARE(t.net.seatAddress(3), QStringLiteral("127.0.5.1"));
        QVERIFY(t.net.sendAway(3));
        QVERIFY(QTest::qWaitFor(
            [&] {
                squatter.read();
                return squatter.closed && squatter.last<Refused>();
            },
            5000));
        QCOMPARE(squatter.last<Refused>()->reason, JoinRefusal::SentAway);
        QVERIFY(!t.net.seatTaken(3));
        Stranger again;
        QVERIFY(
            again.enter(port, QStringLiteral("127.0.5.1"), helloAs(code, QStringLiteral("Mal"))));
        QCOMPARE(again.last<Refused>()->reason, JoinRefusal::SentAway);
        RawJoiner bela;
        QVERIFY(bela.enter(port, code, QStringLiteral("béla"), Role::Player));
        QCOMPARE(bela.last<Welcome>()->seat, 2);
    } else if (attack == QLatin1String("look-alike names")) {
        // "Anna" is in, "Csilla" plays at the host's board: what reads the
        // same is taken, what holds a character nobody sees is no name.
        PerPlayer<bool> network{false, true, true, false, false};
        t.net.setNetworkSeats(network, {});
        t.net.setLocalNames({QString(), QString(), QString(), QStringLiteral("Csilla"), QString()});
        const std::pair<QString, JoinRefusal> tries[] = {
            {QStringLiteral("anna"), JoinRefusal::NameTaken},
            {QStringLiteral("  ANNA "), JoinRefusal::NameTaken},
            {QString::fromUtf8("\xD0\x90nn\xD0\xB0"), JoinRefusal::NameTaken}, // Cyrillic А, а
            {QString::fromUtf8("\xEF\xBC\xA1nna"), JoinRefusal::NameTaken},    // a full-width A
            {QString::fromUtf8("Anna\xE2\x80\x8B"), JoinRefusal::BadName},     // a zero-width space
            {QString::fromUtf8("An\xC2\xADna"), JoinRefusal::BadName},         // a soft hyphen
            {QString::fromUtf8("Cs\xD1\x96lla"), JoinRefusal::NameTaken},      // Cyrillic і
            {QStringLiteral("CsiIla"), JoinRefusal::NameTaken},                // a capital I
            {QStringLiteral("CSILLA"), JoinRefusal::NameTaken},
        };
        int k = 0;
        for (const auto& [name, reason] : tries) {
            Stranger s;
            QVERIFY(s.enter(port, QStringLiteral("127.0.6.%1").arg(++k), helloAs(code, name)));
            QVERIFY2(s.last<Refused>(), qPrintable(name));
            QCOMPARE(s.last<Refused>()->reason, reason);
        }
        QVERIFY(!t.net.seatTaken(2));
        RawJoiner other;
        QVERIFY(other.enter(port, code, QStringLiteral("Anikó"), Role::Player));
        QCOMPARE(other.last<Welcome>()->seat, 2);
    }
    if (!t.host.game().state().running()) t.start();
    QVERIFY(anna.joiner.connected());
    QVERIFY(playsOn(2, 60000));
    QVERIFY2(t.faults().isEmpty(), qPrintable(t.faults()));
}

// A player whose connection broke at his turn and who comes back is not
// blamed for the time he was away: the host's patience starts again.
void TestNetStrangers::comingBackStartsTheClockAgain() {
    NetTable t(31, 2, 0);
    MirrorView& anna = *t.views[0];
    t.join(anna);
    QVERIFY(QTest::qWaitFor([&] { return anna.joiner.connected(); }, 5000));
    t.net.setAnswerTimes({100, 800, 20});
    QSignalSpy stalled(&t.net, &Host::stalled);
    auto bela = std::make_unique<RawJoiner>();
    bela->answersPings = true;
    QVERIFY(bela->enter(t.net.port(), t.net.code(), QStringLiteral("Béla"), Role::Player));
    t.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
            t.pressIfDue();
            return t.host.game().state().currentPlayer == 2 &&
                   t.host.game().display().rollEnabled && !t.host.game().moving();
        },
        20000));
    bela.reset();
    QVERIFY(QTest::qWaitFor([&] { return !t.net.seatConnected(2); }, 5000));
    QTest::qWait(1200); // away past the bound
    QCOMPARE(stalled.count(), 0);
    RawJoiner back;
    back.answersPings = true;
    QVERIFY(back.enter(t.net.port(), t.net.code(), QStringLiteral("Béla"), Role::Player));
    QElapsedTimer since;
    since.start();
    QVERIFY(stalled.wait(5000));
    QVERIFY2(since.elapsed() >= 700, qPrintable(QString::number(since.elapsed())));
}

QTEST_GUILESS_MAIN(TestNetStrangers)
#include "tst_net_strangers.moc"
