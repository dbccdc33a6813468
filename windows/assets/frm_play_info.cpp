/*
 * Gathers one player's figures from the game state and the property table and writes them into a
 * column of captioned labels. The constructor builds the token pictures and the label rows first
 * and runs Form_Load last, whose result loaded() reports. Form_Load reads the table once and hands
 * it to holdingsOf and playerWorth; holdingsText then turns the counts into words. paintEvent
 * takes the place of its rule from Label6, so it depends on the rows having been laid out.
 */
#include "windows/assets/frm_play_info.h"

#include "engine/asset_rules.h"
#include "engine/board.h"
#include "engine/game.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/common/artwork.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/common/palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace zv {
namespace {

const QColor CaptionColour(0x33585F);
const QColor ValueColour(0x0B2E6B);

// A sum of a hand-edited table may run far past what cash holds; it is shown
// at the limits of cash.
std::int32_t shownCash(std::int64_t amount) {
    // The clamp has to precede the cast: 3,000,000,000 is shown as 2,147,483,647, where a bare
    // cast would wrap it to -1,294,967,296.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

// A value that would not fit its label is written smaller rather than cut.
void fitText(QLabel* label, const QString& text, int smallestPoints = 7) {
    label->setText(text);
    QFont f = label->font();
    // Drops one point at a time until the text fits with 2 pixels to spare. At smallestPoints it
    // stops even if the text is still too wide. The label needs its final width beforehand, and a
    // later call starts from the size already reduced, so the font never grows back.
    while (f.pointSize() > smallestPoints &&
           QFontMetrics(f).horizontalAdvance(text) > label->width() - 2)
        f.setPointSize(f.pointSize() - 1);
    label->setFont(f);
}

} // namespace

Holdings holdingsOf(const std::vector<TelekRecord>& table, int player) {
    Holdings h;
    h.worth = propertiesWorth(table, player);
    for (const TelekRecord& r : table) {
        // Ownership is the only test, so mortgaged properties count here too. Two records of his
        // with 2 and 0 houses give houses 2 and properties 2.
        if (r.Owner != player) continue;
        h.houses += r.Houses;
        ++h.properties;
    }
    return h;
}

QString holdingsText(const Holdings& h) {
    // The order of the tests matters: the last wording, for properties without houses, is right
    // only once the empty case and the built-on case have been taken out.
    if (h.properties == 0)
        return QCoreApplication::translate("zv::frm_play_info", " még nincs ingatlan vagyona...");
    if (h.houses > 0)
        //: %n houses on %1 properties of his.
        return QCoreApplication::translate("zv::frm_play_info", "%n db. ház, %1 telek.", nullptr,
                                           h.houses)
            .arg(h.properties);
    return QCoreApplication::translate("zv::frm_play_info", "%n telek, még nem épített...", nullptr,
                                       h.properties);
}

frm_play_info::frm_play_info(BoardView& board, int player)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board), m_player(player) {
    setObjectName(QStringLiteral("frm_play_info"));
    setWindowTitle(tr("Játékos információ"));
    setModal(true);
    setFixedSize(twipsRect(0, 0, 5565, 2820).size());

    for (int k = 0; k < 4; ++k) {
        // k is captured by value because the picture is painted long after the loop has ended.
        // Tokens are numbered from 1, so Image1[0] draws token 1. All four share one place and
        // start hidden; Form_Load shows the player's own.
        Image1[k] = new PictureBox(
            [k](QPainter& p, const QRectF& r) { art::drawToken(p, r, k + 1); }, this);
        Image1[k]->setObjectName(QStringLiteral("Image1(%1)").arg(k));
        Image1[k]->setGeometry(14, 12, 28, 36);
        Image1[k]->hide();
    }

    struct Row {
        const char* caption;
        const char* name;
        int points;
        bool bold;
        // Address of the member that receives the new label, so that one loop can both create the
        // rows and fill the class's fields.
        QLabel** value;
    };
    const Row rows[] = {
        {QT_TR_NOOP("Játékos neve:"), "Label1", 12, false, &Label1},
        {QT_TR_NOOP("Száma:"), "Label6", 12, true, &Label6},
        {QT_TR_NOOP("Vagyona:"), "Label3", 8, true, &Label3},
        {QT_TR_NOOP("Összes vagyona:"), "Label7", 8, true, &Label7},
        {QT_TR_NOOP("Ingatlanok száma:"), "Label9", 8, true, &Label9},
        {QT_TR_NOOP("Szabaduló kártya (db):"), "Label4", 8, true, &Label4},
        {QT_TR_NOOP("Helyzete a táblán:"), "Label5", 8, true, &Label5},
        {QT_TR_NOOP("Börtönbe volt:"), "Label8", 8, true, &Label8},
        {QT_TR_NOOP("Ki játszik:"), "lb_Jatszik", 8, true, &lb_Jatszik},
    };
    const int captionLeft = 32, captionWidth = 136, valueLeft = 174;
    // Relies on setFixedSize above having set the width already; the values end 6 pixels before
    // the right edge.
    const int valueWidth = width() - valueLeft - 6;
    int top = 8;
    for (const Row& row : rows) {
        // The two 12-point rows are 26 pixels high, the others 17. Starting at 8, the second row
        // stands at 34, and with the extra 6 pixels after Label6 the third begins at 66.
        const int height = row.points > 8 ? 26 : 17;
        QLabel* caption = makeLabel(this, {}, QRect(captionLeft, top, captionWidth, height),
                                    tr(row.caption), 8, false, Qt::AlignRight | Qt::AlignVCenter);
        setTextColor(caption, CaptionColour);
        *row.value = makeLabel(this, QString::fromLatin1(row.name),
                               QRect(valueLeft, top, valueWidth, height), {}, row.points, row.bold,
                               Qt::AlignLeft | Qt::AlignVCenter);
        setTextColor(*row.value, ValueColour);
        top += height + (row.value == &Label6 ? 6 : 0);
    }

    // Has to stay last, since Form_Load writes into labels that the loop above creates.
    m_loaded = Form_Load();
}

bool frm_play_info::Form_Load() {
    placeOverBoard(this, m_board.boardWindow(), 1300, 4050);
    const GameState& s = m_board.state();
    if (s.currentPlayer == 0) return false;
    const int k = m_player;
    // k indexes both Image1 and players below, so nothing is looked up before this check has
    // passed. Returning false leaves loaded() false.
    if (!isPlayer(k)) return false;

    Image1[k - 1]->show();
    fitText(Label1, s.players[k].name);
    Label3->setText(FormatCash(s.players[k].cash));
    const int cards = s.players[k].freeCards;
    Label4->setText(cards == 0 ? tr(" NINCS") : tr("%n db. áll rendelkezésére.", nullptr, cards));

    // One reading of the table serves the field's name and the scan.
    const QString path = s.tablePath.trimmed();
    // An empty path counts as a successful reading of an empty table, so no failure is reported
    // for it. After a real failure the message appears and the window is still filled, as if
    // nobody owned anything.
    const auto read =
        path.isEmpty() ? std::vector<TelekRecord>{} : m_board.game().table().readAll();
    if (!read) tellReadFailed(m_board.platform(), m_board.boardWindow(), path);
    const std::vector<TelekRecord> table = read.value_or(std::vector<TelekRecord>{});
    const int pos = s.players[k].field;
    QString place;
    // Field n is record n - 1, so field 5 is table[4]. The lower bound keeps field 0 from indexing
    // before the start. A position outside both ranges leaves the name empty.
    if (pos >= 1 && static_cast<std::size_t>(pos) <= table.size())
        place = table[static_cast<std::size_t>(pos) - 1].trimmedName();
    else if (pos >= 0 && pos < FieldCount)
        place = statusName(pos); // START has no record; nor has a field a short table lacks
    //: The field's number and its name.
    fitText(Label5, tr("%1. mező  - %2").arg(QString::number(pos), place));

    const Holdings holdings = holdingsOf(table, k);
    // The total is formed in 64 bits and narrowed only for display.
    Label7->setText(FormatCash(shownCash(playerWorth(s.players[k].cash, table, k))));
    Label6->setText(QString::number(k));
    fitText(Label9, holdingsText(holdings));
    lb_Jatszik->setText(isComputer(s, k) ? tr("Gép – %1").arg(strengthName(s.players[k].seat))
                                         : tr("Ember"));
    const int visits = s.players[k].jailVisits;
    Label8->setText(visits == 0 ? tr(" még egyszer sem!") : tr("%n alkalommal", nullptr, visits));
    return true;
}

void frm_play_info::paintEvent(QPaintEvent*) {
    // The board's light colours, with a thin rule under the name and number.
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(colours::PanelFill));
    fill.setColorAt(1, QColor(colours::PanelShade));
    p.fillRect(rect(), fill);
    p.setPen(QPen(QColor(colours::PanelEdge).lighter(150), 1));
    // Label6 covers pixels 34 to 59, so the rule falls at 62, inside the gap left before the row
    // at 66.
    const int y = Label6->geometry().bottom() + 3;
    p.drawLine(QPoint(12, y), QPoint(width() - 12, y));
}

} // namespace zv
