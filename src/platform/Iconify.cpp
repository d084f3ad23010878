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
    const auto cookie = xcb_get_property(c, 0, x11::windowOf(window), wmState, wmState, 0, 1);
    const auto answer = x11::reply(xcb_get_property_reply(c, cookie, nullptr));
    return answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) >= 4 &&
           *static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get())) == kIconicState;
}

}  // namespace platform
#endif
