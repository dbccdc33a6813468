/*
 * Builds a modal window in which the current player of a jail turn picks one of three ways on, and
 * keeps the pick for the caller to read through choice(). The constructor reads the game state
 * once and sets the texts and the enabled buttons from it. Each button's handler stores its choice
 * and closes the window without touching the game. Mouse events over the buttons and the
 * background lead to mouseOver, which rewrites the captions, while two timers take turns
 * recolouring the count.
 */
#include "windows/board/frm_borton.h"

#include "engine/board.h"
#include "engine/game.h"
#include "engine/money.h"
#include "engine/turn_rules.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/palette.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace zv {

// The order of steps matters: the buttons must be in their fields and RoundsShown must be set
// before mouseOver first builds the captions, since it uses both.
frm_borton::frm_borton(BoardView& board)
    : QDialog(board.boardWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowCloseButtonHint),
      m_board(board) {
    setObjectName(QStringLiteral("frm_borton"));
    setWindowTitle(tr("BÖRTÖN"));
    setModal(true);
    const QSize size = twipsRect(0, 0, 3240, 3135).size();
    setFixedSize(size);
    // Without tracking, Qt reports moves only while a mouse button is held, and the captions would
    // not fall back when the mouse merely passes over the background.
    setMouseTracking(true);
    const QColor darkBlue(0x000080);

    //: The jail's three lines read as one sentence: "you must stay" / a count / "rounds in jail".
    const QString texts[] = {tr("Sajnos még maradnod kell"), QStringLiteral("2"),
                             tr("kört a börtönben.", nullptr, 2)};
    const int tops[] = {4, 36, 78};
    const int heights[] = {34, 42, 20};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = makeLabel(this, QStringLiteral("Label1(%1)").arg(i),
                              QRect(4, tops[i], size.width() - 8, heights[i]), texts[i],
                              i == 1 ? 24 : 9, true, Qt::AlignCenter);
        Label1[i]->setWordWrap(true);
        setTextColor(Label1[i], darkBlue);
    }
    const char* const names[] = {"cmd_fizet", "cmd_kartya", "cmd_marad"};
    std::array<QPushButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(this);
        buttons[i]->setObjectName(QString::fromLatin1(names[i]));
        // Rows start at 100, 136 and 172, four pixels apart, so the last one ends at 204 and has
        // to fit the fixed height.
        buttons[i]->setGeometry(6, 100 + i * 36, size.width() - 12, 32);
        QFont f = buttons[i]->font();
        f.setPointSize(i < 2 ? 7 : 9);
        buttons[i]->setFont(f);
        // A button receives its own mouse events, so the dialog has to filter them to learn which
        // one the mouse is over.
        buttons[i]->installEventFilter(this);
    }
    cmd_fizet = buttons[0];
    cmd_kartya = buttons[1];
    cmd_marad = buttons[2];
    connect(cmd_fizet, &QPushButton::clicked, this, &frm_borton::cmd_fizet_Click);
    connect(cmd_kartya, &QPushButton::clicked, this, &frm_borton::cmd_kartya_Click);
    connect(cmd_marad, &QPushButton::clicked, this, &frm_borton::cmd_marad_Click);

    Timer1.setInterval(500);
    Timer2.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &frm_borton::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frm_borton::Timer2_Timer);
    // Both timers start together, but whichever fires first restarts the other's full interval, so
    // they fall into turns.
    Timer1.start();
    Timer2.start();

    // Load. Leaving by the window's close box is staying.
    const GameState& s = m_board.state();
    const int p = s.currentPlayer;
    // Counts one more than the rounds stored: with jailRounds at 1 the window shows 2.
    RoundsShown = static_cast<std::int16_t>(s.players[p].jailRounds + 1);
    mouseOver(-1);
    // Only the card and the fee depend on the game's answer; staying is not tested, so one button
    // can be pressed in any case.
    cmd_kartya->setEnabled(m_board.game().canChooseInJail(p, JailUsedCard).done());
    cmd_fizet->setEnabled(m_board.game().canChooseInJail(p, JailPaid).done());
    // One open way is enough to show the prompt instead of the count. The timers then recolour an
    // empty label, which shows nothing.
    if (cmd_kartya->isEnabled() || cmd_fizet->isEnabled()) {
        Label1[0]->setText(tr("Válassz az alábbi lehetőségek közül."));
        Label1[1]->clear();
        Label1[2]->clear();
    } else {
        Label1[0]->setText(tr("Sajnos még maradnod kell"));
        Label1[1]->setText(QString::number(RoundsShown));
        //: After the count of rounds still to stay in jail.
        Label1[2]->setText(tr("kört a börtönben.", nullptr, RoundsShown));
    }
}

void frm_borton::showEvent(QShowEvent* e) {
    placeOverBoard(this, m_board.boardWindow(), 3950, 4050);
    QDialog::showEvent(e);
}

// Both persons of a caption keep the same shortcut letter, so it does not change as the mouse
// moves. The last caption passes RoundsShown as the count, which fills %n and lets a translation
// choose its plural form.
QString frm_borton::caption(int button, bool firstPerson) const {
    switch (button) {
    case 0:
        //: The jail's buttons speak as the player while the mouse is over them.
        return (firstPerson ? tr("&Fizetek %1 forintot és tovább megyek")
                            : tr("&Fizetsz %1 forintot és tovább mehetsz"))
            .arg(FormatAmount(JailFee));
    case 1:
        return firstPerson ? tr("&Szabaduló kártyával tovább megyek")
                           : tr("&Szabaduló kártyával tovább mehetsz");
    default:
        return firstPerson ? tr("&Kimaradok még  %n  körből", nullptr, RoundsShown)
                           : tr("&Kimaradsz még  %n  körből", nullptr, RoundsShown);
    }
}

// Rewrites all three captions, so the button the mouse has just left returns to the second person
// without being remembered.
void frm_borton::mouseOver(int button) {
    QPushButton* const buttons[] = {cmd_fizet, cmd_kartya, cmd_marad};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setText(caption(i, i == button));
}

bool frm_borton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == cmd_fizet)
            mouseOver(0);
        else if (watched == cmd_kartya)
            mouseOver(1);
        else if (watched == cmd_marad)
            mouseOver(2);
    }
    // The event is only watched, not consumed: the buttons must still get it to work as usual.
    return QDialog::eventFilter(watched, event);
}

void frm_borton::mouseMoveEvent(QMouseEvent* e) {
    mouseOver(-1);
    QDialog::mouseMoveEvent(e);
}

// The window only says what the player chose; the game pays the fee or
// takes the card.
void frm_borton::cmd_fizet_Click() {
    // The choice is stored before closing. Closing a QDialog this way counts as a rejection
    // whichever button was pressed, so callers must read choice(), not the dialog's result.
    m_choice = JailPaid;
    close();
}

void frm_borton::cmd_kartya_Click() {
    m_choice = JailUsedCard;
    close();
}

void frm_borton::cmd_marad_Click() {
    m_choice = JailStays;
    close();
}

// Half of the blink: black for 500 ms, then Timer2 turns the count yellow and hands back, a full
// cycle of one second.
void frm_borton::Timer1_Timer() {
    Timer1.stop();
    setTextColor(Label1[1], Qt::black);
    Timer2.start();
}

void frm_borton::Timer2_Timer() {
    Timer2.stop();
    setTextColor(Label1[1], QColor(colours::Yellow));
    Timer1.start();
}

} // namespace zv
