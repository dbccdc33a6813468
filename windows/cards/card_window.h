#pragma once
// What the street, railway and utility cards share: the name, owner and
// value lines, the rent box, the player box, the blinking payment line, the
// buy and close buttons, and the way rent is collected and a property bought.

#include "engine/decisions.h"
#include "engine/telek_table.h"
#include "engine/verdict.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace zv {

struct GameState;
class BoardView;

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
    // A computer player's landing: what it decided, on a strip under the card.
    QLabel* lb_Gep = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    // The payment line blinks black and yellow, each timer handing over to
    // the other.
    void Timer1_Timer();
    void Timer2_Timer();

    // Fills the card for a landing, the game as it stands now: every control
    // as a fresh card has it, then filled as at an opening, with the visit
    // of that landing (its rent settled by the game). The board keeps one
    // card of each kind and opens it again at every landing.
    void open(const PropertyVisit& visit);
    // The card of a computer player's landing, opened: its decision shown on
    // the strip, and no button but "&Bezár" left to press.
    void showComputerDecision(const QString& text);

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

    CardWindow(BoardView& board, const QString& name, const Layout& layout,
               const QStringList& rentTitles, const QString& ownerTitle, const QString& valueTitle);

    // Every control as a fresh card has it, then `load` with the landing's
    // visit (none for information).
    void refill(const PropertyVisit* visit);
    // The card's height (as the card is drawn at the board's own size), at
    // the size the board has grown it to.
    void fitHeight(int height);
    // The field the card shows: the landing's, or the one asked about.
    int shownField() const { return m_visit ? m_visit->field : m_infoField; }

    // The opening: reads the table, fills the card, collects the rent.
    virtual void load() = 0;
    // Puts the controls back as the card was built; a kind of card adds its
    // own controls.
    virtual void resetControls();
    // The buttons that act for the player on the card.
    virtual void lockActions();
    // "Megvétel" as the game answers the player's buying the property of
    // `price`: enabled, or greyed with the reason on hover.
    void offerBuying(const Outcome& may, std::int32_t price);
    void done(int result) override;

    // Gives the card its background, and every label on it the text colour
    // (the labels take both from the card); the headings of the two boxes
    // are opaque so they mask the frames behind them.
    void colourCard(const QColor& background, const QColor& text);

    // A label of the card, in the card's text colour.
    QLabel* addLabel(const QRect& geometry, const QString& text = {}, int points = 9,
                     bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                     const QString& name = {});
    static void setBackground(QLabel* label, const QColor& color);
    // A label back to the card's own colours.
    static void plain(QLabel* label);

    // The table in use in one reading (the landing's, when the card has
    // one); the card works on what it read.
    void readTable();
    // The table as it is now, after the card changed it.
    void readTableAgain();
    // Record n as the card read it; one the reading did not hold whole (a
    // torn or missing last record) is read on its own.
    std::optional<TelekRecord> tableRecord(int n) const;

    // The trimmed name of player `owner`, or "ELADÓ".
    QString ownerText(int owner) const;
    void fillPlayerBox();
    void showCash();
    // The owner's name of each property in `fields`, or "ELADÓ".
    void showOwners(const std::vector<std::pair<int, QLabel*>>& owners);
    // The rent of the landing as the game settled it: the payment line and
    // the cash; a mortgaged property of another player only says so, on an
    // information card too.
    void showRent(const TelekRecord& property);
    // The current player buys the landing's property through the game: the
    // owner line and the cash follow only when the game allowed it and the
    // table took it.
    bool buy();

    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

    BoardView& m_board;
    const GameState& m_state;
    QColor m_text;
    QColor m_playerBorder;
    QColor m_rentBorder;
    QColor m_lineColor;
    Layout m_layout;
    std::vector<TelekRecord> m_table;
    std::optional<PropertyVisit> m_visit;
    int m_infoField = 0; // the street shown for information; 0 on a landing
};

} // namespace zv
