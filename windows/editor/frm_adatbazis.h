#pragma once
// The property table editor: a maintenance window for the names, prices,
// house prices and rents of "SaveTab.dat", the table every new game starts
// from, and the reset of its game fields. Whatever table the running game
// plays on, the editor works on "SaveTab.dat".

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv {

class BoardView;

class frm_adatbazis : public QDialog {
    Q_OBJECT
public:
    // `selectedRecord`: the record chosen when the editor was last closed.
    explicit frm_adatbazis(BoardView& board, int selectedRecord = 0);

    // The record chosen in the list; 0 for none.
    int SelectedRecord = 0;

    QListWidget* List1 = nullptr;      // one entry per record
    QLineEdit* Text1 = nullptr;        // "Neve:"
    QLineEdit* Text2 = nullptr;        // "Értéke:"
    QLineEdit* Text3 = nullptr;        // "Ház ára:"
    std::array<QLineEdit*, 6> Text4{}; // the rents, "Üres telek" to "Felépítve Hotel:"
    QPushButton* Command3 = nullptr;   // "Módosít"
    QPushButton* Command1 = nullptr;   // "&Nulláz"
    // The caption of each box, keyed by the box.
    QLabel* caption(const QLineEdit* box) const;

    // Fills the list from the table and empties the name, value and house
    // price boxes; the rent boxes keep their text.
    void TelekLista();
    // The current entry of the list becomes the selected record and its
    // fields fill the boxes.
    void List1_Click();
    // Writes the boxes into the selected record, once every box holds what
    // the record can keep.
    void Command3_Click();
    // Every property of the table for sale again: no owner, no mortgage, no
    // houses.
    void Command1_Click();

private:
    // Tells which box keeps the record from being written, and puts the
    // cursor into it.
    // `problem` names the box as %1.
    void refuse(QLineEdit* box, const QString& problem);
    // A record's line in the list.
    static QString entryText(int record, const QString& name, std::int32_t value,
                             std::int32_t housePrice);

    BoardView& m_board;
    std::array<QLabel*, 9> m_captions{};
    // The name box's text as the last selection filled it: a name left as
    // it was keeps its stored bytes.
    QString m_shownName;
};

} // namespace zv
