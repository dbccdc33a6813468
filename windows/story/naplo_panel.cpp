#include "windows/story/naplo_panel.h"

#include "engine/game_story.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace zv {

NaploPanel::NaploPanel(BoardView& board, GameStory& story)
    : QWidget(board.boardWindow(), Qt::Tool), m_board(board), m_story(story) {
    setObjectName(QStringLiteral("frm_Naplo"));
    setWindowTitle(tr("Napló"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    txt_Naplo = new QPlainTextEdit(this);
    txt_Naplo->setObjectName(QStringLiteral("txt_Naplo"));
    txt_Naplo->setReadOnly(true);
    txt_Naplo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_Naplo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Nobody edits the log: nothing to undo, and nothing kept for it.
    txt_Naplo->setUndoRedoEnabled(false);
    txt_Naplo->setAccessibleName(tr("Napló"));
    txt_Naplo->setAccessibleDescription(
        tr("A játék eseményei, a legújabb alul, mindegyik a körével."));
    layout->addWidget(txt_Naplo);
    resize(380, 560);
}

NaploPanel::~NaploPanel() = default;

void NaploPanel::placeBeside() {
    QWidget* board = m_board.boardWindow();
    // Beside the board itself: a maximised window leaves room on either
    // side of its square board, and the log stands there, not over a column
    // of fields.
    const QRect frame = m_board.boardOnScreen();
    const QRect window = board->frameGeometry();
    const QScreen* screen = board->screen() ? board->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The side with more room, as wide as it allows up to 380 pixels at the
    // board's own size, its frame included; on a screen with no room beside
    // the board at all, over its edge.
    const bool framed = frameGeometry().size() != size();
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int sides = framed ? frameGeometry().width() - width() : 2 * border;
    const int titleBar = framed ? frameGeometry().height() - height()
                                : style()->pixelMetric(QStyle::PM_TitleBarHeight) + border;
    const double f = std::max(1.0, windowScale(board));
    const int right = room.right() - frame.right() - 6;
    const int left = frame.left() - 6 - room.left();
    const int w = std::clamp(std::max(left, right), 260, int(380 * f));
    const int x = right >= left ? std::min(frame.right() + 6, room.right() + 1 - w)
                                : std::max(room.left(), frame.left() - 6 - w);
    const int top = std::max(window.top(), room.top());
    const int h = std::clamp(window.bottom() - top - titleBar, 300, room.bottom() - top - titleBar);
    resize(w - sides, h);
    move(keptOnScreen(this, QPoint(x, top), screen));
}

QString NaploPanel::olderLinesNote() {
    //: The log's first line once its oldest lines no longer fit in it.
    return tr("… a korábbi sorok itt nem látszanak; a játék mentése megőrzi őket");
}

void NaploPanel::catchUp() {
    if (!isVisible()) return;
    const StoryLines& lines = m_story.lines();
    // A story started anew, or one that ran further ahead than the panel
    // shows: the newest lines, afresh.
    if (!m_filled || lines.begun() != m_begun || m_next < lines.first() || m_next > lines.next() ||
        lines.next() - m_next > std::uint64_t(ShownLines)) {
        refill();
        return;
    }
    if (m_next == lines.next()) return;
    QScrollBar* bar = txt_Naplo->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum() - 2;
    QStringList added;
    for (; m_next < lines.next(); ++m_next)
        added << GameStory::shown(lines.numbered(m_next));
    txt_Naplo->appendPlainText(added.join(QLatin1Char('\n')));
    trim();
    if (atEnd) bar->setValue(bar->maximum());
}

void NaploPanel::refill() {
    const StoryLines& lines = m_story.lines();
    const std::uint64_t from =
        std::max(lines.first(), lines.next() - std::min<std::uint64_t>(lines.next(), ShownLines));
    m_noted = from > lines.begun();
    QStringList shown;
    if (m_noted) shown << olderLinesNote();
    for (std::uint64_t n = from; n < lines.next(); ++n)
        shown << GameStory::shown(lines.numbered(n));
    txt_Naplo->setPlainText(shown.join(QLatin1Char('\n')));
    m_begun = lines.begun();
    m_next = lines.next();
    m_filled = true;
    QScrollBar* bar = txt_Naplo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void NaploPanel::trim() {
    QTextDocument* document = txt_Naplo->document();
    const int kept = ShownLines + (m_noted ? 1 : 0);
    if (document->blockCount() <= kept + ShownLines / 4) return;
    // The oldest lines go at once, a quarter of what is shown, after the
    // note when there is one; without one yet, the note takes the place of
    // the first of them.
    QTextCursor cursor(document->findBlockByNumber(m_noted ? 1 : 0));
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                        document->blockCount() - kept);
    if (m_noted) {
        cursor.removeSelectedText();
    } else {
        cursor.insertText(olderLinesNote());
        cursor.insertBlock();
        m_noted = true;
    }
}

void NaploPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // What happened while it was hidden, all at once.
    m_filled = false;
    catchUp();
}

void NaploPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

} // namespace zv
