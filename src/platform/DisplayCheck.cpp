#include "platform/DisplayCheck.h"

#ifdef Q_OS_WIN
namespace platform {

QString prepareDisplay() {
    return {};
}

}  // namespace platform
#else
#include <xcb/xcb.h>

#include <QByteArray>

namespace platform {

QString prepareDisplay() {
    // Wayland lets no program place its own windows, so the pet always speaks X11 (XWayland there).
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The windows are small, so shared memory gains nothing; without it, an X server that goes away
    // leaves one line on stderr, the toolkit's own, and not a failed segment besides.
    qputenv("QT_XCB_NO_MITSHM", "1");
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return QStringLiteral("frund: no X display to run on (DISPLAY is not set).");
    }
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return QStringLiteral("frund: cannot open the X display \"%1\".")
            .arg(QString::fromLocal8Bit(display));
    }
    return {};
}

}  // namespace platform
#endif
