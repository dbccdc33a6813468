#pragma once
// The card of a utility: rent from the dice, buying, who owns each utility,
// and a glowing bulb or a dripping tap while the card is open.

#include "windows/cards/card_window.h"

namespace zv {

class PictureBox;

class frm_elektro : public CardWindow {
    Q_OBJECT
public:
    explicit frm_elektro(BoardView& board);

    QLabel* lb_DeliPu = nullptr;    // owner of the power works, field 12
    QLabel* lb_NyugatiPu = nullptr; // owner of the water works, field 28
    PictureBox* Image1 = nullptr;   // the works
    PictureBox* Image2 = nullptr;   // the bulb
    PictureBox* Image3 = nullptr;   // the drop
    QTimer Timer3;                  // bulb, 50 ms
    QTimer Timer4;                  // drop, 200 ms
    void TobbiKozmu();
    void cmd_Megvesz_Click();
    void Timer3_Timer();
    void Timer4_Timer();

protected:
    void load() override;
    void resetControls() override;
    void done(int result) override;

private:
    std::int16_t AnimationStep = 0;
};

} // namespace zv
