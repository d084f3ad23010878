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
constexpr std::uint32_t kFromApplication = 1;

}  // namespace

void showOnEveryWorkspace(QWidget* widget) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return;
    }
    const xcb_window_t window = x11::windowOf(widget);
    const xcb_atom_t desktop = x11::atom(c, "_NET_WM_DESKTOP");
    const xcb_atom_t state = x11::atom(c, "_NET_WM_STATE");
    const xcb_atom_t sticky = x11::atom(c, "_NET_WM_STATE_STICKY");
    // Some window managers go by the desktop number, others by the sticky state: both are asked for.
    if (x11::isMapped(c, window)) {
        x11::askWindowManager(c, window, desktop, {kAllDesktops, kFromApplication, 0, 0, 0});
        x11::askForState(c, window, true, sticky);
        return;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    x11::addToAtomList(c, window, state, sticky);
}

bool onCurrentWorkspace(QWidget* widget) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return true;
    }
    const auto desktopOf = [c](xcb_window_t window, const char* property) {
        return x11::numberProperty(c, window, x11::atom(c, property), XCB_ATOM_CARDINAL);
    };
    const auto mine = desktopOf(x11::windowOf(widget), "_NET_WM_DESKTOP");
    const auto current = desktopOf(x11::rootWindow(c), "_NET_CURRENT_DESKTOP");
    return !mine || !current || *mine == kAllDesktops || *mine == *current;
}

}  // namespace platform
#endif
