#pragma once
// What the street, railway and utility cards share: the name, owner and
// value lines, the rent box, the player box, the blinking payment line, the
// buy and close buttons, and the way rent is collected and a property bought.

#include "telek_table.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QPushButton;

namespace zv {

struct GameState;
class Tabla;

class CardWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* lb_TelekNeve = nullptr;
    std::map<int, QLabel*> Label1;
    QLabel* lb_Tulajdonos = nullptr;
    QLabel* lb_Erteke = nullptr;
    std::vector<QLabel*> lb_berlet;
    QLabel* lb_fizetendo = nullptr;
    QLabel* lb_PlayerNo = nullptr;
    QLabel* lb_PlayerNeve = nullptr;
    QLabel* lb_Vagyon = nullptr;
    QPushButton* cmd_Megvesz = nullptr;
    QPushButton* cmd_Vissza = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    // The payment line blinks black and yellow, each timer handing over to
    // the other.
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    // The card's layout: its size, where the rent box and the player box
    // stand, and how many rows the rent box has. Every card is 360 pixels
    // wide; `rentTop` and `playerTop` are the tops of the two boxes.
    struct Layout {
        int height;
        int rentTop;
        int rentRows;
        int playerTop;
        std::array<int, 2> lines; // the two dividing lines
    };

    CardWindow(Tabla& board, const QString& name, const Layout& layout,
               const QStringList& rentTitles, const QString& ownerTitle, const QString& valueTitle);

    // Gives the card its background, and every label on it the text colour;
    // the headings of the two boxes take the background so they mask the
    // frames behind them.
    void colourCard(const QColor& background, const QColor& text);

    // A label of the card, in the card's text colour.
    QLabel* addLabel(const QRect& geometry, const QString& text = {}, int points = 9,
                     bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                     const QString& name = {});
    static void setBackground(QLabel* label, const QColor& color);

    // The trimmed name of player `owner`, or "ELADÓ".
    QString ownerText(int owner) const;
    void fillPlayerBox();
    void showCash();
    // The owner's name of each property in `fields`, or "ELADÓ".
    void showOwners(const std::vector<std::pair<int, QLabel*>>& owners);
    // How many of `fields` belong to `owner`, mortgaged ones included.
    int heldBy(int owner, std::initializer_list<int> fields) const;
    // Rent from the current player for a property someone else owns: a
    // mortgaged one only says so; otherwise `rent` is worked out and, when
    // `pay` holds, paid on the spot, whatever the payer's cash.
    void collectRent(const TelekRecord& property, const std::function<std::int64_t()>& rent,
                     bool pay);
    // The current player buys field `fieldNo`: the record first, then, only
    // when it was written, the board mark, the owner line and the cash.
    // False (and the players told) when the table could not be written.
    bool buy(int fieldNo);

    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

    Tabla& m_board;
    GameState& m_state;
    QColor m_text;
    QColor m_playerBorder;
    QColor m_rentBorder;
    QColor m_lineColor;
    Layout m_layout;
};

} // namespace zv
