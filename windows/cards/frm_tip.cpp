#include "windows/cards/frm_tip.h"

#include "engine/board.h"
#include "engine/card_file.h"
#include "engine/card_rules.h"
#include "engine/cp1250.h"
#include "engine/file_io.h"
#include "platform/platform.h"
#include "windows/board/tabla.h"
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

frmTip::frmTip(Tabla& board)
    : QDialog(&board, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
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

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(272, 12, 74, 28);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this,
            &QDialog::accept); // Esc rejects, which closes the same way

    // Load: the deck, then the draw.
    const bool lucky = m_board.state().CardFile == LuckyFile;
    const QString deckFile = lucky ? LuckyFile : SurpriseFile;
    lblTitle->setText(lucky ? QStringLiteral("Szerencse-kártya")
                            : QStringLiteral("Meglepetés-kártya"));
    DeckKind = lucky ? 1 : 2;
    if (!LoadTips(m_board.platform().programFolder() + QLatin1Char('/') + deckFile))
        lblTipText->setText(QStringLiteral("A ") + deckFile +
                            QStringLiteral(" fájlt Nem találom... "));
}

void frmTip::showEvent(QShowEvent* e) {
    move(m_board.frameGeometry().topLeft() + QPoint(twipsToPixels(1450), twipsToPixels(4300)));
    QDialog::showEvent(e);
}

bool frmTip::LoadTips(const QString& path) {
    if (path.isEmpty() || fileio::size(path) < 0) return false;
    const auto bytes = fileio::read(path, 0, CardFileBound);
    if (!bytes) return false;
    Tips = readCardLines(*bytes);
    DrawRandomTip();
    return true;
}

void frmTip::DrawRandomTip() {
    CurrentTip = cardFromRandom(m_board.platform().random());
    GameState& s = m_board.state();
    if (DeckKind == 1) {
        s.LuckyIndex = static_cast<std::int16_t>(CurrentTip);
        s.SurpriseIndex = 0;
    } else {
        s.SurpriseIndex = static_cast<std::int16_t>(CurrentTip);
        s.LuckyIndex = 0;
    }
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
    lblTipText->setText(Tips[static_cast<std::size_t>(CurrentTip)]);
}

void frmTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge = DeckKind == 1 ? QColor(colours::LuckyEdge) : QColor(colours::SurpriseEdge);
    p.setPen(QPen(edge, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(CardRect).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    p.setPen(QPen(edge.darker(120), 1));
    p.drawLine(QPointF(CardRect.left() + 24, CardRect.top() + 38.5),
               QPointF(CardRect.right() - 24, CardRect.top() + 38.5));
}

} // namespace zv
