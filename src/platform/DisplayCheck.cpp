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
namespace {

// Qt has no picture format for a screen of fewer bits per pixel: it draws nothing there, and complains of
// every picture it cannot paint.
constexpr int kFewestColourBits = 15;

// A screen the server has: xcb has checked the number.
const xcb_screen_t* screenOf(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; number > 0; --number) {
        xcb_screen_next(&it);
    }
    return it.data;
}

QString colourProblem(const xcb_screen_t* screen, const QString& display) {
    if (screen->root_depth >= kFewestColourBits) {
        return {};
    }
    return QStringLiteral(
               "frund: the X display \"%1\" shows %2-bit colour; the pet needs %3-bit colour or more.")
        .arg(display)
        .arg(screen->root_depth)
        .arg(kFewestColourBits);
}

QString problemWith(xcb_connection_t* connection, int screenNumber, const QString& display) {
    switch (xcb_connection_has_error(connection)) {
        case 0:
            return colourProblem(screenOf(connection, screenNumber), display);
        // Qt's own connection does not check it, and aborts for want of the screen.
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return QStringLiteral("frund: cannot open the X display \"%1\": its server has no screen %2.")
                .arg(display)
                .arg(screenNumber);
        default:
            return QStringLiteral("frund: cannot open the X display \"%1\".").arg(display);
    }
}

}  // namespace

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
    int screenNumber = 0;  // asked for, xcb checks that the server has the screen
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    const QString problem = problemWith(connection, screenNumber, QString::fromLocal8Bit(display));
    xcb_disconnect(connection);
    return problem;
}

}  // namespace platform
#endif
