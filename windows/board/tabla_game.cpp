// The board window's game handlers: start-up, new game, the reset to the
// state without a game, the choice of players, exit, and the status area.

#include "engine/board.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/board/play_name.h"
#include "windows/board/tabla.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace zv {

void Tabla::Form_Load() {
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    setWindowTitle(QStringLiteral("ZORVANTA     "));
    m_state.InfoField = -1;
    m_state.SoundOn = True;
    m_state.ManualDice = False;
    m_state.CurrentPlayer = 0;
    lb_PlayNeve->clear();
    lb_TelekNeve->clear();
    lb_Vagyon->clear();
    m_state.PlayerCount = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        m_state.PlayerCash[k] = StartingCash;
}

void Tabla::mnu_end_Click() {
    const Answer answer = m_platform.messageBox(this, QStringLiteral(" Kilépés "),
                                                QStringLiteral("Biztos hogy Befejezed?\n\n"),
                                                Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) return;
    m_exiting = true;
    m_platform.exitProgram();
}

void Tabla::mnu_UjParti_Click() {
    const Answer answer =
        m_platform.messageBox(this, QStringLiteral(" Új játék kezdése "),
                              QStringLiteral("Biztos hogy új játékot\nakarsz kezdeni?\n"),
                              Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) return;
    // Whatever move was under way ends here; it is not the new game's.
    stopMove();
    m_state.SaveSlot = 0;
    if (!TelekTable::clearGameFields(NewGameTable) && TelekTable::readable(NewGameTable))
        tellWriteFailed(m_platform, this, NewGameTable);
    clearOwnerMarks();
    m_state.TelekPath = NewGameTable;
    Alaphelyzet_rutin();
}

void Tabla::Alaphelyzet_rutin() {
    m_state.CurrentPlayer = 0;
    Command1->setEnabled(false);
    mnu_player_num->menuAction()->setEnabled(true);
    m_state.PlayerCount = 0;
    setAktPlayer(0, QString());
    m_state.CurrentPlayer = 1;
    setAktPlayer(1, QStringLiteral("0"));
    m_state.DoubleCount = 0;
    lb_Vagyon->clear();
    lb_TelekNeve->clear();
    for (int k = 1; k <= MaxPlayers; ++k) {
        placeToken(k, startSpotLeft(k), SpotTop);
        m_state.PlayerPos[k] = 0;
        lb_vagyon[k][0]->hide();
        lb_vagyon[k][1]->hide();
        lb_vagyon[k][1]->setText(FormatCash(StartingCash));
    }
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, false);
        m_state.PlayerJailRounds[k] = 0;
        m_state.PlayerName[k].clear();
        m_state.PlayerInJail[k] = False;
        m_state.PlayerFreeCards[k] = 0;
        m_state.PlayerCash[k] = StartingCash;
        m_state.PlayerActive[k] = False;
        m_state.PlayerJailVisits[k] = 0;
    }
    m_state.DoubleRolled = False;
    m_state.CardFreeCard = 0;
    lb_PlayNeve->clear();
}

void Tabla::mnu_player_num_Click() {
    Alaphelyzet_rutin();
}

void Tabla::mnu_jatekos_Click(int players) {
    for (int k = 1; k <= MaxPlayers; ++k) {
        showToken(k, k <= players);
        lb_vagyon[k][0]->setVisible(k <= players);
        lb_vagyon[k][1]->setVisible(k <= players);
    }
    m_state.PlayerCount = static_cast<std::int16_t>(players);
    for (int k = 1; k <= players; ++k)
        m_state.PlayerActive[k] = True;

    if (!m_playName) m_playName = new PlayName(*this);
    const QPoint corner = frameGeometry().topLeft();
    m_playName->move(corner + QPoint(twipsToPixels(1500), twipsToPixels(4500)));
    if (m_playName->isVisible()) m_playName->raise();
    m_playName->show();
    m_playName->activateWindow();
    m_playName->Form_Activate();
}

bool Tabla::Form_KeyDown(int key) {
    const bool rollKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!rollKey || !Command1->isEnabled()) return false;
    Command1_Click();
    return true;
}

void Tabla::setAktPlayer(int index, const QString& text) {
    QLabel* label = lb_akt_player.at(index);
    if (label->text() == text) return;
    label->setText(text);
    lb_akt_player_Change();
}

void Tabla::lb_akt_player_Change() {
    // The number shown, as its numeric value; an empty text counts as 0.
    const int shown = lb_akt_player[0]->text().trimmed().toInt();
    lb_PlayNeve->setText(shown >= 1 && shown <= MaxPlayers ? m_state.PlayerName[shown] : QString());
    if (m_state.CurrentPlayer > 0)
        lb_Vagyon->setText(FormatCash(m_state.PlayerCash[m_state.CurrentPlayer]));
    else
        lb_Vagyon->clear();
}

void Tabla::TelekNeve_rutin() {
    const int f = m_state.PlayerPos[m_state.CurrentPlayer];
    setTextColor(lb_TelekNeve, QColor::fromRgb(field(f).statusColor));
    lb_TelekNeve->setText(statusName(f));
}

void Tabla::RefreshCashLabels() {
    if (m_state.CurrentPlayer > 0)
        lb_Vagyon->setText(FormatCash(m_state.PlayerCash[m_state.CurrentPlayer]));
    for (int k = 1; k <= MaxPlayers; ++k)
        lb_vagyon[k][1]->setText(FormatCash(m_state.PlayerCash[k]));
}

} // namespace zv
