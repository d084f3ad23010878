#include "platform/DisplayCheck.h"

#ifdef Q_OS_WIN
namespace platform {

DisplayCheck prepareDisplay() {
    return {};
}

}  // namespace platform
#else
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <optional>

#include "platform/x11/Xcb.h"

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

// RandR 1.5 names the primary monitor; an older server tells only the whole screen.
QSize primaryMonitor(xcb_connection_t* connection, const xcb_screen_t* screen) {
    const QSize whole(screen->width_in_pixels, screen->height_in_pixels);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present) {
        return whole;
    }
    const auto version = x11::reply(
        xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    if (!version || version->major_version < 1 ||
        (version->major_version == 1 && version->minor_version < 5)) {
        return whole;
    }
    const auto monitors = x11::reply(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, screen->root, 1), nullptr));
    if (!monitors) {
        return whole;
    }
    std::optional<QSize> first;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        const QSize size(it.data->width, it.data->height);
        if (it.data->primary) {
            return size;
        }
        first = first.value_or(size);
    }
    return first.value_or(whole);
}

}  // namespace

DisplayCheck prepareDisplay() {
    // Wayland lets no program place its own windows, so the pet always speaks X11 (XWayland there).
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The windows are small, so shared memory gains nothing; without it, an X server that goes away
    // leaves one line on stderr, the toolkit's own, and not a failed segment besides.
    qputenv("QT_XCB_NO_MITSHM", "1");
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return {QStringLiteral("frund: no X display to run on (DISPLAY is not set)."), {}};
    }
    int screenNumber = 0;  // asked for, xcb checks that the server has the screen
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    DisplayCheck check{problemWith(connection, screenNumber, QString::fromLocal8Bit(display)), {}};
    if (check.problem.isEmpty()) {
        check.monitor = primaryMonitor(connection, screenOf(connection, screenNumber));
    }
    xcb_disconnect(connection);
    return check;
}

}  // namespace platform
#endif
