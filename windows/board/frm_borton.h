#pragma once
// The jail window of a jail turn: pay the jail fee, use a get-out-of-jail card, or
// stay. The button under the mouse speaks in the first person.

#include "engine/game_state.h"

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;
class QPushButton;

namespace zv {

class BoardView;

class frm_borton : public QDialog {
    Q_OBJECT
public:
    explicit frm_borton(BoardView& board);

    std::array<QLabel*, 3> Label1{};
    QPushButton* cmd_fizet = nullptr;
    QPushButton* cmd_kartya = nullptr;
    QPushButton* cmd_marad = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    void cmd_fizet_Click();
    void cmd_kartya_Click();
    void cmd_marad_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    // The mouse over the window's background (-1) or over button 0, 1 or 2.
    void mouseOver(int button);
    // What the player chose; leaving by the window's close box is staying.
    JailChoiceValue choice() const { return m_choice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::int16_t RoundsShown = 0;
    QString caption(int button, bool firstPerson) const;

    BoardView& m_board;
    JailChoiceValue m_choice = JailStays;
};

} // namespace zv
