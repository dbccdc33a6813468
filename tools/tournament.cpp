// The computer players measured against each other: four-player games on
// the engine alone, one player of a strength against three of another,
// the seats rotated from game to game, on every core. A game is won
// outright when all the others have gone bankrupt; one still running when
// the bound's last round ends is won by the richest by worth (cash and
// properties, as the story counts them), a tie split among the richest.
// One line for each match-up:
//
//   Mester vs 3 × Kezdő: 87.1 % won (80.2 % outright), 2.3 % at the bound, median 118 rounds, 10000
//   games, 2400 games a minute
//
//   zv_tournament [GAMES] [--seed S] [--bound ROUNDS] [--only HERO:OTHERS] [--person WAY]
//                 [--threads N] [--verbose]
//   zv_tournament [GAMES] --digest [--only HERO:OTHERS]
//
// GAMES defaults to 1000 for each match-up, the bound to 200 rounds; a
// bound of 50, 100 or 200 rounds is the game's own set length, which the
// players know of, as in a game the people chose so.
// --verbose adds the slowest single decision (the thread's CPU time, so a
// busy machine does not lengthen it) and, of the games at the bound, how
// many had no colour group in one hand.
// --threads plays on at most N cores; by default on every core the run may
// use (its affinity, as `taskset` sets it).
//
// --person makes the hero's seat a person's, as the computers see it, whose
// moves a "Haladó" mind makes, but for one way of playing them:
//   probe   before each roll, offers a computer that holds the rest of a
//           group of his more and more (a tenth more each time) for it,
//           until it accepts or the price is more than the group is worth
//           to him; in the last round of a game of set length he sells
//           what he can to whichever computer pays most (from ten times
//           the printed price down to one and a half), and mortgages the
//           rest, as worth counts a mortgaged property at its price;
//   accept  agrees to every offer he can pay for;
//   refuse  agrees to none.
// Its line tells the computers' sales to him of what completed a group and
// at the end (against the printed price, and the end's against the worth
// they were counted at, houses included), and their offers, a game.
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
#include "players/lookahead.h"
#include "players/thinking_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <sched.h>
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
    int threads = 0; // 0: every core the run may use
    int person = 0;  // a way of playing the hero's seat as a person (Person)
};

// How the hero plays when his seat is a person's.
enum Person { NoPerson, Probe, Accept, Refuse };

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
        for (const auto& n : rounds)
            total += n;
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
class Timed : public ForwardingDecisions {
public:
    explicit Timed(Decisions& player) : m_player(player) {}

protected:
    Decisions& answerer(Game&) override { return m_player; }
    // By the thread's CPU clock: what the decision cost, whatever else the
    // machine ran meanwhile. Only a --verbose run pays for the reading.
    void pass(Game&, Passing& question) override {
        const long start = threadMicros();
        question();
        const long micros = threadMicros() - start;
        long seen = slowestMicros.load();
        while (micros > seen && !slowestMicros.compare_exchange_weak(seen, micros)) {
        }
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

// What the computers did with a person, over all the games of a match-up.
struct PersonTally {
    std::mutex lock;
    // Each sale's price against the printed price of what was sold.
    std::vector<double> completing, lastRound;
    // The last round's sales against what worth counted them at.
    std::vector<double> lastRoundWorth;
    long offers = 0, accepted = 0;

    void add(std::vector<double>& to, double share) {
        const std::lock_guard<std::mutex> hold(lock);
        to.push_back(share);
    }
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
};

// A person's seat: a "Haladó" mind makes his moves, but for what his way of
// playing (Person) does to the computers.
class PersonPlay : public ForwardingDecisions {
public:
    PersonPlay(int way, PersonTally& tally) : m_mind(advancedStyle()), m_way(way), m_tally(tally) {}

    void propertyVisit(Game& g, const PropertyVisit& v) override {
        m_mind.propertyVisit(g, v);
        if (m_way == Probe && lastRound(g)) mortgageAll(g);
    }
    void beforeRoll(Game& g) override {
        m_mind.beforeRoll(g);
        if (m_way != Probe) return;
        probe(g);
        if (lastRound(g)) {
            sellAtTheEnd(g);
            mortgageAll(g);
        }
    }
    bool acceptsDeal(Game& g, int p, const Deal& d) override {
        const std::lock_guard<std::mutex> hold(m_tally.lock);
        ++m_tally.offers;
        bool yes = false;
        switch (m_way) {
        case Accept: {
            double pays = 0;
            for (const Sale& sale : d.sales)
                if (sale.buyer == p) pays += sale.price;
            yes = pays <= g.state().players[p].cash;
            break;
        }
        case Refuse:
            break;
        default:
            yes = m_mind.acceptsDeal(g, p, d);
        }
        m_tally.accepted += yes;
        return yes;
    }

protected:
    Decisions& answerer(Game&) override { return m_mind; }

private:
    static bool lastRound(const Game& g) {
        const GameState& s = g.state();
        return s.roundLimit > 0 && s.round >= s.roundLimit;
    }
    static int roundsLeft(const Game& g) {
        const GameState& s = g.state();
        return s.roundLimit > 0 ? std::max(1, s.roundLimit - s.round + 1) : 40;
    }

    // The streets of a group he lacks, bought from the one computer that
    // holds them all at the least it accepts, offered up a tenth at a time.
    void probe(Game& g) {
        const GameState& s = g.state();
        const int me = s.currentPlayer;
        for (const StreetGroup& group : streetGroups()) {
            const auto table = g.table().readAll();
            if (!table) return;
            const Appraisal board(s, *table);
            if (board.heldInGroup(group, me) == 0 || board.groupOwner(group) == me) continue;
            int seller = 0;
            bool one = true;
            Deal deal{me, {}};
            double printed = 0;
            for (int f : group.fields) {
                if (!f || board.owner(f) == me) continue;
                const int o = board.owner(f);
                if (o == 0 || !isComputer(s, o) || (seller && o != seller)) one = false;
                seller = o;
                deal.sales.push_back({f, o, me, 0});
                printed += (*table)[std::size_t(f) - 1].Value;
            }
            if (!one || deal.sales.empty()) continue;
            // Worth to him: his standing with the group against without,
            // over the rest of the game.
            const double moves = std::min(40, roundsLeft(g));
            Appraisal with = board;
            for (const Sale& sale : deal.sales)
                with.setOwner(sale.field, me);
            const double gain = with.standing(me, moves) - board.standing(me, moves);
            for (double price = printed; price <= gain && price <= s.players[me].cash - 500;
                 price = std::ceil(price * 1.1 / 10) * 10) {
                Deal offer = deal;
                offer.sales.front().price = price;
                if (g.makeDeal(offer).done()) {
                    m_tally.add(m_tally.completing, price / std::max(1.0, printed));
                    break;
                }
            }
        }
    }

    // Whatever a computer buys, to the one that pays most.
    void sellAtTheEnd(Game& g) {
        const GameState& s = g.state();
        const int me = s.currentPlayer;
        for (int f = 1; f < FieldCount; ++f) {
            const auto table = g.table().readAll();
            if (!table || (*table)[std::size_t(f) - 1].Owner != me) continue;
            const TelekRecord& record = (*table)[std::size_t(f) - 1];
            const double printed = std::max(1, record.Value);
            const double counted = double(std::max<std::int64_t>(1, worth(record)));
            bool sold = false;
            for (double share = 10; share >= 1.5 && !sold; share *= 0.9)
                for (int q = 1; q <= s.playerCount && !sold; ++q) {
                    if (q == me || !isComputer(s, q) || !s.players[q].active) continue;
                    const double price = std::round(share * printed / 10) * 10;
                    if (!g.canSellToPlayer(f, me, q, price).done()) continue;
                    if (g.makeDeal(Deal{me, {Sale{f, me, q, price}}}).done()) {
                        sold = true;
                        m_tally.add(m_tally.lastRound, price / printed);
                        m_tally.add(m_tally.lastRoundWorth, price / counted);
                    }
                }
        }
    }

    static void mortgageAll(Game& g) {
        const int me = g.state().currentPlayer;
        for (int f = 1; f < FieldCount; ++f)
            if (g.canMortgage(me, f).done()) g.mortgage(me, f);
    }

    ThinkingPlayer m_mind;
    int m_way;
    PersonTally& m_tally;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(CardFileBound) : QByteArray();
}

int strengthOf(const char* name) {
    for (const Strength& strength : Strengths)
        if (qstrcmp(strength.name, name) == 0) return strength.seat;
    return 0;
}

void playGame(const std::vector<TelekRecord>& table, const QByteArray& lucky,
              const QByteArray& surprise, const Options& options, const Match& match, long g,
              Tally& tally, PersonTally& personTally) {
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
    std::optional<PersonPlay> person;
    if (options.person) {
        seats[heroSeat] = SeatPerson;
        person.emplace(options.person, personTally);
        game.seats().setSeat(heroSeat, *person);
    }
    // The digests stay those of games without an end set.
    const int limit = options.digest ? 0 : offeredRoundLimit(options.bound);
    game.start({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
               seats, limit == options.bound ? limit : 0);
    // With --verbose every decision is timed.
    std::vector<std::unique_ptr<Timed>> timed;
    if (options.verbose)
        for (int k = 1; k <= MaxPlayers; ++k) {
            if (k == heroSeat && person) continue;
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
    // The engine ends a game of set length after its last round, naming the
    // richest; a tie is split here all the same.
    if (game.over() && !game.game().state().lastRoundPlayed()) {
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
        } else if (!std::strcmp(argv[i], "--threads") && more) {
            options.threads = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--person") && more) {
            const std::string way = argv[++i];
            options.person = way == "probe"    ? Probe
                             : way == "accept" ? Accept
                             : way == "refuse" ? Refuse
                                               : -1;
            if (options.person < 0) {
                std::fprintf(stderr, "zv_tournament: --person probe, accept or refuse\n");
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--verbose")) {
            options.verbose = true;
        } else if (!std::strcmp(argv[i], "--digest")) {
            options.digest = true;
        } else if (argv[i][0] != '-') {
            options.games = std::max(1L, std::atol(argv[i]));
        } else {
            std::fprintf(stderr, "usage: zv_tournament [GAMES] [--seed S] [--bound ROUNDS] "
                                 "[--only HERO:OTHERS] [--person WAY] [--threads N] [--verbose] "
                                 "[--digest]\n");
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
    if (options.person) matches = {{SeatAdvanced, SeatMaster}, {SeatAdvanced, SeatAdvanced}};
    if (options.onlyHero && options.onlyOthers) matches = {{options.onlyHero, options.onlyOthers}};
    // The cores this run may use, not the machine's: a run held to a few
    // by `taskset` plays no more games at once than it has cores for.
    unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        workers = std::max(1u, unsigned(CPU_COUNT(&allowed)));
    if (options.threads > 0) workers = std::min(workers, unsigned(options.threads));
    if (options.person) {
        // The person's mind is a "Haladó"'s; the line names his way.
        for (Match& match : matches)
            match.hero = SeatAdvanced;
    }
    for (const Match& match : matches) {
        Tally tally(options.bound);
        PersonTally personTally;
        tally.digests.resize(static_cast<std::size_t>(options.games));
        std::atomic<long> next{0};
        QElapsedTimer clock;
        clock.start();
        std::vector<std::thread> threads;
        for (unsigned w = 0; w < workers; ++w)
            threads.emplace_back([&] {
                for (long g = next++; g < options.games; g = next++)
                    playGame(table, lucky, surprise, options, match, g, tally, personTally);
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
        const char* ways[] = {"", "probing person", "person accepting all", "person refusing all"};
        const QString hero =
            options.person ? QString::fromUtf8(ways[options.person]) : strengthName(match.hero);
        std::printf("%s vs 3 × %s: %.1f %% won (%.1f %% outright), %.1f %% at the bound, median "
                    "%ld rounds, %ld games, %.0f games a minute\n",
                    qPrintable(hero), qPrintable(strengthName(match.others)),
                    100.0 * double(tally.wonTwelfths) / 12.0 / games,
                    100.0 * double(tally.outright) / games, 100.0 * double(tally.atBound) / games,
                    tally.medianRounds(), options.games, games / minutes);
        if (options.person)
            std::printf("  to him: %.2f sales completing a group a game (median %.2f × printed), "
                        "%.2f in the last round (median %.2f ×, %.2f × worth); %.1f offers a "
                        "game, %.1f %% accepted\n",
                        double(personTally.completing.size()) / games,
                        PersonTally::median(personTally.completing),
                        double(personTally.lastRound.size()) / games,
                        PersonTally::median(personTally.lastRound),
                        PersonTally::median(personTally.lastRoundWorth),
                        double(personTally.offers) / games,
                        100.0 * double(personTally.accepted) / std::max(1L, personTally.offers));
        if (options.verbose)
            std::printf(
                "  slowest decision %.1f ms (thread CPU); at the bound with no colour group "
                "in one hand: %ld\n",
                double(slowestMicros.exchange(0)) / 1000.0, long(tally.noGroup));
        std::fflush(stdout);
    }
    return 0;
}
