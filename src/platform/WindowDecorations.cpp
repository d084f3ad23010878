#include "platform/WindowDecorations.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

void requestCaptionWithoutButtons(QWidget*, bool) {}

}  // namespace platform
#else
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <cstdint>

namespace platform {
namespace {

// The Motif hints that window managers read for decorations.
constexpr std::uint32_t kHasFunctions = 1u << 0;
constexpr std::uint32_t kHasDecorations = 1u << 1;
constexpr std::uint32_t kFuncMove = 1u << 2;
constexpr std::uint32_t kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie =
        xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return result;
}

}  // namespace

void requestCaptionWithoutButtons(QWidget* window, bool withClose) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) {
        return;
    }
    const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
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

}  // namespace platform
#endif
