/*
 * Paints a two-row tab strip by hand and shows the RTF page that belongs to the chosen tab. A
 * click, an arrow key or an access key ends in HelpTabStrip::choose, whose tabChosen signal
 * reaches SSTab1_Click and, through it, loadPage. The tab's index, from 0, ties the parts
 * together: it is the place in tabCaptions, the number in the page file's name and m_current in
 * the strip. The constructor loads page 0 itself, because the strip starts on tab 0 without
 * sending a signal.
 */
#include "windows/help/frm_help.h"

#include "engine/board.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/languages.h"
#include "windows/common/palette.h"
#include "windows/help/rtf_reader.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zv {
namespace {

// Frame outlines the tabs and also goes into the style sheet of RTBox, so strip and page share one
// border. PageColour has to match the white background set there, or the chosen tab would stand
// apart from its page.
const QColor Frame(0x7d8ea8);
const QColor Accent(colours::HelpAccent);
const QColor Unchosen(0xdfe6f0);
const QColor UnchosenTop(0xf1f4f9);
const QColor PageColour(Qt::white);

// The window's own icon: a blue book with a question mark on its cover.
QIcon helpIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // All shapes are given on a 64 by 64 grid. At size 16 the scale is 0.25, so a pen of 2
        // comes out half a pixel wide.
        p.scale(size / 64.0, size / 64.0);
        // Pages, then the cover over them.
        p.setPen(QPen(QColor(colours::PageEdge), 2));
        p.setBrush(QColor(colours::Paper));
        p.drawRoundedRect(QRectF(14, 8, 44, 52), 4, 4);
        p.setPen(QPen(Accent.darker(130), 2));
        p.setBrush(Accent);
        p.drawRoundedRect(QRectF(6, 4, 44, 52), 5, 5);
        p.setPen(QPen(QColor(colours::TabFocus), 3));
        p.drawLine(QPointF(13, 6), QPointF(13, 54));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(38);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(14, 4, 36, 52), Qt::AlignCenter, QStringLiteral("?"));
        // The painter lets go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// ---------------------------------------------------------------------------

HelpTabStrip::HelpTabStrip(const QStringList& captions, QWidget* parent)
    : QWidget(parent), m_captions(captions) {
    setObjectName(QStringLiteral("SSTab1"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int tab = 0; tab < count(); ++tab) {
        // "&Telkek" gives Alt+T; a caption without "&" gives an empty sequence and gets no
        // shortcut. The letters must differ from each other and from those in the menu bar, since
        // Qt does not send activated for an ambiguous key.
        const QKeySequence key = QKeySequence::mnemonic(m_captions[tab]);
        if (key.isEmpty()) continue;
        auto* shortcut = new QShortcut(key, this);
        // Window-wide, so the access keys also work while the focus is in the page's text.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, tab] {
            // With the focus on the strip, the arrow keys go on from the tab just chosen.
            setFocus(Qt::ShortcutFocusReason);
            choose(tab);
        });
    }
}

int HelpTabStrip::rowHeight() const {
    return fontMetrics().height() + 14;
}

QRect HelpTabStrip::tabRect(int tab) const {
    if (tab < 0 || tab >= count()) return {};
    const int row = tab / PerRow;
    const int column = tab % PerRow;
    const int margin = 4;
    const int usable = width() - 2 * margin;
    // Both edges are worked out from the full width, so the rounding is spread out and neighbours
    // meet without a gap. At width 410, usable is 402 and the edges fall at 4, 104, 205, 305 and
    // 406.
    const int left = margin + usable * column / PerRow;
    const int right = margin + usable * (column + 1) / PerRow;
    return QRect(left, 4 + row * rowHeight(), right - left, rowHeight());
}

void HelpTabStrip::choose(int tab) {
    if (tab < 0 || tab >= count()) return;
    // Set before the signal goes out, so a receiver that asks current() gets the new tab.
    m_current = tab;
    update();
    emit tabChosen(tab);
}

QSize HelpTabStrip::sizeHint() const {
    // Rounds up: 8 captions give 11 / 4 = 2 rows, 9 would give 3.
    const int rows = (count() + PerRow - 1) / PerRow;
    int widest = 0;
    // Measured in bold because the chosen tab is painted bold; otherwise a caption could outgrow
    // its tab once chosen.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (const QString& c : m_captions)
        widest = std::max(widest, metrics.horizontalAdvance(QString(c).remove(QLatin1Char('&'))));
    // The 8 is the margin of 4 on both sides and the 4 is the space above the first row, as in
    // tabRect. The two must change together, so that the lowest row ends at the strip's bottom
    // edge.
    return {PerRow * (widest + 28) + 8, 4 + rows * rowHeight()};
}

QSize HelpTabStrip::minimumSizeHint() const {
    return sizeHint();
}

void HelpTabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bottom = height() - 1;
    for (int tab = 0; tab < count(); ++tab) {
        const bool chosen = tab == m_current;
        QRectF r = QRectF(tabRect(tab)).adjusted(1.5, 1.5, -1.5, 0);
        // Unchosen tabs start 2 pixels lower and stop 2 pixels short of the bottom, so they seem
        // to stand behind the chosen one.
        if (!chosen) r.adjust(0, 2, 0, -2);
        QPainterPath shape;
        const double radius = 6;
        // The outline runs from bottom left to bottom right and is left open: filling closes it,
        // but drawing leaves no line along the base.
        shape.moveTo(r.left(), r.bottom());
        shape.lineTo(r.left(), r.top() + radius);
        shape.quadTo(r.left(), r.top(), r.left() + radius, r.top());
        shape.lineTo(r.right() - radius, r.top());
        shape.quadTo(r.right(), r.top(), r.right(), r.top() + radius);
        shape.lineTo(r.right(), r.bottom());
        if (chosen) {
            p.fillPath(shape, PageColour);
        } else {
            QLinearGradient shade(r.topLeft(), r.bottomLeft());
            shade.setColorAt(0, UnchosenTop);
            shade.setColorAt(1, Unchosen);
            p.fillPath(shape, shade);
        }
        p.setPen(QPen(Frame, 1));
        // Clears the accent brush left by a chosen tab earlier in the loop, which would fill this
        // outline.
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        if (chosen) {
            // A band of colour along the top marks the page on show.
            p.setPen(Qt::NoPen);
            p.setBrush(Accent);
            p.drawRoundedRect(QRectF(r.left() + 1, r.top() + 0.5, r.width() - 2, 4), 2, 2);
        }
        QFont f = font();
        f.setBold(chosen);
        p.setFont(f);
        p.setPen(chosen ? Accent : QColor(colours::TabText));
        p.drawText(r.adjusted(4, chosen ? 3 : 0, -4, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                   m_captions[tab]);
        if (chosen && hasFocus()) {
            p.setPen(QPen(Accent, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(5, 7, -5, -4));
        }
    }
    // The page's frame begins under the tabs, open under the chosen tab when
    // it stands in the lowest row.
    p.setPen(QPen(Frame, 1));
    const QRect chosen = tabRect(m_current);
    // With rows of 30 pixels the strip is 64 high and bottom is 63. Tabs of the lower row end at
    // 63 and open the line; those of the upper row end at 33 and do not.
    if (chosen.bottom() >= bottom - 1) {
        p.drawLine(QPointF(0, bottom + 0.5), QPointF(chosen.left() + 1.5, bottom + 0.5));
        // QRect's right() is left + width - 1, so taking off 0.5 meets the tab's outline, which is
        // inset by 1.5.
        p.drawLine(QPointF(chosen.right() - 0.5, bottom + 0.5), QPointF(width(), bottom + 0.5));
    } else {
        p.drawLine(QPointF(0, bottom + 0.5), QPointF(width(), bottom + 0.5));
    }
}

void HelpTabStrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    for (int tab = 0; tab < count(); ++tab)
        if (tabRect(tab).contains(e->position().toPoint())) {
            choose(tab);
            return;
        }
}

void HelpTabStrip::keyPressEvent(QKeyEvent* e) {
    int tab = m_current;
    switch (e->key()) {
    case Qt::Key_Left:
        // count() is added first because % keeps the sign of a negative number: from tab 0 of 8
        // this gives 7 % 8 = 7.
        tab = (tab + count() - 1) % count();
        break;
    case Qt::Key_Right:
        tab = (tab + 1) % count();
        break;
    case Qt::Key_Up:
        // Up and Down stop at the outer rows instead of wrapping: Down takes tab 2 to 6 and leaves
        // 6 where it is.
        tab = tab >= PerRow ? tab - PerRow : tab;
        break;
    case Qt::Key_Down:
        tab = tab + PerRow < count() ? tab + PerRow : tab;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // An arrow that leads nowhere does not load the page again, while a click on the current tab
    // does.
    if (tab != m_current) choose(tab);
}

// ---------------------------------------------------------------------------

QStringList frm_Help::tabCaptions() {
    // Asked as the window is built: in the language spoken then.
    return {tr("Általá&nos"), tr("&Telkek"), tr("&Vasutak"), tr("&Börtön"),
            tr("&Közművek"),  tr("&Eladás"), tr("&Zálog"),   tr("&Szerző")};
}

// Files are numbered from 0 in the order of tabCaptions, so moving a caption means renaming its
// page.
QString frm_Help::pageFile(int tab) {
    return QStringLiteral("help-%1.rtf").arg(tab);
}

frm_Help::frm_Help(BoardView& board, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("frm_Help"));
    setWindowTitle(tr("Help"));
    setWindowIcon(helpIcon());
    setModal(true);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(0);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnu_Vissza = menuBar->addAction(tr("Vissz&a"));
    mnu_Vissza->setObjectName(QStringLiteral("mnu_Vissza"));
    mnu_Print = menuBar->addAction(tr("Ny&omtat"));
    mnu_Print->setObjectName(QStringLiteral("mnu_Print"));
    layout->setMenuBar(menuBar);
    connect(mnu_Vissza, &QAction::triggered, this, &frm_Help::mnu_Vissza_Click);
    connect(mnu_Print, &QAction::triggered, this, &frm_Help::mnu_Print_Click);

    SSTab1 = new HelpTabStrip(tabCaptions(), this);
    layout->addWidget(SSTab1);

    RTBox = new QTextBrowser(this);
    RTBox->setObjectName(QStringLiteral("RTBox"));
    RTBox->setReadOnly(true);
    // A click on a link must not replace the page that loadPage put into the view.
    RTBox->setOpenLinks(false);
    RTBox->setFrameShape(QFrame::NoFrame);
    // No border on top: the strip paints that edge itself, with the opening under the chosen tab.
    RTBox->setStyleSheet(QStringLiteral("QTextBrowser#RTBox { background: white;"
                                        " border: 1px solid %1; border-top: none; }")
                             .arg(Frame.name()));
    layout->addWidget(RTBox, 1);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::WindowText, QColor(colours::HelpWarning));
    Label2->setPalette(palette);
    // Holds the line's height while it is empty, so a message does not push the page up.
    Label2->setMinimumHeight(Label2->fontMetrics().height() + 8);
    layout->addWidget(Label2);

    connect(SSTab1, &HelpTabStrip::tabChosen, this, &frm_Help::SSTab1_Click);

    // 9600 x 8400 twips: a page of rules reads without scrolling sideways.
    resize(twipsToPixels(9600), twipsToPixels(8400));
    // The 16 is the layout's left and right margins of 8, which keeps the strip at its minimum
    // width or wider.
    setMinimumSize(SSTab1->minimumSizeHint().width() + 16, twipsToPixels(4800));

    // Load: the first tab, an empty view, then its page.
    RTBox->clear();
    if (!loadPage(0)) Label2->setText(tr("A help fájl nem található..."));
}

void frm_Help::showEvent(QShowEvent* e) {
    placeOverBoard(this, m_board.boardWindow(), 1010, 1500);
    QDialog::showEvent(e);
}

bool frm_Help::loadPage(int tab) {
    const QDir folder(m_board.platform().programFolder());
    QTextDocument* page = RTBox->document();
    // A page not written (or damaged) in the language in use is shown in
    // Hungarian rather than not at all.
    bool read = false;
    // Names are tried in the order given and the first that reads wins. The reader turns down a
    // missing file or one that is not RTF before it clears the document, so a failed try leaves
    // the old text in place.
    for (const QString& name : namesInLanguage(pageFile(tab)))
        if ((read = readRtfFile(folder.filePath(name), *page))) break;
    if (!read) return false;
    page->setDocumentMargin(14);
    RTBox->moveCursor(QTextCursor::Start);
    return true;
}

void frm_Help::SSTab1_Click(int tab) {
    // Cleared first, so that a message from an earlier failure does not stay over a page that
    // loads.
    Label2->clear();
    if (!loadPage(tab)) Label2->setText(tr("A help fájl nem található..."));
}

void frm_Help::mnu_Vissza_Click() {
    close();
}

// Prints what the view holds rather than reading the file again; after a failed load that is still
// the page shown before.
void frm_Help::mnu_Print_Click() {
    // A4 in twips, one plain font: the text of the page without its looks.
    m_board.platform().printText(RTBox->toPlainText(), QSizeF(11910, 16790),
                                 QStringLiteral("Times New Roman"), 12);
}

} // namespace zv
