#pragma once
// The game's log ("Napló"): a panel beside the board that lists what
// happened, newest last, each line with its round. It shows the newest
// lines only, so that a long game costs no more with it open; where older
// lines were left out, its first line says so. Its text can be read by a
// screen reader, selected and copied.

#include <QWidget>
#include <cstdint>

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

    // The most lines of the story the panel shows at once, and its first
    // line when the story has older ones.
    static constexpr int ShownLines = 1000;
    static QString olderLinesNote();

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
    // The panel filled anew with the newest lines.
    void refill();
    // The oldest lines dropped once the panel holds a good many more than
    // it shows, so that each line added costs the same, however many came
    // before it.
    void trim();

    BoardView& m_board;
    GameStory& m_story;
    // The running numbers (StoryLines) of the story shown and of the next
    // line to show.
    std::uint64_t m_begun = 0;
    std::uint64_t m_next = 0;
    bool m_noted = false; // the first line says older lines were left out
    bool m_filled = false;
};

} // namespace zv
