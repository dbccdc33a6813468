#include "players/lookahead.h"

#include "engine/game.h"
#include "engine/turn_rules.h"
#include "players/appraisal.h"
#include "players/headless_game.h"

#include <algorithm>
#include <time.h>

namespace zv {

// Processor time of the calling thread alone, so waiting does not count: 2 s and 500000 ns give
// 2000500.
long threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return long(t.tv_sec) * 1000000L + t.tv_nsec / 1000;
}

namespace {

// The moves of rent to come a final position counts.
constexpr double EndHorizon = 8;
// A bankrupt player's score below the others' average.
constexpr double BankruptScore = -20000;

// The player's first jail question answered as the choice has it, every
// other question as the player it wraps would answer.
class FirstJailAnswer : public ForwardingDecisions {
public:
    FirstJailAnswer(Decisions& player, JailChoiceValue answer)
        : m_player(player), m_answer(answer) {}

    JailChoiceValue jailChoice(Game& g) override {
        if (m_asked) return m_player.jailChoice(g);
        m_asked = true;
        return m_answer;
    }

protected:
    Decisions& answerer(Game&) override { return m_player; }

private:
    Decisions& m_player;
    JailChoiceValue m_answer;
    bool m_asked = false;
};

double score(const GameState& state, const std::vector<TelekRecord>& table, int player) {
    Appraisal board(state, table);
    // Houses to come count no more in the last rounds.
    if (roundsLeft(state) <= 2) board.planHouses(0);
    // Past the last round of a game of set length no rent comes: worth
    // alone counts.
    const double moves = std::min<double>(EndHorizon, roundsLeft(state));
    if (!board.inGame(player)) {
        double others = 0;
        int n = 0;
        for (int q = 1; q <= MaxPlayers; ++q)
            if (q != player && board.inGame(q)) {
                others += board.value(q, moves);
                ++n;
            }
        return BankruptScore - (n ? others / n : 0.0);
    }
    return board.standing(player, moves);
}

} // namespace

Position Lookahead::now(const Game& game, std::vector<TelekRecord> table, bool turnEnded) {
    Position p{game.state(), std::move(table), std::nullopt};
    // The double has to be read here, before the flag is rewritten below. A finished turn without
    // a double passes to the next player; after a double the same player goes on, flag and count
    // kept. In an unfinished turn the flag is cleared.
    if (turnEnded && !p.state.doubleRolled) {
        p.state.currentPlayer = nextPlayer(p.state, p.state.currentPlayer);
        p.state.doubleCount = 0;
    }
    p.state.doubleRolled = turnEnded && p.state.doubleRolled;
    return p;
}

std::vector<double> Lookahead::weigh(Game& game, int player,
                                     const std::vector<Position>& choices) const {
    std::vector<double> sums(choices.size(), 0.0);
    if (choices.empty()) return sums;
    // One game for all the games played on: the quick players of every
    // strength, the people played as a "Haladó" would.
    HeadlessGame played(choices.front().table, game.deck(true).value_or(QByteArray()),
                        game.deck(false).value_or(QByteArray()), 0, true);
    // Made from the players' cash and fields alone, so weighing the same position again starts
    // from the same seeds. Negative cash counts as 0.
    std::uint64_t seed = 0x9e3779b97f4a7c15ULL;
    const GameState& s = game.state();
    for (int k = 1; k <= MaxPlayers; ++k)
        seed = seed * 31 + std::uint64_t(std::max(0, s.players[k].cash)) * 41 +
               std::uint64_t(s.players[k].field);
    int weighed = 0;
    long pressed = 0;
    std::vector<double> scores(choices.size());
    for (int g = 0; g < m_budget.games; ++g) {
        // A game is weighed for every choice or for none: past the budget
        // the one begun is dropped.
        bool whole = true;
        for (std::size_t c = 0; c < choices.size() && whole; ++c) {
            // The first game is played for every choice whatever it costs, so each has a score.
            // The check comes between games, so the last one may overrun the budget.
            if (g > 0 && pressed > m_budget.presses) {
                whole = false;
                break;
            }
            GameState state = choices[c].state;
            for (int k = 1; k <= MaxPlayers; ++k)
                if (!isComputer(state, k)) state.players[k].seat = SeatAdvanced;
            // Every choice gets the same seed in game g, so they start from the same random stream
            // and differ less by luck.
            played.resume(state, choices[c].table, seed + std::uint64_t(g));
            std::optional<FirstJailAnswer> jail;
            if (choices[c].jail) {
                jail.emplace(played.computer(state.players[player].seat), *choices[c].jail);
                played.seats().setSeat(player, *jail);
            }
            int inGame = 0;
            for (int k = 1; k <= MaxPlayers; ++k)
                inGame += state.players[k].active;
            // With 10 rounds and 3 players still in, at most 30 presses; a player's extra roll
            // uses one up too.
            played.play(m_budget.rounds * std::max(1, inGame));
            pressed += played.presses();
            // The wrapper dies at the end of this pass, so the seat must let go of it before the
            // next game asks.
            if (jail) played.seats().clearSeat(player);
            const auto table = played.table().readAll();
            scores[c] = table ? score(played.game().state(), *table, player) : 0.0;
        }
        if (!whole) break;
        for (std::size_t c = 0; c < choices.size(); ++c)
            sums[c] += scores[c];
        ++weighed;
    }
    // With no games in the budget the sums stay 0 instead of being divided by zero.
    for (double& sum : sums)
        sum /= std::max(1, weighed);
    return sums;
}

// Equal averages go to the earlier choice, so the order of the choices matters. There must be at
// least one: an empty list gives 0, which indexes nothing.
std::size_t Lookahead::best(Game& game, int player, const std::vector<Position>& choices) const {
    const std::vector<double> scores = weigh(game, player, choices);
    return static_cast<std::size_t>(std::max_element(scores.begin(), scores.end()) -
                                    scores.begin());
}

} // namespace zv
