#pragma once
// The card window: the drawn Lucky or Surprise card's text, as the game read
// it afresh from its deck file, until the player closes it.

#include "engine/decisions.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace zv {

class BoardView;

class frmTip : public QDialog {
    Q_OBJECT
public:
    // The card the game drew, from its deck.
    frmTip(BoardView& board, const DrawnCard& card);

    QLabel* lblTitle = nullptr;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;

    CardLines Tips; // the deck file's lines, line 1 first
    std::int32_t CurrentTip = 0;
    // The deck the card came from: 1 Lucky, 2 Surprise.
    int deckKind() const { return DeckKind; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::int16_t DeckKind = 0;
    BoardView& m_board;
};

} // namespace zv
