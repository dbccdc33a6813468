#pragma once
// A fingerprint of how a game went: every event of the rules the game
// reports, with what it says, and the players and the table at every
// hand-over of the turn (what is only drawn is left out).
// Two games with the same seed and the same players come out the same
// exactly when every decision in them came out the same, so a change meant
// only to make the players faster is checked by comparing fingerprints.

#include "engine/events.h"

#include <cstdint>

namespace zv {

class GameDigest : public GameListener {
public:
    std::uint64_t value() const { return m_hash; }
    // Folds a number in: also how the digests of many games are combined.
    void add(std::int64_t number);
    template <typename... Numbers> void add(std::int64_t first, Numbers... rest) {
        add(first);
        (add(static_cast<std::int64_t>(rest)), ...);
    }

    void gameEvent(const Game& game, const GameEvent& event) override;

private:
    void addState(const Game& game);

    std::uint64_t m_hash = 0xcbf29ce484222325ULL; // FNV-1a's offset basis
};

} // namespace zv
