#include "windows/network/game_hosting.h"

#include "windows/network/network_hosting.h"

namespace zv {

GameHosting::GameHosting(BoardView& board, Seats& seats) : m_board(board), m_seats(seats) {}

GameHosting::~GameHosting() = default;

void GameHosting::hostNew(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                          const PerPlayer<bool>& network, int roundLimit, quint16 port) {
    // The hosting before goes first: its seats back to the game's own.
    m_hosting.reset();
    open(std::make_unique<NetworkHosting>(m_board, m_seats, names, seats, network, roundLimit),
         port);
}

void GameHosting::hostLoaded(quint16 port) {
    m_hosting.reset();
    open(std::make_unique<NetworkHosting>(m_board, m_seats), port);
}

void GameHosting::open(std::unique_ptr<NetworkHosting> hosting, quint16 port) {
    m_hosting = std::move(hosting);
    // Once the waiting window's own handling is over, and only the hosting
    // that was given up.
    connect(
        m_hosting.get(), &NetworkHosting::givenUp, this,
        [this, given = m_hosting.get()] {
            if (m_hosting.get() == given) end();
        },
        Qt::QueuedConnection);
    connect(m_hosting.get(), &NetworkHosting::portChosen, this, &GameHosting::portChosen);
    m_hosting->open(port);
}

void GameHosting::end() {
    m_hosting.reset();
}

} // namespace zv
