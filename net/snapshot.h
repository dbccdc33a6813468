#pragma once
// The whole of a game as a joiner's board shows it: the game state and the
// host's property table, sent when a joiner comes in and whenever its view
// must be put right. The table's file and the save slot stay the host's:
// nothing of a snapshot names a file.

#include "engine/game_state.h"
#include "engine/telek_table.h"
#include "net/json_fields.h"
#include "net/limits.h"

#include <QJsonObject>
#include <cstdint>
#include <vector>

namespace zv {
class Game;
}

namespace zv::net {

struct Snapshot {
    // The state as the host's game has it, but for `tablePath` and
    // `saveSlot`, which stay empty.
    GameState state;
    // Records 1..39 of the host's table, its names, prices and rents too
    // (the host may play on a table its editor changed); `Spare` stays 0.
    std::vector<TelekRecord> table;
    // Whether the table is sent: a host sends it with a joiner's first
    // snapshot and when it changed, not with every change of the state.
    bool hasTable = true;

    bool operator==(const Snapshot&) const = default;
};

// The snapshot of a game as it stands; an unreadable table gives none of
// its records.
Snapshot snapshotOf(const Game& game);
Snapshot snapshotOf(const GameState& state, const std::vector<TelekRecord>& table);

// The snapshot's fields, written into a message's object.
void writeSnapshot(QJsonObject& message, const Snapshot& snapshot);
// Read from a message's fields; a fault is kept by the reader.
Snapshot readSnapshot(FieldReader& fields);

// What changed of the state since `was` (nothing when nothing did): the
// changed fields, and of the players those who changed, each with its
// number ("player") and its changed fields.
void writeStateChange(QJsonObject& message, const GameState& was, const GameState& now);
// Reads such a change onto `state`: a field left out keeps what it was; the
// fields there are checked as a snapshot's. A fault is kept by the reader.
void readStateChange(FieldReader& fields, GameState& state);
// A change's fields (as a `change` holds them) put on `state`: false, with
// the fault and the state as it was, when they cannot be read whole.
bool putStateChange(const QJsonObject& change, GameState& state, ReadFailure& failure);

// A fingerprint of what a joiner's board shows: every player's name, cash,
// field, jail and whether still in the game, every property's owner,
// houses and mortgage, whose turn it is, the phase and the round. Two views
// with the same digest show the same board.
std::uint64_t stateDigest(const Snapshot& snapshot);

} // namespace zv::net
