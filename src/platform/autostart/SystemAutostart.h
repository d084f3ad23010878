#pragma once

#include <QString>
#include <memory>

#include "platform/Autostart.h"

namespace platform {

// Autostart for the platform the program was built for, starting the executable at exePath.
std::unique_ptr<Autostart> makeSystemAutostart(const QString& exePath);

}  // namespace platform
