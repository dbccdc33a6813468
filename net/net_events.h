#pragma once
// The game's events as a host sends them to its joiners, each kind with
// its own fields, and read back into the same engine types. A file that
// failed on the host (ev::FileFailed) is the host's own business and its
// name is never sent, nor the text of a card drawn from a deck whose file
// is missing (it names the file).

#include "engine/events.h"
#include "net/json_fields.h"

#include <QJsonObject>

namespace zv::net {

// Whether an event can go to the joiners: every kind but a failed file.
bool sendable(const GameEvent& event);
// Whether the host sends it: the dice's frames on their way (a face, their
// rattle, their pace) a joiner's board draws itself, so of a roll the host
// sends its start and its throw, not a dozen messages more to everyone.
bool sentToJoiners(const GameEvent& event);
// The event's fields, written into a message's object; nothing for one
// that is not sent.
void writeEvent(QJsonObject& message, const GameEvent& event);
// Read from a message's fields; a fault is kept by the reader.
GameEvent readEvent(FieldReader& fields);

} // namespace zv::net
