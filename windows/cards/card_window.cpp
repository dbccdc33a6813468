/*
 * Lays out a property card in code once, then empties and fills the same controls again for each
 * opening. Control runs from open() through refill() to resetControls() and then the derived
 * card's load(), which calls back the helpers here to read the table, fill the boxes, offer the
 * purchase and write the payment line. The game settles rent and purchases; the card shows the
 * result and passes on a press of the buy button. The visit in m_visit and the records in m_table
 * are what the helpers share, and some of them also read names back from labels filled earlier, so
 * load() has to keep their order.
 */
#include "windows/cards/card_window.h"

#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/property_rules.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/common/palette.h"
#include "windows/common/refusal_message.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace zv {
namespace {

// Sizes are in the card's own units, before the board's growth is applied. ComputerStrip is extra
// height below the card, added only while a computer player's decision is shown.
constexpr int CardWidth = 360;
constexpr int RowHeight = 17;
constexpr int ComputerStrip = 34;

} // namespace

// The layout is copied because paintEvent() and fitHeight() need it long after construction. The
// board and its state are held by reference and must outlive the card.
CardWindow::CardWindow(BoardView& board, const QString& name, const Layout& layout,
                       const QStringList& rentTitles, const QString& ownerTitle,
                       const QString& valueTitle)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::FramelessWindowHint), m_board(board),
      m_state(board.state()), m_text(Qt::black), m_playerBorder(Qt::black), m_rentBorder(Qt::black),
      m_lineColor(Qt::black), m_layout(layout) {
    setObjectName(name);
    setModal(true);
    setFixedSize(CardWidth, layout.height);
    setAutoFillBackground(true);

    lb_TelekNeve =
        addLabel({10, 8, 340, 32}, {}, 15, true, Qt::AlignCenter, QStringLiteral("lb_TelekNeve"));
    Label1[2] = addLabel({16, 48, 150, 18}, ownerTitle);
    lb_Tulajdonos = addLabel({160, 48, 186, 18}, {}, 10, true, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("lb_Tulajdonos"));
    Label1[1] = addLabel({16, 74, 150, 18}, valueTitle);
    lb_Erteke = addLabel({160, 74, 186, 18}, {}, 10, true, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("lb_Erteke"));

    // The rent box: its heading stands on the frame, masking the line.
    const int rentTop = layout.rentTop;
    Label1[4] = addLabel({22, rentTop - 9, 88, 18}, tr("Bérleti díj:"), 9, true, Qt::AlignCenter);
    Label1[4]->setAutoFillBackground(true);
    for (int i = 0; i < layout.rentRows; ++i) {
        const int y = rentTop + 12 + i * RowHeight;
        // Rent headings take the keys from 5 upwards, so a derived card must put its own headings
        // past the last row: two rows use 5 and 6. A title list shorter than the rows gives empty
        // headings, as value() returns an empty string out of range.
        Label1[5 + i] = addLabel({26, y, 170, RowHeight}, rentTitles.value(i));
        lb_berlet.push_back(addLabel({180, y, 156, RowHeight}, {}, 9, false,
                                     Qt::AlignRight | Qt::AlignVCenter,
                                     QStringLiteral("lb_berlet(%1)").arg(i)));
    }

    // The payment line, and the player box under it with the buttons at its right.
    const int playerTop = layout.playerTop;
    lb_fizetendo = addLabel({10, playerTop - 44, 340, 34}, {}, 9, true, Qt::AlignCenter,
                            QStringLiteral("lb_fizetendo"));
    lb_fizetendo->setWordWrap(true);
    Label1[0] =
        addLabel({22, playerTop - 9, 124, 18}, tr("Aktuális Játékos:"), 9, true, Qt::AlignCenter);
    Label1[0]->setAutoFillBackground(true);
    lb_PlayerNo = addLabel({16, playerTop + 12, 34, 22}, {}, 12, true, Qt::AlignCenter,
                           QStringLiteral("lb_PlayerNo"));
    lb_PlayerNeve = addLabel({50, playerTop + 12, 178, 22}, {}, 11, true, Qt::AlignCenter,
                             QStringLiteral("lb_PlayerNeve"));
    Label1[3] = addLabel({22, playerTop + 42, 70, 20}, tr("Vagyona:"));
    lb_Vagyon = addLabel({92, playerTop + 42, 134, 20}, {}, 10, true,
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("lb_Vagyon"));

    // Greyed until offerBuying() has the game's answer. Its click is not connected here: the
    // derived card does that, since it has its own rows to bring up to date after a purchase.
    cmd_Megvesz = new QPushButton(tr("&Megvétel"), this);
    cmd_Megvesz->setObjectName(QStringLiteral("cmd_Megvesz"));
    cmd_Megvesz->setEnabled(false);
    cmd_Vissza = new QPushButton(tr("&Bezár"), this);
    cmd_Vissza->setObjectName(QStringLiteral("cmd_Vissza"));
    cmd_Megvesz->setGeometry(246, playerTop + 14, 104, 26);
    cmd_Vissza->setGeometry(246, playerTop + 44, 104, 26);
    // Closing a visible dialog goes through reject() to the virtual done(), so this button also
    // stops the timers.
    connect(cmd_Vissza, &QPushButton::clicked, this, &QDialog::close);
    // The strip starts exactly at the card's lower edge, outside the fixed size, and comes into
    // view only when showComputerDecision() makes the window taller.
    lb_Gep = addLabel({0, layout.height, CardWidth, ComputerStrip}, {}, 9, true, Qt::AlignCenter,
                      QStringLiteral("lb_Gep"));
    lb_Gep->setWordWrap(true);
    lb_Gep->setAutoFillBackground(true);
    QPalette strip = lb_Gep->palette();
    strip.setColor(QPalette::Window, QColor::fromRgb(colours::Navy));
    strip.setColor(QPalette::WindowText, Qt::white);
    lb_Gep->setPalette(strip);
    lb_Gep->hide();

    Timer1.setInterval(500);
    Timer2.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &CardWindow::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &CardWindow::Timer2_Timer);
    // Both may start together: the first to fire restarts the other, and from then on one runs at
    // a time.
    Timer1.start();
    Timer2.start();
}

void CardWindow::colourCard(const QColor& background, const QColor& text) {
    // The labels inherit these colours; a card opened again in the colours
    // it had keeps its palette.
    QPalette pal = palette();
    if (pal.color(QPalette::Window) != background || pal.color(QPalette::WindowText) != text) {
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::WindowText, text);
        setPalette(pal);
    }
    // Set even when the palette was left alone, because resetControls() has turned these colours
    // black. The frames are painted with them, hence the repaint.
    m_text = m_playerBorder = m_rentBorder = m_lineColor = text;
    update();
}

QLabel* CardWindow::addLabel(const QRect& geometry, const QString& text, int points, bool bold,
                             Qt::Alignment align, const QString& name) {
    return makeLabel(this, name, geometry, text, points, bold, align);
}

// An empty palette drops the label's own colours, so it inherits the card's again. It does not
// switch off the filled background, which resetControls() does separately for the rent rows.
void CardWindow::plain(QLabel* label) {
    if (label->testAttribute(Qt::WA_SetPalette)) label->setPalette(QPalette());
}

void CardWindow::open(const PropertyVisit& visit) {
    m_infoField = 0;
    refill(&visit);
}

// The visit is copied, so the caller's need not outlive the call, but it must not be m_visit
// itself, which is emptied before the copy. With no visit, shownField() falls back on m_infoField,
// which then has to be set beforehand. load() comes last because it expects cleared controls and
// the new visit.
void CardWindow::refill(const PropertyVisit* visit) {
    resetControls();
    m_visit.reset();
    if (visit) m_visit = *visit;
    load();
}

void CardWindow::resetControls() {
    // The window's colours are set by every card's load.
    m_text = m_playerBorder = m_rentBorder = m_lineColor = Qt::black;
    for (QLabel* label : {lb_TelekNeve, lb_Tulajdonos, lb_Erteke, lb_fizetendo, lb_PlayerNo,
                          lb_PlayerNeve, lb_Vagyon})
        label->clear();
    plain(lb_fizetendo);
    for (QLabel* rent : lb_berlet) {
        rent->clear();
        rent->setAutoFillBackground(false);
        plain(rent);
    }
    cmd_Megvesz->setEnabled(false);
    cmd_Megvesz->setToolTip({});
    // Asked relative to the card, since a closed card's children all count as invisible and a
    // plain isVisible() would leave the strip and the extra height from the last landing.
    if (lb_Gep->isVisibleTo(this)) {
        lb_Gep->hide();
        fitHeight(m_layout.height);
    }
    // The payment line blinks from the opening.
    Timer1.start();
    Timer2.start();
}

void CardWindow::lockActions() {
    cmd_Megvesz->setEnabled(false);
    cmd_Megvesz->setToolTip({});
}

// Lack of cash comes first because it can name both amounts; other refusals use the common text.
// The player check guards the index into the players. In the remaining cases the reason stays
// empty, which also clears an older tooltip.
void CardWindow::offerBuying(const Outcome& may, std::int32_t price) {
    cmd_Megvesz->setEnabled(may.done());
    QString why;
    if (may == Refusal::NotEnoughCash && isPlayer(m_state.currentPlayer))
        why = tr("Nincs elég pénzed: az ára %1, a vagyonod %2.")
                  .arg(FormatCash(price).trimmed(),
                       FormatCash(m_state.players[m_state.currentPlayer].cash).trimmed());
    else if (may == Outcome::Refused)
        why = refusalText(may.reason);
    cmd_Megvesz->setToolTip(why);
}

// Call it after open(): load() may enable the buy button again, and resetControls() hides the
// strip. A card 460 high becomes 494.
void CardWindow::showComputerDecision(const QString& text) {
    lockActions();
    lb_Gep->setText(text);
    lb_Gep->show();
    fitHeight(m_layout.height + ComputerStrip);
}

// Takes the unscaled height: at a factor of 1.5, a height of 460 gives a window of 540 by 690.
void CardWindow::fitHeight(int height) {
    // At the size the board has grown the card to.
    const double f = windowScale(this);
    setFixedSize(int(std::lround(CardWidth * f)), int(std::lround(height * f)));
}

// Stops the blinking while the card is closed; resetControls() starts it again at the next
// opening.
void CardWindow::done(int result) {
    Timer1.stop();
    Timer2.stop();
    QDialog::done(result);
}

// A child label paints its Window colour only with the fill switched on, so both are set together.
void CardWindow::setBackground(QLabel* label, const QColor& color) {
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, color);
    label->setPalette(pal);
}

QString CardWindow::ownerText(int owner) const {
    //: A property nobody owns, where the owner's name would stand.
    return isPlayer(owner) ? m_state.players[owner].name.trimmed() : tr("ELADÓ");
}

// The current player must be a valid index here, as nothing checks it. Fill this box before
// showRent() or buy(), which take the player's name from lb_PlayerNeve.
void CardWindow::fillPlayerBox() {
    lb_PlayerNo->setText(QString::number(m_state.currentPlayer));
    lb_PlayerNeve->setText(m_state.players[m_state.currentPlayer].name.trimmed());
    showCash();
}

void CardWindow::showCash() {
    lb_Vagyon->setText(FormatCash(m_state.players[m_state.currentPlayer].cash));
}

// A failed reading leaves m_table empty on either path, but only the card's own reading shows a
// message.
void CardWindow::readTable() {
    // The card shows what it can; nothing is bought or paid from a table
    // that cannot be read (the game told the players at the landing).
    if (m_visit) {
        m_table = m_visit->table.value_or(std::vector<TelekRecord>{});
        return;
    }
    readTableAgain();
}

// Replaces the landing's records too, which still hold the owner from before a purchase.
void CardWindow::readTableAgain() {
    auto table = m_board.game().table().readAll();
    if (!table) tellReadFailed(m_board.platform(), this, m_state.tablePath);
    m_table = table.value_or(std::vector<TelekRecord>{});
}

// Records count from 1, so record 13 is m_table[12].
std::optional<TelekRecord> CardWindow::tableRecord(int n) const {
    if (n >= 1 && static_cast<std::size_t>(n) <= m_table.size()) return m_table[n - 1];
    return m_board.game().table().read(n);
}

void CardWindow::showOwners(const std::vector<std::pair<int, QLabel*>>& owners) {
    for (const auto& [fieldNo, label] : owners) {
        // Past the end of m_table no single read is tried: the row is written as for owner 0.
        const auto r =
            fieldNo <= static_cast<int>(m_table.size()) ? tableRecord(fieldNo) : std::nullopt;
        label->setText(ownerText(r ? r->Owner : 0));
    }
}

// The order of the tests matters: an unowned or own property says nothing, a mortgage is told even
// without a visit, and only then does the visit's rent count. The payment line takes both names
// from the labels, so the player box and owner line must be filled first.
void CardWindow::showRent(const TelekRecord& property) {
    const int owner = property.Owner;
    if (!isPlayer(owner) || owner == m_state.currentPlayer) return;
    if (property.Mortgaged) {
        lb_fizetendo->setText(tr(" ZÁLOGBAN VAN !"));
        return;
    }
    if (!m_visit || m_visit->rent != PropertyVisit::Rent::Paid) return;
    showCash();
    lb_fizetendo->setText(
        paymentLine(lb_PlayerNeve->text(), m_visit->amount, lb_Tulajdonos->text()));
}

// Does nothing on an information card. On success only the owner line and the cash are updated;
// m_table keeps the old owner until the caller runs readTableAgain().
bool CardWindow::buy() {
    if (!m_visit) return false;
    // The button was offered as the card opened; what changed since (the
    // "&Zálog" window spent the cash) the game tells.
    const Outcome bought = m_board.game().buy(m_state.currentPlayer, m_visit->field);
    tellRefusal(m_board.platform(), this, bought);
    if (!bought.done()) return false;
    lb_Tulajdonos->setText(lb_PlayerNeve->text());
    showCash();
    return true;
}

// Black lasts until Timer2 fires, 500 ms later. QTimer repeats by default, so without the stop
// both would keep running and the even blinking would be lost.
void CardWindow::Timer1_Timer() {
    Timer1.stop();
    setTextColor(lb_fizetendo, Qt::black);
    Timer2.start();
}

void CardWindow::Timer2_Timer() {
    Timer2.stop();
    setTextColor(lb_fizetendo, QColor(colours::Yellow));
    Timer1.start();
}

// Centring uses the card's current size, so it should be resized before it is shown; a later
// change of height extends it downwards from the same top.
void CardWindow::showEvent(QShowEvent* e) {
    // The card lies over the middle of the board.
    move(m_board.boardWindow()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(e);
}

// Child widgets are painted after their parent, which is why the opaque headings can cover the
// frames drawn here.
void CardWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(windowScale(this), windowScale(this));
    // Two rows give 20 + 2 * 17 = 54: the rows begin 12 below the frame's top and end 8 above its
    // bottom.
    const int rentHeight = 20 + m_layout.rentRows * RowHeight;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_rentBorder, 1.5));
    p.drawRoundedRect(QRectF(10.5, m_layout.rentTop + 0.5, 339, rentHeight), 10, 10);
    p.setPen(QPen(m_playerBorder, 1.5));
    // Ends at 235.5, leaving room for the buttons, which begin at 246.
    p.drawRoundedRect(QRectF(10.5, m_layout.playerTop + 0.5, 225, 74), 10, 10);
    p.setPen(QPen(m_lineColor, 1.5));
    for (int y : m_layout.lines)
        p.drawLine(QPointF(14, y + 0.5), QPointF(346, y + 0.5));
    // The card's edge, since it has no frame of its own.
    p.setPen(QPen(QColor(colours::Ink), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace zv
