/*
 * Shows one drawn card in a small modal dialog. The constructor lays out the two labels and the
 * button, then takes the title, text, number and deck lines from the DrawnCard, and the later
 * steps work from what it stored. Each showing places the window relative to the board, and
 * painting draws the white card behind the labels, its edge coloured by the deck the constructor
 * noted.
 */
#include "windows/cards/frm_tip.h"

#include "engine/board.h"
#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "engine/game.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace zv {
namespace {

// The white card, left of the OK button.
const QRect CardRect(10, 10, 250, 166);

} // namespace

frmTip::frmTip(BoardView& board, const DrawnCard& card)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Zorvanta"));
    setModal(true);
    setFixedSize(356, 186);

    lblTitle = makeLabel(this, QStringLiteral("lblTitle"),
                         QRect(CardRect.left() + 8, CardRect.top() + 8, CardRect.width() - 16, 26),
                         {}, 12, true, Qt::AlignCenter);
    setTextColor(lblTitle, QColor(colours::CardTitleRed));

    lblTipText = makeLabel(
        this, QStringLiteral("lblTipText"),
        QRect(CardRect.left() + 16, CardRect.top() + 42, twipsToPixels(3255), twipsToPixels(1635)),
        {}, 10, false, Qt::AlignHCenter | Qt::AlignTop);
    lblTipText->setWordWrap(true);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(272, 12, 74, 28);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this,
            &QDialog::accept); // Esc rejects, which closes the same way

    // The card as the game drew it.
    DeckKind = card.lucky ? 1 : 2;
    lblTitle->setText(card.title);
    Tips = card.lines;
    CurrentTip = card.number;
    lblTipText->setText(card.text);
}

void frmTip::showEvent(QShowEvent* e) {
    // The offset counts from the outer frame of the board window, so the card follows the board to
    // wherever it stands on the screen.
    move(m_board.boardWindow()->frameGeometry().topLeft() +
         QPoint(twipsToPixels(1450), twipsToPixels(4300)));
    QDialog::showEvent(e);
}

void frmTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are those of the layout, so the painter takes on the window's scale
    // first.
    p.scale(windowScale(this), windowScale(this));
    const QColor edge = DeckKind == 1 ? QColor(colours::LuckyEdge) : QColor(colours::SurpriseEdge);
    p.setPen(QPen(edge, 3));
    p.setBrush(Qt::white);
    // The inset is half the 3-wide pen, which puts the border's outer edge on CardRect itself.
    p.drawRoundedRect(QRectF(CardRect).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    p.setPen(QPen(edge.darker(120), 1));
    // This rule runs between the labels: the title ends at y 44, the rule lies at 48.5 and the
    // text starts at 52.
    p.drawLine(QPointF(CardRect.left() + 24, CardRect.top() + 38.5),
               QPointF(CardRect.right() - 24, CardRect.top() + 38.5));
}

} // namespace zv
