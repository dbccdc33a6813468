#pragma once
// What the mortgage and trade windows share: a fixed window of one size
// that stands where the board puts it, the lists of a player's properties
// read from the table, and the square of the selected property blinking
// on the board.

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

namespace zv {

class AssetList;
class BoardView;
struct GameState;
struct TelekRecord;

class AssetWindow : public QDialog {
    Q_OBJECT
protected:
    AssetWindow(BoardView& board, const QString& name, const QString& title);

    // The list refilled from the table: a row for each record that `row`
    // writes one for (it is given the field's number and the record), in
    // field order. A table that cannot be read is told, and leaves the
    // list empty.
    using RowOf = std::function<std::optional<QStringList>(int fieldNo, const TelekRecord&)>;
    void fillList(AssetList* list, const RowOf& row);
    // One blink of field `fieldNo`'s square: its own colour `own` and light
    // grey in turn.
    void blink(int fieldNo, const QColor& own);
    // The square of `fieldNo` has its own colour again; nothing for 0.
    void giveColourBack(int fieldNo, const QColor& own);

    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;

    BoardView& m_board;
    const GameState& m_state;

private:
    // The window cannot be moved: 1050 twips right of and 1530 below the
    // board's top left corner.
    void place();
};

} // namespace zv
