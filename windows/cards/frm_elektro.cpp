/*
 * Shows either of two utilities on one card, the field of the visit deciding which scene and which
 * small animation appear. Each opening passes through resetControls(), which stops and rewinds
 * both animations, and then load(), which starts the one that belongs to the field before filling
 * in the texts. Both animations count in AnimationStep, so only one of their timers may run at a
 * time. A purchase goes through the base card's buy(), after which the table is read again for the
 * list of owners.
 */
#include "windows/cards/frm_elektro.h"

#include "engine/board.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "windows/common/artwork.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QLabel>
#include <QPushButton>

namespace zv {
namespace {

const QColor Green(colours::OwnerGreen);

// A utility's rent row: the dice times the rule's factor.
QString diceTimes(int factor) {
    //: %1: the factor the dice are multiplied by.
    return frm_elektro::tr("A dobott érték %1 szorosa").arg(factor);
}

} // namespace

// The number of rent rows, the two headings and the two lb_berlet entries used below must agree.
frm_elektro::frm_elektro(BoardView& board)
    : CardWindow(board, QStringLiteral("frm_elektro"), {460, 104, 2, 370, {44, 70}},
                 {tr("1 közmű esetén:"), tr("2 közmű esetén:")}, tr("Gyár tulajdonosa:"),
                 tr("A gyár értéke:")) {
    lb_berlet[0]->setText(diceTimes(UtilityFactorOne));
    lb_berlet[1]->setText(diceTimes(UtilityFactorBoth));
    // Widens the rows to the left only: x goes from 180 to 120 and the width from 156 to 216, so
    // the right edge stays at 336 and the texts remain aligned.
    for (QLabel* rent : lb_berlet)
        rent->setGeometry(rent->x() - 60, rent->y(), rent->width() + 60, rent->height());
    Label1[9] = addLabel({16, 166, 130, 18}, tr("Elektromos művek:"));
    lb_DeliPu = addLabel({146, 166, 200, 18}, {}, 9, true, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("lb_DeliPu"));
    Label1[10] = addLabel({16, 184, 130, 18}, tr("Vízművek:"));
    lb_NyugatiPu = addLabel({146, 184, 200, 18}, {}, 9, true, Qt::AlignLeft | Qt::AlignVCenter,
                            QStringLiteral("lb_NyugatiPu"));

    Image1 = new PictureBox({}, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 210, 226, 106);
    Image2 = new PictureBox({}, this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new PictureBox({}, this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // The two pictures share one place, so load() shows at most one of them.
    for (PictureBox* picture : {Image2, Image3})
        picture->setGeometry(252, 210, 96, 106);
    // A full round of four bulb pictures takes about 200 ms, one of three drop pictures about 600
    // ms.
    Timer3.setInterval(50);
    Timer4.setInterval(200);
    connect(&Timer3, &QTimer::timeout, this, &frm_elektro::Timer3_Timer);
    connect(&Timer4, &QTimer::timeout, this, &frm_elektro::Timer4_Timer);
    connect(cmd_Megvesz, &QPushButton::clicked, this, &frm_elektro::cmd_Megvesz_Click);
    // These keep their own colour over the card's yellow. Resetting clears their text but not
    // their colour, so setting it once is enough.
    for (QLabel* green : {lb_Tulajdonos, lb_PlayerNeve, lb_DeliPu, lb_NyugatiPu})
        setTextColor(green, Green);
}

void frm_elektro::resetControls() {
    CardWindow::resetControls();
    // Written again because the base reset has just cleared every rent row; these texts are fixed
    // and load() does not supply them.
    lb_berlet[0]->setText(diceTimes(UtilityFactorOne));
    lb_berlet[1]->setText(diceTimes(UtilityFactorBoth));
    lb_DeliPu->clear();
    lb_NyugatiPu->clear();
    // The bulb and the drop as the card draws them, until the first tick.
    Image2->setDrawing([](QPainter& p, const QRectF& r) { art::drawBulb(p, r, 0); });
    Image3->setDrawing([](QPainter& p, const QRectF& r) { art::drawDrop(p, r, 0); });
    Image2->hide();
    Image3->hide();
    Timer3.stop();
    Timer4.stop();
    // Starts the next animation at picture 1, since the tick adds one before it loads.
    AnimationStep = 0;
}

void frm_elektro::load() {
    const int f = shownField();
    // The field is captured by value, as the drawing can run after load() has returned.
    Image1->setDrawing(
        [f](QPainter& p, const QRectF& r) { art::drawUtilityScene(p, r, f == WaterWorksField); });
    colourCard(QColor(colours::UtilityGrey), QColor(colours::Yellow));

    // A picture that cannot be loaded keeps the one drawn for the card.
    if (f == PowerWorksField) {
        Image1->load(QStringLiteral("Elektro.jpg"));
        Image2->show();
        Timer3.start();
    } else if (f == WaterWorksField) {
        Image1->load(QStringLiteral("vizmü.jpg"));
        Image3->show();
        Timer4.start();
    }

    // Leaving here or after a failed read still gives a coloured card with its picture, but with
    // blank texts and the buy button greyed by the reset.
    if (!m_state.hasTable()) return;
    readTable();
    const auto read = tableRecord(f);
    if (!read) return;
    const TelekRecord& utility = *read;
    lb_TelekNeve->setText(utility.trimmedName());
    lb_Erteke->setText(FormatCash(utility.Value));
    // The player box and the owner line come before showRent(), which builds its sentence from
    // their labels.
    fillPlayerBox();
    lb_Tulajdonos->setText(ownerText(utility.Owner));
    offerBuying(m_board.game().canBuy(m_state.currentPlayer, f), utility.Value);
    showRent(utility);
    TobbiKozmu();
}

void frm_elektro::TobbiKozmu() {
    showOwners({{PowerWorksField, lb_DeliPu}, {WaterWorksField, lb_NyugatiPu}});
}

// Whatever buy() answers, the list is refreshed from a new reading and the button stays greyed
// until the next opening.
void frm_elektro::cmd_Megvesz_Click() {
    buy();
    readTableAgain(); // the list shows the buyer
    cmd_Megvesz->setEnabled(false);
    TobbiKozmu();
}

// The card's own timers are stopped first; the base then stops the blinking and closes the dialog.
void frm_elektro::done(int result) {
    Timer3.stop();
    Timer4.stop();
    CardWindow::done(result);
}

void frm_elektro::Timer3_Timer() {
    // The bulb cycles izzo1, izzo2, izzo3, izzo0.
    Timer3.stop();
    // From step 3 the counter reaches 4, which loads izzo0 and goes back to 0, so the following
    // tick loads izzo1.
    const int next = ++AnimationStep;
    if (next > 3) AnimationStep = 0;
    Image2->load(QStringLiteral("izzo%1.jpg").arg(next > 3 ? 0 : next));
    Timer3.start();
}

void frm_elektro::Timer4_Timer() {
    // The drop cycles csepp1, csepp2, csepp0.
    Timer4.stop();
    // The same count with one picture fewer: step 2 becomes 3, which loads csepp0 and rewinds to
    // 0. The timer starts again only after the load, so each 200 ms is counted from there.
    const int next = ++AnimationStep;
    if (next > 2) AnimationStep = 0;
    Image3->load(QStringLiteral("csepp%1.jpg").arg(next > 2 ? 0 : next));
    Timer4.start();
}

} // namespace zv
