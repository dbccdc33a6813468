/*
 * Asks a joining player for the host's address, port, code and a name, and turns them into a
 * JoinRequest. Every check lives in fault(): recheck() shows its answer as the user types and
 * holds back the join button, and accept() asks it once more before storing the request.
 * setRequest() goes the other way, filling the boxes from an earlier request. Connecting is left
 * to whoever opened the dialog.
 */
#include "windows/network/join_dialog.h"

#include "net/player_name.h"
#include "net/protocol.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zv {

namespace {

// Counted in UTF-16 units, as QLineEdit does, so an emoji may use up two of the thirty.
constexpr int NameLimit = 30;

} // namespace

JoinDialog::JoinDialog(QWidget* parent, quint16 port) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Csatlakozas"));
    setWindowTitle(tr("Csatlakozás hálózati játékhoz"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("A játék gazdájától kapod meg a gépe címét, a portot "
                                "és a kilenc karakteres csatlakozási kódot."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    tx_Cim = new QLineEdit(this);
    tx_Cim->setObjectName(QStringLiteral("tx_Cim"));
    tx_Cim->setPlaceholderText(tr("például 192.168.1.5"));
    // The longest host name DNS allows in written form; numeric addresses are far shorter.
    tx_Cim->setMaxLength(253);
    tx_Port = new QSpinBox(this);
    tx_Port->setObjectName(QStringLiteral("tx_Port"));
    // Wider than the range offered to the host, which starts at 1024, because a router may forward
    // a different port from outside. Zero is left out, as it cannot be connected to.
    tx_Port->setRange(1, 65535);
    tx_Port->setValue(port);
    tx_Port->setGroupSeparatorShown(false);
    tx_Kod = new QLineEdit(this);
    tx_Kod->setObjectName(QStringLiteral("tx_Kod"));
    // As read aloud or pasted: in groups, small letters too.
    tx_Kod->setMaxLength(3 * net::JoinCodeLength);
    tx_Kod->setPlaceholderText(tr("például AEF HJK 234"));
    tx_Nev = new QLineEdit(this);
    tx_Nev->setObjectName(QStringLiteral("tx_Nev"));
    tx_Nev->setMaxLength(NameLimit);
    ch_Nezo = new QCheckBox(tr("Csak &nézem a játékot (néző)"), this);
    ch_Nezo->setObjectName(QStringLiteral("ch_Nezo"));
    form->addRow(tr("&Cím:"), tx_Cim);
    form->addRow(tr("&Port:"), tx_Port);
    form->addRow(tr("&Kód:"), tx_Kod);
    form->addRow(tr("N&év:"), tx_Nev);
    form->addRow(QString(), ch_Nezo);
    layout->addLayout(form);

    lb_Hiba = new QLabel(this);
    lb_Hiba->setObjectName(QStringLiteral("lb_Hiba"));
    lb_Hiba->setWordWrap(true);
    setTextColor(lb_Hiba, QColor(colours::DarkRed));
    layout->addWidget(lb_Hiba);

    auto* buttons = new QDialogButtonBox(this);
    cmd_Csatlakozas = buttons->addButton(tr("Csatlakozá&s"), QDialogButtonBox::AcceptRole);
    cmd_Csatlakozas->setObjectName(QStringLiteral("cmd_Csatlakozas"));
    cmd_Megse = buttons->addButton(tr("&Mégse"), QDialogButtonBox::RejectRole);
    cmd_Megse->setObjectName(QStringLiteral("cmd_Megse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &JoinDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JoinDialog::reject);
    layout->addWidget(buttons);

    // The port box needs no connection here: its range already rules out a wrong value, so fault()
    // does not look at it.
    for (QLineEdit* box : {tx_Cim, tx_Kod, tx_Nev})
        connect(box, &QLineEdit::textChanged, this, &JoinDialog::recheck);
    connect(ch_Nezo, &QCheckBox::toggled, this, &JoinDialog::recheck);
    // Run once by hand, since no signal has fired yet: the empty form starts with its first hint
    // shown and the join button disabled.
    recheck();
    setMinimumWidth(420);
}

void JoinDialog::setRequest(const JoinRequest& request) {
    tx_Cim->setText(request.address);
    // A port of 0 means none was given, and the one from the constructor stays.
    if (request.port > 0) tx_Port->setValue(request.port);
    tx_Kod->setText(request.code);
    tx_Nev->setText(request.name);
    ch_Nezo->setChecked(request.watcher);
}

// Returns the first problem in the order of the boxes, top to bottom, so the user is led through
// the form one step at a time. An empty string means the form can be sent.
QString JoinDialog::fault() const {
    const QString address = tx_Cim->text().trimmed();
    if (address.isEmpty()) return tr("Írd be a játék gazdájának a címét.");
    // Checks only the characters, not whether such a host exists. Colons, brackets and the percent
    // sign are there for IPv6 addresses and their zones; a pasted web link is refused at its
    // slash. Letters may be accented, as isLetterOrNumber() follows Unicode.
    for (const QChar c : address)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u':' || c == u'[' ||
              c == u']' || c == u'%' || c == u'_'))
            return tr("A cím csak betűket, számokat, pontot, kötőjelet és "
                      "kettőspontot tartalmazhat.");
    // Normalised first, in the same way as in accept(), so the code that passes here is the one
    // that goes into the request.
    if (!net::isJoinCode(net::typedJoinCode(tx_Kod->text())))
        return tr("A kód kilenc betű és szám, ahogy a játék gazdája megadta.");
    if (tx_Nev->text().trimmed().isEmpty()) return tr("Írd be a neved.");
    if (net::hasHiddenCharacters(tx_Nev->text()))
        return tr("A név láthatatlan karaktert tartalmaz: írd be újra, csak látható "
                  "betűkkel.");
    return {};
}

void JoinDialog::recheck() {
    const QString why = fault();
    lb_Hiba->setText(why);
    cmd_Csatlakozas->setEnabled(why.isEmpty());
}

void JoinDialog::accept() {
    // accept() is a slot that can be reached without the button, so the disabled state alone would
    // not keep an incomplete form out.
    if (!fault().isEmpty()) return;
    QString address = tx_Cim->text().trimmed();
    // An IPv6 address may be typed in brackets, as in a web address.
    if (address.startsWith(u'[') && address.endsWith(u']')) address = address.mid(1).chopped(1);
    // Filled in before QDialog::accept(), which closes the dialog and emits its signals: whoever
    // reacts to them finds the request complete and m_accepted already set.
    m_request = {address, quint16(tx_Port->value()), net::typedJoinCode(tx_Kod->text()),
                 tx_Nev->text().trimmed(), ch_Nezo->isChecked()};
    m_accepted = true;
    QDialog::accept();
}

} // namespace zv
