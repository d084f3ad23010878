/*
 * Moves a shown X11 window by one configure request sent straight to the server, and returns false
 * where it sends none.
 */
#include "platform/WindowMove.h"

#include <QPoint>
#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

bool moveShownWindow(QWidget&, QPoint, bool) {
    return false;
}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {

bool moveShownWindow(QWidget& window, QPoint to, bool toTop) {
    xcb_connection_t* c = x11::connection();
    if (!c || !window.isVisible()) {
        return false;
    }
    // Values follow the order of the mask's bits, so the stack mode comes last and goes unread
    // without its bit; x = -5 travels as 0xFFFFFFFB.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(to.x()), static_cast<std::uint32_t>(to.y()),
                                   XCB_STACK_MODE_ABOVE};
    const std::uint16_t fields = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    xcb_configure_window(c, x11::windowOf(&window), toTop ? fields | XCB_CONFIG_WINDOW_STACK_MODE : fields,
                         place);
    xcb_flush(c);
    return true;
}

}  // namespace platform
#endif
