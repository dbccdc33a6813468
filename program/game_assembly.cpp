#include "program/game_assembly.h"

#include "windows/board/computer_seat.h"
#include "windows/board/tabla.h"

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
    // A player on another computer answers for his seat through the host.
    m_board->routeSeat = [this](int player, Decisions* answers) {
        if (answers)
            m_seats.setSeat(player, *answers);
        else
            m_seats.clearSeat(player);
    };
    m_board->seatAnswerer = [this](int player) -> Decisions& {
        return m_seats.seat(m_state, player);
    };
}

GameAssembly::~GameAssembly() {
    m_board->routeSeat = nullptr;
    m_board->seatAnswerer = nullptr;
    // The seats listen to the game through the board; they go first.
    for (auto& seat : m_computers)
        seat.reset();
    m_people.reset();
    m_board.reset();
    m_game.keepStory(nullptr);
}

} // namespace zv
