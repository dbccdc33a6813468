#pragma once
// The waiting window of a game hosted on the network: where the joiners
// find it (the addresses and the port, which the host may change), the
// join code, and each network seat, free or taken ("Béla csatlakozott", from
// where, with "Elküld" to send a stranger away), and a warning when someone
// keeps trying wrong codes. "&Indítás" starts the game once every network seat is
// taken; "Indítás m&ost" starts it before, the computer playing the seats
// nobody took. "Meghívó má&solása" puts where and how to join on the
// clipboard, for the host to send to the others. It does not block the
// board.

#include "engine/game_state.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;

namespace zv {

class HostLobby : public QDialog {
    Q_OBJECT
public:
    explicit HostLobby(QWidget* parent);

    QLabel* lb_Cim = nullptr;
    QLabel* lb_Kod = nullptr;
    QPushButton* cmd_Meghivo = nullptr;
    QSpinBox* tx_Port = nullptr;
    QPushButton* cmd_Port = nullptr;
    std::array<QLabel*, MaxPlayers> lb_Hely{};
    std::array<QPushButton*, MaxPlayers> cmd_Elkuld{};
    QLabel* lb_Figyelem = nullptr;
    QLabel* lb_Nezok = nullptr;
    QPushButton* cmd_Inditas = nullptr;
    QPushButton* cmd_InditasMost = nullptr;
    QPushButton* cmd_Megse = nullptr;

    // The seats of the game: who plays each (a name, or empty for a
    // network seat nobody has taken yet) and which are the network's.
    void setSeats(int players, const PerPlayer<QString>& names, const PerPlayer<bool>& network);
    // What a joiner needs, as put on the clipboard; empty while not
    // listening.
    QString invitation() const;
    // Listening, or why it could not.
    void setListening(const QStringList& addresses, quint16 port, const QString& code);
    void setListenFailed(const QString& why, quint16 port);
    // `address`: where the joiner is connected from.
    void seatTaken(int seat, const QString& name, const QString& address = QString());
    void seatFreed(int seat);
    void setWatchers(int count);
    // Someone has tried `tries` wrong codes.
    void setGuessing(int tries);
    bool allTaken() const;

signals:
    // The host wants to listen on another port.
    void portChosen(quint16 port);
    // Start the game; `early`: before every network seat is taken.
    void start(bool early);
    // "Elküld": the seat's joiner is not wanted.
    void sendAway(int seat);

private:
    void showSeat(int seat);
    void recheck();

    int m_players = 0;
    PerPlayer<QString> m_names{};
    PerPlayer<QString> m_from{};
    PerPlayer<bool> m_network{};
    bool m_listening = false;
    QStringList m_addresses;
    quint16 m_port = 0;
    QString m_code;
};

} // namespace zv
