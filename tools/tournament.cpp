// The computer players measured against each other: four-player games on
// the engine alone, one player of a strength against three of another,
// the seats rotated from game to game. A game still running at the bound
// is unfinished, not anybody's win. One line for each match-up:
//
//   Mester vs 3 × Kezdő: 63.2 % won, 0.4 % unfinished, 10000 games, 12000 games a minute
//
//   zv_tournament [GAMES] [--seed S] [--bound ROUNDS] [--only HERO:OTHERS] [--verbose]
//   zv_tournament [GAMES] --digest [--only HERO:OTHERS]
//
// GAMES defaults to 1000 for each match-up, the bound to 1000 rounds.
//
// --digest plays the same games (four "Kezdő", four "Haladó", "Mester"
// against three "Haladó" and against three "Kezdő") and prints for each a
// fingerprint of every event of every game, and the presses made:
//
//   Haladó vs 3 × Haladó: digest 5d1c0e6a3b2f4789, 200 games, 135912 presses
//
// A change meant to leave every decision as it was (one that only makes the
// players faster) must leave `zv_tournament 200 --digest` printing the same
// digests. The presses measure the work: callgrind's instructions for
// `zv_tournament GAMES --only HERO:OTHERS`, divided by them, are the cost of
// a press.

#include "engine/card_rules.h"
#include "engine/property_rules.h"
#include "engine/telek_table.h"
#include "players/appraisal.h"
#include "players/game_digest.h"
#include "players/headless_game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

using namespace zv;

namespace {

struct Options {
    long games = 1000;
    std::uint64_t seed = 1;
    int bound = 1000; // rounds
    int onlyHero = 0, onlyOthers = 0;
    bool verbose = false;
    bool digest = false;
};

struct Match {
    int hero;
    int others;
};

struct Tally {
    std::atomic<long> won{0}, lost{0}, unfinished{0}, rounds{0}, turns{0};
    // Unfinished games in which no colour group is in one player's hand.
    std::atomic<long> noGroup{0};
    std::atomic<long> presses{0};
    // Each game's fingerprint, in the order of the games.
    std::vector<std::uint64_t> digests;
};

// The slowest single decision of any computer player, in microseconds of
// CPU.
std::atomic<long> slowestMicros{0};

// Answers as the player it wraps, and times each answer.
class Timed : public Decisions {
public:
    explicit Timed(Decisions& player) : m_player(player) {}

private:
    // The thread's own CPU time: what a decision costs, whatever else the
    // machine is doing.
    static long threadMicros() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return long(t.tv_sec) * 1000000L + t.tv_nsec / 1000;
    }
    template <typename F> auto time(F f) {
        const long start = threadMicros();
        auto answer = f();
        const long micros = threadMicros() - start;
        long seen = slowestMicros.load();
        while (micros > seen && !slowestMicros.compare_exchange_weak(seen, micros)) {
        }
        return answer;
    }

public:
    std::pair<int, int> manualDice(Game& g) override {
        return time([&] { return m_player.manualDice(g); });
    }
    void cardDrawn(Game& g, const DrawnCard& c) override {
        time([&] { return (m_player.cardDrawn(g, c), 0); });
    }
    void propertyVisit(Game& g, const PropertyVisit& v) override {
        time([&] { return (m_player.propertyVisit(g, v), 0); });
    }
    JailChoiceValue jailChoice(Game& g) override {
        return time([&] { return m_player.jailChoice(g); });
    }
    void raiseCash(Game& g) override { time([&] { return (m_player.raiseCash(g), 0); }); }
    void trade(Game& g) override { time([&] { return (m_player.trade(g), 0); }); }
    bool giveUp(Game& g) override { return time([&] { return m_player.giveUp(g); }); }
    void notice(Game& g, const Notice& n) override { m_player.notice(g, n); }
    void bankrupt(Game& g) override { m_player.bankrupt(g); }
    void gameOver(Game& g) override { m_player.gameOver(g); }
    void beforeRoll(Game& g) override { time([&] { return (m_player.beforeRoll(g), 0); }); }
    bool acceptsDeal(Game& g, int p, const Deal& d) override {
        return time([&] { return m_player.acceptsDeal(g, p, d); });
    }

private:
    Decisions& m_player;
};

// Counts the turns of a game as they pass.
class TurnCounter : public GameListener {
public:
    long turns = 0;
    void gameEvent(const Game&, const GameEvent& e) override {
        if (std::holds_alternative<ev::TurnPassed>(e)) ++turns;
    }
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(CardFileBound) : QByteArray();
}

int strengthOf(const char* name) {
    for (int seat = SeatBeginner; seat <= SeatStrongest; ++seat)
        if (strengthName(seat) == QString::fromUtf8(name)) return seat;
    return 0;
}

void playGame(const std::vector<TelekRecord>& table, const QByteArray& lucky,
              const QByteArray& surprise, const Options& options, const Match& match, long g,
              Tally& tally) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(g);
    HeadlessGame game(table, lucky, surprise, seed);
    TurnCounter counter;
    game.game().addListener(&counter);
    GameDigest digest;
    if (options.digest) game.game().addListener(&digest);
    const int heroSeat = static_cast<int>(g % MaxPlayers) + 1;
    PerPlayer<SeatValue> seats{};
    for (int k = 1; k <= MaxPlayers; ++k)
        seats[k] = static_cast<SeatValue>(k == heroSeat ? match.hero : match.others);
    game.start({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
               seats);
    // With --verbose every decision is timed.
    std::vector<std::unique_ptr<Timed>> timed;
    if (options.verbose)
        for (int k = 1; k <= MaxPlayers; ++k) {
            timed.push_back(std::make_unique<Timed>(game.computer(seats[k])));
            game.seats().setSeat(k, *timed.back());
        }
    const long boundTurns = long(options.bound) * MaxPlayers;
    while (!game.over() && counter.turns < boundTurns && game.press()) {
    }
    game.game().removeListener(&counter);
    if (options.digest) {
        game.game().removeListener(&digest);
        tally.digests[static_cast<std::size_t>(g)] = digest.value();
    }
    tally.presses += game.presses();
    if (!game.over()) {
        ++tally.unfinished;
        if (const auto records = game.game().table().readAll()) {
            const Appraisal board(game.game().state(), *records);
            bool grouped = false;
            for (const StreetGroup& group : streetGroups())
                grouped = grouped || board.groupOwner(group) != 0;
            if (!grouped) ++tally.noGroup;
        }
    } else {
        (game.winner() == heroSeat ? tally.won : tally.lost) += 1;
        tally.rounds += counter.turns / MaxPlayers;
    }
    tally.turns += counter.turns;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seed") && more) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--bound") && more) {
            options.bound = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--only") && more) {
            std::string pair = argv[++i];
            const auto colon = pair.find(':');
            if (colon != std::string::npos) {
                options.onlyHero = strengthOf(pair.substr(0, colon).c_str());
                options.onlyOthers = strengthOf(pair.substr(colon + 1).c_str());
            }
        } else if (!std::strcmp(argv[i], "--verbose")) {
            options.verbose = true;
        } else if (!std::strcmp(argv[i], "--digest")) {
            options.digest = true;
        } else if (argv[i][0] != '-') {
            options.games = std::max(1L, std::atol(argv[i]));
        } else {
            std::fprintf(stderr, "usage: zv_tournament [GAMES] [--seed S] [--bound ROUNDS] "
                                 "[--only HERO:OTHERS] [--verbose] [--digest]\n");
            return 2;
        }
    }
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    const auto table = TelekTable::readAll(folder + QStringLiteral("workdir/SaveTab.dat"));
    const QByteArray lucky = fileBytes(folder + LuckyFile);
    const QByteArray surprise = fileBytes(folder + SurpriseFile);
    if (table.size() != TelekRecordCount || lucky.isEmpty() || surprise.isEmpty()) {
        std::fprintf(stderr, "zv_tournament: the delivered table or card files are missing\n");
        return 2;
    }

    std::vector<Match> matches{{SeatMaster, SeatBeginner},
                               {SeatAdvanced, SeatBeginner},
                               {SeatMaster, SeatAdvanced}};
    if (options.digest)
        matches = {{SeatBeginner, SeatBeginner},
                   {SeatAdvanced, SeatAdvanced},
                   {SeatMaster, SeatAdvanced},
                   {SeatMaster, SeatBeginner}};
    if (options.onlyHero && options.onlyOthers) matches = {{options.onlyHero, options.onlyOthers}};
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (const Match& match : matches) {
        Tally tally;
        tally.digests.resize(static_cast<std::size_t>(options.games));
        std::atomic<long> next{0};
        QElapsedTimer clock;
        clock.start();
        std::vector<std::thread> threads;
        for (unsigned w = 0; w < workers; ++w)
            threads.emplace_back([&] {
                for (long g = next++; g < options.games; g = next++)
                    playGame(table, lucky, surprise, options, match, g, tally);
            });
        for (std::thread& t : threads)
            t.join();
        if (options.digest) {
            GameDigest all;
            for (std::uint64_t d : tally.digests)
                all.add(static_cast<std::int64_t>(d));
            std::printf(
                "%s vs 3 × %s: digest %016llx, %ld games, %ld presses\n",
                qPrintable(strengthName(match.hero)), qPrintable(strengthName(match.others)),
                static_cast<unsigned long long>(all.value()), options.games, long(tally.presses));
            std::fflush(stdout);
            continue;
        }
        const double minutes = std::max(1e-9, double(clock.elapsed()) / 60000.0);
        const double games = double(options.games);
        std::printf("%s vs 3 × %s: %.1f %% won, %.1f %% unfinished, %ld games, %.0f games a "
                    "minute\n",
                    qPrintable(strengthName(match.hero)), qPrintable(strengthName(match.others)),
                    100.0 * double(tally.won) / games, 100.0 * double(tally.unfinished) / games,
                    options.games, games / minutes);
        if (options.verbose) {
            const long finished = tally.won + tally.lost;
            std::printf("  finished %ld (won %ld, lost %ld), %.0f rounds a finished game, %.0f "
                        "turns a game, slowest decision %.1f ms\n"
                        "  unfinished with no colour group in one hand: %ld\n",
                        finished, long(tally.won), long(tally.lost),
                        finished ? double(tally.rounds) / double(finished) : 0.0,
                        double(tally.turns) / games, double(slowestMicros.exchange(0)) / 1000.0, long(tally.noGroup));
        }
        std::fflush(stdout);
    }
    return 0;
}
