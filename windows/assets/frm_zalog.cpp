/*
 * Lets the current player mortgage, redeem and sell houses through two lists that share one place
 * in the window. Each list has its own set of state: the Mortgage members go with ListView1 and
 * Timer1, the Redeem members with ListView2 and Timer2. A click on a row ends the other list's
 * blinking, remembers the square's colour, starts its own timer and asks the game which buttons to
 * enable. The button handlers leave the move itself to the game and refresh list and cash only
 * when it succeeds. reopen resets the window for another use, while done and the destructor
 * restore the squares.
 */
#include "windows/assets/frm_zalog.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/assets/asset_list.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/common/palette.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zv {

frm_Zalog::frm_Zalog(BoardView& board)
    : AssetWindow(board, QStringLiteral("frm_Zalog"), tr("Zálog")) {

    lb_PlayNeve = makeLabel(this, QStringLiteral("lb_PlayNeve"), {8, 8, 398, 24}, {}, 12, true,
                            Qt::AlignCenter);
    Label1 =
        makeLabel(this, QStringLiteral("Label1"), {8, 32, 398, 24}, {}, 12, true, Qt::AlignCenter);
    for (QLabel* header : {lb_PlayNeve, Label1})
        setTextColor(header, QColor(colours::Navy));

    op_Zalogba = new QRadioButton(tr("Zálogba &adás"), this);
    op_Zalogba->setObjectName(QStringLiteral("op_Zalogba"));
    op_Zalogba->setGeometry(40, 62, 160, 22);
    op_Zalogbol = new QRadioButton(tr("Zálogból kiváltá&s"), this);
    op_Zalogbol->setObjectName(QStringLiteral("op_Zalogbol"));
    op_Zalogbol->setGeometry(220, 62, 170, 22);
    // clicked, unlike toggled, is not emitted by setChecked, so reopen can select the mortgage
    // mode without running op_Zalogba_Click and replacing the opening header.
    connect(op_Zalogba, &QRadioButton::clicked, this, &frm_Zalog::op_Zalogba_Click);
    connect(op_Zalogbol, &QRadioButton::clicked, this, &frm_Zalog::op_Zalogbol_Click);

    ListView1 = new AssetList(QStringLiteral("ListView1"), this);
    ListView2 = new AssetList(QStringLiteral("ListView2"), this);
    // Both lists lie on the same rectangle, so the mode handlers must hide one whenever they show
    // the other.
    for (AssetList* list : {ListView1, ListView2})
        list->setGeometry(8, 90, 398, 168);
    ListView1->setAccessibleName(tr("Zálogba tehető telkek"));
    ListView2->setAccessibleName(tr("Zálogból kiváltható telkek"));
    connect(ListView1, &AssetList::rowClicked, this, &frm_Zalog::ListView1_Click);
    connect(ListView2, &AssetList::rowClicked, this, &frm_Zalog::ListView2_Click);

    const auto button = [this](const QString& name, const QString& caption, const QRect& place) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(place);
        return b;
    };
    cmd_Zalogba = button(QStringLiteral("cmd_Zalogba"), tr("&Kijelölt telek zálogba tétele"),
                         {8, 266, 198, 28});
    cmd_HazElad = button(QStringLiteral("cmd_HazElad"), tr("&Ház eladás a kijelölt telken"),
                         {208, 266, 198, 28});
    cmd_Kivalt = button(QStringLiteral("cmd_Kivalt"), tr("&Zálog kiváltása"), {8, 298, 198, 28});
    for (QPushButton* b : {cmd_Zalogba, cmd_HazElad, cmd_Kivalt})
        fitCaption(b);
    connect(cmd_Zalogba, &QPushButton::clicked, this, &frm_Zalog::cmd_Zalogba_Click);
    connect(cmd_HazElad, &QPushButton::clicked, this, &frm_Zalog::cmd_HazElad_Click);
    connect(cmd_Kivalt, &QPushButton::clicked, this, &frm_Zalog::cmd_Kivalt_Click);

    Label2 = makeLabel(this, QStringLiteral("Label2"), {8, 344, 170, 30},
                       tr("Pillanatnyi vagyonod: "), 9, false, Qt::AlignRight | Qt::AlignVCenter);
    lb_Vagyon = makeLabel(this, QStringLiteral("lb_Vagyon"), {178, 344, 128, 30}, {}, 12, true,
                          Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = button(QStringLiteral("Command1"), tr("&Vissza"), {316, 342, 90, 32});
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);

    Timer1.setInterval(500);
    Timer2.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &frm_Zalog::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frm_Zalog::Timer2_Timer);

    // Comes last because it touches the labels, lists, buttons and timers set up above.
    reopen();
}

void frm_Zalog::reopen() {
    // Load: mortgage mode, no selection, all three actions off.
    Timer1.stop();
    Timer2.stop();
    // Only the selection is forgotten here; no colour is given back, as done() does that when the
    // window closes.
    MortgageField = RedeemField = 0;
    MortgageRow = RedeemRow = -1;
    for (QPushButton* b : {cmd_Zalogba, cmd_HazElad, cmd_Kivalt})
        b->setEnabled(false);
    op_Zalogba->setChecked(true);
    ListView1->show();
    ListView2->hide();
    // The redeem list stays empty until op_Zalogbol_Click fills it; only the mortgage list is read
    // at opening.
    ListView2->clear();
    // showCash writes nothing when there is no current player, so an old amount would remain
    // without this.
    lb_Vagyon->clear();
    setHeader(Moment::Opening);
    showCash();
    ZalogbaLista();
}

frm_Zalog::~frm_Zalog() {
    // However the window goes, the squares it blinked have their colours back.
    giveColourBack(RedeemField, RedeemColor);
    // Deleting a dialog does not call done(), which is why the restoring is repeated here.
    giveColourBack(MortgageField, MortgageColor);
}

void frm_Zalog::setHeader(Moment moment) {
    // Player numbers start at 1, so 0 must not reach the players lookup below.
    if (m_state.currentPlayer < 1) {
        lb_PlayNeve->setText(tr("Nincs játékos..."));
        Label1->clear();
        lb_Vagyon->clear();
        return;
    }
    const QString name = m_state.players[m_state.currentPlayer].name.trimmed();
    switch (moment) {
    case Moment::Opening:
        //: The first of two lines read as one sentence; %1: the player's name.
        lb_PlayNeve->setText(tr("%1   zálogba teheti").arg(name));
        //: The second line of "%1   zálogba teheti".
        Label1->setText(tr("az alábbi telkeket ha nincs rajta épület."));
        break;
    // Differs from the opening only in the wording of the second line.
    case Moment::MortgageMode:
        lb_PlayNeve->setText(tr("%1   zálogba teheti").arg(name));
        //: The second line of "%1   zálogba teheti".
        Label1->setText(tr("a következő telkeit, ha nincs rajta épület."));
        break;
    case Moment::RedeemMode:
        //: The first of two lines read as one sentence; %1: the player's name.
        lb_PlayNeve->setText(tr("%1   kiválhatja").arg(name));
        //: The second line of "%1   kiválhatja".
        Label1->setText(tr("az alábbi telkeket"));
        break;
    }
}

void frm_Zalog::showCash() {
    if (m_state.currentPlayer > 0)
        lb_Vagyon->setText(FormatCash(m_state.players[m_state.currentPlayer].cash));
}

void frm_Zalog::fillList(AssetList* list, bool mortgaged) {
    if (m_state.currentPlayer < 1) {
        list->clear();
        return;
    }
    AssetWindow::fillList(list, [&](int n, const TelekRecord& r) -> std::optional<QStringList> {
        // One filter serves both lists: the same owner test, with the mortgage flag deciding which
        // list a property belongs to. A property therefore changes lists as soon as it is
        // mortgaged or redeemed and the list is filled again.
        if (r.Owner != m_state.currentPlayer || r.Mortgaged != mortgaged) return std::nullopt;
        // The order of the cells must match the row that cmd_HazElad_Click rewrites, with the
        // field number first.
        return QStringList{QString::number(n), r.trimmedName(), listValue(r.Value),
                           listHouses(r.Houses, mortgaged)};
    });
}

void frm_Zalog::ZalogbaLista() {
    fillList(ListView1, false);
}

void frm_Zalog::KivaltasLista() {
    fillList(ListView2, true);
}

void frm_Zalog::op_Zalogba_Click() {
    setHeader(Moment::MortgageMode);
    ListView1->show();
    ListView2->hide();
    ZalogbaLista();
    // A row chosen earlier in the other list may have left this button enabled. Switching modes
    // turns it off, so it cannot act on a list that is hidden.
    cmd_Kivalt->setEnabled(false);
}

void frm_Zalog::op_Zalogbol_Click() {
    setHeader(Moment::RedeemMode);
    ListView1->hide();
    ListView2->show();
    cmd_HazElad->setEnabled(false);
    cmd_Zalogba->setEnabled(false);
    KivaltasLista();
}

void frm_Zalog::ListView1_Click(int row, const QString& number) {
    // Only one square should blink at a time, so the redeem side is silenced before anything is
    // selected here.
    Timer2.stop();
    if (RedeemField > 0) {
        giveColourBack(RedeemField, RedeemColor);
        // RedeemField keeps its number, but a row of -1 is enough to keep Timer2_Timer from
        // blinking and to make the next click in the redeem list count as a new selection.
        RedeemRow = -1;
    }
    const int f = number.toInt();
    if (MortgageRow != -1) {
        // A repeated click on the selected row ends here. Going on would read the square's colour
        // in the middle of blinking and might store the blink colour as its own.
        if (MortgageRow == row) return;
        giveColourBack(MortgageField, MortgageColor);
    }
    // toInt gives 0 for text that is not a number, so such a row is turned away here together with
    // numbers past the board.
    if (f < 1 || f >= FieldCount) return;
    MortgageField = static_cast<std::int16_t>(f);
    MortgageRow = static_cast<std::int16_t>(row);
    // Read only after the previous square has had its colour back, since this overwrites the one
    // remembered for it, and before the timer starts to change the new square.
    MortgageColor = m_board.fieldColor(f);
    Timer1.start();
    const Game& game = m_board.game();
    const Outcome mortgage = game.canMortgage(m_state.currentPlayer, f);
    if (mortgage == Outcome::ReadFailed)
        tellReadFailed(m_board.platform(), this, m_state.tablePath);
    if (mortgage == Outcome::ReadFailed || mortgage == Refusal::Mortgaged) return;
    // Selling and mortgaging are asked about separately, so a refusal of one does not decide the
    // other.
    cmd_HazElad->setEnabled(game.canSellHouse(m_state.currentPlayer, f).done());
    cmd_Zalogba->setEnabled(mortgage.done());
}

// Mirror of ListView1_Click with the two sets of state exchanged; a change to the selection steps
// in one usually belongs in the other.
void frm_Zalog::ListView2_Click(int row, const QString& number) {
    Timer1.stop();
    if (MortgageField > 0) {
        giveColourBack(MortgageField, MortgageColor);
        MortgageRow = -1;
    }
    const int f = number.toInt();
    if (RedeemRow != -1) {
        if (RedeemRow == row) return;
        giveColourBack(RedeemField, RedeemColor);
    }
    if (f < 1 || f >= FieldCount) return;
    RedeemField = static_cast<std::int16_t>(f);
    RedeemRow = static_cast<std::int16_t>(row);
    RedeemColor = m_board.fieldColor(f);
    Timer2.start();
    const Outcome redeem = m_board.game().canRedeem(m_state.currentPlayer, f);
    if (redeem == Outcome::ReadFailed) tellReadFailed(m_board.platform(), this, m_state.tablePath);
    // A failed reading is not done() either, so after its message the button ends up disabled.
    cmd_Kivalt->setEnabled(redeem.done());
}

void frm_Zalog::cmd_Zalogba_Click() {
    if (MortgageField == 0) return;
    const int f = MortgageField;
    const Outcome done = m_board.game().mortgage(m_state.currentPlayer, f);
    // Standing houses are the one refusal explained to the player; any other outcome short of Done
    // returns below without a word, leaving selection and blinking as they were.
    if (done == Refusal::HousesStand)
        m_board.platform().messageBox(this, tr("!  H I B A  ! "),
                                      tr("A kijelölt telken (még) van ház.\n\n"
                                         "Így nem tehető zálogba."),
                                      Buttons::Ok, Icon::None);
    if (done != Outcome::Done) return;
    giveColourBack(f, MortgageColor);
    // Filling the list again removes the mortgaged property and moves up the rows after it, so a
    // remembered row number would point at another property.
    MortgageRow = -1;
    RedeemRow = -1;
    Timer1.stop();
    Timer2.stop();
    ZalogbaLista();
    cmd_Zalogba->setEnabled(false);
    showCash();
}

void frm_Zalog::cmd_Kivalt_Click() {
    if (RedeemField == 0) return;
    const int f = RedeemField;
    // A refused redemption changes nothing in the window: the row stays selected and goes on
    // blinking.
    if (!m_board.game().redeem(m_state.currentPlayer, f).done()) return;
    giveColourBack(f, RedeemColor);
    MortgageRow = -1;
    RedeemRow = -1;
    Timer1.stop();
    Timer2.stop();
    KivaltasLista();
    cmd_Kivalt->setEnabled(false);
    showCash();
}

void frm_Zalog::cmd_HazElad_Click() {
    if (MortgageField == 0) return;
    const int f = MortgageField;
    TelekRecord r;
    // r receives the property's record from the sale and is used only once the outcome is Done.
    const Outcome done = m_board.game().sellHouse(m_state.currentPlayer, f, &r);
    if (done == Refusal::NoHouse)
        m_board.platform().messageBox(this, tr("!  H I B A  ! "),
                                      tr("A kijelölt telken (már) nincs ház.\n\n"
                                         "Zálogba tehető."),
                                      Buttons::Ok, Icon::None);
    if (done != Outcome::Done) return;
    // Selling one of three houses leaves the button on for the next; selling the last one turns it
    // off.
    if (r.Houses == 0) cmd_HazElad->setEnabled(false);
    // Repeats the filter of the mortgage list, then rewrites the single row in place. Because the
    // rows do not move, MortgageRow stays valid and the square keeps blinking, so houses can be
    // sold one after another.
    if (!r.Mortgaged && r.Owner == m_state.currentPlayer)
        ListView1->rewriteRow(MortgageRow, {QString::number(f), r.trimmedName(), listValue(r.Value),
                                            listHouses(r.Houses)});
    showCash();
}

void frm_Zalog::Timer1_Timer() {
    // Both tests are needed: a click in the redeem list resets the row but leaves MortgageField
    // set.
    if (MortgageRow >= 0 && MortgageField > 0) blink(MortgageField, MortgageColor);
}

void frm_Zalog::Timer2_Timer() {
    if (RedeemRow >= 0 && RedeemField > 0) blink(RedeemField, RedeemColor);
}

void frm_Zalog::done(int result) {
    // Every way out gives the blinking squares their own colours back.
    Timer1.stop();
    Timer2.stop();
    giveColourBack(RedeemField, RedeemColor);
    giveColourBack(MortgageField, MortgageColor);
    // Cleared before QDialog::done, which hides the window and emits finished, so whoever reacts
    // to that already finds mortgageField() at 0 and the colours restored.
    RedeemField = 0;
    MortgageField = 0;
    QDialog::done(result);
}

} // namespace zv
