#pragma once
// The names dialog of a new game: one box per player, checked on "Rendben",
// which starts the game. It does not block the board window.

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

class PictureBox;
class Tabla;

class PlayName : public QDialog {
    Q_OBJECT
public:
    explicit PlayName(Tabla& board);

    QLabel* Label3 = nullptr;
    std::array<QLineEdit*, 4> Text1{};
    std::array<PictureBox*, 4> tokens{};
    QPushButton* Command1 = nullptr;

    void Form_Activate();
    void Text1_Change();
    void Command1_Click();

protected:
    bool event(QEvent* e) override;

private:
    Tabla& m_board;
};

} // namespace zv
