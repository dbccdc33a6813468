#pragma once
// The names dialog of a new game: one box per player, whether the computer
// plays that seat and at what strength, and how long the game lasts;
// checked on "Rendben", which starts the game. It does not block the board
// window. For a game hosted on the network it also asks how many play and
// which seats are played from other computers ("Hálózati"; a name typed
// there keeps the seat for that player alone, compared as people read it),
// and "Rendben" opens the waiting window instead.

#include "engine/game_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

class PictureBox;
class Tabla;

class PlayName : public QDialog {
    Q_OBJECT
public:
    explicit PlayName(Tabla& board);

    QLabel* Label3 = nullptr;
    std::array<QLineEdit*, 4> Text1{};
    std::array<PictureBox*, 4> tokens{};
    // "Gép": the computer plays the seat, at the strength chosen beside it.
    std::array<QCheckBox*, 4> Gep{};
    std::array<QComboBox*, 4> Erosseg{};
    // "Játék hossza": until one player is left ("Korlátlan"), or 50, 100 or
    // 200 rounds.
    QComboBox* JatekHossza = nullptr;
    QPushButton* Command1 = nullptr;
    // A game hosted on the network: "Hálózati" seats and the players' count.
    std::array<QCheckBox*, 4> Halozati{};
    QComboBox* JatekosSzam = nullptr;

    void setNetworkGame(bool network);
    bool networkGame() const { return m_network; }

    void Form_Activate();
    void Text1_Change();
    void Gep_Click(int k);
    void Halozati_Click(int k);
    void Command1_Click();

protected:
    bool event(QEvent* e) override;

private:
    // Why the names of a network game cannot be taken; empty when they can.
    static QString networkNamesFault(const PerPlayer<QString>& names);
    // "Gép 2": a computer's name until one is typed over it.
    static QString computerName(int seat);

    QList<QWidget*> m_askWords;     // "Kérem a N játékos nevét beírni"
    QLabel* m_countLabel = nullptr; // "Létszám:", in a network game
    bool m_network = false;
    Tabla& m_board;
};

} // namespace zv
