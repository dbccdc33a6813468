#include "windows/board/play_name.h"

#include "net/player_name.h"
#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/common/artwork.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace zv {

PlayName::PlayName(Tabla& board)
    : QDialog(&board,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("PlayName"));
    setWindowTitle(tr("Játékosok"));
    setFixedSize(twipsRect(0, 0, 6720, 2400).size());

    // One sentence, shown in three labels around the count, which stands
    // where the sentence's %1 does.
    //: Three labels, split at %1 (the player count, 2 to 4): the words before
    //: it are aligned to its left in a narrow space (about 80 pixels), those
    //: after it to its right in a wider one.
    const QString ask = tr("Kérem a %1 játékos nevét beírni");
    const qsizetype count = ask.indexOf(QLatin1String("%1"));
    auto* before = new QLabel(count < 0 ? QString() : ask.left(count), this);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    auto* after = new QLabel(count < 0 ? ask : ask.mid(count + 2).trimmed(), this);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    setTextColor(Label3, QColor(colours::Navy));
    before->setGeometry(twipsRect(1390, 60, 1230, 270));
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->setGeometry(twipsRect(2620, 60, 240, 270));
    Label3->setAlignment(Qt::AlignCenter);
    after->setGeometry(twipsRect(2860, 60, 2600, 270));
    m_askWords = {before, Label3, after};

    static const char* const captions[] = {QT_TR_NOOP("1-es játékos:"), QT_TR_NOOP("2-es játékos:"),
                                           QT_TR_NOOP("3-as játékos:"),
                                           QT_TR_NOOP("4-es játékos:")};
    for (int k = 0; k < 4; ++k) {
        const double top = 400 + k * 360;
        const QString seat = tr(captions[k]);
        auto* caption = new QLabel(seat, this);
        caption->setGeometry(twipsRect(120, top, 1260, 315));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[k] = new QLineEdit(this);
        Text1[k]->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        Text1[k]->setGeometry(twipsRect(1440, top, 2160, 315));
        Text1[k]->setEnabled(false);
        connect(Text1[k], &QLineEdit::textChanged, this, &PlayName::Text1_Change);
        tokens[k] = new PictureBox(
            [k](QPainter& p, const QRectF& r) { art::drawToken(p, r, k + 1); }, this);
        tokens[k]->setGeometry(twipsRect(3690, top + 22, 210, 270));
        Gep[k] = new QCheckBox(tr("Gép"), this);
        Gep[k]->setObjectName(QStringLiteral("Gep(%1)").arg(k));
        Gep[k]->setGeometry(twipsRect(4080, top, 900, 315));
        Gep[k]->setEnabled(false);
        Gep[k]->setToolTip(tr("A számítógép játszik ezen a helyen"));
        connect(Gep[k], &QCheckBox::toggled, this, [this, k] { Gep_Click(k); });
        Erosseg[k] = new QComboBox(this);
        Erosseg[k]->setObjectName(QStringLiteral("Erosseg(%1)").arg(k));
        for (const Strength& strength : Strengths)
            Erosseg[k]->addItem(strengthName(strength.seat), int(strength.seat));
        Erosseg[k]->setCurrentIndex(Erosseg[k]->findData(int(SeatAdvanced)));
        Erosseg[k]->setGeometry(twipsRect(4980, top, 1560, 315));
        Erosseg[k]->setEnabled(false);
        // The seat's caption without its colon names the row's controls.
        const QString row = seat.endsWith(u':') ? seat.chopped(1) : seat;
        //: %1 is a seat, as "Player 1"; said by a screen reader.
        Erosseg[k]->setAccessibleName(tr("%1 erőssége").arg(row));
        //: %1 is a seat's caption, as "Player 1:"; said by a screen reader.
        Gep[k]->setAccessibleName(tr("%1 gép").arg(seat));
        Text1[k]->setAccessibleName(row);
        Halozati[k] = new QCheckBox(tr("Hálózati"), this);
        Halozati[k]->setObjectName(QStringLiteral("Halozati(%1)").arg(k));
        Halozati[k]->setGeometry(twipsRect(6660, top, 1380, 315));
        Halozati[k]->setToolTip(
            tr("Egy másik gépről csatlakozó játékos játszik ezen a helyen; a beírt név csak "
               "neki tartja meg a helyet"));
        //: %1 is a seat's caption, as "Player 1:"; said by a screen reader.
        Halozati[k]->setAccessibleName(tr("%1 hálózati").arg(seat));
        Halozati[k]->hide();
        connect(Halozati[k], &QCheckBox::toggled, this, [this, k] { Halozati_Click(k); });
    }
    JatekosSzam = new QComboBox(this);
    JatekosSzam->setObjectName(QStringLiteral("JatekosSzam"));
    for (int n = 2; n <= MaxPlayers; ++n)
        JatekosSzam->addItem(tr("%n játékos", nullptr, n), n);
    JatekosSzam->setGeometry(twipsRect(1440, 45, 2160, 315));
    JatekosSzam->setAccessibleName(tr("Játékosok száma"));
    JatekosSzam->hide();
    m_countLabel = new QLabel(tr("Lét&szám:"), this);
    m_countLabel->setGeometry(twipsRect(120, 45, 1260, 315));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countLabel->setBuddy(JatekosSzam);
    m_countLabel->hide();
    connect(JatekosSzam, &QComboBox::activated, this, [this] {
        m_board.game().choosePlayers(JatekosSzam->currentData().toInt());
        Form_Activate();
    });
    // The length of the game, in line with the names and "Rendben".
    auto* length = new QLabel(tr("Játék h&ossza:"), this);
    length->setGeometry(twipsRect(120, 1920, 1260, 315));
    length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    JatekHossza = new QComboBox(this);
    JatekHossza->setObjectName(QStringLiteral("JatekHossza"));
    JatekHossza->addItem(tr("Korlátlan"), 0);
    for (const int rounds : RoundLimits)
        JatekHossza->addItem(tr("%n kör", nullptr, rounds), rounds);
    JatekHossza->setGeometry(twipsRect(1440, 1920, 2160, 315));
    JatekHossza->setEnabled(false);
    JatekHossza->setAccessibleName(tr("Játék hossza"));
    length->setBuddy(JatekHossza);
    Command1 = new QPushButton(tr("&Rendben"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(5520, 1860, 1020, 420));
    Command1->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &PlayName::Command1_Click);

    // Tab goes down the names first, so that a name typed after it lands in
    // the next box; each row's computer choices follow the names.
    QWidget* previous = JatekosSzam;
    const auto then = [&](QWidget* w) {
        setTabOrder(previous, w);
        previous = w;
    };
    for (QLineEdit* name : Text1)
        then(name);
    for (int k = 0; k < 4; ++k) {
        then(Gep[k]);
        then(Erosseg[k]);
        then(Halozati[k]);
    }
    then(JatekHossza);
    then(Command1);
}

bool PlayName::event(QEvent* e) {
    // The board stays usable while this window is open, so the player count may have changed; each
    // activation reads it again.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void PlayName::setNetworkGame(bool network) {
    m_network = network;
    for (QWidget* word : m_askWords)
        word->setVisible(!network);
    JatekosSzam->setVisible(network);
    m_countLabel->setVisible(network);
    for (QCheckBox* box : Halozati) {
        box->setVisible(network);
        if (!network) box->setChecked(false);
    }
    setWindowTitle(network ? tr("Játékosok – hálózati játék") : tr("Játékosok"));
    setFixedSize(twipsRect(0, 0, network ? 8160 : 6720, 2400).size());
}

// Brings the rows in line with the game's player count. Texts and ticks of rows that fall out are
// kept, only disabled, so they are there again if the count goes back up.
void PlayName::Form_Activate() {
    const int players = m_board.state().playerCount;
    Label3->setText(QString::number(players));
    // Outside 2 to 4 there is no row layout to set, and the index below would not fit the list.
    if (players < 2 || players > 4) return;
    // The list starts at 2 players, so 3 players is index 1.
    JatekosSzam->setCurrentIndex(players - 2);
    Text1[0]->setEnabled(true);
    Text1[1]->setEnabled(true);
    Text1[2]->setEnabled(players >= 3);
    Text1[3]->setEnabled(players == 4);
    for (int k = 0; k < 4; ++k) {
        Gep[k]->setEnabled(Text1[k]->isEnabled());
        // A strength means something only for a computer's seat, so the seat must be in the game
        // and "Gép" ticked.
        Erosseg[k]->setEnabled(Text1[k]->isEnabled() && Gep[k]->isChecked());
        Halozati[k]->setEnabled(Text1[k]->isEnabled());
    }
    JatekHossza->setEnabled(true);
}

void PlayName::Gep_Click(int k) {
    const bool computer = Gep[k]->isChecked();
    if (computer) Halozati[k]->setChecked(false);
    Erosseg[k]->setEnabled(computer && Gep[k]->isEnabled());
    // A computer's seat needs a name for the check; any may be typed over it.
    if (computer && Text1[k]->text().isEmpty()) Text1[k]->setText(computerName(k + 1));
}

QString PlayName::computerName(int seat) {
    //: The name a computer's seat is given until one is typed over it.
    return tr("Gép %1").arg(seat);
}

void PlayName::Halozati_Click(int k) {
    // A seat is played here, by the computer, or from elsewhere: one of them.
    if (Halozati[k]->isChecked()) Gep[k]->setChecked(false);
    if (Halozati[k]->isChecked() && Text1[k]->text() == computerName(k + 1)) Text1[k]->clear();
    Command1->setEnabled(true);
}

void PlayName::Text1_Change() {
    Command1->setEnabled(true);
}

QString PlayName::networkNamesFault(const PerPlayer<QString>& names) {
    // A name kept for a joiner is compared as the joiner's will be: two
    // that read the same would seat one player twice, or nobody.
    for (int k = 1; k <= MaxPlayers; ++k) {
        if (names[k].trimmed().isEmpty()) continue;
        if (net::hasHiddenCharacters(names[k]))
            return tr("A(z) %1. játékos neve láthatatlan karaktert tartalmaz: írd be "
                      "újra, csak látható betűkkel.")
                .arg(k);
        for (int other = 1; other < k; ++other)
            if (!names[other].trimmed().isEmpty() &&
                net::nameKey(names[other]) == net::nameKey(names[k]))
                return tr("A(z) %1. és a(z) %2. játékos neve ugyanúgy olvasható: "
                          "adj nekik különböző nevet.")
                    .arg(QString::number(other), QString::number(k));
    }
    return {};
}

void PlayName::Command1_Click() {
    const int players = m_board.state().playerCount;
    if (players >= 2 && players <= 4) {
        for (int k = 0; k < players; ++k) {
            // Only a box with no character at all is empty; spaces are a name.
            // A network seat's name is the joiner's own.
            if (!Text1[k]->text().isEmpty() || (m_network && Halozati[k]->isChecked())) continue;
            m_board.platform().messageBox(this, tr("Hiányos Név megadás"),
                                          tr("Nincs beírva mind a %1 név").arg(players),
                                          Buttons::Ok, Icon::Exclamation);
            return;
        }
    }
    PerPlayer<QString> names{};
    PerPlayer<SeatValue> seats{};
    for (int k = 1; k <= MaxPlayers; ++k) {
        const bool inGame = Text1[k - 1]->isEnabled();
        names[k] = inGame ? Text1[k - 1]->text() : QString();
        if (inGame && Gep[k - 1]->isChecked())
            seats[k] = static_cast<SeatValue>(Erosseg[k - 1]->currentData().toInt());
    }
    if (m_network) {
        PerPlayer<bool> network{};
        for (int k = 1; k <= MaxPlayers; ++k)
            network[k] = Text1[k - 1]->isEnabled() && Halozati[k - 1]->isChecked();
        if (const QString why = networkNamesFault(names); !why.isEmpty()) {
            m_board.platform().messageBox(this, tr("Hibás név"), why, Buttons::Ok,
                                          Icon::Exclamation);
            return;
        }
        close();
        m_board.hostNetworkGame(names, seats, network, JatekHossza->currentData().toInt());
        return;
    }
    if (!m_board.startNamedGame(names, seats, JatekHossza->currentData().toInt(), this)) return;
    m_board.Command1->setFocus();
    close();
}

} // namespace zv
