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
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) {
        return;
    }
    xcb_connection_t* c = x11::connection();
    static const xcb_atom_t state = x11::atom(c, "_NET_WM_STATE");
    static const xcb_atom_t attention = x11::atom(c, "_NET_WM_STATE_DEMANDS_ATTENTION");
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->atom != state || change->window != x11::windowOf(window)) {
        return;
    }
    const std::vector<xcb_atom_t> held = x11::atomList(c, change->window, state);
    if (std::find(held.begin(), held.end(), attention) != held.end()) {
        x11::askForState(c, change->window, false, attention);
    }
}

}  // namespace platform
#endif
