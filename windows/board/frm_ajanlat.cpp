/*
 * Builds the window that puts a computer's or another player's trade offer to the player asked,
 * and records the answer. The constructor does all the work: it names both parties, lists what
 * each side gives, then places the buttons below the list. A running y carries the layout down, so
 * the panel, the buttons and the window height follow from the number of rows. The answer is left
 * in m_accepted, which only the accept button sets; closing in any other way leaves it untouched.
 */
#include "windows/board/frm_ajanlat.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/grammar.h"
#include "engine/money.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

namespace zv {
namespace {

// A property's colour, as its field on the board shows it.
class FieldChip : public QWidget {
public:
    FieldChip(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on whole pixels; along the widget's
        // edge half of it would be cut off.
        p.setPen(QPen(QColor(colours::Ink), 1));
        p.setBrush(m_colour);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }

private:
    QColor m_colour;
};

constexpr int Width = 360;
constexpr int RowHeight = 22;

} // namespace

frm_Ajanlat::frm_Ajanlat(BoardView& board, int asked, const Deal& deal)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frm_Ajanlat"));
    setWindowTitle(tr("Ajánlat"));
    setModal(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(colours::LightCyan));
    setPalette(ground);
    setAutoFillBackground(true);

    const GameState& s = board.state();
    // A number that is no player gives an empty name instead of reading outside the players.
    const auto name = [&](int p) { return isPlayer(p) ? s.players[p].name.trimmed() : QString(); };
    const int from = deal.proposer;
    //: The one offering, a computer player: his name and his strength.
    const QString offerer =
        isComputer(s, from) ? tr("%1 (gép, %2)").arg(name(from), strengthName(s.players[from].seat))
                            : name(from);
    lb_Ajanlo = makeLabel(this, QStringLiteral("lb_Ajanlo"), {14, 10, Width - 28, 26}, offerer, 12,
                          true, Qt::AlignCenter);
    setTextColor(lb_Ajanlo, QColor(colours::Navy));
    lb_Kinek = makeLabel(this, QStringLiteral("lb_Kinek"), {14, 36, Width - 28, 20},
                         //: %1 is the one the offer is made to, in the dative the grammar gives.
                         tr("ajánlatot tesz %1:").arg(grammar().dative(name(asked))), 10);
    lb_Kinek->setAlignment(Qt::AlignCenter);

    // What each side gives, the one asked first: its properties with their
    // colours, and the money it pays.
    auto* panel = new RoundedPanel(QColor(colours::PanelFill), this);
    const int panelTop = 64;
    // With two properties on the first side and only money on the second, y runs 72, 116, 122,
    // 144. The panel is then 88 high, the buttons stand at 164 and the window is 206 high.
    int y = panelTop + 8;
    int index = 0;
    for (const DealSide& side : dealSides(deal, asked)) {
        if (index > 0) y += 6;
        lb_Ad.push_back(makeLabel(this, QStringLiteral("lb_Ad(%1)").arg(index),
                                  {20, y, 112, RowHeight}, tr("%1 adja:").arg(name(side.player)), 9,
                                  true, Qt::AlignRight | Qt::AlignVCenter));
        setTextColor(lb_Ad.back(), QColor(colours::PanelText));
        // Properties go in before the money, so chips matches the start of given: with two
        // properties and a sum, rows 0 and 1 get a chip and row 2, the money, gets none.
        QStringList given;
        std::vector<int> chips;
        for (const int f : side.fields) {
            const auto record = board.game().table().read(f);
            // When the record can't be read, the board's own title for the field stands in, so the
            // property is never missing from the offer.
            given << (record ? record->trimmedName() : fieldTitle(f));
            chips.push_back(f);
        }
        if (side.pays > 0) given << FormatCash(side.pays).trimmed();
        // This also guarantees a row for each side, so the next side's heading can't land on this
        // one.
        if (given.isEmpty()) //: What one side of a trade gives when it gives nothing.
            given << tr("semmit");
        for (int i = 0; i < given.size(); ++i) {
            const bool property = i < int(chips.size());
            if (property) {
                auto* chip = new FieldChip(board.fieldColor(chips[std::size_t(i)]), this);
                // A 12-pixel chip in a 22-pixel row leaves 5 above and 5 below.
                chip->setGeometry(140, y + 5, 12, 12);
            }
            // These numbers run on across both sides, while lb_Ad has one number a side.
            lb_Mit.push_back(makeLabel(this, QStringLiteral("lb_Mit(%1)").arg(lb_Mit.size()),
                                       {158, y, Width - 158 - 20, RowHeight}, given[i], 9,
                                       !property));
            y += RowHeight;
        }
        ++index;
    }
    // The height is known only after the last row. Lowering the panel keeps it behind the labels
    // and chips, which are its siblings and not its children.
    panel->setGeometry(10, panelTop, Width - 20, y + 8 - panelTop);
    panel->lower();

    const int buttons = y + 20;
    cmd_Elfogadom = new QPushButton(tr("&Elfogadom"), this);
    cmd_Elfogadom->setObjectName(QStringLiteral("cmd_Elfogadom"));
    cmd_Elfogadom->setGeometry(36, buttons, 136, 30);
    cmd_Nem = new QPushButton(tr("&Nem fogadom el"), this);
    cmd_Nem->setObjectName(QStringLiteral("cmd_Nem"));
    cmd_Nem->setGeometry(Width - 36 - 136, buttons, 136, 30);
    // A key pressed out of habit while the computer plays changes nothing.
    cmd_Elfogadom->setAutoDefault(false);
    // Buttons in a dialog are auto-default unless told otherwise, and would take over Enter when
    // focused. With that off for accepting, Enter goes to the refusal, which also has the first
    // focus.
    cmd_Nem->setDefault(true);
    cmd_Nem->setFocus();
    connect(cmd_Elfogadom, &QPushButton::clicked, this, [this] {
        // Set before closing, because close() by itself doesn't mark the dialog as accepted;
        // whoever opened the window has to go by this flag.
        m_accepted = true;
        close();
    });
    connect(cmd_Nem, &QPushButton::clicked, this, &QDialog::close);
    setFixedSize(Width, buttons + 30 + 12);

    // Over the middle of the board, where the centre's panels are.
    placeOverBoard(this, board.boardWindow(), 1500, 2400);
}

} // namespace zv
