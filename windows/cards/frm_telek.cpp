#include "windows/cards/frm_telek.h"

#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/palette.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zv {
namespace {

const QColor Yellow(0xFFFF00);

// The rent rows' titles, one for each rent the record holds: the bare
// street, each house count below a hotel, the hotel.
QStringList rentTitles() {
    QStringList titles{frm_Telek::tr("Üres telek:")};
    for (int houses = 1; houses < TelekRents; ++houses)
        titles << (houses < HotelHouses    ? frm_Telek::tr("%n házzal:", nullptr, houses)
                   : houses == HotelHouses ? frm_Telek::tr("Szállodával:")
                                           : QString());
    return titles;
}

// A building button: its street's name written from the left, as a list of
// the group reads.
class GroupButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The text is taken out of the option first, so the style draws only the button's body; the
    // text is then drawn separately from the left. Without the clearing it would appear twice.
    // TextShowMnemonic turns the "&1" of the label into an underlined digit.
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString text = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        p.drawItemText(rect().adjusted(6, 0, -4, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                       isEnabled(), text, QPalette::ButtonText);
    }
};

} // namespace

frm_Telek::frm_Telek(BoardView& board)
    : CardWindow(board, QStringLiteral("frm_Telek"), {494, 104, TelekRents, 410, {44, 70}},
                 rentTitles(), tr("A telek tulajdonosa:"), tr("A telek értéke:")) {
    Label1[12] = addLabel({16, 228, 180, 18}, tr("Építési költség / ház:"));
    lb_HazFt = addLabel({180, 228, 166, 18}, {}, 9, false, Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("lb_HazFt"));
    Label1[11] = addLabel({16, 246, 180, 18}, tr("Felépítve:"));
    lb_HazDb = addLabel({180, 246, 166, 18}, {}, 9, true, Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("lb_HazDb"));

    Frame1 = new QGroupBox(tr("ÉPÍTÉS"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(10, 268, 340, 96);
    QFont frameFont = Frame1->font();
    frameFont.setBold(true);
    Frame1->setFont(frameFont);
    //: The heads of the group's columns, spaced to stand over the street
    //: buttons and the house counts beside them.
    auto* header = new QLabel(tr("            Telekcsoport                       házak"), Frame1);
    header->setGeometry(8, 16, 324, 14);
    QFont plain = header->font();
    plain.setBold(false);
    plain.setPointSize(8);
    header->setFont(plain);
    Label1[13] = header;
    for (int k = 0; k < 3; ++k) {
        cmd_Telek[k] = new GroupButton(Frame1);
        cmd_Telek[k]->setObjectName(QStringLiteral("cmd_Telek(%1)").arg(k));
        cmd_Telek[k]->setGeometry(10, 31 + k * 21, 214, 20);
        cmd_Telek[k]->setFont(plain);
        connect(cmd_Telek[k], &QPushButton::clicked, this, [this, k] { cmd_Telek_Click(k); });
        lb_szomszed[k] = new QLabel(Frame1);
        lb_szomszed[k]->setObjectName(QStringLiteral("lb_szomszed(%1)").arg(k));
        lb_szomszed[k]->setGeometry(230, 31 + k * 21, 100, 20);
        lb_szomszed[k]->setAlignment(Qt::AlignCenter);
        QFont bold = plain;
        bold.setBold(true);
        bold.setPointSize(9);
        lb_szomszed[k]->setFont(bold);
    }

    cmd_Zalog = new QPushButton(tr("&Zálog"), this);
    cmd_Zalog->setObjectName(QStringLiteral("cmd_Zalog"));
    cmd_Zalog->setEnabled(false);
    cmd_Zalog->setGeometry(246, m_layout.playerTop - 16, 104, 26);
    cmd_Megvesz->move(246, m_layout.playerTop + 14);
    connect(cmd_Megvesz, &QPushButton::clicked, this, &frm_Telek::cmd_Megvesz_Click);
    connect(cmd_Zalog, &QPushButton::clicked, this, &frm_Telek::cmd_Zalog_Click);
    lb_fizetendo->setGeometry(10, 368, 340, 34);
}

void frm_Telek::showInformation(int fieldNo) {
    // The field is set before refill(), because the load it runs asks shownField(), which falls
    // back on m_infoField when there is no visit.
    m_infoField = fieldNo;
    refill(nullptr);
}

void frm_Telek::resetControls() {
    CardWindow::resetControls();
    lb_HazFt->clear();
    lb_HazDb->clear();
    // TelekCsoport() hides the rows a smaller group does not use, so they have to be made visible
    // again before the next street is loaded.
    for (int k = 0; k < 3; ++k) {
        cmd_Telek[k]->setText(QString());
        cmd_Telek[k]->setEnabled(true);
        cmd_Telek[k]->setVisible(true);
        lb_szomszed[k]->clear();
        lb_szomszed[k]->setVisible(true);
    }
    cmd_Zalog->setEnabled(false);
    m_info = false;
    ShownField = 0;
    // Zero means no street behind the button, and cmd_Telek_Click() ignores such a press.
    GroupFields = {0, 0, 0};
    GroupOwned = false;
}

void frm_Telek::lockActions() {
    CardWindow::lockActions();
    cmd_Zalog->setEnabled(false);
    for (QPushButton* b : cmd_Telek)
        b->setEnabled(false);
}

void frm_Telek::StartTelek() {
    lb_fizetendo->clear();
    m_info = !m_visit;
    ShownField = static_cast<std::int16_t>(shownField());
    if (!m_info) {
        cmd_Zalog->setEnabled(true);
    } else {
        lb_fizetendo->setText(tr(" I N F O R M Á C I Ó !"));
        for (QPushButton* b : cmd_Telek)
            b->setEnabled(false);
    }
    if (!m_state.hasTable()) return; // no game: nothing to show
    readTable();
    const auto read = tableRecord(ShownField);
    if (!read) return;
    const TelekRecord& street = *read;

    lb_TelekNeve->setText(street.trimmedName());
    lb_Erteke->setText(FormatCash(street.Value));
    // A rent the rules ask for no number of houses is not shown.
    for (int k = 0; k < TelekRents; ++k)
        lb_berlet[k]->setText(k < RentSteps ? FormatCash(street.Rent[k]) : QString());
    lb_HazFt->setText(FormatCash(street.HousePrice));
    fillPlayerBox();

    // The card takes the colour its field has on the board now.
    const auto group = groupOf(ShownField);
    const bool yellow = group && group->yellowTexts;
    colourCard(m_board.fieldColor(ShownField), yellow ? Yellow : QColor(Qt::black));
    m_rentBorder = Qt::black;

    lb_HazDb->setText(housesText(street.Houses));
    lb_Tulajdonos->setText(ownerText(street.Owner));
    // On a landing the game says; for information, the price against the
    // cash, as the button offers it (and then explains why not).
    const auto forInformation = [&]() -> Outcome {
        if (street.Owner != 0) return Refusal::AlreadyOwned;
        if (!canBuy(street, m_state.players[m_state.currentPlayer].cash))
            return Refusal::NotEnoughCash;
        return Outcome::Done;
    };
    offerBuying(m_info ? forInformation()
                       : m_board.game().canBuy(m_state.currentPlayer, ShownField),
                street.Value);
    if (street.Houses >= 0 && street.Houses <= HotelHouses) {
        QLabel* row = lb_berlet[street.Houses];
        setBackground(row, QColor(colours::LightCyan));
        setTextColor(row, Qt::black);
    }
    TelekCsoport();
    applyBuildRule();
    showRent(street);
}

// Fills the three rows of the building frame from the shown street's group. A group of two streets
// has 0 in its unused place, and that row is hidden. The fields are cleared first, so a street
// without a group leaves no old numbers behind.
void frm_Telek::TelekCsoport() {
    GroupOwned = false;
    GroupFields = {0, 0, 0};
    const auto group = groupOf(ShownField);
    if (!group) return;
    for (int k = 0; k < 3; ++k) {
        const int f = group->fields[k];
        const bool member = f != 0;
        cmd_Telek[k]->setVisible(member);
        lb_szomszed[k]->setVisible(member);
        if (!member) continue;
        const auto record = tableRecord(f);
        cmd_Telek[k]->setText(QStringLiteral("&%1   ").arg(k + 1) +
                              QString::fromUtf8(group->names[k]));
        // A street whose record cannot be read is shown with 0 houses.
        setSzomszed(k, record ? record->Houses : 0);
    }
    // An unowned group counts as in one hand too; whoever uses this asks for
    // an owner.
    GroupOwned = m_visit ? m_visit->groupOwned : groupInOneHand(m_table, *group);
    for (int k = 0; k < 3; ++k)
        GroupFields[k] = static_cast<std::int16_t>(group->fields[k]);
}

void frm_Telek::applyBuildRule() {
    // All three buttons together, as the game allows building on the shown
    // street's group; a street with a hotel keeps its button, whose press
    // only marks the hotel.
    const Outcome build = m_board.game().canBuild(m_state.currentPlayer, ShownField);
    // The refusal HotelStands counts as allowed because it may concern only the shown street,
    // while the other streets of the group share the same three buttons.
    const bool allowed = !m_info && (build.done() || build == Refusal::HotelStands);
    for (QPushButton* b : cmd_Telek)
        b->setEnabled(allowed);
}

void frm_Telek::setSzomszed(int k, int houses) {
    lb_szomszed[k]->setText(listHouses(houses));
}

void frm_Telek::cmd_Megvesz_Click() {
    if (!m_info) {
        buy();
    } else {
        m_board.platform().messageBox(this, tr(" INFORMÁCIÓ !"),
                                      tr("Információ kérés esetén a telek\n"
                                         "nem vásárolható meg.\n"
                                         "\n"
                                         "Majd ha belépsz a mezőbe és lesz elég pénzed\n"
                                         "és még eladó lesz és még..., akkor meg veheted."),
                                      Buttons::Ok, Icon::Stop);
    }
    cmd_Megvesz->setEnabled(false);
}

void frm_Telek::cmd_Zalog_Click() {
    m_board.openMortgageWindow();
    // Whatever the mortgage window changed, the card and the board show the
    // cash as it is now.
    showCash();
    // Mortgaging can change the cash and the state of properties, so the game is asked again
    // whether building is allowed.
    applyBuildRule();
    m_board.game().refreshCash();
}

void frm_Telek::cmd_Telek_Click(int k) {
    if (m_info) return;
    const int f = GroupFields[k];
    if (f == 0) return;
    const int p = m_state.currentPlayer;
    TelekRecord street;
    const Outcome built = m_board.game().build(p, f, &street);
    if (built == Refusal::HotelStands) {
        // A hotel stands there already: it is only marked.
        setSzomszed(k, HotelHouses);
        cmd_Telek[k]->setEnabled(false);
        return;
    }
    if (!built.done()) return;
    const int n = street.Houses;
    showCash();
    if (f == ShownField) lb_HazDb->setText(housesText(n));
    setSzomszed(k, n);
    if (n == HotelHouses) cmd_Telek[k]->setEnabled(false);
    if (!canPayForHouse(street, m_state.players[p].cash))
        for (QPushButton* b : cmd_Telek)
            b->setEnabled(false);
}

void frm_Telek::keyPressEvent(QKeyEvent* e) {
    // Key 1 gives index 0 and key 3 gives 2; key 4 gives 3 and falls outside the range.
    const int k = e->key() - Qt::Key_1;
    // The main row's digits and the keypad's alike.
    if (k >= 0 && k < 3 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The click handler is called directly, so the button's enabled state has to be checked
        // here. The digit is used up even when the button is off.
        if (cmd_Telek[k]->isEnabled()) cmd_Telek_Click(k);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        m_board.openHelp();
        return;
    }
    CardWindow::keyPressEvent(e);
}

void frm_Telek::done(int result) {
    // Forgets the street asked about, so the field does not outlast the information opening.
    m_infoField = 0;
    CardWindow::done(result);
}

} // namespace zv
