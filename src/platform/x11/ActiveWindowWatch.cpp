#include "platform/x11/ActiveWindowWatch.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/x11/Xcb.h"

namespace platform::x11 {

ActiveWindowWatch::ActiveWindowWatch(xcb_ewmh_connection_t& e)
    : e_(e),
      c_(e.connection),
      root_(rootWindow(c_)),
      timeProbe_(atom(c_, "_FRUND_TIME")),
      probeWindow_(xcb_generate_id(c_)) {
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, 0, probeWindow_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    QCoreApplication::instance()->installNativeEventFilter(this);
    selectEvents(c_, root_, XCB_EVENT_MASK_PROPERTY_CHANGE);
    followActiveWindow();
    fullscreen_ = activeIsFullscreen();
}

ActiveWindowWatch::~ActiveWindowWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(c_, probeWindow_);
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
    if (change->window == root_ && change->atom == e_._NET_ACTIVE_WINDOW) {
        followActiveWindow();
        update();
    } else if (change->window == root_ && change->atom == e_._NET_CLIENT_LIST) {
        // Some window managers (openbox) go on naming a window that has closed as the active one.
        update();
    } else if (change->window == root_ && change->atom == e_._NET_CLIENT_LIST_STACKING && fullscreen_) {
        checkActiveInFront();
    } else if (change->window == active_ && change->atom == e_._NET_WM_STATE) {
        update();
    } else if (change->window == probeWindow_ && change->atom == timeProbe_ && fullscreen_) {
        bringActiveToFront(change->time);
    }
    // The toolkit hears of every change as well.
    return false;
}

// Windows once active stay selected: one of them may be the program's own, whose events the toolkit needs,
// and the changes of any but the active one are passed over.
void ActiveWindowWatch::followActiveWindow() {
    active_ = XCB_WINDOW_NONE;
    xcb_ewmh_get_active_window_reply(&e_, xcb_ewmh_get_active_window(&e_, 0), &active_, nullptr);
    if (active_ != XCB_WINDOW_NONE) {
        selectEvents(c_, active_, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
}

bool ActiveWindowWatch::activeIsFullscreen() const {
    // A window that is no longer managed, gone or withdrawn, or none at all, covers nothing.
    const std::vector<xcb_window_t> managed = windowList(c_, root_, e_._NET_CLIENT_LIST);
    if (std::find(managed.begin(), managed.end(), active_) == managed.end()) {
        return false;
    }
    const std::vector<xcb_atom_t> states = atomList(c_, active_, e_._NET_WM_STATE);
    return std::find(states.begin(), states.end(), e_._NET_WM_STATE_FULLSCREEN) != states.end();
}

void ActiveWindowWatch::update() {
    const bool fullscreen = activeIsFullscreen();
    if (fullscreen == fullscreen_) {
        return;
    }
    fullscreen_ = fullscreen;
    emit changed();
    if (fullscreen_) {
        frontRequests_ = 0;
        askServerTime();
    }
}

// A window manager may take the request to bring the fullscreen window back in front for stale all the
// same: mutter gives a request of no time (a pager's) the time it handles it, after the program's own. Once
// the stacking shows one of the program's windows over it, the request goes again with a newer time, a few
// times at most, so as not to fight a window manager that keeps it there.
void ActiveWindowWatch::checkActiveInFront() {
    constexpr int kMostRequests = 3;
    if (!ownWindowAboveActive()) {
        frontRequests_ = 0;
    } else if (frontRequests_ < kMostRequests) {
        ++frontRequests_;
        askServerTime();
    }
}

// The stacking lists the managed windows from the bottom up; the program's own are those with ids of its
// connection.
bool ActiveWindowWatch::ownWindowAboveActive() const {
    const std::vector<xcb_window_t> stacking = windowList(c_, root_, e_._NET_CLIENT_LIST_STACKING);
    const auto active = std::find(stacking.begin(), stacking.end(), active_);
    const xcb_setup_t* setup = xcb_get_setup(c_);
    return active != stacking.end() && std::any_of(active + 1, stacking.end(), [setup](xcb_window_t window) {
               return (window & ~setup->resource_id_mask) == setup->resource_id_base;
           });
}

// A window manager takes a request for the active window as stale when it is older than the user's last
// action, which a busy program may be behind, the user having made the fullscreen window active meanwhile
// (mutter then leaves the program's windows on top). The request goes with the X server's time of now: a
// property change on a window of the program's own reports it.
void ActiveWindowWatch::askServerTime() {
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, probeWindow_, timeProbe_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c_);
}

// The program's windows have just asked the window manager, on this same connection, to keep them on top no
// longer. Mutter raises each window whose ABOVE state it takes away, and has no layer of its own for a
// fullscreen window: asked for once more after them, the fullscreen window comes back in front.
void ActiveWindowWatch::bringActiveToFront(xcb_timestamp_t time) {
    xcb_ewmh_request_change_active_window(&e_, 0, active_, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL, time,
                                          XCB_WINDOW_NONE);
    xcb_flush(c_);
}

}  // namespace platform::x11
