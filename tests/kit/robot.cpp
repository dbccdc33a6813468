#include "robot.h"

#include "engine/board.h"
#include "engine/card_rules.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "windows/assets/asset_list.h"
#include "windows/assets/frm_advet.h"
#include "windows/assets/frm_csod.h"
#include "windows/assets/frm_vege.h"
#include "windows/assets/frm_zalog.h"
#include "windows/board/frm_borton.h"
#include "windows/board/frm_handplay.h"
#include "windows/cards/card_window.h"
#include "windows/cards/frm_telek.h"
#include "windows/cards/frm_tip.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cmath>

namespace zv {
namespace {

const QString Table = QStringLiteral("SaveTab.dat");

} // namespace

Robot::Robot(BoardFixture& fixture, unsigned seed)
    : f(fixture), m_random(seed), m_checks(fixture.board->game()) {
    f.platform.moreRandom = [this] {
        return std::uniform_real_distribution<double>(0, 1)(m_random);
    };
    installScripts();
}

Robot::~Robot() {
    f.platform.moreRandom = nullptr;
    f.platform.answerer = nullptr;
    f.platform.scripts.clear();
}

void Robot::start(const QStringList& names) {
    // "Új játék" first, as players start another game: it also takes the
    // last game's owner marks off the board.
    f.platform.answers.enqueue(Answer::Yes);
    f.board->mnu_UjParti->trigger();
    f.startGame(names);
    learnPlayers();
    bankruptcies = 0;
    winner.clear();
    m_afterJailTurn = false;
    m_rolled = false;
    reckonFromTheGame();
}

void Robot::learnPlayers() {
    // The rent lines name the players as the game holds their names.
    m_players = f.state.playerCount;
    m_byName.clear();
    for (int k = 1; k <= m_players; ++k)
        m_byName.insert(f.state.players[k].name.trimmed().toUpper(), k);
}

void Robot::resumeFrom(const Account& saved) {
    learnPlayers();
    expected = saved.cash;
    bankruptcies = saved.bankruptcies;
    winner.clear();
    m_afterJailTurn = false; // a load writes the whole player list
    m_rolled = saved.rolled;
}

bool Robot::checkAgain() {
    checkBoard(m_afterJailTurn);
    return failure.isEmpty();
}

void Robot::reckonFromTheGame() {
    m_checks.countFromHere();
    for (int k = 1; k <= MaxPlayers; ++k)
        expected[k] = f.state.players[k].cash;
}

int Robot::digits(const QString& text) const {
    QString d;
    for (QChar c : text)
        if (c.isDigit()) d += c;
    return d.toInt();
}

bool Robot::check(bool ok, const QString& what) {
    if (!ok && failure.isEmpty()) failure = QStringLiteral("press %1: %2").arg(presses).arg(what);
    return ok;
}

bool Robot::over() const {
    return !f.board->Command1->isEnabled();
}

void Robot::installScripts() {
    GameState& s = f.state;
    ScriptedPlatform& seam = f.platform;

    // The property cards: the rent line, a purchase when there is money to
    // spare, a house on the first street of a complete group.
    const auto settleCard = [this, &s](QDialog& w) {
        auto& card = static_cast<CardWindow&>(w);
        const QString line = card.lb_fizetendo->text();
        if (line.contains(QStringLiteral(" fizet "))) {
            const QString amount = line.section(QStringLiteral(" fizet "), 1).section("-ot ", 0, 0);
            const int payer = m_byName.value(line.section(QStringLiteral(" fizet "), 0, 0));
            const int owner = m_byName.value(line.section(QStringLiteral("-ot "), 1)
                                                 .section(QStringLiteral(" tulajdonosnak"), 0, 0));
            check(payer && owner, QStringLiteral("a rent line of unknown players: ") + line);
            expected[payer] -= digits(amount);
            expected[owner] += digits(amount);
        }
        const int p = s.currentPlayer;
        if (card.cmd_Megvesz->isEnabled() &&
            s.players[p].cash > digits(card.lb_Erteke->text()) + 3000) {
            expected[p] -= digits(card.lb_Erteke->text());
            card.cmd_Megvesz->click();
        }
        if (auto* street = qobject_cast<frm_Telek*>(&w);
            street && street->cmd_Telek[0]->isEnabled() &&
            street->lb_szomszed[0]->text() != QStringLiteral("Szálloda") &&
            s.players[p].cash > digits(street->lb_HazFt->text()) + 2000) {
            expected[p] -= digits(street->lb_HazFt->text());
            street->cmd_Telek[0]->click();
        }
        card.cmd_Vissza->click();
    };
    for (const char* name : {"frm_Telek", "frm_vasut", "frm_elektro"})
        seam.scripts.standing(QString::fromLatin1(name)) = settleCard;

    // A card: what its number promises, as its text says.
    seam.scripts.standing(QStringLiteral("frmTip")) = [this, &s](QDialog& w) {
        auto& card = static_cast<frmTip&>(w);
        const int p = s.currentPlayer;
        const int number = card.CurrentTip;
        const int from = s.players[p].field;
        static const int luckyCash[] = {0,    0,   2000,  -100, -500, 100, 0,    500,
                                        1000, 250, -1000, 0,    1000, 0,   -500, 4000};
        static const int surpriseCash[] = {0, 500, 0,    4000, -1500, -150, 0,    0,
                                           0, 0,   -200, 0,    0,     1500, 1000, 0};
        if (card.deckKind() == 1) {
            expected[p] += luckyCash[number];
            if (number == 1)
                for (int k = 1; k <= MaxPlayers; ++k)
                    expected[k] += k == p ? (s.playerCount - 1) * 100 : -100;
        } else {
            expected[p] += surpriseCash[number];
            if (number == 2 || number == 12)
                expected[p] -= (number == 2 ? 250 : 400) * houseUnits(s.tablePath, p);
            const int targets[] = {0, 0, 0, 0, 0, 0, 0, 0, 11, 35, 0, 18, 0, 0, 0, 24};
            if (targets[number] && targets[number] < from) expected[p] += 2000; // passing START
        }
        card.cmdOK->click();
    };
    seam.scripts.standing(QStringLiteral("frm_borton")) = [this, &s](QDialog& w) {
        auto& jail = static_cast<frm_borton&>(w);
        if (jail.cmd_fizet->isEnabled()) {
            expected[s.currentPlayer] -= 500;
            jail.cmd_fizet->click();
        } else if (jail.cmd_kartya->isEnabled()) {
            jail.cmd_kartya->click();
        } else {
            jail.cmd_marad->click();
        }
    };

    // In debt: houses sold back first, then properties mortgaged.
    seam.scripts.standing(QStringLiteral("frm_Zalog")) = [this, &s](QDialog& w) {
        auto& window = static_cast<frm_Zalog&>(w);
        const int p = s.currentPlayer;
        for (int row = 1; row <= window.ListView1->rows() && s.players[p].cash < 0;) {
            window.ListView1->clickRow(row);
            const int fieldNo = window.ListView1->row(row).value(0).toInt();
            if (window.cmd_HazElad->isEnabled()) {
                expected[p] += TelekTable::read(s.tablePath, fieldNo)->HousePrice;
                window.cmd_HazElad->click();
                ++houseSales;
            } else if (window.cmd_Zalogba->isEnabled()) {
                const int value = digits(window.ListView1->row(row).value(2));
                expected[p] = static_cast<std::int64_t>(std::nearbyint(expected[p] + value / 2.0));
                window.cmd_Zalogba->click();
                ++mortgages;
            } else {
                ++row; // its last house just sold: mortgaged at the next opening
            }
        }
        window.Command1->click();
    };
    // Still in debt: properties go, turn about, to a player who can pay their
    // worth or to the bank at their worth, mortgaged or not.
    seam.scripts.standing(QStringLiteral("frm_AdVet")) = [this, &s](QDialog& w) {
        auto& window = static_cast<frm_AdVet&>(w);
        const int p = s.currentPlayer;
        window.Op_PlayerElado[p]->click();
        while (window.ListView1->rows() > 0 && s.players[p].cash < 0) {
            window.ListView1->clickRow(1);
            const int worth = digits(window.ListView1->row(1).value(2));
            int buyer = 0;
            for (int k = 1; k <= m_players; ++k)
                if (k != p && s.players[k].onBoard && (bankSales + playerSales) % 2 &&
                    s.players[k].cash > worth + 5000)
                    buyer = k;
            if (buyer) {
                window.Op_PlayerVevo[buyer]->click();
                window.ListView1->clickRow(1);
                expected[buyer] -= worth;
                expected[p] += worth;
                window.cmd_Eladas->click();
                ++playerSales;
            } else {
                expected[p] += worth;
                window.cmd_bank->click();
                ++bankSales;
            }
        }
        window.cmd_Vissza->click();
    };
    // Manual dice: the player types the two dice he threw on the table, now
    // and then after a slip of the finger the box refuses.
    seam.scripts.standing(QStringLiteral("frm_HandPlay")) = [this, &s](QDialog& w) {
        auto& window = static_cast<frm_HandPlay&>(w);
        std::uniform_int_distribution<int> die(1, 6);
        const int first = die(m_random), second = die(m_random);
        if (m_random() % 6 == 0) {
            QTest::keyClicks(window.tx_dk1,
                             m_random() % 2 ? QStringLiteral("7") : QStringLiteral("x"));
            check(window.tx_dk1->text().isEmpty() && !window.Cmd_OK->isEnabled(),
                  QStringLiteral("the manual dice dialog kept a bad die"));
        }
        QTest::keyClicks(window.tx_dk1, QString::number(first));
        QTest::keyClicks(window.tx_dk2, QString::number(second));
        check(window.Cmd_OK->isEnabled(),
              QStringLiteral("\"OK\" stays disabled with two good dice"));
        window.Cmd_OK->click();
        check(window.dice() == std::pair{first, second},
              QStringLiteral("typed %1 and %2, the dialog gives %3 and %4")
                  .arg(first)
                  .arg(second)
                  .arg(window.dice().first)
                  .arg(window.dice().second));
        ++manualRolls;
    };
    seam.scripts.standing(QStringLiteral("frm_csod")) = [this](QDialog& w) {
        ++bankruptcies;
        static_cast<frm_csod&>(w).cmd_csod->click();
    };
    seam.scripts.standing(QStringLiteral("frm_vege")) = [this](QDialog& w) {
        auto& window = static_cast<frm_vege&>(w);
        winner = window.lb_PlayNeve->text();
        window.cmd_end->click();
    };
    // With nothing left to sell or mortgage, a player in debt gives up.
    seam.answerer = [&s](const ScriptedPlatform::Message& m) {
        if (m.title != QStringLiteral(" C S Ő D ! ")) return Answer::No;
        for (const TelekRecord& r : TelekTable::readAll(s.tablePath))
            if (r.Owner == s.currentPlayer) return Answer::No;
        return Answer::Yes;
    };
}

void Robot::settle() {
    // Between two presses a player's event loop runs: what the windows
    // posted (layout requests, moves, windows deleted later) is delivered
    // now, or the queue grows press by press and every post searches it.
    // Nobody looks at a headless game, so nothing is painted unless the
    // caller paints.
    if (!paintBetweenPresses) QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents();
    // The window system's own queue too (windows shown and hidden, exposed,
    // activated), or it keeps every event of the game; the board's timers
    // are ticked by the robot, never by the loop.
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    if (!paintBetweenPresses) QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Robot::press() {
    if (!failure.isEmpty()) return false;
    GameState& s = f.state;
    Tabla& board = *f.board;
    const int p = s.currentPlayer;
    const int from = s.players[p].field;
    const bool jailTurn = !s.doubleRolled && s.players[p].inJail && s.players[p].jailRounds > 0;
    ++presses;
    board.Command1_Click();
    if (!s.players[p].onBoard) {
        check(!s.players[p].active, QStringLiteral("a bankrupt player still in the game"));
    } else if (jailTurn) {
        ++jailTurns;
    } else if (board.Timer1.isActive()) {
        ++rolls;
        if (duringMove) duringMove();
        if (abandoned()) return failure.isEmpty();
        f.runDice();
        if (duringMove && board.lepes_timer.isActive()) duringMove();
        if (abandoned()) return failure.isEmpty();
        const int sum = s.dice1 + s.dice2;
        if (s.doubleCount < 3) {
            const int to = (from + sum) % FieldCount;
            if (from + sum >= FieldCount) expected[p] += 2000;
            if (to == 0) expected[p] += 2000;
            if (to == 4) expected[p] -= 2000;
            if (to == 38) expected[p] -= 1000;
        }
        f.runSteps();
    }
    m_afterJailTurn = jailTurn;
    m_rolled = true;
    if (checkEveryPress) checkBoard(jailTurn);
    settle();
    return failure.isEmpty();
}

void Robot::checkBoard(bool afterJailTurn) {
    GameState& s = f.state;
    Tabla& board = *f.board;
    check(!board.lepes_timer.isActive() && !board.Timer1.isActive(),
          QStringLiteral("a timer still runs after the press"));
    for (int k = 1; k <= MaxPlayers; ++k) {
        // The account is kept in 64 bits: a wrapped cash would differ.
        check(s.players[k].cash == expected[k],
              QStringLiteral("player %1 has %2 Ft, the windows showed %3 Ft")
                  .arg(k)
                  .arg(s.players[k].cash)
                  .arg(expected[k]));
        // A move ends with the player list rewritten; a jail turn rewrites
        // only the status line.
        if (k <= m_players && !afterJailTurn && !over())
            check(board.lb_vagyon[k][1]->text() == FormatCash(s.players[k].cash),
                  QStringLiteral("the player list shows another cash for player %1").arg(k));
    }
    // What must hold of any game: the cash the events told, every token on
    // its field, the owner marks the table's, a bankrupt owning nothing.
    const QString wrong = m_checks.check();
    check(wrong.isEmpty(), wrong);
    // After a load the status line holds the saved text, filled with spaces
    // that a left-aligned label does not show.
    // The first roll of a game writes the status line: before it, it is
    // empty, and so it comes back from a game saved before it.
    if (!over() && m_rolled)
        check(board.lb_Vagyon->text().trimmed() ==
                  FormatCash(s.players[s.currentPlayer].cash).trimmed(),
              QStringLiteral("the status line shows %1, player %2 has %3 Ft")
                  .arg(board.lb_Vagyon->text().trimmed())
                  .arg(s.currentPlayer)
                  .arg(s.players[s.currentPlayer].cash));
    // The board's owner marks are the table's owners.
    const std::vector<TelekRecord> table = TelekTable::readAll(s.tablePath);
    for (int n = 1; n < FieldCount && n <= int(table.size()); ++n)
        if (board.lb_Birtokos[n])
            check(board.lb_Birtokos[n]->text() ==
                      (table[n - 1].Owner ? QString::number(table[n - 1].Owner) : QString()),
                  QStringLiteral("the owner mark of field %1 is not the table's").arg(n));
}

bool Robot::playToTheEnd(int maxPresses) {
    while (!over() && presses < maxPresses)
        if (!press()) return false;
    if (!check(over(), QStringLiteral("the game did not end in %1 presses").arg(maxPresses)))
        return false;
    return checkTheEnd();
}

bool Robot::checkTheEnd() {
    int left = 0, last = 0;
    for (int k = 1; k <= MaxPlayers; ++k)
        if (f.state.players[k].onBoard) {
            ++left;
            last = k;
        }
    check(left == 1, QStringLiteral("%1 tokens left at the end").arg(left));
    check(bankruptcies == m_players - 1, QStringLiteral("%1 bankruptcies").arg(bankruptcies));
    check(left == 1 && winner == f.state.players[last].name.trimmed(),
          QStringLiteral("the game-over window named %1").arg(winner));
    return failure.isEmpty();
}

} // namespace zv
