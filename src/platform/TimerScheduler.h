#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Clock.h"

namespace platform {

class Timer;
class Dispatcher;

// Owns the list of live timers and delivers their ticks. It holds no thread and no Qt timer of its own:
// a driver (QtTimerDriver in the program, the virtual clock in tests) asks it for the earliest due time
// and calls deliverDue() when that time has come.
class TimerScheduler {
public:
    explicit TimerScheduler(const Clock& clock);
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    const Clock& clock() const { return clock_; }

    // Every handler runs through the dispatcher when one is set, so an exception reaches the error report.
    void setDispatcher(Dispatcher* dispatcher) { dispatcher_ = dispatcher; }

    // Called whenever the earliest due time may have changed (a timer set, started, stopped or delivered).
    void setOnScheduleChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }

    // The earliest due time among running timers, if any runs.
    std::optional<Millis> nextDue() const;

    // Delivers every tick due by now, once per timer, in order of due time (creation order on ties).
    // Re-entrant: a handler that runs a nested loop (a modal box) may call it again.
    void deliverDue();

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    void changed();

    const Clock& clock_;
    Dispatcher* dispatcher_ = nullptr;
    std::function<void()> onChanged_;
    std::vector<Timer*> timers_;
    unsigned passes_ = 0;
};

}  // namespace platform
