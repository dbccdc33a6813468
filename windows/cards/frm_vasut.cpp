/*
 * Fills the railway card on top of what CardWindow provides. The constructor adds four owner rows
 * and a train picture, load() reads the shown railway's record and offers the purchase, and
 * TobbiVasut() writes the owners into the rows. The table has to be read before a record or an
 * owner is taken from it, so a purchase reads it again before the rows are rewritten.
 */
#include "windows/cards/frm_vasut.h"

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

} // namespace

frm_vasut::frm_vasut(BoardView& board)
    : CardWindow(board, QStringLiteral("frm_vasut"), {404, 104, 4, 320, {44, 70}},
                 {tr("1 vasút esetén:"), tr("2 vasút esetén:"), tr("3 vasút esetén:"),
                  tr("4 vasút esetén:")},
                 tr("A vasút tulajdonosa:"), tr("A vasút értéke:")) {
    const QString titles[] = {tr("Déli vasút:"), tr("Nyugati vasút:"), tr("Északi vasút:"),
                              tr("Keleti vasút:")};
    const char* const names[] = {"lb_DeliPu", "lb_NyugatiPu", "lb_EszakiPu", "lb_KeletiPu"};
    std::array<QLabel*, 4> owners{};
    // Titles, object names and the pointers handed out below share one order. The rows stand 18
    // apart, at y 196, 214, 232 and 250, and take slots 9 to 12 of Label1.
    for (int i = 0; i < 4; ++i) {
        const int y = 196 + i * 18;
        Label1[9 + i] = addLabel({16, y, 112, 18}, titles[i]);
        owners[i] = addLabel({128, y, 130, 18}, {}, 9, true, Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromLatin1(names[i]));
    }
    lb_DeliPu = owners[0];
    lb_NyugatiPu = owners[1];
    lb_EszakiPu = owners[2];
    lb_KeletiPu = owners[3];
    Image1 = new PictureBox([](QPainter& p, const QRectF& r) { art::drawTrain(p, r); }, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(262, 192, 88, 76);
    connect(cmd_Megvesz, &QPushButton::clicked, this, &frm_vasut::cmd_Megvesz_Click);

    for (QLabel* owner : owners)
        setTextColor(owner, Green);
}

void frm_vasut::resetControls() {
    CardWindow::resetControls();
    for (QLabel* owner : {lb_DeliPu, lb_NyugatiPu, lb_EszakiPu, lb_KeletiPu})
        owner->clear();
}

void frm_vasut::load() {
    // Coloured before the table is asked for, so the card has its colours even when there is no
    // game and the rest stays unfilled.
    colourCard(QColor(colours::Navy), QColor(colours::Yellow));
    if (!m_state.hasTable()) return;
    readTable();
    const int f = shownField();
    const auto read = tableRecord(f);
    if (!read) return;
    const TelekRecord& railway = *read;
    lb_TelekNeve->setText(railway.trimmedName());
    lb_Erteke->setText(FormatCash(railway.Value));
    for (int k = 0; k < 4; ++k)
        lb_berlet[k]->setText(FormatCash(railway.Rent[k]));
    fillPlayerBox();
    lb_Tulajdonos->setText(ownerText(railway.Owner));
    offerBuying(m_board.game().canBuy(m_state.currentPlayer, f), railway.Value);
    showRent(railway);
    TobbiVasut();
}

void frm_vasut::TobbiVasut() {
    // Each railway's field number is paired with the label for its owner.
    showOwners({{5, lb_DeliPu}, {15, lb_NyugatiPu}, {25, lb_EszakiPu}, {35, lb_KeletiPu}});
}

void frm_vasut::cmd_Megvesz_Click() {
    buy();
    readTableAgain(); // the list shows the buyer
    // One press uses the button up, whatever came of the purchase.
    cmd_Megvesz->setEnabled(false);
    TobbiVasut();
}

} // namespace zv
