#pragma once
// The game-over window: names the winner, the one player left, with his
// cash and the worth of his properties.

#include "windows/assets/end_window.h"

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
    std::int16_t Winner = 0;

    void cmd_end_Click();
};

} // namespace zv
