#include "windows/common/refusal_message.h"

#include "engine/verdict.h"
#include "platform/platform.h"

namespace zv {

void tellRefusal(Platform& platform, QWidget* parent, const Outcome& outcome) {
    if (outcome.kind != Outcome::Refused) return;
    platform.messageBox(parent, QStringLiteral("Hiba!"), refusalText(outcome.reason), Buttons::Ok,
                        Icon::Exclamation);
}

} // namespace zv
