#include "program/game_assembly.h"

#include "windows/board/computer_seat.h"
#include "windows/board/tabla.h"
#include "windows/network/game_hosting.h"

namespace zv {

GameAssembly::GameAssembly(Platform& platform)
    : m_outside(platform), m_game(m_state, m_table, m_outside, m_seats) {
    m_game.keepStory(&m_story);
    m_board = std::make_unique<Tabla>(m_game, m_story, platform);
    // The people answer through the board's windows, a computer player
    // through its own mind and the same windows shown for a while.
    m_people = std::make_unique<TableDecisions>(*m_board);
    m_seats.setPeople(*m_people);
    for (std::size_t row = 0; row < Strengths.size(); ++row) {
        m_computers[row] = std::make_unique<ComputerSeat>(*m_board, Strengths[row].seat);
        m_seats.setComputer(Strengths[row].seat, *m_computers[row]);
    }
    // A player on another computer answers for his seat through the host:
    // the hosting routes the seats it is kept beside.
    m_hosting = std::make_unique<GameHosting>(*m_board, m_seats);
    m_board->setHosting(m_hosting.get());
}

GameAssembly::~GameAssembly() {
    // The hosting first: it gives its seats back, and says goodbye.
    m_board->setHosting(nullptr);
    m_hosting.reset();
    // The seats listen to the game through the board; they go first.
    for (auto& seat : m_computers)
        seat.reset();
    m_people.reset();
    m_board.reset();
    m_game.keepStory(nullptr);
}

} // namespace zv
