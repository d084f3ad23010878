/*
 * Calls a handler and turns whatever escapes it into an error box.
 */
#include "platform/Dispatcher.h"

#include <exception>

#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace platform {

void Dispatcher::run(const std::function<void()>& handler) const {
    try {
        handler();
    } catch (const std::exception& e) {
        // The full stop is added here, so exception texts come without one.
        dialogs_.errorReport(app_.title(), QString::fromUtf8(e.what()) + QLatin1Char('.'));
    } catch (...) {
        dialogs_.errorReport(app_.title(), QStringLiteral("Unknown error."));
    }
}

}  // namespace platform
