#pragma once
// The game put together: its state, the property table's file it plays on,
// chance and the card files from the desktop, the game itself, who answers
// each seat (the people through the windows, a computer player of each
// strength), the story it keeps, and the board that shows it all.

#include "engine/game.h"
#include "engine/game_story.h"
#include "engine/property_store.h"
#include "engine/seats.h"
#include "windows/board/table_decisions.h"

#include <array>
#include <memory>

namespace zv {

class ComputerSeat;
class GameHosting;
class Platform;
class Tabla;

class GameAssembly {
public:
    explicit GameAssembly(Platform& platform);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    Game& game() { return m_game; }
    Tabla& board() { return *m_board; }
    // The state the game plays on; only the game changes it. A test sets a
    // position up here before the game goes on from it.
    GameState& state() { return m_state; }
    Seats& seats() { return m_seats; }

private:
    GameState m_state;
    FileStore m_table{m_state};
    PlatformSurroundings m_outside;
    Seats m_seats;
    Game m_game;
    GameStory m_story;
    std::unique_ptr<Tabla> m_board;
    std::unique_ptr<TableDecisions> m_people;
    std::array<std::unique_ptr<ComputerSeat>, Strengths.size()> m_computers; // by row of Strengths
    // The game hosted on the network, beside the seats it routes.
    std::unique_ptr<GameHosting> m_hosting;
};

} // namespace zv
