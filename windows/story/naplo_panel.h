#pragma once
// The game's log ("Napló"): a panel beside the board that lists what
// happened, newest last, each line with its round. Its text can be read by
// a screen reader, selected and copied.

#include <QWidget>

class QPlainTextEdit;

namespace zv {

class BoardView;
class GameStory;

class NaploPanel : public QWidget {
    Q_OBJECT
public:
    NaploPanel(BoardView& board, GameStory& story);
    ~NaploPanel() override;

    QPlainTextEdit* txt_Naplo = nullptr;

    // Beside the board's right edge, as tall as the board; where the screen
    // has no room there, at its left edge.
    void placeBeside();
    // The story's lines shown, those it gained appended; a panel that is not
    // shown catches up when it next is.
    void catchUp();

signals:
    void hidden();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    BoardView& m_board;
    GameStory& m_story;
    std::size_t m_shownLines = 0;
};

} // namespace zv
