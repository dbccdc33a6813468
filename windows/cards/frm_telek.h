#pragma once
// The card of a street. Opened on a landing it shows the rent the game
// collected and offers what the game allows there: buying, the mortgage
// window and, on a complete group of the player's own, building houses;
// opened from the board for information it only shows the card.

#include "engine/property_rules.h"
#include "windows/cards/card_window.h"

#include <array>

class QGroupBox;

namespace zv {

class frm_Telek : public CardWindow {
    Q_OBJECT
public:
    explicit frm_Telek(BoardView& board);
    // The card of street `fieldNo` for information (`InfoField`).
    void showInformation(int fieldNo);

    QLabel* lb_HazFt = nullptr;
    QLabel* lb_HazDb = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, 3> cmd_Telek{};
    std::array<QLabel*, 3> lb_szomszed{};
    QPushButton* cmd_Zalog = nullptr;

    // The street shown, the fields of its group (0 for none) and whether
    // they are in one hand, as the card read them at its opening.
    int shownStreet() const { return ShownField; }
    const std::array<std::int16_t, 3>& groupFields() const { return GroupFields; }
    bool groupOwned() const { return GroupOwned; }
    bool informationMode() const { return m_info; }

    void StartTelek();
    void TelekCsoport();
    void cmd_Megvesz_Click();
    void cmd_Zalog_Click();
    void cmd_Telek_Click(int k);

protected:
    void load() override { StartTelek(); }
    void resetControls() override;
    void lockActions() override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    // The building buttons by the rule, for the shown street as it stands.
    void applyBuildRule();
    // A house count in the ÉPÍTÉS frame: "Szálloda" for a hotel.
    void setSzomszed(int k, int houses);

    std::int16_t ShownField = 0;
    std::array<std::int16_t, 3> GroupFields{};
    bool GroupOwned = false;
    bool m_info = false;
};

} // namespace zv
