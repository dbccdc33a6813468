// The engine's soak: random whole games of the engine alone, no window,
// thousands a minute, on the delivered table with its rents raised tenfold
// so that games end, each checked after every press: every cash is the
// start plus what the events said, the owner marks are the table's owners,
// every token stands on its field, a bankrupt player owns nothing
// (GameChecks), and a game ends with one winner or at the bound. Seats play
// at random, asking the game for anything at all besides, or as a computer
// player of any strength; the dice are typed in by hand now and then.
//
//   zv_engine_soak [--games N] [--seed S] [--bound PRESSES] [--quiet]

#include "engine/asset_rules.h"
#include "engine/card_rules.h"
#include "engine/game_checks.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "engine/turn_rules.h"
#include "players/headless_game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <random>

using namespace zv;

namespace {

// A player who does whatever the rules let him, at random: buys or not,
// builds a few houses, mortgages, redeems and sells houses at a visit,
// sells to the others at any price, chooses any jail door, and gives up in
// debt only now and then while he still has something. At every question
// he also asks the game for random things, allowed or not, for any player
// on any field: whatever the game refuses must leave the game as it was and
// tell nothing.
class ChaosPlayer : public Decisions, private GameListener {
public:
    ChaosPlayer(std::mt19937_64& random, const MemoryStore& table)
        : m_random(random), m_table(table) {}

    QString failure;
    long requests = 0, refused = 0;

    void watch(Game& game) { game.addListener(this); }
    void forget(Game& game) { game.removeListener(this); }

    std::pair<int, int> manualDice(Game& game) override {
        chaos(game);
        return {die(), die()};
    }
    void cardDrawn(Game& game, const DrawnCard&) override { chaos(game); }
    void propertyVisit(Game& game, const PropertyVisit& visit) override {
        chaos(game);
        const int me = game.state().currentPlayer;
        if (chance(0.7)) game.buy(me, visit.field);
        if (const auto group = groupOf(visit.field); group && chance(0.8))
            for (int i = below(6); i > 0; --i)
                if (const int f = group->fields[static_cast<std::size_t>(below(3))])
                    game.build(me, f);
        if (chance(0.15)) shuffleAssets(game);
        if (chance(0.15)) sellAround(game, me);
    }
    JailChoiceValue jailChoice(Game& game) override {
        chaos(game);
        return static_cast<JailChoiceValue>(1 + below(3));
    }
    void raiseCash(Game& game) override {
        chaos(game);
        for (int tries = below(8); tries > 0; --tries)
            shuffleAssets(game);
    }
    void trade(Game& game) override {
        chaos(game);
        const int me = game.state().currentPlayer;
        for (int tries = below(4); tries > 0; --tries)
            sellAround(game, me);
    }
    bool giveUp(Game& game) override {
        chaos(game);
        const int me = game.state().currentPlayer;
        bool owns = false;
        for (const TelekRecord& r : m_table.records())
            owns = owns || r.Owner == me;
        return !owns || chance(0.3);
    }
    void notice(Game& game, const Notice&) override { chaos(game); }
    void bankrupt(Game&) override {}
    void gameOver(Game&) override {}
    void beforeRoll(Game& game) override { chaos(game); }
    bool acceptsDeal(Game&, int, const Deal&) override { return chance(0.5); }

private:
    void gameEvent(const Game&, const GameEvent&) override { ++m_events; }
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return static_cast<double>(m_random() >> 11) * 0x1.0p-53 < p; }
    int die() { return 1 + below(6); }
    int ownedField(int owner) {
        std::vector<int> fields;
        const std::vector<TelekRecord>& table = m_table.records();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].Owner == owner) fields.push_back(static_cast<int>(i) + 1);
        return fields.empty() ? 0 : fields[static_cast<std::size_t>(below(int(fields.size())))];
    }
    // A mortgage, a redemption or a house sold back, on one of his own.
    void shuffleAssets(Game& game) {
        const int me = game.state().currentPlayer;
        const int f = ownedField(me);
        if (f == 0) return;
        if (!game.sellHouse(me, f).done() && !game.mortgage(me, f).done()) game.redeem(me, f);
    }
    // One of his own to another player, or to the bank.
    void sellAround(Game& game, int me) {
        const int f = ownedField(me);
        if (f == 0) return;
        if (chance(0.5)) {
            const double price = below(4) == 0 ? -below(500) : below(12000);
            game.sellToPlayer(f, me, 1 + below(MaxPlayers), price, me);
        } else {
            game.sellToBank(f, me, me);
        }
    }
    // Random requests of random players; a refused one changes nothing.
    void chaos(Game& game) {
        for (int tries = below(4); tries > 0 && failure.isEmpty(); --tries) {
            const int actor = below(MaxPlayers + 2);
            const int f = below(FieldCount + 2) - 1;
            const GameState before = game.state();
            const std::vector<TelekRecord> table = m_table.records();
            const long events = m_events;
            Outcome outcome;
            switch (below(8)) {
            case 0:
                outcome = game.buy(actor, f);
                break;
            case 1:
                outcome = game.build(actor, f);
                break;
            case 2:
                outcome = game.mortgage(actor, f);
                break;
            case 3:
                outcome = game.redeem(actor, f);
                break;
            case 4:
                outcome = game.sellHouse(actor, f);
                break;
            case 5:
                outcome = game.sellToBank(f, actor, below(2) ? actor : 0);
                break;
            case 6: {
                const double prices[] = {
                    0, -1, 1e12, -1e12, std::nan(""), 100.5, double(below(20000))};
                outcome = game.sellToPlayer(f, actor, below(MaxPlayers + 2), prices[below(7)],
                                            below(2) ? actor : 0);
                break;
            }
            default:
                outcome = game.makeDeal({actor,
                                         {{f, below(MaxPlayers + 1), actor, 500},
                                          {below(FieldCount), actor, below(5), 0}}});
                break;
            }
            ++requests;
            if (outcome.kind != Outcome::Refused) continue;
            ++refused;
            if (game.state() != before || m_events != events || m_table.records() != table)
                failure = QStringLiteral("a refused request (%1) changed the game")
                              .arg(refusalText(outcome.reason));
        }
    }

    std::mt19937_64& m_random;
    const MemoryStore& m_table;
    long m_events = 0;
};

struct Options {
    long games = 1000;
    std::uint64_t seed = 1;
    int bound = 4000;
    bool quiet = false;
};

// The end of a game: one token left, one bankruptcy for every other
// player, the winner the token left, no roll after it.
QString checkTheEnd(HeadlessGame& game, const GameChecks& checks, int players) {
    const GameState& s = game.state();
    int left = 0, last = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        if (s.players[k].onBoard) ++left, last = k;
    if (left != 1) return QStringLiteral("%1 tokens left at the end").arg(left);
    if (checks.bankruptcies() != players - 1)
        return QStringLiteral("%1 bankruptcies of %2 players")
            .arg(checks.bankruptcies())
            .arg(players);
    if (game.winner() != last)
        return QStringLiteral("the winner is %1, the token left %2").arg(game.winner()).arg(last);
    if (game.game().display().rollEnabled)
        return QStringLiteral("the roll button works after the end");
    return QString();
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const auto value = [&](long& out) {
            if (i + 1 >= argc) return false;
            out = std::strtol(argv[++i], nullptr, 10);
            return true;
        };
        long v = 0;
        if (!std::strcmp(argv[i], "--games") && value(v))
            o.games = v;
        else if (!std::strcmp(argv[i], "--seed") && value(v))
            o.seed = static_cast<std::uint64_t>(v);
        else if (!std::strcmp(argv[i], "--bound") && value(v))
            o.bound = static_cast<int>(v);
        else if (!std::strcmp(argv[i], "--quiet"))
            o.quiet = true;
        else
            return false;
    }
    return o.games > 0 && o.bound > 0;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: zv_engine_soak [--games N] [--seed S] [--bound PRESSES] [--quiet]\n");
        return 2;
    }
    std::vector<TelekRecord> table =
        TelekTable::readAll(QStringLiteral(ZV_WORK_DIR "/SaveTab.dat"));
    const QByteArray lucky = fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Lucky.txt"));
    const QByteArray surprise = fileBytes(QStringLiteral(ZV_PROGRAM_DIR "/Surprise.txt"));
    if (table.size() != TelekRecordCount || lucky.isEmpty() || surprise.isEmpty()) {
        std::fprintf(stderr, "zv_engine_soak: the delivered table or card files are missing\n");
        return 2;
    }
    for (TelekRecord& r : table)
        for (std::int32_t& rent : r.Rent)
            rent *= 10;
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Béla"),
                               QStringLiteral("Cili"), QStringLiteral("Dóra")};
    QElapsedTimer clock;
    clock.start();
    long ended = 0, bounded = 0, failed = 0, presses = 0, requests = 0, refused = 0;
    for (long g = 0; g < options.games; ++g) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(g);
        std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ULL);
        HeadlessGame game(table, lucky, surprise, seed);
        GameChecks checks(game.game());
        ChaosPlayer chaos(random, game.table());
        chaos.watch(game.game());
        const int players = 2 + static_cast<int>(random() % 3);
        PerPlayer<SeatValue> seats{};
        for (int k = 1; k <= players; ++k) {
            // A seat plays at random, or as a computer player of any strength.
            const auto pick = static_cast<SeatValue>(random() % 4);
            if (pick == SeatPerson) game.seats().setSeat(k, chaos);
            seats[k] = pick;
        }
        game.start(names.mid(0, players), seats);
        QString failure = checks.check();
        while (failure.isEmpty() && !game.over() && game.presses() < options.bound) {
            // Now and then the dice are typed in.
            if (random() % 50 == 0) game.game().setManualDice(!game.game().manualDice());
            game.press();
            failure = !chaos.failure.isEmpty() ? chaos.failure : checks.check();
        }
        if (failure.isEmpty() && game.over()) failure = checkTheEnd(game, checks, players);
        chaos.forget(game.game());
        presses += game.presses();
        requests += chaos.requests;
        refused += chaos.refused;
        if (!failure.isEmpty()) {
            ++failed;
            std::printf("game with seed %llu failed after %d presses: %s\n",
                        static_cast<unsigned long long>(seed), game.presses(), qPrintable(failure));
        } else {
            (game.over() ? ended : bounded) += 1;
        }
    }
    const double minutes = double(clock.elapsed()) / 60000.0;
    if (!options.quiet || failed)
        std::printf(
            "zv_engine_soak: %ld games from seed %llu in %.1f minutes, %.0f games a minute\n"
            "  ended %ld, stopped at the bound of %d presses %ld, failed %ld; "
            "%.0f presses a game; %ld random requests, %ld refused\n",
            options.games, static_cast<unsigned long long>(options.seed), minutes,
            double(options.games) / std::max(minutes, 1e-9), ended, options.bound, bounded, failed,
            double(presses) / double(options.games), requests, refused);
    return failed ? 1 : 0;
}
