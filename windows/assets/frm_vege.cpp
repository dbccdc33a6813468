#include "windows/assets/frm_vege.h"

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/money.h"
#include "engine/telek_table.h"
#include "platform/platform.h"
#include "windows/common/board_view.h"
#include "windows/common/board_widgets.h"
#include "windows/common/file_messages.h"
#include "windows/common/palette.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace zv {

namespace {

// The standings of a game of set length: a row a player under the result,
// then the closing words over the buttons.
constexpr double StandingsTop = 1170;
// These heights are in twips and are used twice, for the window's height and for placing the rows
// and words, so both uses must stay in step.
constexpr double StandingsRowTwips = 285;
constexpr double WordsTwips = 330;
constexpr double ButtonsTwips = 600; // the buttons' band at the bottom

// Takes the state as an argument because it runs while the base class is still being constructed,
// when m_state cannot be used yet.
double heightFor(const GameState& s) {
    if (!s.lastRoundPlayed()) return 2865;
    const int rows = std::clamp(s.playerCount, 2, MaxPlayers);
    // Four rows need 1170 + 1140 + 90 + 330 + 600 = 3330 twips. Two rows need only 2760, so the
    // usual 2865 stands.
    return std::max(2865.0,
                    StandingsTop + rows * StandingsRowTwips + 90 + WordsTwips + ButtonsTwips);
}

} // namespace

frm_vege::frm_vege(BoardView& board)
    : EndWindow(board, QStringLiteral("frm_vege"), tr("Játék vége."), 5445,
                heightFor(board.state())) {
    const int w = width();
    Label2 = makeLabel(this, QStringLiteral("Label2"), {0, 8, w, 20},
                       //: Above the winner's name, which runs across the window.
                       tr("A mai játékot"), 10, false, Qt::AlignCenter);
    Label1 = makeLabel(this, QStringLiteral("Label1"), twipsRect(50, 780, 5325, 1500), {}, 10,
                       false, Qt::AlignCenter);
    Label1->setWordWrap(true);
    cmd_end = new QPushButton(tr("&VÉGE"), this);
    cmd_end->setObjectName(QStringLiteral("cmd_end"));
    cmd_end->setGeometry((w - 110) / 2, height() - 38, 110, 30);
    connect(cmd_end, &QPushButton::clicked, this, &frm_vege::cmd_end_Click);
    // The story of the game; the window stays open behind it.
    cmd_Statisztika = new QPushButton(tr("S&tatisztika"), this);
    cmd_Statisztika->setObjectName(QStringLiteral("cmd_Statisztika"));
    cmd_Statisztika->setAutoDefault(false);
    cmd_Statisztika->setGeometry(w - 104, height() - 38, 96, 30);
    connect(cmd_Statisztika, &QPushButton::clicked, this, [this] { m_board.openStatistics(); });

    if (m_state.lastRoundPlayed())
        showStandings();
    else
        showOneLeft();
}

void frm_vege::showOneLeft() {
    // Load: the winner is the first player still in the game.
    for (int i = 1; i <= std::min<int>(m_state.playerCount, MaxPlayers) && Winner == 0; ++i)
        if (m_state.players[i].active) Winner = static_cast<std::int16_t>(i);
    if (Winner == 0) return;
    setName(m_state.players[Winner].name.trimmed(), 1770, 450, QColor(colours::DarkRed));
    const auto table = m_board.game().table().readAll();
    if (!table) tellReadFailed(m_board.platform(), m_board.boardWindow(), m_state.tablePath);
    const std::int64_t properties =
        propertiesWorth(table.value_or(std::vector<TelekRecord>{}), Winner);
    //: Below the winner's name; %1: the cash, %2: the properties' worth.
    Label1->setText(tr("Nyerte meg, vagyona készpénzben:\n%1\nIngatlanokban pedig: \n%2\n\n"
                       "Remélem azért nem bízod el magad...")
                        .arg(FormatCash(m_state.players[Winner].cash), FormatCash4(properties)));
}

void frm_vege::showStandings() {
    const auto table = m_board.game().table().readAll();
    if (!table) tellReadFailed(m_board.platform(), m_board.boardWindow(), m_state.tablePath);
    const std::vector<Standing> ranks =
        m_board.game().standings(table.value_or(std::vector<TelekRecord>{}));
    if (ranks.empty()) return;
    Winner = static_cast<std::int16_t>(ranks.front().player);
    setName(m_state.players[Winner].name.trimmed(), 1770, 450, QColor(colours::DarkRed));
    Label1->setGeometry(twipsRect(50, 780, 5325, 330));
    //: Below the winner's name; %n: the rounds played.
    Label1->setText(
        tr("Nyerte meg %n kör után, a legnagyobb vagyonnal.", nullptr, m_state.roundLimit));
    // Name and worth in two columns; the winner's row in his colour.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const Standing& rank = ranks[i];
        const double y = StandingsTop + double(i) * StandingsRowTwips;
        lb_Nev.push_back(makeLabel(
            this, QStringLiteral("lb_Nev(%1)").arg(i + 1),
            twipsRect(600, y, 2500, StandingsRowTwips),
            QStringLiteral("%1. %2").arg(i + 1).arg(m_state.players[rank.player].name.trimmed()),
            10, i == 0));
        lb_Ertek.push_back(
            makeLabel(this, QStringLiteral("lb_Ertek(%1)").arg(i + 1),
                      twipsRect(3100, y, 1750, StandingsRowTwips),
                      rank.inGame ? FormatCash(rank.worth).trimmed() : tr("csődbe ment"), 10,
                      i == 0, Qt::AlignRight | Qt::AlignVCenter));
        if (i == 0)
            for (QLabel* l : {lb_Nev.back(), lb_Ertek.back()})
                setTextColor(l, QColor(colours::DarkRed));
    }
    Label3 = makeLabel(this, QStringLiteral("Label3"),
                       twipsRect(50, height() * double(TwipsPerPixel) - ButtonsTwips - WordsTwips,
                                 5325, WordsTwips),
                       tr("Remélem azért nem bízod el magad..."), 10, false, Qt::AlignCenter);
}

void frm_vege::cmd_end_Click() {
    // The game keeps the roll disabled from here on.
    close();
}

} // namespace zv
