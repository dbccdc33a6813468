#pragma once
// The offer a computer player puts to a person at the table: who offers, to
// whom, what each side would give, and the person's answer. The game
// carries the answer out; the window only asks it.

#include "engine/decisions.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;

namespace zv {

class BoardView;

class frm_Ajanlat : public QDialog {
    Q_OBJECT
public:
    // `asked` is the person the deal is put to.
    frm_Ajanlat(BoardView& board, int asked, const Deal& deal);

    QLabel* lb_Ajanlo = nullptr; // who offers
    QLabel* lb_Kinek = nullptr;  // to whom
    // One caption a side ("Anna adja:"), and one line for each thing given.
    std::vector<QLabel*> lb_Ad;
    std::vector<QLabel*> lb_Mit;
    QPushButton* cmd_Elfogadom = nullptr;
    QPushButton* cmd_Nem = nullptr;

    // Whether the person took the offer; closed any other way, it is not.
    bool accepted() const { return m_accepted; }

private:
    bool m_accepted = false;
};

} // namespace zv
