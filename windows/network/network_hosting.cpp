#include "windows/network/network_hosting.h"

#include "engine/game.h"
#include "engine/seats.h"
#include "net/host.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/network/host_lobby.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRect>

namespace zv {

NetworkHosting::NetworkHosting(BoardView& board, Seats& answerers, const PerPlayer<QString>& names,
                               const PerPlayer<SeatValue>& seats, const PerPlayer<bool>& network,
                               int roundLimit)
    : m_board(board), m_answerers(answerers), m_names(names), m_seats(seats), m_network(network),
      m_roundLimit(roundLimit) {
    makeHost();
}

NetworkHosting::NetworkHosting(BoardView& board, Seats& answerers)
    : m_board(board), m_answerers(answerers), m_loaded(true) {
    const GameState& s = board.state();
    for (int k = 1; k <= MaxPlayers; ++k) {
        m_names[k] = s.players[k].name;
        m_seats[k] = s.players[k].seat;
        m_network[k] =
            k <= s.playerCount && s.players[k].active && s.players[k].seat == SeatNetwork;
    }
    m_roundLimit = s.roundLimit;
    makeHost();
}

void NetworkHosting::makeHost() {
    if (m_host) m_host->close();
    m_host = std::make_unique<net::Host>(m_board.game());
    PerPlayer<QString> reserved{};
    for (int k = 1; k <= MaxPlayers; ++k)
        if (m_network[k]) reserved[k] = m_names[k].trimmed();
    m_host->setNetworkSeats(m_network, reserved);
    PerPlayer<QString> local{};
    for (int k = 1; k <= MaxPlayers; ++k)
        if (!m_network[k]) local[k] = m_names[k];
    m_host->setLocalNames(local);
    // A joiner's roll is the board's roll button pressed for him.
    m_host->onRoll = [this](int) { m_board.clickRoll(); };
    connect(m_host.get(), &net::Host::joined, this, [this](int seat, const QString& name) {
        if (!m_lobby) return;
        if (seat == 0)
            m_lobby->setWatchers(m_host->watchers());
        else
            m_lobby->seatTaken(seat, name, m_host->seatAddress(seat));
    });
    connect(m_host.get(), &net::Host::left, this, [this](int seat, const QString&) {
        if (!m_lobby) return;
        if (seat == 0)
            m_lobby->setWatchers(m_host->watchers());
        else if (!m_started)
            m_lobby->seatFreed(seat);
    });
    connect(m_host.get(), &net::Host::seatLost, this, &NetworkHosting::seatLost);
    connect(m_host.get(), &net::Host::seatBack, this, &NetworkHosting::seatBack);
    connect(m_host.get(), &net::Host::thinking, this, &NetworkHosting::seatThinking);
    connect(m_host.get(), &net::Host::stalled, this, &NetworkHosting::handOver);
    connect(m_host.get(), &net::Host::guessing, this, [this](int tries) {
        if (m_lobby) m_lobby->setGuessing(tries);
    });
}

// The boxes are children of the board and would outlive this object, their buttons then doing
// nothing; a box the board has already destroyed reads as null. The seats are routed back while
// the host and m_shownSeats still exist, because routeSeat was given bare pointers into them.
NetworkHosting::~NetworkHosting() {
    for (QPointer<QMessageBox>& box : m_waiting)
        delete box.data();
    for (int k = 1; k <= MaxPlayers; ++k)
        if (m_network[k]) route(k, false);
    m_host->close();
}

quint16 NetworkHosting::defaultPort() {
    return net::Host::DefaultPort;
}

void NetworkHosting::open(quint16 port) {
    m_lobby = std::make_unique<HostLobby>(m_board.boardWindow());
    showSeatsFree();
    connect(m_lobby.get(), &HostLobby::portChosen, this, &NetworkHosting::listen);
    connect(m_lobby.get(), &HostLobby::start, this, &NetworkHosting::start);
    connect(m_lobby.get(), &HostLobby::sendAway, this, [this](int seat) {
        if (!m_started) m_host->sendAway(seat);
    });
    connect(m_lobby.get(), &QDialog::rejected, this, [this] {
        // "Mégse": nobody is hosted any more; the board stays as it was.
        emit givenUp();
    });
    listen(port);
    // Over the middle of the board, where the host looks; a tool window
    // is not placed there by every window manager. Placed again once
    // shown: a grown board grows its windows as they show, from their
    // top left corner.
    m_lobby->adjustSize();
    const auto overTheMiddle = [this] {
        QRect place(QPoint(), m_lobby->frameGeometry().size());
        place.moveCenter(m_board.boardWindow()->frameGeometry().center());
        m_lobby->move(place.topLeft());
    };
    overTheMiddle();
    m_lobby->show();
    overTheMiddle();
    m_lobby->raise();
}

// An empty name is how the window knows a free network seat; the other seats show the names they
// were given.
void NetworkHosting::showSeatsFree() {
    PerPlayer<QString> shown{};
    for (int k = 1; k <= MaxPlayers; ++k)
        shown[k] = m_network[k] ? QString() : m_names[k];
    m_lobby->setSeats(m_board.state().playerCount, shown, m_network);
}

void NetworkHosting::listen(quint16 port) {
    // Another port: a host afresh, whoever had joined at the old one joins
    // again at the new.
    if (m_host->port() != 0) {
        makeHost();
        showSeatsFree();
        m_lobby->setWatchers(0);
    }
    if (m_host->listen(port)) {
        m_lobby->setListening(m_host->addresses(), m_host->port(), m_host->code());
        // The port chosen is the one offered next time.
        if (port != 0) emit portChosen(port);
    } else {
        m_lobby->setListenFailed(m_host->errorText(), port);
    }
}

void NetworkHosting::route(int player, bool toHost) {
    if (!isPlayer(player)) return;
    // The player's screen decides; this board shows what he decided, as it
    // shows a computer's.
    auto& shown = m_shownSeats[static_cast<std::size_t>(player)];
    if (toHost) shown = std::make_unique<ComputerSeat>(m_board, m_host->seat(player));
    if (toHost)
        m_answerers.setSeat(player, *shown);
    else
        m_answerers.clearSeat(player);
    // A seat handed over while its player's question waits is under that
    // very call (its card shown, the answer awaited): it is kept, answering
    // nothing, until the hosting ends.
    if (!toHost && shown) m_retiredSeats.push_back(std::move(shown));
}

void NetworkHosting::start(bool early) {
    // Every network seat taken, or started early: the computer on the rest.
    for (int k = 1; k <= MaxPlayers; ++k)
        if (m_network[k] && !m_host->seatTaken(k) && !early) return;
    if (m_loaded) {
        // The loaded game goes on: each network seat to its player, or to
        // the computer when nobody came back for it.
        for (int k = 1; k <= MaxPlayers; ++k) {
            if (!m_network[k]) continue;
            if (m_host->seatTaken(k)) {
                route(k, true);
            } else {
                m_board.game().handSeatTo(k, SeatAdvanced);
                m_network[k] = false;
            }
        }
    } else {
        PerPlayer<QString> names = m_names;
        PerPlayer<SeatValue> seats = m_seats;
        const int players = m_board.state().playerCount;
        for (int k = 1; k <= players; ++k) {
            if (!m_network[k]) continue;
            const bool taken = m_host->seatTaken(k);
            // Nobody took the seat: the computer plays it.
            names[k] = taken ? m_host->seatName(k) : tr("Gép %1").arg(k);
            seats[k] = taken ? SeatNetwork : SeatAdvanced;
        }
        for (int k = 1; k <= players; ++k)
            if (seats[k] == SeatNetwork) route(k, true);
        if (!m_board.startNamedGame(names, seats, m_roundLimit, m_lobby.get())) {
            for (int k = 1; k <= players; ++k)
                if (seats[k] == SeatNetwork) route(k, false);
            return;
        }
    }
    m_started = true;
    m_lobby->hide();
    m_board.focusRoll();
}

bool NetworkHosting::stop(QWidget* parent) {
    if (m_started && m_board.state().running()) {
        const Answer answer = m_board.platform().messageBox(
            parent, tr("Hálózati játék"),
            tr("A hálózati játék véget ér, a többi játékos kilép belőle.\n"
               "Biztosan ezt akarod?"),
            Buttons::YesNo, Icon::Question);
        if (answer != Answer::Yes) return false;
    }
    m_host->close();
    return true;
}

bool NetworkHosting::waitsForAnswer() const {
    return m_host->anyQuestionOpen();
}

void NetworkHosting::close() {
    m_host->close();
}

QMessageBox* NetworkHosting::waitingBox(int seat) {
    if (QMessageBox* box = m_waiting[seat].data()) return box;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Hálózati játék"), QString(),
                                QMessageBox::NoButton, m_board.boardWindow());
    box->setObjectName(QStringLiteral("frm_Kapcsolat"));
    box->setWindowModality(Qt::NonModal);
    QPushButton* takeOver = box->addButton(tr("&Gép veszi át"), QMessageBox::AcceptRole);
    takeOver->setObjectName(QStringLiteral("cmd_GepVesziAt"));
    connect(takeOver, &QPushButton::clicked, this, [this, seat] { handOver(seat); });
    m_waiting[seat] = box;
    return box;
}

void NetworkHosting::seatLost(int seat) {
    if (!isPlayer(seat) || !m_started) return;
    QMessageBox* box = waitingBox(seat);
    box->setText(
        tr("Várakozás: %1 kapcsolata megszakadt…").arg(m_board.state().players[seat].name));
    box->setInformativeText(tr("Ha újra csatlakozik ugyanazzal a kóddal és névvel, "
                               "folytathatja. A helyét a gép is átveheti."));
    box->show();
}

void NetworkHosting::seatThinking(int seat, int seconds) {
    if (!isPlayer(seat) || !m_started || !m_network[seat]) return;
    if (seconds < 0) {
        // Answered; a seat lost meanwhile keeps its own window.
        if (m_host->seatConnected(seat))
            if (QMessageBox* box = m_waiting[seat].data()) box->hide();
        return;
    }
    QMessageBox* box = waitingBox(seat);
    box->setText(tr("%1 gondolkodik… %2:%3")
                     .arg(m_board.state().players[seat].name, QString::number(seconds / 60),
                          QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'))));
    box->setInformativeText(tr("A helyét a gép is átveheti; ha %n perc alatt sem válaszol, magától "
                               "átveszi.",
                               nullptr, m_host->answerTimes().handOverMs / 60000));
    if (!box->isVisible()) box->show();
}

// Hides the box and keeps it for the next loss.
void NetworkHosting::seatBack(int seat) {
    if (!isPlayer(seat)) return;
    if (QMessageBox* box = m_waiting[seat].data()) box->hide();
}

void NetworkHosting::handOver(int seat) {
    if (!isPlayer(seat) || !m_network[seat]) return;
    m_board.game().handSeatTo(seat, SeatAdvanced);
    route(seat, false);
    m_host->handOver(seat, m_answerers.seat(m_board.state(), seat));
    m_network[seat] = false;
    if (QMessageBox* box = m_waiting[seat].data()) box->hide();
}

} // namespace zv
