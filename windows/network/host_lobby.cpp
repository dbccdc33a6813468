/*
 * Shows the host a waiting dialog with the address, port and code to join by, a row for each seat
 * and the buttons that start the game. It opens no socket itself: the owner reports results
 * through setListening, setListenFailed, seatTaken and seatFreed, and the dialog answers with the
 * signals portChosen and start. The setters store what they are told and update the labels, and
 * those that affect starting end in recheck, which derives the enabled buttons from m_listening
 * and the seats. An empty name on a network seat means that nobody has joined it yet.
 */
#include "windows/network/host_lobby.h"

#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QDialogButtonBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace zv {

// CustomizeWindowHint drops the default title bar buttons, so only the title and the close button
// listed here remain.
HostLobby::HostLobby(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Varakozas"));
    setWindowTitle(QStringLiteral("Hálózati játék – várakozás a játékosokra"));
    auto* layout = new QVBoxLayout(this);

    auto* where = new QGroupBox(QStringLiteral("A játékosok ezzel csatlakoznak"), this);
    auto* form = new QFormLayout(where);
    lb_Cim = new QLabel(where);
    lb_Cim->setObjectName(QStringLiteral("lb_Cim"));
    lb_Cim->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lb_Cim->setWordWrap(true);
    form->addRow(QStringLiteral("Cím:"), lb_Cim);
    auto* portRow = new QHBoxLayout;
    tx_Port = new QSpinBox(where);
    tx_Port->setObjectName(QStringLiteral("tx_Port"));
    tx_Port->setRange(1024, 65535);
    tx_Port->setGroupSeparatorShown(false);
    cmd_Port = new QPushButton(QStringLiteral("Port mó&dosítása"), where);
    cmd_Port->setObjectName(QStringLiteral("cmd_Port"));
    portRow->addWidget(tx_Port);
    portRow->addWidget(cmd_Port);
    portRow->addStretch();
    // The row holds a layout, not a single widget, so the form cannot pick a buddy itself; without
    // setBuddy the label's Alt shortcut would not reach the spin box.
    auto* portLabel = new QLabel(QStringLiteral("&Port:"), where);
    portLabel->setBuddy(tx_Port);
    form->addRow(portLabel, portRow);
    lb_Kod = new QLabel(where);
    lb_Kod->setObjectName(QStringLiteral("lb_Kod"));
    lb_Kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont big = lb_Kod->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 115);
    lb_Kod->setFont(big);
    setTextColor(lb_Kod, QColor(colours::Navy));
    cmd_Meghivo = new QPushButton(QStringLiteral("Meghívó má&solása"), where);
    cmd_Meghivo->setObjectName(QStringLiteral("cmd_Meghivo"));
    cmd_Meghivo->setToolTip(
        QStringLiteral("A cím, a port és a kód a vágólapra kerül, hogy elküldhesd a többieknek"));
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(lb_Kod);
    codeRow->addStretch();
    codeRow->addWidget(cmd_Meghivo);
    form->addRow(QStringLiteral("Kód:"), codeRow);
    auto* note = new QLabel(QStringLiteral("A portnak elérhetőnek kell lennie a csatlakozók "
                                           "hálózatából (tűzfal, router)."),
                            where);
    note->setWordWrap(true);
    form->addRow(note);
    layout->addWidget(where);

    auto* seats = new QGroupBox(QStringLiteral("Játékosok"), this);
    auto* list = new QVBoxLayout(seats);
    // Labels are indexed from 0 but seats from 1, so seat 1 is lb_Hely[0]. All MaxPlayers rows are
    // made once; showSeat hides those not in play.
    for (int k = 0; k < MaxPlayers; ++k) {
        lb_Hely[k] = new QLabel(seats);
        lb_Hely[k]->setObjectName(QStringLiteral("lb_Hely(%1)").arg(k));
        list->addWidget(lb_Hely[k]);
    }
    lb_Nezok = new QLabel(seats);
    lb_Nezok->setObjectName(QStringLiteral("lb_Nezok"));
    list->addWidget(lb_Nezok);
    layout->addWidget(seats);

    auto* buttons = new QDialogButtonBox(this);
    cmd_Inditas = buttons->addButton(QStringLiteral("&Indítás"), QDialogButtonBox::AcceptRole);
    cmd_Inditas->setObjectName(QStringLiteral("cmd_Inditas"));
    cmd_InditasMost =
        buttons->addButton(QStringLiteral("Indítás m&ost"), QDialogButtonBox::ActionRole);
    cmd_InditasMost->setObjectName(QStringLiteral("cmd_InditasMost"));
    cmd_InditasMost->setToolTip(
        QStringLiteral("A még üres hálózati helyeken a számítógép játszik"));
    cmd_Megse = buttons->addButton(QStringLiteral("&Mégse"), QDialogButtonBox::RejectRole);
    cmd_Megse->setObjectName(QStringLiteral("cmd_Megse"));
    layout->addWidget(buttons);

    // The spin box range fits in a quint16, so the cast loses nothing. m_listening stays as it is
    // until the owner reports back.
    connect(cmd_Port, &QPushButton::clicked, this, [this] { emit portChosen(quint16(tx_Port->value())); });
    // The box's accepted signal is not connected, so neither start button closes the dialog.
    // start(false) is emitted only with every network seat taken; start(true) leaves the empty
    // ones to the computer.
    connect(cmd_Inditas, &QPushButton::clicked, this, [this] {
        if (allTaken()) emit start(false);
    });
    connect(cmd_InditasMost, &QPushButton::clicked, this, [this] { emit start(true); });
    connect(cmd_Meghivo, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(invitation());
        cmd_Meghivo->setText(QStringLiteral("Vágólapra másolva"));
        // With the button as context, the callback is dropped if the button is destroyed within
        // the two seconds.
        QTimer::singleShot(2000, cmd_Meghivo,
                           [this] { cmd_Meghivo->setText(QStringLiteral("Meghívó má&solása")); });
    });
    connect(cmd_Megse, &QPushButton::clicked, this, &QDialog::reject);
    setWatchers(0);
    // Needs the three buttons it switches, so it runs after they are created.
    recheck();
    setMinimumWidth(460);
}

// Replaces all names, so players who have already joined must be in the new list or their seats
// count as empty again.
void HostLobby::setSeats(int players, const PerPlayer<QString>& names,
                         const PerPlayer<bool>& network) {
    m_players = players;
    m_names = names;
    m_network = network;
    for (int k = 1; k <= MaxPlayers; ++k)
        showSeat(k);
    recheck();
}

// The seat must be from 1 to MaxPlayers, as it indexes the labels unchecked.
void HostLobby::showSeat(int seat) {
    QLabel* row = lb_Hely[seat - 1];
    row->setVisible(seat <= m_players);
    const QString who = QStringLiteral("%1. játékos: ").arg(seat);
    if (!m_network[seat])
        row->setText(who + m_names[seat] + QStringLiteral(" (ezen a gépen)"));
    else if (m_names[seat].isEmpty())
        row->setText(who + QStringLiteral("várakozás egy hálózati játékosra…"));
    else
        row->setText(who + QStringLiteral("%1 csatlakozott").arg(m_names[seat]));
}

// Chained arg calls fill the lowest marker left, so their order must follow %1, %2, %3. The result
// is empty while not listening, even if an earlier address and code are still stored.
QString HostLobby::invitation() const {
    if (!m_listening) return {};
    return QStringLiteral("Zorvanta hálózati játék\n"
                          "Cím: %1\n"
                          "Port: %2\n"
                          "Kód: %3\n"
                          "Csatlakozás: Hálózat menü, Csatlakozás hálózati játékhoz…\n")
        .arg(m_addresses.join(QStringLiteral(", ")))
        .arg(m_port)
        .arg(m_code);
}

void HostLobby::setListening(const QStringList& addresses, quint16 port, const QString& code) {
    m_listening = true;
    m_addresses = addresses;
    m_port = port;
    m_code = code;
    lb_Cim->setText(addresses.join(QStringLiteral(", ")));
    tx_Port->setValue(port);
    // A thin space after the third character eases reading: "123456" shows as "123", the space,
    // "456". The invitation and the accessible name use the code without it.
    lb_Kod->setText(code.left(3) + QChar(0x2009) + code.mid(3));
    lb_Kod->setAccessibleName(QStringLiteral("Kód: ") + code);
    recheck();
}

void HostLobby::setListenFailed(const QString& why, quint16 port) {
    m_listening = false;
    lb_Cim->setText(why);
    lb_Kod->clear();
    tx_Port->setValue(port);
    recheck();
}

void HostLobby::seatTaken(int seat, const QString& name) {
    if (!isPlayer(seat)) return;
    m_names[seat] = name;
    showSeat(seat);
    recheck();
}

// A local seat is ignored, so its name stays.
void HostLobby::seatFreed(int seat) {
    if (!isPlayer(seat) || !m_network[seat]) return;
    m_names[seat].clear();
    showSeat(seat);
    recheck();
}

void HostLobby::setWatchers(int count) {
    lb_Nezok->setText(QStringLiteral("Nézők: %1").arg(count));
}

// Local seats never hold up the start. With three players, seat 1 local, seat 2 joined and seat 3
// unnamed on the network, the result is false; with no network seats it is true.
bool HostLobby::allTaken() const {
    for (int k = 1; k <= m_players; ++k)
        if (m_network[k] && m_names[k].isEmpty()) return false;
    return true;
}

// At most one start button is enabled at a time, and none while not listening. Call it after any
// change to m_listening, m_players, m_names or m_network, or the buttons go stale.
void HostLobby::recheck() {
    cmd_Meghivo->setEnabled(m_listening);
    cmd_Inditas->setEnabled(m_listening && allTaken());
    cmd_InditasMost->setEnabled(m_listening && !allTaken());
}

} // namespace zv
