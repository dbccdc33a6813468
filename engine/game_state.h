#pragma once
// The one state of a game: the turn, and each player's seat, cash, place and
// jail, indexed by player number 1..4 (index 0 is unused). The game owns it
// and alone changes it; everyone else reads it. Files keep these values in
// their own byte forms; here each has its own type.

#include "engine/named.h"
#include "engine/rules.h"

#include <QString>
#include <array>
#include <cstdint>

namespace zv {

constexpr int MaxPlayers = 4;

// Who plays a seat: a person at the computer, the computer at one of its
// strengths, or a person at another computer who joined the game over the
// network. A saved game keeps it, so a value once given stays.
enum SeatValue : std::int16_t {
    SeatPerson = 0,
    SeatBeginner = 1,
    SeatAdvanced = 2,
    SeatMaster = 3,
    SeatNetwork = 4,
};

// The computer's strengths, weakest first as the names dialog offers them:
// the seat value, the name the players read (UTF-8) and the name the
// network sends. How each plays is the computer players' own table.
struct Strength {
    SeatValue seat;
    const char* name;
    const char* wireName;
};
inline constexpr auto Strengths = std::to_array<Strength>({
    {SeatBeginner, QT_TRANSLATE_NOOP("zv::Strength", "Kezdő"), "beginner"},
    {SeatAdvanced, QT_TRANSLATE_NOOP("zv::Strength", "Haladó"), "advanced"},
    {SeatMaster, QT_TRANSLATE_NOOP("zv::Strength", "Mester"), "master"},
});
// The strength's row in Strengths; -1 for a seat no computer plays.
constexpr int strengthIndex(int seat) {
    for (std::size_t i = 0; i < Strengths.size(); ++i)
        if (Strengths[i].seat == seat) return static_cast<int>(i);
    return -1;
}
// Whether the computer plays a seat of this value: by the table, never by
// a range, so that no value a strength takes can be a person's.
constexpr bool isComputerStrength(int seat) {
    return strengthIndex(seat) >= 0;
}
static_assert(!isComputerStrength(SeatPerson) && !isComputerStrength(SeatNetwork));
// Whether a stored seat is one of the values above.
constexpr bool isSeatValue(int seat) {
    return seat == SeatPerson || seat == SeatNetwork || isComputerStrength(seat);
}
// "Kezdő", "Haladó", "Mester"; empty for a person.
QString strengthName(int seat);

// The lengths of a game the players may choose, in rounds, besides the
// game that goes on until one player is left (0).
constexpr std::array<int, 3> RoundLimits{50, 100, 200};
// A length from outside (a hand-edited save) brought to one of those: the
// shortest at least as long; none for 0, a negative one, or one longer than
// the longest.
constexpr int offeredRoundLimit(int rounds) {
    for (const int limit : RoundLimits)
        if (rounds > 0 && rounds <= limit) return limit;
    return 0;
}

// What a player chooses at a jail turn.
enum JailChoiceValue : std::int16_t { JailPaid = 1, JailUsedCard = 2, JailStays = 3 };
constexpr std::array<Named<JailChoiceValue>, 3> JailChoiceNames{
    {{JailPaid, "pay"}, {JailUsedCard, "card"}, {JailStays, "stay"}}};

// Where the game stands.
enum class Phase {
    None,    // no game: the program has just started, or a new one is being set up
    Playing, // the players are named, or a game was loaded, and two or more are in it
    Over,    // one player is left, or the last round of a game of set length has ended
};

template <typename T> using PerPlayer = std::array<T, MaxPlayers + 1>;

struct PlayerState {
    QString name; // as typed, spaces kept
    SeatValue seat = SeatPerson;
    std::int32_t cash = 0;
    int field = 0;        // where the token stands, 0..39
    bool active = false;  // took part in this game and has not gone bankrupt
    bool onBoard = false; // the token is on the board
    bool inJail = false;
    int jailRounds = 0; // jail turns still to sit out
    int freeCards = 0;  // get-out-of-jail cards held
    int jailVisits = 0; // times sent to jail
    // The token's top left corner in twips. Jail spots are fractional, and a
    // saved game keeps the exact place.
    double tokenLeft = 0;
    double tokenTop = 0;

    bool operator==(const PlayerState&) const = default;
};

struct GameState {
    Phase phase = Phase::None;
    int currentPlayer = 0;
    int playerCount = 0;
    int dice1 = 0;
    int dice2 = 0;
    int stepsLeft = 0;
    bool doubleRolled = false;
    int doubleCount = 0;
    // The property table in use: "SaveTab.dat" in a new game, "JatekTab.dat"
    // after a save or a load; empty until the first game is begun.
    QString tablePath;
    int saveSlot = 0; // the slot last saved into or loaded, 1..5; 0 none
    // The round under way, from 1 (0 without a game): a round ends when the
    // turn passes back to a lower or the same seat. The rounds a game lasts,
    // one of RoundLimits, or 0 until one player is left; once the last has
    // ended, `round` is one past it.
    int round = 0;
    int roundLimit = 0;
    // The number of the card last drawn from each deck, 1..15; 0 none.
    int luckyCard = 0;
    int surpriseCard = 0;
    PerPlayer<PlayerState> players{};

    bool hasTable() const { return !tablePath.isEmpty(); }
    bool running() const { return phase == Phase::Playing; }
    bool lastRoundPlayed() const { return roundLimit > 0 && round > roundLimit; }
    bool operator==(const GameState&) const = default;
};

inline bool isPlayer(int player) {
    return player >= 1 && player <= MaxPlayers;
}

inline bool isComputer(const GameState& s, int player) {
    return isPlayer(player) && isComputerStrength(s.players[player].seat);
}

} // namespace zv
