#pragma once

#include <xcb/xcb_ewmh.h>

#include <QAbstractNativeEventFilter>

#include "platform/FullscreenWatch.h"

namespace platform::x11 {

// Follows the window manager's record of the active window (the root's _NET_ACTIVE_WINDOW), the windows it
// manages (_NET_CLIENT_LIST) and their stacking (_NET_CLIENT_LIST_STACKING), and the active window's state
// (its _NET_WM_STATE), as the X server reports their changes on the toolkit's connection.
class ActiveWindowWatch final : public FullscreenWatch, public QAbstractNativeEventFilter {
public:
    explicit ActiveWindowWatch(xcb_ewmh_connection_t& e);
    ~ActiveWindowWatch() override;

    bool fullscreenActive() const override { return fullscreen_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void followActiveWindow();
    bool activeIsFullscreen() const;
    // Takes in a change the X server reported.
    void update();
    // Asks the X server for its time now, which comes back as a change of timeProbe_ on probeWindow_.
    void askServerTime();
    void bringActiveToFront(xcb_timestamp_t time);
    void checkActiveInFront();
    bool ownWindowAboveActive() const;

    xcb_ewmh_connection_t& e_;
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t timeProbe_;
    xcb_window_t probeWindow_;
    xcb_window_t active_ = XCB_WINDOW_NONE;
    bool fullscreen_ = false;
    // Requests to bring the fullscreen window in front since the stacking last showed it there.
    int frontRequests_ = 0;
};

}  // namespace platform::x11
