/*
 * Lets the player pick one of the saved games and leaves the choice in public members. Each slot
 * has a button, a name label and a time label, and a click on any of them selects the row. The
 * checked button is the only record of the selection, and loading is enabled only for a row with a
 * name. Both closing buttons end in close(), so the dialog's result code does not tell loading
 * from cancelling: LoadPlayPath and LoadRow, or Cancelled, do.
 */
#include "windows/saves/frm_filebetolt.h"

#include "engine/board.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"

#include <QMouseEvent>
#include <QPushButton>

namespace zv {
namespace {

const QColor Blue(0x0000C0);
const QColor Navy(0x000080);
const QColor Yellow(0xFFFF00);
const QColor Cyan(0x00FFFF);

// Changing the palette alone is not enough: a child widget paints its Window colour only with
// autoFillBackground on.
void paintBackground(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// A press counts as a click only if the left button is released over the label, so dragging off it
// cancels, as with a push button.
void SlotLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

frm_FileBetolt::frm_FileBetolt(BoardView& board, const SaveSlotRecord& saved)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("frm_FileBetolt"));
    setWindowTitle(tr("Elmentett játék betöltése"));
    setModal(true);
    // Everything below is placed by fixed pixel positions, so the size may not change.
    setFixedSize(574, 300);
    paintBackground(this, Blue);

    constexpr int nameLeft = 142, nameWidth = 236, timeLeft = 386, timeWidth = 174;
    Label1[0] = makeLabel(this, QStringLiteral("Label1(0)"), QRect(14, 10, nameLeft + 200, 24),
                          tr("Jelöld ki a betölteni kívánt játékot."), 10, true);
    Label1[1] = makeLabel(this, QStringLiteral("Label1(1)"), QRect(timeLeft, 34, timeWidth, 20),
                          tr("Mentve:"), 9, true);
    for (QLabel* l : Label1)
        setTextColor(l, Cyan);

    for (int i = 0; i < SlotCount; ++i) {
        // Rows are 38 pixels apart and 32 high: row 0 starts at 58, row 1 at 96. A fifth row would
        // end at 242, just above the buttons at 254; a sixth would run into them.
        const int top = 58 + i * 38;
        auto* option = new QPushButton(slotCaption(i), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        option->setCheckable(true);
        // Makes the checkable buttons of this parent act as a radio group: checking one unchecks
        // the others.
        option->setAutoExclusive(true);
        // Without this, a focused row button would become the default and take Enter away from
        // cmd_Betolt.
        option->setAutoDefault(false);
        QFont f = option->font();
        f.setPointSize(10);
        option->setFont(f);
        option->setGeometry(14, top, 116, 32);
        Option1[i] = option;
        connect(option, &QPushButton::clicked, this, [this, i] { Option1_Click(i); });

        const SaveSlotEntry& entry = saved.slot[i];
        const auto slotLabel = [this, top](const QString& name, const QString& text, int left,
                                           int width) {
            auto* l = new SlotLabel(text, this);
            l->setObjectName(name);
            l->setGeometry(left, top, width, 32);
            // A saved name that looks like markup is shown as it stands.
            l->setTextFormat(Qt::PlainText);
            l->setIndent(8);
            l->setCursor(Qt::PointingHandCursor);
            QFont lf = l->font();
            lf.setPointSize(9);
            lf.setBold(true);
            l->setFont(lf);
            paintBackground(l, Navy);
            setTextColor(l, Yellow);
            return l;
        };
        Text1[i] = slotLabel(QStringLiteral("Text1(%1)").arg(i), entry.SlotName.trimmed(), nameLeft,
                             nameWidth);
        // The whole name stays readable when it is wider than the label.
        Text1[i]->setToolTip(Text1[i]->text());
        Text2[i] = slotLabel(QStringLiteral("Text2(%1)").arg(i), entry.SlotTime.trimmed(), timeLeft,
                             timeWidth);
        connect(Text1[i], &SlotLabel::clicked, this, [this, i] { Text1_Click(i); });
        connect(Text2[i], &SlotLabel::clicked, this, [this, i] { Text2_Click(i); });
    }

    const auto button = [this](const QString& name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        QFont f = b->font();
        f.setPointSize(10);
        b->setFont(f);
        b->setAutoDefault(false);
        b->setGeometry(left, 254, 124, 32);
        return b;
    };
    cmd_Betolt = button(QStringLiteral("cmd_Betolt"), tr("&Betöltés"), 296);
    cmd_Betolt->setDefault(true);
    cmd_Betolt->setEnabled(false);
    cmd_vissza = button(QStringLiteral("cmd_vissza"), tr("&Mégsem"), 436);
    connect(cmd_Betolt, &QPushButton::clicked, this, &frm_FileBetolt::cmd_Betolt_Click);
    connect(cmd_vissza, &QPushButton::clicked, this, &frm_FileBetolt::cmd_vissza_Click);

    move(board.boardWindow()->frameGeometry().topLeft() +
         QPoint(twipsToPixels(1000), twipsToPixels(1530)));
}

// Gives -1 while no row is checked, as when the dialog opens.
int frm_FileBetolt::selectedRow() const {
    for (int i = 0; i < SlotCount; ++i)
        if (Option1[i]->isChecked()) return i;
    return -1;
}

// Disables loading but leaves the check marks alone. If row 0 is checked and the empty label of
// row 2 is clicked, row 0 stays checked, yet loading waits for another click on a named row.
void frm_FileBetolt::noName() {
    m_board.platform().messageBox(this, tr("Hiba"), tr("Nincs beírva mentés neve"), Buttons::Ok,
                                  Icon::None);
    cmd_Betolt->setEnabled(false);
}

// The button is already checked when this runs, even for an empty slot, so the name decides
// whether loading is allowed.
void frm_FileBetolt::Option1_Click(int row) {
    if (Text1[row]->text().trimmed().isEmpty()) {
        noName();
        return;
    }
    cmd_Betolt->setEnabled(true);
    cmd_Betolt->setFocus();
}

// Tests the text of the label clicked, which for Text2 is the time. A row with a time but no name
// passes here, then Option1_Click finds the name empty and disables loading again.
void frm_FileBetolt::labelClicked(int row, const QLabel* label) {
    if (label->text().trimmed().isEmpty()) {
        noName();
        return;
    }
    cmd_Betolt->setEnabled(true);
    cmd_Betolt->setFocus();
    // setChecked() does not emit clicked(), so the row's handler has to be called by hand.
    Option1[row]->setChecked(true);
    Option1_Click(row);
}

void frm_FileBetolt::Text1_Click(int row) {
    labelClicked(row, Text1[row]);
}

void frm_FileBetolt::Text2_Click(int row) {
    labelClicked(row, Text2[row]);
}

void frm_FileBetolt::cmd_Betolt_Click() {
    const int row = selectedRow();
    // Without a named row the dialog stays open and nothing is set.
    if (row < 0 || Text1[row]->text().trimmed().isEmpty()) return;
    // Path and row are stored before close(), so they are ready once the dialog has ended.
    LoadPlayPath = savePlayPath(row);
    LoadRow = row;
    close();
}

void frm_FileBetolt::cmd_vissza_Click() {
    Cancelled = true;
    close();
}

} // namespace zv
