/*
 * Measures the frame around a window from Qt's two rectangles for it, and finds the place of its
 * client area by asking the X server where there is one. Where the server gives no answer, the
 * place falls back to Qt's own record.
 */
#include "platform/SystemWindowFrames.h"

#include <QGuiApplication>
#include <QWidget>

#ifndef Q_OS_WIN
#include <cstdlib>

#include "platform/x11/Xcb.h"
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN
std::optional<QPoint> serverOrigin(const QWidget&) {
    return std::nullopt;
}
#else
// Asked of the X server itself, past the toolkit's record of the last configure event.
std::optional<QPoint> serverOrigin(const QWidget& window) {
    xcb_connection_t* c = x11::connection();
    // winId() would create a native window for a widget that has none, so such a widget is turned
    // away first.
    if (!c || !window.testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry) {
        return std::nullopt;
    }
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    // The window's own corner (0, 0) is translated to the root, since the position in the geometry
    // reply is relative to the parent, which may be the window manager's frame.
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
    if (!place) {
        return std::nullopt;
    }
    const QPoint origin(place->dst_x, place->dst_y);
    std::free(place);
    return origin;
}
#endif

}  // namespace

std::optional<QMargins> SystemWindowFrames::frameOf(const QWidget& window) const {
    // Without a window system nobody draws a frame.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return QMargins();
    }
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    // A frame of four zeros counts as not known yet, just like a window not created.
    if (!window.testAttribute(Qt::WA_WState_Created) || frame.isNull()) {
        return std::nullopt;
    }
    return frame;
}

QPoint SystemWindowFrames::clientOrigin(const QWidget& window) const {
    return serverOrigin(window).value_or(window.geometry().topLeft());
}

}  // namespace platform
