#include "platform/UnmanagedWindows.h"

#ifdef Q_OS_WIN
namespace platform {

Qt::WindowFlags unmanagedFlags() {
    return {};
}

}  // namespace platform
#else
#include <QByteArray>

#include "platform/x11/Xcb.h"

namespace platform {
namespace {

// The name the window manager gives itself on its check window; empty without one.
QByteArray windowManagerName(xcb_connection_t* c) {
    const xcb_window_t check =
        x11::windowProperty(c, x11::rootWindow(c), x11::atom(c, "_NET_SUPPORTING_WM_CHECK"));
    if (check == XCB_WINDOW_NONE) {
        return {};
    }
    const xcb_atom_t utf8 = x11::atom(c, "UTF8_STRING");
    const auto answer = x11::reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, check, x11::atom(c, "_NET_WM_NAME"), utf8, 0, 64), nullptr));
    if (!answer || answer->type != utf8) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(answer.get())),
                      xcb_get_property_value_length(answer.get()));
}

// The window manager of wlroots' compositors, sway's among them; on one of those that does honour moves an
// unmanaged window works as well.
bool movesIgnored() {
    xcb_connection_t* c = x11::connection();
    return c && windowManagerName(c) == "wlroots wm";
}

}  // namespace

Qt::WindowFlags unmanagedFlags() {
    static const bool ignored = movesIgnored();
    return ignored ? Qt::WindowFlags(Qt::X11BypassWindowManagerHint) : Qt::WindowFlags();
}

}  // namespace platform
#endif
