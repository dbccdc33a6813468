/*
 * Lets a player type the two dice by hand and holds the dialog open until both are accepted. Each
 * text change is checked by keepGoodDie, which empties a bad box; a good digit moves the focus on,
 * from the first box to the second and then to OK. OK copies the boxes into m_dice and closes.
 * Every way of closing ends in done(), which looks at m_dice alone and refuses while either die is
 * 0.
 */
#include "windows/board/frm_handplay.h"

#include "platform/platform.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace zv {

void DiceBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Comes after the base class, which may set a selection of its own when focus arrives.
    setSelection(0, 1);
}

void DiceBox::keyPressEvent(QKeyEvent* e) {
    // The base class is skipped and the key accepted, otherwise Enter would travel on to the
    // dialog and could press its default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit enterPressed();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

frm_HandPlay::frm_HandPlay(Tabla& board)
    : QDialog(&board, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("frm_HandPlay"));
    setWindowTitle(tr("Kézi Dobás "));
    setModal(true);
    setFixedSize(twipsRect(0, 0, 3180, 1995).size());

    Label2 = makeLabel(this, QStringLiteral("Label2"), QRect(6, 4, width() - 12, 22), {}, 11, true,
                       Qt::AlignCenter);
    setTextColor(Label2, QColor(colours::Navy));

    const char* const captions[] = {QT_TR_NOOP("Egyes dobókocka értéke: "),
                                    QT_TR_NOOP("Kettes dobókocka értéke: ")};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(tr(captions[i]), this);
        caption->setGeometry(8, 32 + i * 34, 160, 28);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new DiceBox(this);
        box->setObjectName(i == 0 ? QStringLiteral("tx_dk1") : QStringLiteral("tx_dk2"));
        box->setGeometry(170, 32 + i * 34, 34, 28);
        box->setAlignment(Qt::AlignCenter);
        QFont big = box->font();
        big.setPointSize(14);
        big.setBold(true);
        box->setFont(big);
        (i == 0 ? tx_dk1 : tx_dk2) = box;
    }
    Cmd_OK = new QPushButton(tr("&OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setEnabled(false);
    Cmd_Javit = new QPushButton(tr("&Javítás"), this);
    Cmd_Javit->setObjectName(QStringLiteral("Cmd_Javit"));
    Cmd_OK->setGeometry(16, 102, 84, 26);
    Cmd_Javit->setGeometry(112, 102, 84, 26);

    // Tab as the rows go, whatever else is added to the window later.
    setTabOrder(tx_dk1, tx_dk2);
    setTabOrder(tx_dk2, Cmd_OK);
    setTabOrder(Cmd_OK, Cmd_Javit);
    connect(tx_dk1, &QLineEdit::textChanged, this, &frm_HandPlay::tx_dk1_Change);
    connect(tx_dk2, &QLineEdit::textChanged, this, &frm_HandPlay::tx_dk2_Change);
    connect(tx_dk1, &DiceBox::enterPressed, this, &frm_HandPlay::tx_dk1_Enter);
    connect(tx_dk2, &DiceBox::enterPressed, this, &frm_HandPlay::tx_dk2_Enter);
    connect(Cmd_OK, &QPushButton::clicked, this, &frm_HandPlay::Cmd_OK_Click);
    connect(Cmd_Javit, &QPushButton::clicked, this, &frm_HandPlay::Cmd_Javit_Click);

    // Load: no dice yet, and whose roll it is.
    const GameState& s = m_board.state();
    // The index is checked before use, as there may be no current player. done() later reads the
    // name back from this label.
    Label2->setText(isPlayer(s.currentPlayer) ? s.players[s.currentPlayer].name.trimmed()
                                              : QString());
}

void frm_HandPlay::showEvent(QShowEvent* e) {
    // In the middle of the screen the board is on.
    const QWidget* board = m_board.boardWindow();
    // Falls back to the primary screen, and with no screen at all leaves the position alone. Half
    // the dialog's size is taken off the centre to get its top left corner.
    if (const QScreen* screen =
            board->screen() ? board->screen() : QGuiApplication::primaryScreen())
        move(keptOnScreen(this,
                          screen->availableGeometry().center() - QPoint(width() / 2, height() / 2),
                          screen));
    QDialog::showEvent(e);
    tx_dk1->setFocus();
}

int frm_HandPlay::value(const QLineEdit* box) {
    return box->text().trimmed().toInt();
}

// Clearing a box emits textChanged, so the change handler runs again inside this call, finds an
// empty text (value 0) and disables OK. Clearing the already empty box emits nothing, which ends
// the recursion.
bool frm_HandPlay::keepGoodDie(QLineEdit* box) {
    // Length is tested before the value, since "06" would read as 6 and pass the range. A second
    // digit typed after a first, as "34", empties the whole box.
    if (box->text().size() >= 2) {
        box->clear();
        return false;
    }
    const int v = value(box);
    if (v < 1 || v > 6) {
        box->clear();
        Cmd_OK->setEnabled(false);
        return false;
    }
    return true;
}

void frm_HandPlay::tx_dk1_Change() {
    if (keepGoodDie(tx_dk1)) tx_dk2->setFocus();
}

void frm_HandPlay::tx_dk2_Change() {
    if (!keepGoodDie(tx_dk2)) return;
    // Not being empty is enough for the first box, because its own handler has already emptied
    // anything but a digit from 1 to 6.
    if (!tx_dk1->text().isEmpty()) {
        // OK must be enabled before it is given the focus, as a disabled widget does not take it.
        Cmd_OK->setEnabled(true);
        Cmd_OK->setFocus();
    } else {
        Cmd_OK->setEnabled(false);
    }
}

void frm_HandPlay::tx_dk1_Enter() {
    if (!tx_dk1->text().isEmpty()) tx_dk2->setFocus();
}

// Enter only moves to OK and does not press it, so the player still confirms the roll.
void frm_HandPlay::tx_dk2_Enter() {
    if (Cmd_OK->isEnabled()) Cmd_OK->setFocus();
}

void frm_HandPlay::Cmd_OK_Click() {
    // Must be set before close(), which leads to done() and its test: "3" and "5" give {3, 5} and
    // the dialog may go.
    m_dice = {value(tx_dk1), value(tx_dk2)};
    close();
}

// Nothing is erased here; the focus selects the first digit, and typing replaces it.
void frm_HandPlay::Cmd_Javit_Click() {
    tx_dk1->setFocus();
}

// Escape and the close box arrive here too, through QDialog's reject(). Digits that were typed but
// not confirmed with OK still count as missing, since m_dice is filled only there.
void frm_HandPlay::done(int result) {
    // However it is asked to close, the dialog stays until both dice are in.
    if (m_dice.first == 0 || m_dice.second == 0) {
        m_board.platform().messageBox(
            this, tr(" Figyelem !"),
            //: %1 is the name of the player who rolls, in capitals.
            tr("A beírt dobás értékek hibásak,\nvagy nincs beírva érték. \n%1 barátunk\nígy nem "
               "lehet az ablakot bezárni...\nSorry.")
                .arg(Label2->text().trimmed().toUpper()),
            Buttons::Ok, Icon::Stop);
        // Returning without the base class call is what keeps the dialog open.
        return;
    }
    QDialog::done(result);
}

} // namespace zv
