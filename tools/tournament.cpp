// The computer players measured against each other: four-player games on
// the engine alone, one player of a strength against three of another,
// the seats rotated from game to game, on every core. A game is won
// outright when all the others have gone bankrupt; one still running when
// the bound's last round ends is won by the richest by worth (cash and
// properties, as the story counts them), a tie split among the richest.
// One line for each match-up:
//
//   Mester vs 3 × Kezdő: 87.1 % won (80.2 % outright), 2.3 % at the bound, median 118 rounds, 10000 games, 2400 games a minute
//
//   zv_tournament [GAMES] [--seed S] [--bound ROUNDS] [--only HERO:OTHERS] [--verbose]
//   zv_tournament [GAMES] --digest [--only HERO:OTHERS]
//
// GAMES defaults to 1000 for each match-up, the bound to 200 rounds.
// --verbose adds the slowest single decision (by the clock, on a core of its
// own: at most its CPU and what the machine took from it) and, of the
// games at the bound, how many had no colour group in one hand.
//
// --digest plays the same games (four "Kezdő", four "Haladó", "Mester"
// against three "Haladó" and against three "Kezdő") and prints for each a
// fingerprint of every rules event of every game, and the presses made:
//
//   Haladó vs 3 × Haladó: digest 5d1c0e6a3b2f4789, 200 games, 135912 presses
//
// A change meant to leave every decision as it was (one that only makes the
// players faster) must leave `zv_tournament 200 --digest` printing the same
// digests. The presses measure the work: callgrind's instructions for
// `zv_tournament GAMES --only HERO:OTHERS`, divided by them, are the cost of
// a press.

#include "engine/asset_rules.h"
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
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace zv;

namespace {

struct Options {
    long games = 1000;
    std::uint64_t seed = 1;
    int bound = 200; // rounds
    int onlyHero = 0, onlyOthers = 0;
    bool verbose = false;
    bool digest = false;
};

struct Match {
    int hero;
    int others;
};

struct Tally {
    explicit Tally(int bound) : rounds(static_cast<std::size_t>(bound) + 1) {}
    // Games won, in twelfths of a game: a tie at the bound splits one
    // among two, three or four.
    std::atomic<long> wonTwelfths{0};
    std::atomic<long> outright{0}, atBound{0};
    // Games by the rounds they lasted.
    std::vector<std::atomic<long>> rounds;
    // Games at the bound in which no colour group is in one player's hand.
    std::atomic<long> noGroup{0};

    long medianRounds() const {
        long total = 0;
        for (const auto& n : rounds) total += n;
        long seen = 0;
        for (std::size_t r = 0; r < rounds.size(); ++r)
            if ((seen += rounds[r]) * 2 >= total) return long(r);
        return 0;
    }
    std::atomic<long> presses{0};
    // Each game's fingerprint, in the order of the games.
    std::vector<std::uint64_t> digests;
};

// The slowest single decision of any computer player, in microseconds.
std::atomic<long> slowestMicros{0};

// Answers as the player it wraps, and times each answer.
class Timed : public Decisions {
public:
    explicit Timed(Decisions& player) : m_player(player) {}

private:
    // By the monotonic clock, which costs a few nanoseconds to read, where the
    // thread's CPU clock costs a call into the kernel: on a cheap player's
    // game that call alone made the timing a fifth of the work. Each
    // worker has a core of its own, so the time is the decision's CPU, or
    // more when the machine is busy: the figure is an upper bound.
    template <typename F> auto time(F f) {
        const auto start = std::chrono::steady_clock::now();
        auto answer = f();
        const long micros = long(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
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

// Counts the rounds of a game as the story does: a round ends when the turn
// comes back to a player no later in the order.
class RoundCounter : public GameListener {
public:
    int round = 1;
    void gameEvent(const Game&, const GameEvent& e) override {
        if (const auto* passed = std::get_if<ev::TurnPassed>(&e)) {
            if (passed->player <= m_last) ++round;
            m_last = passed->player;
        }
    }

private:
    int m_last = 0;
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
    RoundCounter counter;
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
    while (!game.over() && counter.round <= options.bound && game.press()) {
    }
    game.game().removeListener(&counter);
    if (options.digest) {
        game.game().removeListener(&digest);
        tally.digests[static_cast<std::size_t>(g)] = digest.value();
    }
    tally.presses += game.presses();
    const int rounds = std::min(counter.round, options.bound);
    tally.rounds[static_cast<std::size_t>(rounds)] += 1;
    if (game.over()) {
        if (game.winner() == heroSeat) {
            tally.wonTwelfths += 12;
            tally.outright += 1;
        }
        return;
    }
    tally.atBound += 1;
    const auto records = game.game().table().readAll();
    if (!records) return;
    const GameState& s = game.game().state();
    std::int64_t richest = 0;
    int tied = 0;
    bool heroRichest = false;
    for (int k = 1; k <= s.playerCount; ++k) {
        if (!s.players[k].active) continue;
        const std::int64_t w = playerWorth(s.players[k].cash, *records, k);
        if (tied == 0 || w > richest) {
            richest = w;
            tied = 1;
            heroRichest = k == heroSeat;
        } else if (w == richest) {
            ++tied;
            heroRichest = heroRichest || k == heroSeat;
        }
    }
    if (heroRichest) tally.wonTwelfths += 12 / tied;
    const Appraisal board(s, *records);
    bool grouped = false;
    for (const StreetGroup& group : streetGroups())
        grouped = grouped || board.groupOwner(group) != 0;
    if (!grouped) ++tally.noGroup;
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
                               {SeatMaster, SeatAdvanced},
                               {SeatMaster, SeatMaster},
                               // The control: the scoring is fair when it
                               // comes out at a quarter.
                               {SeatBeginner, SeatBeginner}};
    if (options.digest)
        matches = {{SeatBeginner, SeatBeginner},
                   {SeatAdvanced, SeatAdvanced},
                   {SeatMaster, SeatAdvanced},
                   {SeatMaster, SeatBeginner}};
    if (options.onlyHero && options.onlyOthers) matches = {{options.onlyHero, options.onlyOthers}};
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (const Match& match : matches) {
        Tally tally(options.bound);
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
        std::printf("%s vs 3 × %s: %.1f %% won (%.1f %% outright), %.1f %% at the bound, median "
                    "%ld rounds, %ld games, %.0f games a minute\n",
                    qPrintable(strengthName(match.hero)), qPrintable(strengthName(match.others)),
                    100.0 * double(tally.wonTwelfths) / 12.0 / games,
                    100.0 * double(tally.outright) / games, 100.0 * double(tally.atBound) / games,
                    tally.medianRounds(), options.games, games / minutes);
        if (options.verbose)
            std::printf("  slowest decision %.1f ms (clock); at the bound with no colour group in one "
                        "hand: %ld\n",
                        double(slowestMicros.exchange(0)) / 1000.0, long(tally.noGroup));
        std::fflush(stdout);
    }
    return 0;
}
