#include "platform/WindowDecorations.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

namespace platform {

// A fixed frame, as a dialog's: the user cannot resize a window by its borders; only the program sizes it.
Qt::WindowFlags windowKind() {
    return Qt::Tool | Qt::MSWindowsFixedSizeDialogHint;
}

void requestCaptionWithoutButtons(QWidget*, CaptionFunctions) {}

void presetNoFrame(QWidget*) {}

// A tool window has no task-bar button unless it asks for one; the shell reads that as the window is shown.
void requestTaskbarButton(QWidget* window, bool listed) {
    if (!listed) {
        return;
    }
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, style | WS_EX_APPWINDOW);
}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {
namespace {

// The Motif hints that window managers read for decorations.
constexpr std::uint32_t kHasFunctions = 1u << 0;
constexpr std::uint32_t kHasDecorations = 1u << 1;
constexpr std::uint32_t kFuncMove = 1u << 2;
constexpr std::uint32_t kFuncMinimize = 1u << 3;
constexpr std::uint32_t kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;

}  // namespace

Qt::WindowFlags windowKind() {
    return Qt::Window;
}

void requestCaptionWithoutButtons(QWidget* window, CaptionFunctions functions) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return;
    }
    const xcb_atom_t hints = x11::atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> value{
        kHasFunctions | kHasDecorations,
        kFuncMove | (functions.close ? kFuncClose : 0u) | (functions.minimize ? kFuncMinimize : 0u),
        kDecorBorder | kDecorTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, x11::windowOf(window), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(c);
}

// The state of a window about to be mapped is its own property, which Qt adds its states to when it maps it.
void requestTaskbarButton(QWidget* window, bool listed) {
    xcb_ewmh_connection_t* e = x11::ewmh();
    if (listed || !e) {
        return;
    }
    for (const xcb_atom_t skip : {e->_NET_WM_STATE_SKIP_TASKBAR, e->_NET_WM_STATE_SKIP_PAGER}) {
        x11::addToAtomList(e->connection, x11::windowOf(window), e->_NET_WM_STATE, skip);
    }
}

// Written only where no window manager has: one that frames the window after all keeps its own.
void presetNoFrame(QWidget* window) {
    xcb_ewmh_connection_t* e = x11::ewmh();
    if (!e) {
        return;
    }
    const xcb_window_t id = x11::windowOf(window);
    const auto told =
        x11::reply(xcb_get_property_reply(e->connection, xcb_ewmh_get_frame_extents(e, id), nullptr));
    if (told && told->type != XCB_ATOM_NONE) {
        return;
    }
    xcb_ewmh_set_frame_extents(e, id, 0, 0, 0, 0);
}

}  // namespace platform
#endif
