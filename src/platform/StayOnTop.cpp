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
    xcb_ewmh_connection_t* e = x11::ewmh();
    if (!e) {
        return;
    }
    if (on) {
        x11::addToAtomList(e->connection, x11::windowOf(window), e->_NET_WM_STATE, e->_NET_WM_STATE_ABOVE);
    } else {
        x11::removeFromAtomList(e->connection, x11::windowOf(window), e->_NET_WM_STATE,
                                e->_NET_WM_STATE_ABOVE);
    }
}

void requestStayOnTop(QWidget* window, bool on) {
    if (xcb_ewmh_connection_t* e = x11::ewmh()) {
        x11::askForState(e, x11::windowOf(window), on, e->_NET_WM_STATE_ABOVE);
    }
}

}  // namespace platform
#endif
