#pragma once
// The one running state of a game, shared by every window: turn variables and
// per-player arrays indexed by player number 1..4 (index 0 is unused).

#include <QString>
#include <array>
#include <cstdint>

namespace zv {

constexpr std::int16_t True = -1; // the game's logical values
constexpr std::int16_t False = 0;
constexpr int MaxPlayers = 4;
constexpr std::int32_t StartingCash = 15000;

// Who plays a seat: a person at the computer, or the computer at one of
// its three strengths. A saved game keeps it.
enum SeatValue : std::int16_t { SeatPerson = 0, SeatBeginner = 1, SeatAdvanced = 2, SeatMaster = 3 };
constexpr std::int16_t SeatStrongest = SeatMaster;
// "Kezdő", "Haladó", "Mester"; empty for a person.
QString strengthName(int seat);

// What a player chose in the jail window.
enum JailChoiceValue : std::int16_t { JailPaid = 1, JailUsedCard = 2, JailStays = 3 };

template <typename T> using PerPlayer = std::array<T, MaxPlayers + 1>;

struct GameState {
    // Turn and game variables.
    std::int16_t CurrentPlayer = 0;
    std::int16_t PlayerCount = 0;
    std::int16_t Dice1 = 0;
    std::int16_t Dice2 = 0;
    std::int16_t StepsLeft = 0;
    std::int16_t DoubleRolled = False;
    std::int16_t DoubleCount = 0;
    std::int16_t SoundOn = True;
    std::int16_t ManualDice = False;
    std::int16_t InfoField = -1;
    std::int16_t InfoPlayer = 0;
    std::int16_t JailChoice = 0; // a JailChoice value
    QString TelekPath;
    std::int16_t SaveSlot = 0;
    // The record chosen in the property table editor's list; 0 for none.
    std::int16_t SelectedRecord = 0;

    // Results of the last Lucky or Surprise card.
    QString CardFile;
    std::int32_t CardCash = 0;
    std::int16_t CardTarget = 0;
    std::int32_t CardOthersCash = 0;
    std::int16_t CardFreeCard = 0;
    std::int16_t LuckyIndex = 0;
    std::int16_t SurpriseIndex = 0;

    // Per-player arrays.
    PerPlayer<QString> PlayerName{};
    PerPlayer<std::int16_t> PlayerPos{};
    PerPlayer<std::int32_t> PlayerCash{};
    PerPlayer<std::int16_t> PlayerInJail{};
    PerPlayer<std::int16_t> PlayerJailRounds{};
    PerPlayer<std::int16_t> PlayerFreeCards{};
    PerPlayer<std::int16_t> PlayerActive{};
    PerPlayer<std::int16_t> PlayerJailVisits{};
    PerPlayer<std::int16_t> PlayerOnBoard{};
    PerPlayer<std::int16_t> PlayerSeat{}; // a SeatValue

    // Where each token stands, top left corner in twips. Jail spots are
    // fractional, and a saved game keeps the exact place.
    PerPlayer<double> TokenLeft{};
    PerPlayer<double> TokenTop{};
};

inline bool isComputer(const GameState& s, int player) {
    return player >= 1 && player <= MaxPlayers && s.PlayerSeat[player] != SeatPerson;
}

inline bool isTrue(std::int16_t logical) {
    return logical != 0;
}
inline std::int16_t logical(bool b) {
    return b ? True : False;
}

} // namespace zv
