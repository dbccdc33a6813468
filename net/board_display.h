#pragma once
// What the host's board shows in its status area, player list and buttons
// (the engine's BoardDisplay), as a joiner's board shows it too: every text
// bounded and clean, every mark a player or none.

#include "engine/game.h"
#include "net/json_fields.h"

#include <QJsonObject>

namespace zv::net {

// The longest text of the status area or the player list (a name, a sum of
// forints, a field's name, the round).
constexpr qsizetype DisplayTextLimit = 100;

// The display's fields, written into a message's object, the texts made
// sendable: all of them, or with `was` (a display as sent) only those that
// differ from it (a list whole when any of it differs).
void writeDisplay(QJsonObject& message, const BoardDisplay& display,
                  const BoardDisplay* was = nullptr);
// Read from a message's fields, every field there; or with `onto` a change,
// the fields there put on it. A fault is kept by the reader.
BoardDisplay readDisplay(FieldReader& fields, const BoardDisplay* onto = nullptr);
// A display change's fields (as a `displayChange` holds them) put on
// `display`: false, with the fault and the display as it was, when they
// cannot be read whole.
bool putDisplayChange(const QJsonObject& change, BoardDisplay& display, ReadFailure& failure);
// The display as it is sent: its texts as a reader takes them.
BoardDisplay sendableDisplay(const BoardDisplay& display);

} // namespace zv::net
