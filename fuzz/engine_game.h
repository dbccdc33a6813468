#pragma once
// A short game of the engine alone for a fuzz target: a table and perhaps a
// saved game from the input, the dice from the input's remaining bytes,
// computer players in every seat (the simple one unless the saved game
// names another strength), the game shown so that what is only shown is
// made too, and after every press the checks that must hold whatever the
// input (GameChecks).

#include "engine/game_checks.h"
#include "fuzz_check.h"
#include "players/headless_game.h"

#include <QByteArray>

namespace zv::fuzz {

class EngineGame : public HeadlessGame {
public:
    EngineGame(std::vector<TelekRecord> table, QByteArray dice)
        : HeadlessGame(std::move(table), cards(), cards(), [this] { return nextDie(); }),
          m_dice(std::move(dice)), m_checks(game()) {}

    // The cash every player starts from, as the game stands now.
    void countFromHere() { m_checks.countFromHere(); }

    // Presses the roll button up to `presses` times, checking after each
    // that the move ended and the game holds.
    void play(int presses) {
        for (int i = 0; i < presses && game().display().rollEnabled; ++i) {
            press();
            ZV_CHECK(!game().moving());
            check();
        }
    }

    void check() {
        const QString wrong = m_checks.check();
        if (!wrong.isEmpty()) ZV_FAIL(qPrintable(wrong));
    }

private:
    // Fifteen cards of no text: the effects are the game's, by number.
    static QByteArray cards() {
        QByteArray b = "Kártyák\r\n";
        for (int n = 1; n <= 15; ++n)
            b += "Kártya " + QByteArray::number(n) + "\r\n";
        return b;
    }
    double nextDie() {
        if (m_dice.isEmpty()) return 0.5;
        const auto b = static_cast<unsigned char>(m_dice[m_at++ % m_dice.size()]);
        return (b + 0.5) / 256.0;
    }

    QByteArray m_dice;
    qsizetype m_at = 0;
    GameChecks m_checks;
};

} // namespace zv::fuzz
