#pragma once
// The player information window, opened by a click on a token: the player's
// name and number, cash, total worth, properties and houses, get-out-of-jail
// cards, field and visits to jail. It only shows; it changes nothing.

#include "engine/telek_table.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;

namespace zv {

class PictureBox;
class BoardView;

// What a player owns in a table: the worth of the properties (price and
// houses at the house price, mortgaged ones at full worth), the houses (a
// hotel counts five) and the number of properties.
struct Holdings {
    std::int64_t worth = 0;
    std::int64_t houses = 0;
    int properties = 0;
};
Holdings holdingsOf(const std::vector<TelekRecord>& table, int player);

// The properties line: "2 db. ház, 2 telek.", "3 telek, még nem épített..."
// or " még nincs ingatlan vagyona...".
QString holdingsText(const Holdings& holdings);

class frm_play_info : public QDialog {
    Q_OBJECT
public:
    // Fills every line at once for `player` from the game state and one
    // reading of the property table. Without a game (currentPlayer 0) it
    // stays unfilled and must not be opened: see loaded().
    frm_play_info(BoardView& board, int player);
    int player() const { return m_player; }

    std::array<PictureBox*, 4> Image1{};
    QLabel* Label1 = nullptr;     // name
    QLabel* Label6 = nullptr;     // number
    QLabel* Label3 = nullptr;     // cash
    QLabel* Label7 = nullptr;     // cash and property together
    QLabel* Label9 = nullptr;     // properties and houses
    QLabel* Label4 = nullptr;     // get-out-of-jail cards
    QLabel* Label5 = nullptr;     // the field the token stands on
    QLabel* Label8 = nullptr;     // visits to jail
    QLabel* lb_Jatszik = nullptr; // who plays the seat: a person, or the computer

    bool loaded() const { return m_loaded; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool Form_Load();

    BoardView& m_board;
    int m_player = 0;
    bool m_loaded = false;
};

} // namespace zv
