#pragma once

#include "platform/Clock.h"

namespace platform {
class TimerScheduler;
}

// Time that moves only when a test says so.
class VirtualClock : public platform::Clock {
public:
    platform::Millis now() const override { return now_; }

    // The scheduler whose ticks advance() delivers.
    void attach(platform::TimerScheduler& scheduler) { scheduler_ = &scheduler; }

    // Lets ms pass, delivering every tick that falls due on the way, in time order, each at its due time.
    // May be called from inside a handler (a modal box that stays open a while): ticks then run nested.
    void advance(platform::Millis ms);

    // Lets ms pass with the thread held: nothing is delivered now; what fell due goes out once, at the
    // next advance().
    void busy(platform::Millis ms) { now_ += ms; }

private:
    platform::Millis now_ = 0;
    platform::TimerScheduler* scheduler_ = nullptr;
};
