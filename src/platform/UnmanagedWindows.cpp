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
QByteArray windowManagerName(xcb_ewmh_connection_t* e) {
    xcb_window_t check = XCB_WINDOW_NONE;
    xcb_ewmh_get_utf8_strings_reply_t name;
    const xcb_get_property_cookie_t checkOfRoot =
        xcb_ewmh_get_supporting_wm_check(e, x11::rootWindow(e->connection));
    if (!xcb_ewmh_get_supporting_wm_check_reply(e, checkOfRoot, &check, nullptr) ||
        !xcb_ewmh_get_wm_name_reply(e, xcb_ewmh_get_wm_name(e, check), &name, nullptr)) {
        return {};
    }
    QByteArray text(name.strings, static_cast<qsizetype>(name.strings_len));
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return text;
}

// The window manager of wlroots' compositors, sway's among them; on one of those that does honour moves an
// unmanaged window works as well.
bool movesIgnored() {
    xcb_ewmh_connection_t* e = x11::ewmh();
    return e && windowManagerName(e) == "wlroots wm";
}

}  // namespace

Qt::WindowFlags unmanagedFlags() {
    static const bool ignored = movesIgnored();
    return ignored ? Qt::WindowFlags(Qt::X11BypassWindowManagerHint) : Qt::WindowFlags();
}

}  // namespace platform
#endif
