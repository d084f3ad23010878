#include "platform/Iconify.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

bool iconified(QWidget* window) {
    return window->isMinimized();
}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {
namespace {

constexpr std::uint32_t kIconicState = 3;

}  // namespace

// The window manager's word on it is the window's WM_STATE.
bool iconified(QWidget* window) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return window->isMinimized();
    }
    const xcb_atom_t wmState = x11::atom(c, "WM_STATE");
    return x11::numberProperty(c, x11::windowOf(window), wmState, wmState) == kIconicState;
}

}  // namespace platform
#endif
