/*
 * Chooses the autostart mechanism at compile time, the registry on Windows and a desktop entry
 * elsewhere; the caller owns the result.
 */
#include "platform/autostart/SystemAutostart.h"

#ifdef _WIN32
#include "platform/autostart/RegistryAutostart.h"
#else
#include "platform/autostart/DesktopEntryAutostart.h"
#endif

namespace platform {

std::unique_ptr<Autostart> makeSystemAutostart(const QString& exePath) {
#ifdef _WIN32
    return std::make_unique<RegistryAutostart>(exePath);
#else
    return std::make_unique<DesktopEntryAutostart>(exePath);
#endif
}

}  // namespace platform
