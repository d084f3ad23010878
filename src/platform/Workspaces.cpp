/*
 * Asks for a window to be on every desktop and tells whether it is on the current one, through
 * EWMH properties and messages on X11.
 */
#include "platform/Workspaces.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
namespace platform {

void showOnEveryWorkspace(QWidget*) {}

bool onCurrentWorkspace(QWidget*) {
    return true;
}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {
namespace {

constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;

}  // namespace

void showOnEveryWorkspace(QWidget* widget) {
    xcb_ewmh_connection_t* e = x11::ewmh();
    if (!e) {
        return;
    }
    // A mapped window's desktop and state belong to the window manager, so they are changed by
    // request; before mapping, the properties are written directly for it to read.
    const xcb_window_t window = x11::windowOf(widget);
    // Some window managers go by the desktop number, others by the sticky state: both are asked for.
    if (x11::isMapped(e->connection, window)) {
        xcb_ewmh_request_change_wm_desktop(e, 0, window, kAllDesktops, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        x11::askForState(e, window, true, e->_NET_WM_STATE_STICKY);
        return;
    }
    xcb_ewmh_set_wm_desktop(e, window, kAllDesktops);
    x11::addToAtomList(e->connection, window, e->_NET_WM_STATE, e->_NET_WM_STATE_STICKY);
}

bool onCurrentWorkspace(QWidget* widget) {
    xcb_ewmh_connection_t* e = x11::ewmh();
    std::uint32_t mine = 0;
    std::uint32_t current = 0;
    // The order matters: mine and current are compared only once both replies have filled them,
    // and a missing connection or reply gives true. With mine 2 and current 0 the result is false.
    return !e ||
           !xcb_ewmh_get_wm_desktop_reply(e, xcb_ewmh_get_wm_desktop(e, x11::windowOf(widget)), &mine,
                                          nullptr) ||
           !xcb_ewmh_get_current_desktop_reply(e, xcb_ewmh_get_current_desktop(e, 0), &current, nullptr) ||
           mine == kAllDesktops || mine == current;
}

}  // namespace platform
#endif
