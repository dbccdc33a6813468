/*
 * Builds the host's waiting window and keeps it in step with what its owner reports. The window
 * does no networking itself: clicks leave it as the signals portChosen, start and sendAway, and
 * the seat rows change only when the owner answers through the setters. Those that change seats or
 * the listening state store it, redraw what it touches and finish in recheck(), which decides
 * which buttons can be pressed. Seats count from 1 in the per-player arrays and in the signals,
 * but from 0 in the widget arrays.
 */
#include "windows/network/host_lobby.h"

#include "net/protocol.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace zv {

// The customised flags leave a title bar with only a close button. That button, Esc and "Mégse"
// all end in reject(), so giving up has a single path to listen to.
HostLobby::HostLobby(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Varakozas"));
    setWindowTitle(tr("Hálózati játék – várakozás a játékosokra"));
    auto* layout = new QVBoxLayout(this);

    auto* where = new QGroupBox(tr("A játékosok ezzel csatlakoznak"), this);
    auto* form = new QFormLayout(where);
    lb_Cim = new QLabel(where);
    lb_Cim->setObjectName(QStringLiteral("lb_Cim"));
    // Selectable, so that the address alone can be copied without the whole invitation. The label
    // also carries the reason when listening fails, hence the word wrap.
    lb_Cim->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lb_Cim->setWordWrap(true);
    form->addRow(tr("Cím:"), lb_Cim);
    auto* portRow = new QHBoxLayout;
    tx_Port = new QSpinBox(where);
    tx_Port->setObjectName(QStringLiteral("tx_Port"));
    // Ports below 1024 are reserved for privileged programs on Unix-like systems. The upper bound
    // is the largest port there is, which also makes the cast to quint16 in the cmd_Port handler
    // lossless.
    tx_Port->setRange(1024, 65535);
    tx_Port->setGroupSeparatorShown(false);
    cmd_Port = new QPushButton(tr("Port mó&dosítása"), where);
    cmd_Port->setObjectName(QStringLiteral("cmd_Port"));
    portRow->addWidget(tx_Port);
    portRow->addWidget(cmd_Port);
    portRow->addStretch();
    auto* portLabel = new QLabel(tr("&Port:"), where);
    portLabel->setBuddy(tx_Port);
    form->addRow(portLabel, portRow);
    lb_Kod = new QLabel(where);
    lb_Kod->setObjectName(QStringLiteral("lb_Kod"));
    lb_Kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont big = lb_Kod->font();
    // Scaled from the label's own font, so the code stays larger than its surroundings whatever
    // the system font: 10 points become 18.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 115);
    lb_Kod->setFont(big);
    setTextColor(lb_Kod, QColor(colours::Navy));
    cmd_Meghivo = new QPushButton(tr("Meghívó má&solása"), where);
    cmd_Meghivo->setObjectName(QStringLiteral("cmd_Meghivo"));
    cmd_Meghivo->setToolTip(
        tr("A cím, a port és a kód a vágólapra kerül, hogy elküldhesd a többieknek"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(lb_Kod);
    codeRow->addStretch();
    codeRow->addWidget(cmd_Meghivo);
    form->addRow(tr("Kód:"), codeRow);
    auto* note = new QLabel(tr("A portnak elérhetőnek kell lennie a csatlakozók "
                               "hálózatából (tűzfal, router)."),
                            where);
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(where);

    auto* seats = new QGroupBox(tr("Játékosok"), this);
    auto* list = new QVBoxLayout(seats);
    // A row is made for every possible seat, once. showSeat() later hides those beyond the number
    // of players, so a change of seats never has to rebuild the layout.
    for (int k = 0; k < MaxPlayers; ++k) {
        auto* row = new QHBoxLayout;
        lb_Hely[k] = new QLabel(seats);
        lb_Hely[k]->setObjectName(QStringLiteral("lb_Hely(%1)").arg(k));
        cmd_Elkuld[k] = new QPushButton(tr("Elküld"), seats);
        cmd_Elkuld[k]->setObjectName(QStringLiteral("cmd_Elkuld(%1)").arg(k));
        cmd_Elkuld[k]->setToolTip(
            tr("Aki ezen a helyen csatlakozott, nem játszhat ebben a játékban"));
        // All these buttons read "Elküld"; the accessible name tells a screen reader which player
        // each one sends away.
        cmd_Elkuld[k]->setAccessibleName(tr("%1. játékos elküldése").arg(k + 1));
        row->addWidget(lb_Hely[k], 1);
        row->addWidget(cmd_Elkuld[k]);
        list->addLayout(row);
        // k is captured by value, since the loop variable is gone by the time of a click. Row 0
        // reports seat 1.
        connect(cmd_Elkuld[k], &QPushButton::clicked, this, [this, k] { emit sendAway(k + 1); });
    }
    lb_Nezok = new QLabel(seats);
    lb_Nezok->setObjectName(QStringLiteral("lb_Nezok"));
    list->addWidget(lb_Nezok);
    layout->addWidget(seats);
    lb_Figyelem = new QLabel(this);
    lb_Figyelem->setObjectName(QStringLiteral("lb_Figyelem"));
    lb_Figyelem->setWordWrap(true);
    setTextColor(lb_Figyelem, QColor(colours::DarkRed));
    lb_Figyelem->hide();
    layout->addWidget(lb_Figyelem);

    auto* buttons = new QDialogButtonBox(this);
    cmd_Inditas = buttons->addButton(tr("&Indítás"), QDialogButtonBox::AcceptRole);
    cmd_Inditas->setObjectName(QStringLiteral("cmd_Inditas"));
    cmd_InditasMost = buttons->addButton(tr("Indítás m&ost"), QDialogButtonBox::ActionRole);
    cmd_InditasMost->setObjectName(QStringLiteral("cmd_InditasMost"));
    cmd_InditasMost->setToolTip(tr("A még üres hálózati helyeken a számítógép játszik"));
    cmd_Megse = buttons->addButton(tr("&Mégse"), QDialogButtonBox::RejectRole);
    cmd_Megse->setObjectName(QStringLiteral("cmd_Megse"));
    layout->addWidget(buttons);

    // Only a request: the port shown and m_port are settled by the setListening() or
    // setListenFailed() call that follows the attempt.
    connect(cmd_Port, &QPushButton::clicked, this,
            [this] { emit portChosen(quint16(tx_Port->value())); });
    // allTaken() is asked again at the click, so start(false) is never sent with a network seat
    // still free. The button box's accepted signal is not connected, so starting does not close
    // the window by itself.
    connect(cmd_Inditas, &QPushButton::clicked, this, [this] {
        if (allTaken()) emit start(false);
    });
    connect(cmd_InditasMost, &QPushButton::clicked, this, [this] { emit start(true); });
    connect(cmd_Meghivo, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(invitation());
        cmd_Meghivo->setText(tr("Vágólapra másolva"));
        // The button is the timer's context object: if the window is destroyed within the two
        // seconds, the callback is dropped instead of touching a deleted button.
        QTimer::singleShot(2000, cmd_Meghivo,
                           [this] { cmd_Meghivo->setText(tr("Meghívó má&solása")); });
    });
    connect(cmd_Megse, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is listening yet, so recheck() leaves the invitation and both start buttons disabled
    // until setListening() is called.
    setWatchers(0);
    recheck();
    setMinimumWidth(460);
}

void HostLobby::setSeats(int players, const PerPlayer<QString>& names,
                         const PerPlayer<bool>& network) {
    m_players = players;
    m_names = names;
    m_network = network;
    // Goes through all MaxPlayers rows, not just the first `players`, so that rows left over from
    // a larger game get hidden.
    for (int k = 1; k <= MaxPlayers; ++k)
        showSeat(k);
    recheck();
}

// Redraws one row from the stored arrays alone, so it may be called at any time after they change.
// `seat` must lie between 1 and MaxPlayers, as it is used as an index unchecked.
void HostLobby::showSeat(int seat) {
    QLabel* row = lb_Hely[seat - 1];
    row->setVisible(seat <= m_players);
    // An empty name is the only mark of a free network seat. A seat played on this machine never
    // counts as taken here, so it gets no "Elküld" button.
    const bool taken = m_network[seat] && !m_names[seat].isEmpty();
    cmd_Elkuld[seat - 1]->setVisible(seat <= m_players && taken);
    // Number and name go into one arg() call, which fills all places in a single pass. With
    // chained calls, a player named "%2" would have the name itself treated as a place to fill.
    if (!m_network[seat])
        row->setText(
            tr("%1. játékos: %2 (ezen a gépen)").arg(QString::number(seat), m_names[seat]));
    else if (!taken)
        row->setText(tr("%1. játékos: várakozás egy hálózati játékosra…").arg(seat));
    else if (m_from[seat].isEmpty())
        row->setText(tr("%1. játékos: %2 csatlakozott").arg(QString::number(seat), m_names[seat]));
    else
        //: %3 is the address the player joined from.
        row->setText(tr("%1. játékos: %2 csatlakozott (%3)")
                         .arg(QString::number(seat), m_names[seat], m_from[seat]));
}

QString HostLobby::invitation() const {
    if (!m_listening) return {};
    return tr("Zorvanta hálózati játék\n"
              "Cím: %1\n"
              "Port: %2\n"
              "Kód: %3\n"
              "Csatlakozás: Hálózat menü, Csatlakozás hálózati játékhoz…\n")
        .arg(m_addresses.join(QStringLiteral(", ")), QString::number(m_port),
             net::groupedJoinCode(m_code));
}

// Called again after each successful change of port. The fields are set before recheck(), because
// enabling "Meghívó másolása" promises that invitation() has something to give.
void HostLobby::setListening(const QStringList& addresses, quint16 port, const QString& code) {
    m_listening = true;
    m_addresses = addresses;
    m_port = port;
    m_code = code;
    lb_Cim->setText(addresses.join(QStringLiteral(", ")));
    tx_Port->setValue(port);
    lb_Kod->setText(net::groupedJoinCode(code));
    lb_Kod->setAccessibleName(tr("Kód: %1").arg(net::groupedJoinCode(code)));
    recheck();
}

// The old addresses and code stay stored, but m_listening being false keeps invitation() empty.
// The port box remains usable, so the host can try another port.
void HostLobby::setListenFailed(const QString& why, quint16 port) {
    m_listening = false;
    lb_Cim->setText(why);
    lb_Kod->clear();
    tx_Port->setValue(port);
    recheck();
}

void HostLobby::seatTaken(int seat, const QString& name, const QString& address) {
    // Checked before the number is used as an index; a seat that is not a player's is ignored.
    if (!isPlayer(seat)) return;
    m_names[seat] = name;
    m_from[seat] = address;
    showSeat(seat);
    recheck();
}

void HostLobby::seatFreed(int seat) {
    // A seat played on this machine is left alone, since clearing its name would lose the local
    // player's.
    if (!isPlayer(seat) || !m_network[seat]) return;
    m_names[seat].clear();
    m_from[seat].clear();
    showSeat(seat);
    recheck();
}

void HostLobby::setWatchers(int count) {
    lb_Nezok->setText(tr("Nézők: %1").arg(count));
}

void HostLobby::setGuessing(int tries) {
    lb_Figyelem->setText(tr("Figyelem: valaki találgatja a kódot (eddig %n hibás "
                            "próbálkozás). Csak annak add meg, akit meghívtál.",
                            nullptr, tries));
    // The text above is updated on every call, but the window is resized only when the warning
    // appears, so later counts do not undo a size the host has chosen.
    if (lb_Figyelem->isVisible()) return;
    lb_Figyelem->show();
    // Grown by the warning, not squeezing the rest.
    adjustSize();
}

// Seats of this machine never hold up the start: with three players of whom only seat 2 is the
// network's, a name in seat 2 is enough. Without network seats the answer is true.
bool HostLobby::allTaken() const {
    for (int k = 1; k <= m_players; ++k)
        if (m_network[k] && m_names[k].isEmpty()) return false;
    return true;
}

// Must run after every change to the seats or to m_listening. While listening, exactly one of the
// two start buttons is enabled; otherwise neither is.
void HostLobby::recheck() {
    cmd_Meghivo->setEnabled(m_listening);
    cmd_Inditas->setEnabled(m_listening && allTaken());
    cmd_InditasMost->setEnabled(m_listening && !allTaken());
}

} // namespace zv
