#pragma once

#include <QString>

// What Qt says that is no news to a test: the offscreen platform cannot raise a window or make it
// see-through and says so each time, on Windows it has no fonts, and a run outside a desktop session has no
// runtime directory.
inline bool isPlatformNoise(const QString& message) {
    return message.startsWith(QLatin1String("This plugin does not support")) ||
           message.startsWith(QLatin1String("QFontDatabase: Cannot find font directory")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}
