#pragma once
// A game hosted on the network from the board: the host listening for the
// joiners, the waiting window until the game starts, the seats of the
// joiners routed to them, and what the board shows when one of them is
// gone ("Várakozás: Béla kapcsolata megszakadt…", with the choice to let
// the computer take the seat over).

#include "engine/game_state.h"
// Whole, not declared: the seats shown below are destroyed in every file
// that reads this header (the meta-object compiler's too).
#include "windows/board/computer_seat.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace zv {

class BoardView;
class HostLobby;
class Seats;
namespace net {
class Host;
}

class NetworkHosting : public QObject {
    Q_OBJECT
public:
    // A new game: its names and seats as the names dialog took them, the
    // network seats' names kept for their players.
    // The joiners' seats are routed among `answerers`.
    NetworkHosting(BoardView& board, Seats& answerers, const PerPlayer<QString>& names,
                   const PerPlayer<SeatValue>& seats, const PerPlayer<bool>& network,
                   int roundLimit);
    // A saved network game just loaded: its network seats wait for their
    // players again, each under the name it was saved with.
    NetworkHosting(BoardView& board, Seats& answerers);
    ~NetworkHosting() override;

    // The port a game is hosted on and joined at unless the player changes it.
    static quint16 defaultPort();

    // Listens on `port` (0: any free one) and opens the waiting window.
    void open(quint16 port);
    // Ends the hosting, when no game has started or its player agrees
    // (asked over `parent`); false when the game goes on.
    bool stop(QWidget* parent);
    // Ends the hosting without asking (the program ends): goodbye to every
    // joiner, and every open question of a network seat answered as
    // nobody's, so that the calls waiting on them return.
    void close();

    net::Host& host() { return *m_host; }
    HostLobby* lobby() const { return m_lobby.get(); }
    bool started() const { return m_started; }
    // Whether the game waits for the answer of a player elsewhere: no other
    // game may begin or be loaded under the turn that asked.
    bool waitsForAnswer() const;
    // The seat of a player gone given to the computer ("Gép veszi át").
    void handOver(int seat);

signals:
    // The hosting given up ("Mégse" of the waiting window); whoever keeps
    // it ends it once the window's own handling is over.
    void givenUp();
    // The port the host chose in the waiting window, to be offered next time.
    void portChosen(quint16 port);

private:
    // The host of the game, afresh: its seats, and what it tells the board.
    void makeHost();
    // The waiting window's seats, the network's all free.
    void showSeatsFree();
    void listen(quint16 port);
    void start(bool early);
    // A seat answered by its joiner through the host, or as the game's
    // state says again.
    void route(int player, bool toHost);
    void seatLost(int seat);
    void seatBack(int seat);
    // The seat's question open `seconds`; -1 when answered.
    void seatThinking(int seat, int seconds);
    // The window that waits for a seat and offers it to the computer.
    QMessageBox* waitingBox(int seat);

    BoardView& m_board;
    Seats& m_answerers;
    std::unique_ptr<net::Host> m_host;
    std::unique_ptr<HostLobby> m_lobby;
    PerPlayer<QString> m_names;
    PerPlayer<SeatValue> m_seats;
    PerPlayer<bool> m_network;
    int m_roundLimit = 0;
    bool m_loaded = false;
    bool m_started = false;
    PerPlayer<QPointer<QMessageBox>> m_waiting{};
    // The network seats as the game asks them: through the host, what they
    // decided shown on this board.
    PerPlayer<std::unique_ptr<ComputerSeat>> m_shownSeats{};
    // Seats routed away from the host, kept while a call may still be
    // under way in them.
    std::vector<std::unique_ptr<ComputerSeat>> m_retiredSeats;
};

} // namespace zv
