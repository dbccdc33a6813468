#pragma once
// The mortgage window: the current player mortgages a property without
// houses, sells houses back one by one, or redeems a mortgaged property.
// While a row is selected, the property's square on the board blinks.

#include "windows/assets/asset_window.h"

#include <QColor>
#include <QTimer>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zv {

class AssetList;
class BoardView;

class frm_Zalog : public AssetWindow {
    Q_OBJECT
public:
    explicit frm_Zalog(BoardView& board);
    ~frm_Zalog() override;

    QLabel* lb_PlayNeve = nullptr;
    QLabel* Label1 = nullptr;
    AssetList* ListView1 = nullptr; // the mortgage list
    AssetList* ListView2 = nullptr; // the redeem list
    QPushButton* cmd_Zalogba = nullptr;
    QPushButton* cmd_HazElad = nullptr;
    QPushButton* cmd_Kivalt = nullptr;
    QRadioButton* op_Zalogba = nullptr;
    QRadioButton* op_Zalogbol = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lb_Vagyon = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer Timer1;
    QTimer Timer2;

    // The property selected in the mortgage list; 0 for none.
    int mortgageField() const { return MortgageField; }

    // Opens the window again as a fresh one: mortgage mode, no selection,
    // the lists as the table stands. The board keeps one window.
    void reopen();

    void ZalogbaLista();
    void KivaltasLista();
    void op_Zalogba_Click();
    void op_Zalogbol_Click();
    void ListView1_Click(int row, const QString& number);
    void ListView2_Click(int row, const QString& number);
    void cmd_Zalogba_Click();
    void cmd_HazElad_Click();
    void cmd_Kivalt_Click();
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void done(int result) override;

private:
    enum class Moment { Opening, MortgageMode, RedeemMode };
    void setHeader(Moment moment);
    void fillList(AssetList* list, bool mortgaged);
    void showCash();

    std::int16_t MortgageField = 0;
    std::int16_t MortgageRow = -1;
    QColor MortgageColor;
    std::int16_t RedeemField = 0;
    std::int16_t RedeemRow = -1;
    QColor RedeemColor;
};

} // namespace zv
