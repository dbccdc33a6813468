// The engine's soak: random whole games of the engine alone, no window,
// thousands a minute, on the delivered table with its rents raised tenfold
// so that games end, each checked after every press: every cash is the
// start plus what the events said, the owner marks are the table's owners,
// every token stands on its field, a bankrupt player owns nothing, and a
// game ends with one winner or at the bound. Seats play at random or as a
// computer player of any strength; the dice are typed in by hand now and
// then.
//
//   zv_engine_soak [--games N] [--seed S] [--bound PRESSES] [--quiet]

#include "engine/asset_rules.h"
#include "engine/card_rules.h"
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
// sells to the others at any price, chooses any jail door that is open,
// and gives up in debt only now and then while he still has something.
class RandomPlayer : public Decisions {
public:
    // Keeps a reference, so the generator must outlive the player. The main loop draws from the
    // same generator, and one more or one fewer draw here changes the rest of that game.
    explicit RandomPlayer(std::mt19937_64& random) : m_random(random) {}

    // Braces evaluate their parts from left to right, so the two draws land on the same dice in
    // every build.
    std::pair<int, int> manualDice(Game&) override { return {die(), die()}; }
    void cardDrawn(Game&, const DrawnCard&) override {}
    // Buying comes first, then building, then the random mortgages and sales. Each step asks the
    // game for the current cash and table again, because the step before may have changed them.
    void propertyVisit(Game& game, const PropertyVisit& visit) override {
        const int me = game.state().currentPlayer;
        if (visit.table && chance(0.7)) {
            const auto r = game.table().read(visit.field);
            if (r && r->Owner == 0 && canBuy(*r, game.state().players[me].cash))
                game.buy(visit.field);
        }
        const auto group = groupOf(visit.field);
        // Up to five attempts, each on a random place of the group. A zero in the group's list
        // means no field there and the attempt is spent. The cash is checked anew on each pass, so
        // a house just paid for counts against the next.
        if (group && visit.groupOwned && chance(0.8))
            for (int i = below(6); i > 0; --i) {
                const int f = group->fields[static_cast<std::size_t>(below(3))];
                const auto r = f ? game.table().read(f) : std::nullopt;
                if (r && r->Owner == me && canPayForHouse(*r, game.state().players[me].cash))
                    game.build(f);
            }
        if (chance(0.15)) shuffleAssets(game);
        if (chance(0.15)) sellAround(game, me);
    }
    // One draw picks the door. If the picked one is closed, with less than 500 in cash or no free
    // card, he stays and does not try the other.
    int jailChoice(Game& game) override {
        const GameState& s = game.state();
        const int me = s.currentPlayer;
        const int pick = below(3);
        if (pick == 0 && s.players[me].cash >= 500) return JailPaid;
        if (pick == 1 && s.players[me].freeCards > 0) return JailUsedCard;
        return JailStays;
    }
    // Makes zero to seven attempts and promises no result: the debt may still stand afterwards,
    // and giveUp then decides.
    void raiseCash(Game& game) override {
        for (int tries = below(8); tries > 0; --tries)
            shuffleAssets(game);
    }
    void trade(Game& game) override {
        const int me = game.state().currentPlayer;
        for (int tries = below(4); tries > 0; --tries)
            sellAround(game, me);
    }
    // Owning nothing means giving up at once; otherwise he does so in about three of ten
    // questions. A table that cannot be read counts as owning nothing, so a game does not hang on
    // it.
    bool giveUp(Game& game) override {
        const int me = game.state().currentPlayer;
        const auto table = game.table().readAll();
        bool owns = false;
        for (const TelekRecord& r : table.value_or(std::vector<TelekRecord>{}))
            owns = owns || r.Owner == me;
        return !owns || chance(0.3);
    }
    void notice(Game&, const Notice&) override {}
    void bankrupt(Game&) override {}
    void gameOver(Game&) override {}

private:
    // Gives 0 to n - 1. The argument must be above zero, since it is the divisor.
    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    // The upper 53 bits scaled by 2^-53 give a double from 0 up to but not including 1, so p = 0
    // never happens and p = 1 always does. Only the generator's raw output is used, so a seed
    // gives the same draws with any standard library.
    bool chance(double p) { return static_cast<double>(m_random() >> 11) * 0x1.0p-53 < p; }
    int die() { return 1 + below(6); }
    // Picks one of the owner's fields evenly. Field numbers start at 1 while the records start at
    // index 0, which leaves 0 free to say that he has none or the table could not be read.
    int ownedField(Game& game, int owner) {
        const auto table = game.table().readAll();
        std::vector<int> fields;
        for (std::size_t i = 0; table && i < table->size(); ++i)
            if ((*table)[i].Owner == owner) fields.push_back(static_cast<int>(i) + 1);
        return fields.empty() ? 0 : fields[static_cast<std::size_t>(below(int(fields.size())))];
    }
    // A mortgage, a redemption or a house sold back, on one of his own.
    void shuffleAssets(Game& game) {
        const int f = ownedField(game, game.state().currentPlayer);
        if (f == 0) return;
        const auto r = game.table().read(f);
        if (!r) return;
        // Houses go first, so a field that still has some is never offered for mortgage here. A
        // field without houses is mortgaged, and one already mortgaged is redeemed if the cash
        // allows.
        if (r->Houses > 0)
            game.sellHouse(f);
        else if (r->Mortgaged == 0)
            game.mortgage(f);
        else if (canRedeem(game.state().players[game.state().currentPlayer].cash, r->Value))
            game.redeem(f);
    }
    // One of his own to another player still in the game, or to the bank.
    void sellAround(Game& game, int me) {
        const int f = ownedField(game, me);
        if (f == 0) return;
        // The draw covers all seats, taken or not. Drawing himself, an empty seat or a player off
        // the board, or losing the even chance, sends the field to the bank.
        const int buyer = 1 + below(MaxPlayers);
        if (buyer != me && buyer <= game.state().playerCount &&
            isTrue(game.state().players[buyer].onBoard) && chance(0.5)) {
            // One time in four the price is from -499 to 0, otherwise from 0 to 11999, so zero and
            // negative prices are tried as well. A price above the buyer's cash drops the sale and
            // the field stays where it is.
            const double price = below(4) == 0 ? -below(500) : below(12000);
            if (price <= game.state().players[buyer].cash) game.sellToPlayer(f, me, buyer, price);
        } else {
            game.sellToBank(f, me);
        }
    }

    std::mt19937_64& m_random;
};

struct Options {
    long games = 1000;
    std::uint64_t seed = 1;
    // Presses allowed for one game. A game that reaches it is counted as stopped, not as failed.
    int bound = 4000;
    bool quiet = false;
};

// Follows a game through its events and checks it after every press.
class Checker : public GameListener {
public:
    // Must be created before the game starts, or the opening cash in GameStarted is missed, and
    // destroyed before the game, since the destructor still calls into it.
    explicit Checker(HeadlessGame& game) : m_game(game) { game.game().addListener(this); }
    ~Checker() override { m_game.game().removeListener(this); }

    QString failure;
    int bankruptcies = 0;

    // Keeps a second set of books: the cash is copied once at the start and afterwards moved only
    // by the amounts in the events. A cash change without its event, or with a wrong amount, shows
    // up in check() as a difference.
    void gameEvent(Game& game, const GameEvent& e) override {
        if (e.kind == GameEvent::Kind::GameStarted)
            for (int k = 1; k <= MaxPlayers; ++k)
                m_cash[k] = game.state().players[k].cash;
        if (e.kind == GameEvent::Kind::CashChanged) m_cash[e.player] += e.amount;
        if (e.kind == GameEvent::Kind::Bankrupt) ++bankruptcies;
    }

    // Run between presses, when nothing should be in motion. It stops at the first broken rule,
    // and the order of the tests decides which one is reported.
    bool check() {
        const GameState& s = m_game.state();
        Game& game = m_game.game();
        for (int k = 1; k <= MaxPlayers; ++k) {
            if (s.players[k].cash != m_cash[k])
                return fail(QStringLiteral("player %1 has %2 Ft, the events said %3 Ft")
                                .arg(k)
                                .arg(s.players[k].cash)
                                .arg(m_cash[k]));
            if (s.players[k].onBoard) {
                // The left and top edges belong to the field, the right and bottom ones do not, so
                // a token standing exactly on a shared edge counts for one field only.
                const TwipRect r = fieldRect(s.players[k].field);
                if (s.players[k].tokenLeft < r.x || s.players[k].tokenLeft >= r.x + r.w || s.players[k].tokenTop < r.y ||
                    s.players[k].tokenTop >= r.y + r.h)
                    return fail(
                        QStringLiteral("token %1 is off field %2").arg(k).arg(s.players[k].field));
            } else if (s.players[k].active) {
                return fail(QStringLiteral("player %1 is off the board but in the game").arg(k));
            }
        }
        const std::vector<TelekRecord>& table = m_game.table().records();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const TelekRecord& r = table[i];
            // Marks are compared only where a field can be owned. The mark's index is the field
            // number, one more than the record's index.
            if (field(n).ownable &&
                game.display().ownerMark[static_cast<std::size_t>(n)] != r.Owner)
                return fail(QStringLiteral("the owner mark of field %1 is not the table's").arg(n));
            if (r.Owner >= 1 && r.Owner <= MaxPlayers && !s.players[r.Owner].onBoard)
                return fail(QStringLiteral("bankrupt player %1 owns field %2").arg(r.Owner).arg(n));
            // Five is the most a street may hold; other kinds of field must hold none.
            if (r.Houses < 0 || r.Houses > 5 || (r.Houses > 0 && !isStreet(n)))
                return fail(QStringLiteral("field %1 has %2 houses").arg(n).arg(r.Houses));
        }
        if (game.moving()) return fail(QStringLiteral("a timer still runs after the press"));
        return true;
    }

    // Only for a game that is over. Every player but one must have gone bankrupt, each reported
    // once: a game of four needs three Bankrupt events and one token left.
    bool checkTheEnd(int players) {
        const GameState& s = m_game.state();
        int left = 0, last = 0;
        for (int k = 1; k <= MaxPlayers; ++k)
            if (s.players[k].onBoard) ++left, last = k;
        if (left != 1) return fail(QStringLiteral("%1 tokens left at the end").arg(left));
        if (bankruptcies != players - 1)
            return fail(
                QStringLiteral("%1 bankruptcies of %2 players").arg(bankruptcies).arg(players));
        // The winner the game announces and the last token found on the board come from different
        // places and must name the same player.
        if (m_game.winner() != last)
            return fail(QStringLiteral("the winner is %1, the token left %2")
                            .arg(m_game.winner())
                            .arg(last));
        if (m_game.game().display().rollEnabled)
            return fail(QStringLiteral("the roll button works after the end"));
        return true;
    }

private:
    // Returns false each time so that a check can end with it, and keeps the first reason, which
    // later ones do not overwrite.
    bool fail(const QString& why) {
        if (failure.isEmpty()) failure = why;
        return false;
    }

    HeadlessGame& m_game;
    // Sums in 64 bits, so the books themselves do not wrap where a 32-bit cash would.
    PerPlayer<std::int64_t> m_cash{};
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        // Takes the next argument and moves the index past it. When an option is the last word
        // there is no value, the whole chain of conditions fails and parse returns false.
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
    // Text that is no number reads as 0, so "--games abc" is refused here, while "--seed abc" runs
    // with seed 0.
    return o.games > 0 && o.bound > 0;
}

// A file that cannot be opened and an empty one both give empty bytes, and main refuses to start
// on either.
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
    // Done once on the copy in memory; the file stays as it is, and each game is built from this
    // raised table.
    for (TelekRecord& r : table)
        for (std::int32_t& rent : r.Rent)
            rent *= 10;
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Béla"),
                               QStringLiteral("Cili"), QStringLiteral("Dóra")};
    QElapsedTimer clock;
    clock.start();
    long ended = 0, bounded = 0, failed = 0, presses = 0;
    for (long g = 0; g < options.games; ++g) {
        // Each game has its own seed, so a failure can be repeated alone: from --seed 100 the
        // eighth game has 107, and --seed 107 --games 1 plays it again with the same bound.
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(g);
        // The multiplier is odd, so different seeds stay different modulo 2^64, and except for
        // seed 0 this generator starts from another number than the game's own.
        std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ULL);
        HeadlessGame game(table, lucky, surprise, seed);
        Checker checker(game);
        RandomPlayer randomPlayer(random);
        const int players = 2 + static_cast<int>(random() % 3);
        PerPlayer<std::int16_t> seats{};
        for (int k = 1; k <= players; ++k) {
            // A seat plays at random, or as a computer player of any strength.
            const auto pick = static_cast<std::int16_t>(random() % 4);
            // Only a person's seat needs the random player behind it. It has to be set before
            // start(), where the opening moves may already ask for decisions.
            if (pick == SeatPerson) game.seats().setSeat(k, randomPlayer);
            seats[k] = pick;
        }
        game.start(names.mid(0, players), seats);
        bool ok = checker.check();
        while (ok && !game.over() && game.presses() < options.bound) {
            // Now and then the dice are typed in.
            if (random() % 50 == 0) game.game().setManualDice(!isTrue(game.state().ManualDice));
            game.press();
            ok = checker.check();
        }
        // A game stopped at the bound has no winner yet, so the end is checked only when the game
        // is really over.
        if (ok && game.over()) ok = checker.checkTheEnd(players);
        presses += game.presses();
        if (!ok) {
            ++failed;
            std::printf("game with seed %llu failed after %d presses: %s\n",
                        static_cast<unsigned long long>(seed), game.presses(),
                        qPrintable(checker.failure));
        } else {
            (game.over() ? ended : bounded) += 1;
        }
    }
    const double minutes = double(clock.elapsed()) / 60000.0;
    // Quiet hides the summary of a good run only. The lower limit on the minutes keeps a very
    // short run from dividing by zero.
    if (!options.quiet || failed)
        std::printf(
            "zv_engine_soak: %ld games from seed %llu in %.1f minutes, %.0f games a minute\n"
            "  ended %ld, stopped at the bound of %d presses %ld, failed %ld; "
            "%.0f presses a game\n",
            options.games, static_cast<unsigned long long>(options.seed), minutes,
            double(options.games) / std::max(minutes, 1e-9), ended, options.bound, bounded, failed,
            double(presses) / double(options.games));
    // Exit code 1 means that at least one game broke a rule; 2 is kept for wrong arguments or
    // missing files.
    return failed ? 1 : 0;
}
