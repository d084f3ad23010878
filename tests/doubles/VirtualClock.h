#pragma once

#include "platform/Clock.h"

namespace platform {
class TimerScheduler;
}

// Told of each instant at which advance() delivers ticks, just before and just after the delivery.
// Instants nest when a handler advances time itself (a modal box open a while).
class StepWatcher {
public:
    virtual ~StepWatcher() = default;
    virtual void beforeStep() = 0;
    virtual void afterStep() = 0;
};

// Time that moves only when a test says so.
class VirtualClock : public platform::Clock {
public:
    platform::Millis now() const override { return now_; }

    // The scheduler whose ticks advance() delivers.
    void attach(platform::TimerScheduler& scheduler) { scheduler_ = &scheduler; }
    // One watcher at a time; null stops watching.
    void watch(StepWatcher* watcher) { watcher_ = watcher; }

    // Lets ms pass, delivering every tick that falls due on the way, in time order, each at its due time.
    // The thread waits before, between and after those instants, as the program's loop does, so idle timers
    // are looked at there (Timer rule 9). May be called from inside a handler (a modal box that stays open a
    // while): ticks then run nested.
    void advance(platform::Millis ms);

    // Lets ms pass with the thread held: nothing is delivered now; what fell due goes out once, at the
    // next advance().
    void busy(platform::Millis ms) { now_ += ms; }

private:
    platform::Millis now_ = 0;
    void step();

    platform::TimerScheduler* scheduler_ = nullptr;
    StepWatcher* watcher_ = nullptr;
};
