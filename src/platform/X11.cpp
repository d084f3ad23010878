/*
 * Lends out the xcb connection that Qt owns, so callers must not close it, and resolves atom names
 * over it.
 */
#include "platform/X11.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform::x11 {

xcb_connection_t* connection() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    if (!c) {
        return XCB_ATOM_NONE;
    }
    const auto cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    // Blocks until the server answers, on every call, as no atom is cached. The reply is the
    // caller's to free; freeing null does nothing.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

}  // namespace platform::x11
