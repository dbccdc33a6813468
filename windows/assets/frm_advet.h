#pragma once
// The trade window: any player sells one of his properties to another
// player at a price they agree on, or back to the bank at its full worth.
// While a row is selected, the property's square on the board blinks.

#include "engine/decisions.h"
#include "engine/verdict.h"
#include "windows/assets/asset_window.h"

#include <QColor>
#include <QTimer>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv {

class AssetList;
class BoardView;

class frm_AdVet : public AssetWindow {
    Q_OBJECT
public:
    explicit frm_AdVet(BoardView& board);
    ~frm_AdVet() override;

    AssetList* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* tx_ar = nullptr;
    QPushButton* cmd_Eladas = nullptr;
    QPushButton* cmd_bank = nullptr;
    QPushButton* cmd_Vissza = nullptr;
    QGroupBox* Frame1 = nullptr;                   // "Eladó"
    QGroupBox* Frame2 = nullptr;                   // "Vevő"
    std::array<QRadioButton*, 5> Op_PlayerElado{}; // by player, 0 unused
    std::array<QRadioButton*, 5> Op_PlayerVevo{};
    QLabel* lb_EladVagyon = nullptr;
    QLabel* lb_VevoVagyon = nullptr;
    QTimer Timer1;

    // The property of the row selected; 0 for none.
    int tradeField() const { return TradeField; }

    // Opens the window again as a fresh one: nothing chosen, an empty list,
    // the price "0". The board keeps one window.
    void reopen();

    void Op_PlayerElado_Click(int k);
    void Op_PlayerVevo_Click(int k);
    void tx_ar_Change();
    void ListView1_Click(int row, const QString& number);
    void cmd_Eladas_Click();
    void cmd_bank_Click();
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    double price() const;
    // What a computer on either side of a sale answered the game, told to the
    // people; a refusal of the game in a message of its own.
    void tellAnswers(const Deal& deal, const Outcome& outcome);
    void tellRefusal(const Outcome& outcome);
    // Why a computer said no, as it told the game: what it sells, and at
    // what price.
    static QString termsText(const DealTerms& terms);
    // Whether the game lets the buyer pay the typed price; the sale
    // button's hover tells the game's reason when not.
    bool buyerCanPay();
    void stopBlinking();
    // The first option of `options` that is selected and enabled, looking
    // at players 1, 2, 3, 4 and stopping at the first hidden one; 0: none.
    static int chosenBefore(const std::array<QRadioButton*, 5>& options, bool stopAtHidden);

    std::int16_t TradeSeller = 0;
    std::int16_t TradeBuyer = 0;
    std::int16_t TradeField = 0;
    std::int16_t TradeRow = 0;
    bool TradeBlinking = false;
    QColor TradeColor;
    bool BuyerChosen = false;
    int m_lastField = 0; // the property selected last, if any since the opening
};

} // namespace zv
