#pragma once
// The people at the computer answer the game through the windows: each of
// the game's questions opens its window modally over the board, and the
// answer is what the player did there.

#include "engine/decisions.h"
#include "engine/game.h"

namespace zv {

class Platform;
class Tabla;

class TableDecisions : public Decisions {
public:
    explicit TableDecisions(Tabla& board) : m_board(board) {}

    std::pair<int, int> manualDice(Game& game) override;
    void cardDrawn(Game& game, const DrawnCard& card) override;
    void propertyVisit(Game& game, const PropertyVisit& visit) override;
    JailChoiceValue jailChoice(Game& game) override;
    void raiseCash(Game& game) override;
    void trade(Game& game) override;
    bool giveUp(Game& game) override;
    void notice(Game& game, const Notice& notice) override;
    void bankrupt(Game& game) override;
    void gameOver(Game& game) override;
    // A computer player's offer opens "Ajánlat"; the people's own deals
    // they agree to by making them.
    bool acceptsDeal(Game& game, int player, const Deal& deal) override;
    // The questions asked as values alone.
    Reply answer(Game& game, const Asked& asked) override;

private:
    Tabla& m_board;
};

// Chance and the card files of the program's folder, from the platform, in
// the language in use.
class PlatformSurroundings : public Surroundings {
public:
    explicit PlatformSurroundings(Platform& platform) : m_platform(platform) {}
    double random() override;
    std::optional<QByteArray> deck(const QString& fileName) override;

private:
    Platform& m_platform;
};

} // namespace zv
