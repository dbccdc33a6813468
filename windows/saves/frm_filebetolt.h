#pragma once
// The load dialog: the five slots with their names and save times, in
// yellow on navy on a blue window. A slot's button, name or time chooses
// it; the dialog says which slot was chosen and the board loads it.

#include "engine/save_files.h"

#include <QDialog>
#include <QLabel>
#include <array>

class QPushButton;

namespace zv {

class BoardView;

// A label that can be clicked.
class SlotLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frm_FileBetolt : public QDialog {
    Q_OBJECT
public:
    // `saved` is the directory as read when the dialog opens.
    frm_FileBetolt(BoardView& board, const SaveSlotRecord& saved);

    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, SlotCount> Option1{};
    std::array<SlotLabel*, SlotCount> Text1{}; // names
    std::array<SlotLabel*, SlotCount> Text2{}; // save times
    QPushButton* cmd_Betolt = nullptr;
    QPushButton* cmd_vissza = nullptr;

    void Option1_Click(int row);
    void Text1_Click(int row);
    void Text2_Click(int row);
    void cmd_Betolt_Click();
    void cmd_vissza_Click();

    int selectedRow() const;

    // The result: the chosen slot's SavePlayK.dat and its row; the path is
    // empty when nothing is to be loaded.
    QString LoadPlayPath;
    int LoadRow = -1;
    // "&Mégsem" was pressed: the game loaded last is no slot's any more.
    bool Cancelled = false;

private:
    void labelClicked(int row, const QLabel* label);
    void noName();

    BoardView& m_board;
};

} // namespace zv
