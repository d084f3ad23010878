#include "platform/StayOnTop.h"

#include <QWidget>

#ifdef Q_OS_WIN
namespace platform {

Qt::WindowFlags stayOnTopFlags(bool on) {
    return on ? Qt::WindowFlags(Qt::WindowStaysOnTopHint) : Qt::WindowFlags();
}

void prepareStayOnTop(QWidget*, bool) {}

void requestStayOnTop(QWidget*, bool) {}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {

Qt::WindowFlags stayOnTopFlags(bool) {
    return {};
}

// Qt adds its own states to the property when it maps the window and leaves this one as it finds it.
void prepareStayOnTop(QWidget* window, bool on) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return;
    }
    const xcb_atom_t state = x11::atom(c, "_NET_WM_STATE");
    const xcb_atom_t above = x11::atom(c, "_NET_WM_STATE_ABOVE");
    if (on) {
        x11::addToAtomList(c, x11::windowOf(window), state, above);
    } else {
        x11::removeFromAtomList(c, x11::windowOf(window), state, above);
    }
}

void requestStayOnTop(QWidget* window, bool on) {
    xcb_connection_t* c = x11::connection();
    if (!c) {
        return;
    }
    x11::askForState(c, x11::windowOf(window), on, x11::atom(c, "_NET_WM_STATE_ABOVE"));
}

}  // namespace platform
#endif
