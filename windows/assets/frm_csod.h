#pragma once
// The bankruptcy window: tells the current player he has gone bankrupt, and
// closes only by its own button, so that he acknowledges it.

#include "windows/assets/end_window.h"

class QPushButton;

namespace zv {

class frm_csod : public EndWindow {
    Q_OBJECT
public:
    explicit frm_csod(BoardView& board);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmd_csod = nullptr;
    bool ClosingAllowed = false;

    void cmd_csod_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void refuse();
};

} // namespace zv
