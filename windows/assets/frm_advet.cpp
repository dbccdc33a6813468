/*
 * Takes a sale from choice to result, one handler for each step. Choosing a seller fills the list
 * with his properties; choosing a row keeps its field number, starts its square blinking and
 * proposes its worth as the price; choosing a buyer or changing the price has the game judge
 * whether he can pay. Both sale buttons hand the game a Deal, tell its outcome and, once it is
 * done, update the cash and the list. The Trade members carry the choice from one handler to the
 * next.
 */
#include "windows/assets/frm_advet.h"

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
#include "windows/common/refusal_message.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zv {
namespace {

// A player's name as an option's caption: an "&" typed in a name is a
// letter, not an access key.
QString caption(const QString& name) {
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Builds and connects the widgets once. The players' names and the empty choices are left to
// reopen, called last because it writes to widgets made here.
frm_AdVet::frm_AdVet(BoardView& board)
    : AssetWindow(board, QStringLiteral("frm_AdVet"), tr("Adás-Vétel")) {

    // The two groups of players, each under the cash of the one chosen.
    const QColor darkBlue(0x000080);
    lb_EladVagyon = makeLabel(this, QStringLiteral("lb_EladVagyon"), {8, 4, 196, 22}, {}, 10, true,
                              Qt::AlignCenter);
    lb_VevoVagyon = makeLabel(this, QStringLiteral("lb_VevoVagyon"), {210, 4, 196, 22}, {}, 10,
                              true, Qt::AlignCenter);
    for (QLabel* cash : {lb_EladVagyon, lb_VevoVagyon})
        setTextColor(cash, darkBlue);
    Frame1 = new QGroupBox(tr("Eladó"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 26, 196, 112);
    Frame2 = new QGroupBox(tr("Vevő"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(210, 26, 196, 112);
    for (int k = 1; k <= MaxPlayers; ++k) {
        Op_PlayerElado[k] = new QRadioButton(Frame1);
        Op_PlayerElado[k]->setObjectName(QStringLiteral("Op_PlayerElado(%1)").arg(k));
        Op_PlayerVevo[k] = new QRadioButton(Frame2);
        Op_PlayerVevo[k]->setObjectName(QStringLiteral("Op_PlayerVevo(%1)").arg(k));
        for (QRadioButton* option : {Op_PlayerElado[k], Op_PlayerVevo[k]})
            option->setGeometry(12, 20 + (k - 1) * 22, 176, 22);
        // clicked comes from a user's choice and not from setChecked, so options can be cleared in
        // code without running these handlers.
        connect(Op_PlayerElado[k], &QRadioButton::clicked, this,
                [this, k] { Op_PlayerElado_Click(k); });
        connect(Op_PlayerVevo[k], &QRadioButton::clicked, this,
                [this, k] { Op_PlayerVevo_Click(k); });
    }

    ListView1 = new AssetList(QStringLiteral("ListView1"), this);
    ListView1->setAccessibleName(tr("Az eladó telkei"));
    ListView1->setGeometry(8, 146, 398, 150);
    connect(ListView1, &AssetList::rowClicked, this, &frm_AdVet::ListView1_Click);

    Label1 = makeLabel(this, QStringLiteral("Label1"), {8, 304, 84, 30}, tr("Eladási ár:"), 10,
                       true, Qt::AlignRight | Qt::AlignVCenter);
    tx_ar = new QLineEdit(this);
    tx_ar->setObjectName(QStringLiteral("tx_ar"));
    tx_ar->setAccessibleName(tr("Eladási ár"));
    tx_ar->setGeometry(98, 304, 150, 30);
    tx_ar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont priceFont = tx_ar->font();
    priceFont.setPointSize(12);
    tx_ar->setFont(priceFont);
    tx_ar->installEventFilter(this);
    // textChanged is sent for text set by code too, so the worth written by ListView1_Click is
    // judged like a typed price.
    connect(tx_ar, &QLineEdit::textChanged, this, &frm_AdVet::tx_ar_Change);

    cmd_Vissza = new QPushButton(tr("&Vissza"), this);
    cmd_Vissza->setObjectName(QStringLiteral("cmd_Vissza"));
    cmd_Vissza->setGeometry(316, 304, 90, 30);
    cmd_Eladas = new QPushButton(tr("A kijelölt telek &eladása  ellenfélnek"), this);
    cmd_Eladas->setObjectName(QStringLiteral("cmd_Eladas"));
    cmd_Eladas->setGeometry(8, 344, 220, 32);
    cmd_bank = new QPushButton(tr("Eladás a &Banknak vételáron"), this);
    cmd_bank->setObjectName(QStringLiteral("cmd_bank"));
    cmd_bank->setGeometry(234, 344, 172, 32);
    cmd_bank->setToolTip(tr("A bank visszavásárolja névértékben."));
    for (QWidget* caption : std::initializer_list<QWidget*>{Label1, cmd_Eladas, cmd_bank})
        fitCaption(caption);
    connect(cmd_Vissza, &QPushButton::clicked, this, &QDialog::close);
    connect(cmd_Eladas, &QPushButton::clicked, this, &frm_AdVet::cmd_Eladas_Click);
    connect(cmd_bank, &QPushButton::clicked, this, &frm_AdVet::cmd_bank_Click);

    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &frm_AdVet::Timer1_Timer);

    reopen();
}

void frm_AdVet::reopen() {
    // Load: the window's state as at a first opening.
    Timer1.stop();
    // Zeroed before the price is set below: that setText can run tx_ar_Change, which returns at
    // once while TradeBuyer is 0.
    TradeSeller = TradeBuyer = TradeField = TradeRow = 0;
    TradeBlinking = false;
    BuyerChosen = false;
    m_lastField = 0;
    tx_ar->setText(QStringLiteral("0"));
    lb_EladVagyon->clear();
    lb_VevoVagyon->clear();
    ListView1->clear();
    cmd_Eladas->setEnabled(false);
    cmd_Eladas->setToolTip(QString());
    cmd_bank->setEnabled(false);
    for (int k = 1; k <= MaxPlayers; ++k) {
        const QString& name = m_state.players[k].name;
        const bool shown = !name.trimmed().isEmpty();
        for (QRadioButton* option : {Op_PlayerElado[k], Op_PlayerVevo[k]}) {
            // None chosen: a chosen option of a group is let go of alone.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
            option->setEnabled(true);
            option->setText(caption(name));
            option->setVisible(shown);
        }
    }
}

frm_AdVet::~frm_AdVet() {
    // However the window goes, the square it blinked has its colour back.
    giveColourBack(m_lastField, TradeColor);
}

// The selection is queued rather than made at once: a mouse press that gives the focus is handled
// after this event, and would drop a selection made here.
bool frm_AdVet::eventFilter(QObject* watched, QEvent* event) {
    // The price box selects its whole text as it gains the focus, so typing
    // replaces it.
    if (watched == tx_ar && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, tx_ar, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

double frm_AdVet::price() const {
    return readPrice(tx_ar->text());
}

// Needs TradeField still set and leaves it so; a caller that drops the selection must call this
// before zeroing it.
void frm_AdVet::stopBlinking() {
    if (TradeBlinking) {
        Timer1.stop();
        giveColourBack(TradeField, TradeColor);
        TradeBlinking = false;
    }
}

int frm_AdVet::chosenBefore(const std::array<QRadioButton*, 5>& options, bool stopAtHidden) {
    for (int k = 1; k <= MaxPlayers; ++k) {
        if (stopAtHidden && options[k]->isHidden()) break;
        // A disabled option does not count; among the buyers that is the seller's own.
        if (options[k]->isChecked() && options[k]->isEnabled()) return k;
    }
    return 0;
}

void frm_AdVet::Op_PlayerElado_Click(int k) {
    lb_VevoVagyon->clear();
    cmd_Eladas->setEnabled(false);
    // Only a different seller drops the selection, since the property belonged to the one before.
    // The blinking ends first, while TradeField still names the square.
    if (k != TradeSeller && TradeField != 0) {
        stopBlinking();
        TradeField = 0;
    }
    cmd_bank->setEnabled(TradeField != 0);
    TradeSeller = static_cast<std::int16_t>(k);
    // The seller cannot buy from himself.
    for (int b = 1; b <= MaxPlayers; ++b)
        Op_PlayerVevo[b]->setEnabled(b != k);
    // An auto-exclusive group does not let its chosen option be unchecked alone, so the rule is
    // lifted for a moment. With buyer 2 chosen and then seller 2, option 2 is let go and no buyer
    // is chosen.
    if (Op_PlayerVevo[k]->isChecked()) {
        Op_PlayerVevo[k]->setAutoExclusive(false);
        Op_PlayerVevo[k]->setChecked(false);
        Op_PlayerVevo[k]->setAutoExclusive(true);
    }
    lb_EladVagyon->setText(FormatCash(m_state.players[k].cash));
    if (m_state.currentPlayer == 0) {
        ListView1->clear();
        return;
    }
    // Only records owned by k become rows. The field number goes in the first column because a
    // click hands that text to ListView1_Click, which turns it back into TradeField.
    fillList(ListView1, [k](int n, const TelekRecord& r) -> std::optional<QStringList> {
        if (r.Owner != k) return std::nullopt;
        return QStringList{QString::number(n), r.trimmedName(), listValue(worth(r)),
                           listHouses(r.Houses)};
    });
}

void frm_AdVet::Op_PlayerVevo_Click(int k) {
    // Set before buyerCanPay, which judges this buyer. The button may be enabled with no property
    // chosen yet; cmd_Eladas_Click then says that one is missing.
    TradeBuyer = static_cast<std::int16_t>(k);
    cmd_Eladas->setEnabled(buyerCanPay());
    lb_VevoVagyon->setText(FormatCash(m_state.players[k].cash));
}

void frm_AdVet::tx_ar_Change() {
    if (TradeBuyer == 0) return;
    cmd_Eladas->setEnabled(buyerCanPay() && BuyerChosen);
}

bool frm_AdVet::buyerCanPay() {
    // The sale as the game would judge it now; before a property is chosen
    // there is only the price to judge. Whatever else it would refuse is
    // told when the button is pressed.
    const Game& game = m_board.game();
    const Outcome sale = TradeField != 0
                             ? game.canSellToPlayer(TradeField, TradeSeller, TradeBuyer, price())
                             : game.canPay(TradeBuyer, price());
    const bool refused = sale == Refusal::NotEnoughCash;
    cmd_Eladas->setToolTip(refused ? refusalText(sale.reason) : QString());
    return !refused;
}

void frm_AdVet::ListView1_Click(int row, const QString& number) {
    BuyerChosen = chosenBefore(Op_PlayerVevo, true) != 0;
    const bool sellerFound = chosenBefore(Op_PlayerElado, true) != 0;
    cmd_Eladas->setEnabled(BuyerChosen);
    cmd_bank->setEnabled(true);
    if (!sellerFound) {
        m_board.platform().messageBox(this, tr("Figyelem"),
                                      tr("Nincs kijelölve ELADÓ így nincs üzlet..."), Buttons::Ok,
                                      Icon::None);
        TradeField = 0;
        return;
    }
    const int f = number.toInt();
    // A second click on the blinking row changes nothing, so a price already typed is kept. For
    // another row the old square is restored here, while TradeField and TradeColor still describe
    // it.
    if (TradeBlinking) {
        if (TradeRow == row) return;
        giveColourBack(TradeField, TradeColor);
    }
    // Text that is no number becomes 0 and is turned away here as well.
    if (f < 1 || f >= FieldCount) return;
    TradeField = static_cast<std::int16_t>(f);
    TradeRow = static_cast<std::int16_t>(row);
    // Read before this square can blink; taken during a grey turn, grey would become the colour
    // given back.
    TradeColor = m_board.fieldColor(f);
    TradeBlinking = true;
    // Outlives TradeField, which is zeroed after a sale, so closing the window still knows which
    // square to restore.
    m_lastField = f;
    Timer1.start();
    cmd_bank->setEnabled(true);
    if (const auto r = m_board.game().table().read(f))
        tx_ar->setText(QString::number(worth(*r)));
    else
        tellReadFailed(m_board.platform(), this, m_state.tablePath);
}

void frm_AdVet::cmd_Eladas_Click() {
    Platform& platform = m_board.platform();
    if (TradeField == 0) {
        platform.messageBox(this, tr("Hiba!"), tr("Nincs kijelölve telek a listán."), Buttons::Ok,
                            Icon::None);
        return;
    }
    // The options are asked because TradeBuyer can be out of date: choosing the former buyer as
    // seller unchecks his option but leaves his number in TradeBuyer.
    bool buyerFound = false;
    for (int k = 1; k <= MaxPlayers; ++k)
        buyerFound = buyerFound || (Op_PlayerVevo[k]->isChecked() && Op_PlayerVevo[k]->isEnabled());
    if (!buyerFound) {
        cmd_Eladas->setEnabled(false);
        platform.messageBox(this, tr("Hiba!"), tr(" Nincs kijelölve VEVŐ !"), Buttons::Ok,
                            Icon::None);
        return;
    }
    if (TradeBuyer == 0) return;
    // The blinking stops before the game is asked, but TradeField stays for the deal. With
    // TradeBlinking false, a later click on the same row counts as a new selection and blinks
    // again.
    giveColourBack(TradeField, TradeColor);
    Timer1.stop();
    TradeBlinking = false;

    // The game judges the sale, and asks a computer on either side.
    const Deal deal{0, {{TradeField, TradeSeller, TradeBuyer, price()}}};
    const Outcome sold = m_board.game().makeDeal(deal);
    tellAnswers(deal, sold);
    // Told here because tellRefusal passes over OutOfRange in silence.
    if (sold == Refusal::OutOfRange)
        platform.messageBox(this, tr("Hiba!"),
                            tr("Ez az ár nem adható meg:\n"
                               "a vevő vagy az eladó vagyona túllépné\n"
                               "a 2 147 483 647 Ft-os határt.\n\n"
                               "Adj meg kisebb árat!"),
                            Buttons::Ok, Icon::Exclamation);
    else
        tellRefusal(sold);
    // After a sale that fell through, the property and the price stay as they are, so another
    // price can be tried at once.
    if (!sold.done()) return;
    lb_VevoVagyon->setText(FormatCash(m_state.players[TradeBuyer].cash));
    lb_EladVagyon->setText(FormatCash(m_state.players[TradeSeller].cash));
    // TradeRow counts from 1, as removeRow does. The row that moves up is not thereby selected:
    // rowClicked comes from a click or a key, not from a removal.
    ListView1->removeRow(TradeRow);
    TradeField = 0;
    cmd_Eladas->setEnabled(false);
    tx_ar->setText(QString());
}

void frm_AdVet::cmd_bank_Click() {
    if (TradeSeller == 0) {
        cmd_bank->setEnabled(false);
        return;
    }
    if (TradeField == 0) {
        m_board.platform().messageBox(this, tr("Hiba"), tr("Nincs kijelölve telek a listán."),
                                      Buttons::Ok, Icon::None);
        return;
    }
    giveColourBack(TradeField, TradeColor);
    Timer1.stop();
    TradeBlinking = false;
    // Buyer 0 stands for the bank. The price is passed as 0, so the one typed in the box plays no
    // part.
    const Deal deal{0, {{TradeField, TradeSeller, 0, 0}}};
    const Outcome sold = m_board.game().makeDeal(deal);
    tellAnswers(deal, sold);
    tellRefusal(sold);
    if (!sold.done()) return;
    lb_EladVagyon->setText(FormatCash(m_state.players[TradeSeller].cash));
    ListView1->removeRow(TradeRow);
    TradeField = 0;
    cmd_Eladas->setEnabled(false);
    tx_ar->setText(QString());
}

void frm_AdVet::tellAnswers(const Deal& deal, const Outcome& outcome) {
    // The game asked the buyer first, then the seller; whoever it asked
    // before one that declined agreed.
    if (!outcome.done() && !(outcome == Refusal::Declined)) return;
    const Sale& sale = deal.sales.front();
    for (const int k : {sale.buyer, sale.seller}) {
        if (!isComputer(m_state, k)) continue;
        // With computers as buyer 2 and seller 3, a refusal by 3 gives two messages: 2 accepted,
        // then 3 declined. A refusal by 2 gives one and returns, since 3 was never asked.
        const bool yes = !(outcome == Refusal::Declined && outcome.player == k);
        const QString name = m_state.players[k].name.trimmed();
        QString text = yes ? tr("%1 (gép) elfogadta az ajánlatot.").arg(name)
                           : tr("%1 (gép) nem fogadta el az ajánlatot:\n"
                                "a telek és a pénz marad, ahol volt.")
                                 .arg(name);
        if (!yes)
            if (const auto terms = m_board.game().dealTerms(k, deal)) text += termsText(*terms);
        m_board.platform().messageBox(this, tr("Adás-Vétel"), text, Buttons::Ok,
                                      yes ? Icon::None : Icon::Exclamation);
        if (!yes) return;
    }
}

QString frm_AdVet::termsText(const DealTerms& terms) {
    // Only the "Kezdő" tells its terms: it buys nothing offered; it sells at
    // twice the price, and nothing of a group with houses on it.
    switch (terms.kind) {
    case DealTerms::Kind::BuysNone:
        return tr("\n\nKezdő gépként nem vásárol ajánlatból, csak a bankból.");
    case DealTerms::Kind::SellsNoneOfGroup:
        return tr("\n\nKezdő gépként nem ad el telket abból a színcsoportból,\n"
                  "amelyen ház áll.");
    // Leaves the switch for the text below, the one that needs the price. With that return outside
    // the switch, the function ends in a text for any kind.
    case DealTerms::Kind::SellsAtLeast:
        break;
    }
    return tr("\n\nKezdő gépként a telkét az ára kétszereséért adja el:\n"
              "ezért a telekért legalább %1")
        .arg(FormatCashList(terms.price));
}

void frm_AdVet::tellRefusal(const Outcome& outcome) {
    // A price above the buyer's cash is refused without a word, as the
    // sale button tells it already; an answer was told by tellAnswers.
    if (outcome.kind != Outcome::Refused || outcome == Refusal::NotEnoughCash ||
        outcome == Refusal::Declined || outcome == Refusal::OutOfRange)
        return;
    // The zv:: is needed: inside the class the member of the same name hides the free function,
    // and the member takes only the outcome.
    zv::tellRefusal(m_board.platform(), this, outcome);
}

void frm_AdVet::Timer1_Timer() {
    if (TradeBlinking) blink(TradeField, TradeColor);
}

void frm_AdVet::done(int result) {
    Timer1.stop();
    // The close button, Escape and cmd_Vissza all end here through QDialog. m_lastField is used
    // because TradeField may already be 0; giving a square its own colour twice does no harm.
    giveColourBack(m_lastField, TradeColor);
    TradeBlinking = false;
    QDialog::done(result);
}

} // namespace zv
