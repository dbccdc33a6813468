// The rounds of a game: each hand-over that passes the turn back to a lower
// or the same seat ends one, and a game of set length ends with its last:
// the richest by worth has won.

#include "engine/asset_rules.h"
#include "engine/game.h"
#include "engine/turn_rules.h"

#include <QCoreApplication>
#include <algorithm>

namespace zv {

bool Game::handOn(int& num) {
    GameState& s = m_state;
    const bool roundEnds = zv::nextPlayer(s, num) <= num;
    if (roundEnds && s.roundLimit > 0 && s.round >= s.roundLimit) return false;
    if (roundEnds) {
        ++s.round;
        showRound();
    }
    nextPlayer(num);
    return true;
}

QString roundLine(const GameState& s) {
    if (s.roundLimit <= 0) return {};
    //: The round under way of the game's set number of rounds.
    return QCoreApplication::translate("zv::Game", "%1. kör / %2")
        .arg(QString::number(std::min(s.round, s.roundLimit)), QString::number(s.roundLimit));
}

void Game::showRound() {
    if (!m_shown) return;
    const QString text = roundLine(m_state);
    if (m_display.round == text) return;
    m_display.round = text;
    displayChanged();
}

void Game::endAfterLastRound() {
    GameState& s = m_state;
    s.round = s.roundLimit + 1;
    s.phase = Phase::Over;
    showRound();
    m_decisions->gameOver(*this);
    setRollEnabled(false);
    const auto table = m_table.readAll();
    if (!table) fileFailed(m_table.name(), false);
    const std::vector<Standing> ranks = standings(table.value_or(std::vector<TelekRecord>{}));
    report(ev::GameOver{ranks.empty() ? 0 : ranks.front().player, true});
}

std::vector<Standing> Game::standings(const std::vector<TelekRecord>& table) const {
    const GameState& s = m_state;
    std::vector<Standing> ranks;
    for (int p = 1; p <= std::min(s.playerCount, MaxPlayers); ++p) {
        const PlayerState& player = s.players[p];
        ranks.push_back({p, player.cash, playerWorth(player.cash, table, p), player.active});
    }
    std::stable_sort(ranks.begin(), ranks.end(), [](const Standing& a, const Standing& b) {
        if (a.inGame != b.inGame) return a.inGame;
        if (!a.inGame) return false; // the bankrupt by seat
        if (a.worth != b.worth) return a.worth > b.worth;
        return a.cash > b.cash;
    });
    return ranks;
}

} // namespace zv
