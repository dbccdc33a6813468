#pragma once
// The card of a railway: rent by the number of railways its owner holds,
// buying, and who owns each of the four railways.

#include "windows/cards/card_window.h"

namespace zv {

class PictureBox;

class frm_vasut : public CardWindow {
    Q_OBJECT
public:
    explicit frm_vasut(BoardView& board);

    QLabel* lb_DeliPu = nullptr;
    QLabel* lb_NyugatiPu = nullptr;
    QLabel* lb_EszakiPu = nullptr;
    QLabel* lb_KeletiPu = nullptr;
    PictureBox* Image1 = nullptr;

    void TobbiVasut();
    void cmd_Megvesz_Click();

protected:
    void load() override;
    void resetControls() override;
};

} // namespace zv
