#include "windows/story/naplo_panel.h"

#include "engine/game_story.h"
#include "windows/common/board_view.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zv {

NaploPanel::NaploPanel(BoardView& board, GameStory& story)
    : QWidget(board.boardWindow(), Qt::Tool), m_board(board), m_story(story) {
    setObjectName(QStringLiteral("frm_Naplo"));
    setWindowTitle(QStringLiteral("Napló"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    txt_Naplo = new QPlainTextEdit(this);
    txt_Naplo->setObjectName(QStringLiteral("txt_Naplo"));
    txt_Naplo->setReadOnly(true);
    txt_Naplo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_Naplo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_Naplo->setAccessibleName(QStringLiteral("Napló"));
    txt_Naplo->setAccessibleDescription(
        QStringLiteral("A játék eseményei, a legújabb alul, mindegyik a körével."));
    layout->addWidget(txt_Naplo);
    resize(380, 560);
}

NaploPanel::~NaploPanel() = default;

void NaploPanel::placeBeside() {
    QWidget* board = m_board.boardWindow();
    const QRect frame = board->frameGeometry();
    const QScreen* screen = board->screen() ? board->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The side with more room, as wide as it allows up to 380 pixels; on a
    // screen with no room beside the board at all, over its edge.
    const int right = room.right() - frame.right() - 6;
    const int left = frame.left() - 6 - room.left();
    const int w = std::clamp(std::max(left, right), 260, 380);
    const int h = std::max(300, frame.height() - (frameGeometry().height() - height()));
    const int x = right >= left ? std::min(frame.right() + 6, room.right() - w)
                                : std::max(room.left(), frame.left() - 6 - w);
    resize(w, h);
    move(x, frame.top());
}

void NaploPanel::catchUp() {
    if (!isVisible()) return;
    const auto& lines = m_story.lines();
    if (lines.size() < m_shownLines) {
        txt_Naplo->clear();
        m_shownLines = 0;
    }
    if (lines.size() == m_shownLines) return;
    QScrollBar* bar = txt_Naplo->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum() - 2;
    QStringList added;
    for (std::size_t i = m_shownLines; i < lines.size(); ++i)
        added << GameStory::shown(lines[i]);
    txt_Naplo->appendPlainText(added.join(QLatin1Char('\n')));
    m_shownLines = lines.size();
    if (atEnd) bar->setValue(bar->maximum());
}

void NaploPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // What happened while it was hidden, all at once.
    txt_Naplo->clear();
    m_shownLines = 0;
    catchUp();
}

void NaploPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

} // namespace zv
