#include "platform/SystemWindowFrames.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <dwmapi.h>
#include <windows.h>
#else
#include "platform/x11/Xcb.h"
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN
// Windows' own record follows every move at once.
std::optional<QPoint> framedOrigin(const QWidget& window, const QMargins&) {
    return window.geometry().topLeft();
}

// Windows' own rectangles. Qt's margins leave out the border that Windows 10 keeps invisible around a
// sizeable frame, which Wine draws in full; the desktop window manager, where it composes the frame,
// tells the part that is seen, and elsewhere the whole window rectangle is.
std::optional<QMargins> systemFrame(const QWidget& window, const QWindow&) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    RECT outer;
    RECT client;
    POINT origin{0, 0};
    const bool seen =
        SUCCEEDED(DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &outer, sizeof outer));
    if ((!seen && !GetWindowRect(hwnd, &outer)) || !GetClientRect(hwnd, &client) ||
        !ClientToScreen(hwnd, &origin)) {
        return std::nullopt;
    }
    const QMargins physical(origin.x - outer.left, origin.y - outer.top,
                            outer.right - origin.x - client.right, outer.bottom - origin.y - client.bottom);
    return physical / window.devicePixelRatioF();
}
#else
// Asked of the X server itself, past the toolkit's record of the last configure event: none while the
// window manager's frame is too small to hold the window with the frame it told. KWin, framing a window,
// tells the frame first and holds the window in a frame of one pixel at the screen's corner until it
// moves the frame into place.
std::optional<QPoint> framedOrigin(const QWidget& window, const QMargins& frame) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return window.geometry().topLeft();
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto client = x11::reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    if (!client) {
        return std::nullopt;
    }
    const auto place = x11::reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, client->root, 0, 0), nullptr));
    const auto outer =
        x11::reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, x11::outermost(c, id)), nullptr));
    const QSize held = QSize(client->width, client->height).grownBy(frame * window.devicePixelRatio());
    if (!place || !outer || outer->width < held.width() || outer->height < held.height()) {
        return std::nullopt;
    }
    return QPoint(place->dst_x, place->dst_y);
}

// The window manager's _NET_FRAME_EXTENTS as the toolkit has taken them in: none until it has told them.
// Until then the toolkit measures the window's place in its frame instead, which a frame still being built
// (KWin's, above) makes smaller than the window: no frame at all.
std::optional<QMargins> systemFrame(const QWidget&, const QWindow& handle) {
    const QMargins frame = handle.frameMargins();
    const bool measurable =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return frame.isNull() || !measurable ? std::nullopt : std::optional(frame);
}
#endif

}  // namespace

std::optional<QMargins> SystemWindowFrames::frameOf(const QWidget& window) const {
    // Without a window system nobody draws a frame.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return QMargins();
    }
    // The window system's own record, which follows a new frame at once; the widget's lags until the
    // window moves.
    const QWindow* handle = window.windowHandle();
    if (!window.testAttribute(Qt::WA_WState_Created) || !handle) {
        return std::nullopt;
    }
    return systemFrame(window, *handle);
}

std::optional<QPoint> SystemWindowFrames::clientOrigin(const QWidget& window) const {
    const std::optional<QMargins> frame = frameOf(window);
    return frame ? framedOrigin(window, *frame) : std::nullopt;
}

#ifdef Q_OS_WIN
bool SystemWindowFrames::tellsNewFrame(const QByteArray&, const void*) const {
    return false;
}
#else
// The window manager tells the frame it draws in the window's _NET_FRAME_EXTENTS.
bool SystemWindowFrames::tellsNewFrame(const QByteArray& eventType, const void* message) const {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const xcb_ewmh_connection_t* e = x11::ewmh();
    return e && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == e->_NET_FRAME_EXTENTS;
}
#endif

}  // namespace platform
