#include "platform/WindowFocus.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

void offerNoFocus(QWidget*) {}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {

// Qt writes the protocols once, when it creates the window.
void offerNoFocus(QWidget* window) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return;
    }
    x11::removeFromAtomList(c, x11::windowOf(window), x11::atom(c, "WM_PROTOCOLS"),
                            x11::atom(c, "WM_TAKE_FOCUS"));
}

}  // namespace platform
#endif
