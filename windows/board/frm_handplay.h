#pragma once
// The manual dice dialog: the player types the two dice. Only the digits 1 to
// 6 stay in a box, and the dialog cannot be left without two good dice.

#include <QDialog>
#include <QLineEdit>
#include <utility>

class QLabel;
class QPushButton;

namespace zv {

class Tabla;

// A die's box: arriving focus selects its character, so typing replaces it,
// and Enter is the dialog's to handle, not the default button's.
class DiceBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void enterPressed();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class frm_HandPlay : public QDialog {
    Q_OBJECT
public:
    explicit frm_HandPlay(Tabla& board);

    QLabel* Label2 = nullptr;
    DiceBox* tx_dk1 = nullptr;
    DiceBox* tx_dk2 = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QPushButton* Cmd_Javit = nullptr;

    void tx_dk1_Change();
    void tx_dk2_Change();
    void tx_dk1_Enter();
    void tx_dk2_Enter();
    void Cmd_OK_Click();
    void Cmd_Javit_Click();

    void done(int result) override;
    // The two dice as "&OK" took them; 0 for a die not typed yet.
    std::pair<int, int> dice() const { return m_dice; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // A box's text as the game reads a number: empty or not a number is 0.
    static int value(const QLineEdit* box);
    // Empties a box that does not hold one digit 1 to 6; true when it does.
    bool keepGoodDie(QLineEdit* box);

    Tabla& m_board;
    std::pair<int, int> m_dice{0, 0};
};

} // namespace zv
