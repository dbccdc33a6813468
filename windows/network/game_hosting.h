#pragma once
// The game this program hosts on the network, if any: begun when the board
// asks for it (a new network game's names confirmed, a saved one loaded),
// ended when the board or the waiting window gives it up. Whoever puts the
// game together keeps it, beside the seats the hosting routes to the
// joiners.

#include "engine/game_state.h"

#include <QObject>
#include <memory>

namespace zv {

class BoardView;
class NetworkHosting;
class Seats;

class GameHosting : public QObject {
    Q_OBJECT
public:
    GameHosting(BoardView& board, Seats& seats);
    ~GameHosting() override;

    // A new game hosted on `port` in place of any hosting before it, its
    // waiting window open.
    void hostNew(const PerPlayer<QString>& names, const PerPlayer<SeatValue>& seats,
                 const PerPlayer<bool>& network, int roundLimit, quint16 port);
    // The saved network game just loaded, hosted on `port`.
    void hostLoaded(quint16 port);
    NetworkHosting* current() const { return m_hosting.get(); }
    // No game hosted any more.
    void end();

signals:
    // The port the host chose in the waiting window.
    void portChosen(quint16 port);

private:
    void open(std::unique_ptr<NetworkHosting> hosting, quint16 port);

    BoardView& m_board;
    Seats& m_seats;
    std::unique_ptr<NetworkHosting> m_hosting;
};

} // namespace zv
