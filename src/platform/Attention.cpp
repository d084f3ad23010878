/*
 * Narrows a window's native events on X11 to changes of its _NET_WM_STATE and asks for the
 * attention flag to go if held.
 */
#include "platform/Attention.h"

#include <QByteArray>
#include <QWidget>
#include <algorithm>

#ifdef Q_OS_WIN
namespace platform {

// Windows flashes a task-bar button only when a program asks it to.
void declineAttention(QWidget*, const QByteArray&, const void*) {}

}  // namespace platform
#else
#include "platform/x11/Xcb.h"

namespace platform {

void declineAttention(QWidget* window, const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t") {
        return;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by SendEvent; masked off, 0x9C counts as 0x1C, a property
    // change.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return;
    }
    xcb_ewmh_connection_t* e = x11::ewmh();
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (!e || change->atom != e->_NET_WM_STATE || change->window != x11::windowOf(window)) {
        return;
    }
    // The event names the changed property but not its value, so the list is fetched; once the
    // flag is gone, later changes ask nothing.
    const std::vector<xcb_atom_t> held = x11::atomList(e->connection, change->window, e->_NET_WM_STATE);
    if (std::find(held.begin(), held.end(), e->_NET_WM_STATE_DEMANDS_ATTENTION) != held.end()) {
        x11::askForState(e, change->window, false, e->_NET_WM_STATE_DEMANDS_ATTENTION);
    }
}

}  // namespace platform
#endif
