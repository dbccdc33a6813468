#pragma once
// The card window: the drawn Lucky or Surprise card's text, read afresh from
// its deck file at every draw, until the player closes it.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace zv {

class Tabla;

class frmTip : public QDialog {
    Q_OBJECT
public:
    explicit frmTip(Tabla& board);

    QLabel* lblTitle = nullptr;
    QLabel* lblTipText = nullptr;
    QPushButton* cmdOK = nullptr;

    std::array<QString, 101> Tips;
    std::int32_t CurrentTip = 0;
    std::int16_t DeckKind = 0; // 1 Lucky, 2 Surprise

    // Reads the deck file and draws a card; false when there is no such file.
    bool LoadTips(const QString& path);
    void DrawRandomTip();
    void DisplayCurrentTip();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Tabla& m_board;
};

} // namespace zv
