#pragma once
// "Játék statisztika": every player's cash and total worth after each round,
// in his token's colour, the bankruptcies marked; the picture can be saved
// as a PNG file.

#include "platform/wealth_chart.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zv {

class BoardView;
class GameStory;

class frm_Statisztika : public QDialog {
    Q_OBJECT
public:
    frm_Statisztika(BoardView& board, const GameStory& story, QWidget* owner);

    // What the chart draws, from the story: a player's line runs while he
    // is in the game and drops to nothing at his bankruptcy.
    static WealthChart chartOf(const GameStory& story);

    QWidget* chart = nullptr;
    QLabel* lb_Jelmagyarazat = nullptr;
    QPushButton* cmd_Kep = nullptr;
    QPushButton* cmd_Bezar = nullptr;

    // "Mentés képként…": the chart as a PNG where the player chooses; the
    // file is written whole or not at all.
    void cmd_Kep_Click();

private:
    BoardView& m_board;
};

} // namespace zv
