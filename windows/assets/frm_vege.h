#pragma once
// The game-over window: names the winner, the one player left, with his
// cash and the worth of his properties; after the last round of a game of
// set length, the richest, and every player with his worth.

#include "windows/assets/end_window.h"

#include <vector>

class QPushButton;

namespace zv {

class frm_vege : public EndWindow {
    Q_OBJECT
public:
    explicit frm_vege(BoardView& board);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmd_end = nullptr;
    QPushButton* cmd_Statisztika = nullptr;
    // After the last round: each player, richest first, and his worth, and
    // the closing words on a line of their own.
    std::vector<QLabel*> lb_Nev;
    std::vector<QLabel*> lb_Ertek;
    QLabel* Label3 = nullptr;

    void cmd_end_Click();

private:
    std::int16_t Winner = 0;
    void showOneLeft();
    void showStandings();
};

} // namespace zv
