#include "platform/WindowDecorations.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

void requestCaptionWithoutButtons(QWidget*, bool) {}

// A tool window has no task-bar button there.
void requestNoTaskbarButton(QWidget*) {}

}  // namespace platform
#else
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/X11.h"

namespace platform {
namespace {

// The Motif hints that window managers read for decorations.
constexpr std::uint32_t kHasFunctions = 1u << 0;
constexpr std::uint32_t kHasDecorations = 1u << 1;
constexpr std::uint32_t kFuncMove = 1u << 2;
constexpr std::uint32_t kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;

std::vector<xcb_atom_t> atomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const auto cookie = xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(first, first + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    return atoms;
}

}  // namespace

void requestCaptionWithoutButtons(QWidget* window, bool withClose) {
    xcb_connection_t* c = x11::connection();
    const xcb_atom_t hints = x11::atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> value{kHasFunctions | kHasDecorations,
                                             kFuncMove | (withClose ? kFuncClose : 0u),
                                             kDecorBorder | kDecorTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints,
                        32, static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(c);
}

// The state of a window about to be mapped is its own property, which Qt adds its states to when it maps it.
void requestNoTaskbarButton(QWidget* window) {
    xcb_connection_t* c = x11::connection();
    const xcb_atom_t state = x11::atom(c, "_NET_WM_STATE");
    if (state == XCB_ATOM_NONE) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::vector<xcb_atom_t> states = atomList(c, id, state);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t skip = x11::atom(c, name);
        if (skip != XCB_ATOM_NONE && std::find(states.begin(), states.end(), skip) == states.end()) {
            states.push_back(skip);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

}  // namespace platform
#endif
