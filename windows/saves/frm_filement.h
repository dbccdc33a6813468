#pragma once
// The save dialog: five slots with their names. A slot that holds another
// saved game is locked until it is deleted; the player names a free slot
// (or the loaded game's own) and saves into it. The dialog says which slot
// was chosen; the board writes the files.

#include "engine/save_files.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

class BoardView;

// The numeric value of an answer as the game reads it: its leading number
// (blanks before it skipped, a sign, digits, a decimal point or comma);
// text that does not begin with a number counts 0.
double leadingNumber(const QString& answer);

class frm_FileMent : public QDialog {
    Q_OBJECT
public:
    // `saved` is the directory as read when the dialog opens.
    frm_FileMent(BoardView& board, const SaveSlotRecord& saved);

    QLabel* Label1 = nullptr;
    std::array<QPushButton*, SlotCount> Option1{};
    std::array<QLineEdit*, SlotCount> Text1{};
    QPushButton* cmd_ment = nullptr;
    QPushButton* cmd_Delete = nullptr;
    QPushButton* cmd_vissza = nullptr;

    void Option1_Click(int row);
    void Text1_Change(int row);
    void cmd_ment_Click();
    void cmd_Delete_Click();
    void cmd_vissza_Click();

    // The row of the slot selected, -1 for none.
    int selectedRow() const;
    // The directory as the dialog leaves it: slots deleted here are blank.
    const SaveSlotRecord& slotRecord() const { return m_slots; }

    // The result: the chosen slot's SavePlayK.dat, its row and the name in
    // its box as typed. The path is empty when nothing is to be saved.
    QString SavePlayPath;
    int SaveRow = -1;
    QString SaveName;

private:
    void select(int row);

    BoardView& m_board;
    SaveSlotRecord m_slots;
};

} // namespace zv
