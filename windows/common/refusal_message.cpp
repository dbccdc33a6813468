/*
 * Shows a refused outcome's reason in a message box over the given parent window, and passes over
 * outcomes of any other kind.
 */
#include "windows/common/refusal_message.h"

#include "engine/verdict.h"
#include "platform/platform.h"

#include <QCoreApplication>

namespace zv {

void tellRefusal(Platform& platform, QWidget* parent, const Outcome& outcome) {
    if (outcome.kind != Outcome::Refused) return;
    platform.messageBox(parent, QCoreApplication::translate("zv::RefusalMessage", "Hiba!"),
                        refusalText(outcome.reason), Buttons::Ok, Icon::Exclamation);
}

} // namespace zv
