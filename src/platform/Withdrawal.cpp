#include "platform/Withdrawal.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

void awaitLetGo(QWidget*) {}

}  // namespace platform
#else
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "platform/x11/Xcb.h"

namespace platform {
namespace {

constexpr std::uint32_t kWithdrawnState = 0;
constexpr int kMostWaitMs = 5000;
constexpr int kLookAgainMs = 2;

// The window manager has let a window go once it has taken its WM_STATE away or set it to Withdrawn, and
// has given it back to the root from its frame, in whichever order it does them.
bool held(xcb_connection_t* c, xcb_window_t window, xcb_atom_t wmState) {
    const auto state = x11::numberProperty(c, window, wmState, wmState);
    return !x11::isMapped(c, window) &&
           ((state && *state != kWithdrawnState) || x11::outermost(c, window) != window);
}

}  // namespace

// Qt keeps the native window across a change of flags, though the widget counts as not created meanwhile.
void awaitLetGo(QWidget* window) {
    xcb_connection_t* c = x11::connection();
    const QWindow* native = window->windowHandle();
    if (!c || !native || !native->handle()) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(native->winId());
    const xcb_atom_t wmState = x11::atom(c, "WM_STATE");
    QElapsedTimer waited;
    waited.start();
    while (held(c, id, wmState) && waited.elapsed() < kMostWaitMs) {
        QThread::msleep(kLookAgainMs);
    }
}

}  // namespace platform
#endif
