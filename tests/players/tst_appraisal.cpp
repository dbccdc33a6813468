// How a thinking player sizes up a board, and whole games of computer
// players: an appraisal changed by what-ifs answers as one made afresh from
// the changed board, whatever it worked out before the change; and a few
// seeded games come out, event by event, as they always have, so that
// making the players faster cannot change a decision unseen; a game nobody
// shows tells the same rules events as one shown, and nothing else.

#include "engine/board.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "players/appraisal.h"
#include "players/game_digest.h"
#include "players/headless_game.h"

#include <QFile>
#include <QTest>
#include <random>

using namespace zv;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<HeadlessGame> newGame(std::uint64_t seed) {
    return std::make_unique<HeadlessGame>(
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat")),
        fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt")),
        fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt")), seed);
}

QString number(double x) {
    return QString::number(x, 'g', 17);
}

// Every answer an appraisal gives, each exactly, one line a question.
QStringList answers(const Appraisal& board) {
    QStringList lines;
    for (int f = 0; f <= FieldCount; ++f) {
        const TelekRecord* r = board.record(f);
        lines << QStringLiteral("field %1: owner %2, record %3 %4 %5, rent %6, built %7 %8 %9")
                     .arg(f)
                     .arg(board.owner(f))
                     .arg(r ? r->Owner : -99)
                     .arg(r ? r->Houses : -99)
                     .arg(r ? int(r->Mortgaged) : -99)
                     .arg(number(board.rent(f)), number(board.builtRent(f, 0)),
                          number(board.builtRent(f, 3)), number(board.builtRent(f, 9)));
    }
    for (const StreetGroup& group : streetGroups()) {
        QStringList held;
        for (int p = 0; p <= MaxPlayers; ++p)
            held << QString::number(board.heldInGroup(group, p));
        lines << QStringLiteral("group %1: owner %2, held %3")
                     .arg(group.number)
                     .arg(board.groupOwner(group))
                     .arg(held.join(QLatin1Char(' ')));
    }
    for (int p = 1; p <= MaxPlayers; ++p)
        lines << QStringLiteral("player %1: cash %2, in game %3, opponents %4, railways %5, "
                                "utilities %6, liquidity %7, income %8 %9, exposure %10, "
                                "worst %11, value %12 %13, standing %14 %15")
                     .arg(p)
                     .arg(board.cash(p))
                     .arg(board.inGame(p))
                     .arg(board.opponents(p))
                     .arg(board.railways(p))
                     .arg(board.utilities(p))
                     .arg(board.liquidity(p))
                     .arg(number(board.income(p, false)), number(board.income(p, true)),
                          number(board.exposure(p)), number(board.worstRent(p)),
                          number(board.value(p, 12)), number(board.value(p, 0.5)),
                          number(board.standing(p, 12)), number(board.standing(p, 20)));
    lines << QStringLiteral("for sale %1").arg(board.forSale());
    return lines;
}

} // namespace

class TestAppraisal : public QObject {
    Q_OBJECT
private slots:
    void whatIfsAnswerAsAFreshLook_data();
    void whatIfsAnswerAsAFreshLook();
    void gamesPlayAsBefore();
    void unseenGameTellsEveryRule_data();
    void unseenGameTellsEveryRule();
};

void TestAppraisal::whatIfsAnswerAsAFreshLook_data() {
    QTest::addColumn<int>("presses"); // into a game of four "Haladó"
    QTest::addColumn<int>("records"); // the table cut to so many
    QTest::newRow("a new game") << 0 << TelekRecordCount;
    QTest::newRow("the board filling up") << 60 << TelekRecordCount;
    QTest::newRow("groups built on") << 400 << TelekRecordCount;
    QTest::newRow("a short table") << 60 << 30;
}

void TestAppraisal::whatIfsAnswerAsAFreshLook() {
    QFETCH(int, presses);
    QFETCH(int, records);
    const auto game = newGame(7);
    game->start(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
        {SeatPerson, SeatAdvanced, SeatAdvanced, SeatAdvanced, SeatAdvanced});
    game->play(presses);
    std::vector<TelekRecord> table = *game->game().table().readAll();
    table.resize(static_cast<std::size_t>(records));
    GameState state = game->game().state();

    // Changed step by step, asked between the steps so that whatever it
    // keeps from one answer to the next is put to the test; a board made
    // afresh at each step is the truth. Odd owners and house counts are
    // what a hand-edited table may hold.
    Appraisal board(state, table);
    std::mt19937 random(static_cast<unsigned>(presses + records));
    const auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
    const auto setOwner = [&](int f, int owner) {
        board.setOwner(f, owner);
        if (f <= records) table[std::size_t(f) - 1].Owner = owner;
    };
    for (int step = 0; step < 100; ++step) {
        const int f = 1 + below(FieldCount - 1);
        switch (below(7)) {
        case 0:
            setOwner(f, below(6) == 0 ? 7 : below(MaxPlayers + 1));
            break;
        case 1: {
            // A whole group, every railway or both utilities in one hand, as
            // a deal makes it.
            const int owner = 1 + below(MaxPlayers);
            const int which = below(10);
            if (which == 8)
                for (int r : RailwayFields)
                    setOwner(r, owner);
            else if (which == 9)
                for (int u : UtilityFields)
                    setOwner(u, owner);
            else
                for (int g : streetGroups()[std::size_t(which % 8)].fields)
                    if (g) setOwner(g, owner);
            break;
        }
        case 2: {
            const int houses = below(8) - 1;
            board.setHouses(f, houses);
            if (f <= records) table[std::size_t(f) - 1].Houses = houses;
            break;
        }
        case 3: {
            const bool mortgaged = below(2);
            board.setMortgaged(f, mortgaged);
            if (f <= records) table[std::size_t(f) - 1].Mortgaged = mortgaged;
            break;
        }
        case 4: {
            const int p = 1 + below(MaxPlayers);
            const std::int64_t cash = std::int64_t(below(40000)) - 5000;
            board.setCash(p, cash);
            state.players[p].cash = static_cast<std::int32_t>(cash);
            break;
        }
        default: {
            // A copy goes its own way; the original must not follow it.
            Appraisal copy = board;
            copy.setOwner(f, 1 + below(MaxPlayers));
            copy.setCash(1, 99999);
            (void)copy.standing(1, 12);
            break;
        }
        }
        if (below(3) == 0) continue;
        const int planned = 1 + below(HotelHouses);
        board.planHouses(planned);
        Appraisal fresh(state, table);
        fresh.planHouses(planned);
        QCOMPARE(answers(board), answers(fresh));
    }
}

void TestAppraisal::gamesPlayAsBefore() {
    // Games of the strengths that think, the hero's seat rotated, to a
    // bound of presses. A change to what the players decide changes these:
    // then the change that meant to writes the new values here (and
    // `zv_tournament 200 --digest` tells its effect over many games).
    struct Mix {
        SeatValue hero, others;
    };
    const std::vector<Mix> mixes{
        {SeatAdvanced, SeatAdvanced}, {SeatMaster, SeatAdvanced}, {SeatMaster, SeatBeginner}};
    QStringList digests;
    std::uint64_t seed = 0;
    for (const Mix& mix : mixes)
        for (int g = 0; g < 4; ++g) {
            const auto game = newGame(++seed);
            GameDigest digest;
            game->game().addListener(&digest);
            PerPlayer<SeatValue> seats{SeatPerson, mix.others, mix.others, mix.others, mix.others};
            seats[g + 1] = mix.hero;
            game->start({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                         QStringLiteral("D")},
                        seats);
            game->play(2000);
            game->game().removeListener(&digest);
            digests << QString::number(digest.value(), 16) + QLatin1Char(' ') +
                           QString::number(game->presses());
        }
    // Each game's digest and its presses: four of "Haladó" alone, four of
    // "Mester" against three "Haladó", four against three "Kezdő". The dice
    // are drawn apart from the faces they show on their way, so these are
    // the games of a throw per roll.
    const QStringList before{
        QStringLiteral("da94486a0fa425aa 2000"), QStringLiteral("3d76160c6e38a584 2000"),
        QStringLiteral("ced3a6803545439c 615"),  QStringLiteral("1738eefa23439ae 2000"),
        QStringLiteral("64e602a5b65f1552 512"),  QStringLiteral("56c3f0d49e160f5 811"),
        QStringLiteral("cef498eccce60df9 539"),  QStringLiteral("ebbe534c28bc6598 1507"),
        QStringLiteral("c97fbf19b199750e 849"),  QStringLiteral("d3f246511c5638d9 963"),
        QStringLiteral("83f44c6d47244cc 442"),   QStringLiteral("8f80b3d226900765 553"),
    };
    QCOMPARE(digests, before);
}

namespace {

// What a listener hears: each rules event as the digest of the game up to
// it, and how many events were only there to be shown.
class Heard : public GameListener {
public:
    QList<quint64> rules;
    int shownOnly = 0;
    void gameEvent(const Game& game, const GameEvent& event) override {
        if (isDisplayEvent(event)) {
            ++shownOnly;
            return;
        }
        m_digest.gameEvent(game, event);
        rules << m_digest.value();
    }

private:
    GameDigest m_digest;
};

} // namespace

void TestAppraisal::unseenGameTellsEveryRule_data() {
    QTest::addColumn<int>("seat");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("Kezdő") << int(SeatBeginner) << quint64(3);
    QTest::newRow("Haladó") << int(SeatAdvanced) << quint64(5);
}

void TestAppraisal::unseenGameTellsEveryRule() {
    // The same game shown and not: the one nobody shows makes nothing that
    // is only drawn, and tells every rules event in the same order.
    QFETCH(int, seat);
    QFETCH(quint64, seed);
    const auto unseen = newGame(seed);
    const auto seen = newGame(seed);
    seen->game().setShown(true);
    Heard heardUnseen, heardSeen;
    unseen->game().addListener(&heardUnseen);
    seen->game().addListener(&heardSeen);
    const auto s = static_cast<SeatValue>(seat);
    for (HeadlessGame* game : {unseen.get(), seen.get()}) {
        game->start(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
            {SeatPerson, s, s, s, s});
        game->play(300);
    }
    unseen->game().removeListener(&heardUnseen);
    seen->game().removeListener(&heardSeen);
    QCOMPARE(heardUnseen.shownOnly, 0);
    QVERIFY(heardSeen.shownOnly > heardSeen.rules.size());
    QVERIFY(heardSeen.rules.size() > 1000);
    QCOMPARE(heardUnseen.rules, heardSeen.rules);
    QCOMPARE(unseen->presses(), seen->presses());
}

QTEST_MAIN(TestAppraisal)
#include "tst_appraisal.moc"
