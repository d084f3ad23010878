#include "platform/x11/ActiveWindowWatch.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/x11/Xcb.h"

namespace platform::x11 {

ActiveWindowWatch::ActiveWindowWatch(xcb_connection_t* c)
    : c_(c),
      root_(rootWindow(c)),
      activeWindow_(atom(c, "_NET_ACTIVE_WINDOW")),
      clientList_(atom(c, "_NET_CLIENT_LIST")),
      state_(atom(c, "_NET_WM_STATE")),
      fullscreenState_(atom(c, "_NET_WM_STATE_FULLSCREEN")) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    selectEvents(c_, root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
    followActiveWindow();
}

ActiveWindowWatch::~ActiveWindowWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ActiveWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window == root_ && change->atom == activeWindow_) {
        followActiveWindow();
    } else if (change->window == root_ && change->atom == clientList_) {
        // Some window managers (openbox) go on naming a window that has closed as the active one.
        readState();
    } else if (change->window == active_ && change->atom == state_) {
        readState();
    }
    // The toolkit hears of every change as well.
    return false;
}

// Windows once active stay selected: one of them may be the program's own, whose events the toolkit needs,
// and the changes of any but the active one are passed over.
void ActiveWindowWatch::followActiveWindow() {
    active_ = windowProperty(c_, root_, activeWindow_);
    if (active_ != XCB_WINDOW_NONE) {
        selectEvents(c_, active_, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
    readState();
}

void ActiveWindowWatch::readState() {
    // A window that is no longer managed, gone or withdrawn, or none at all, covers nothing.
    const std::vector<xcb_window_t> managed = windowList(c_, root_, clientList_);
    const bool managedNow = std::find(managed.begin(), managed.end(), active_) != managed.end();
    const std::vector<xcb_atom_t> states =
        managedNow ? atomList(c_, active_, state_) : std::vector<xcb_atom_t>();
    const bool fullscreen = std::find(states.begin(), states.end(), fullscreenState_) != states.end();
    if (fullscreen != fullscreen_) {
        fullscreen_ = fullscreen;
        emit changed();
    }
}

}  // namespace platform::x11
