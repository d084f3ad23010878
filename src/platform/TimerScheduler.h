#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

class Timer;
class Dispatcher;

// Owns the list of live timers and delivers their ticks. It holds no thread and no Qt timer of its own:
// a driver (QtTimerDriver in the program, the virtual clock in tests) is told when to wake up next and
// calls deliverDue() when that time has come.
class TimerScheduler {
public:
    explicit TimerScheduler(const Clock& clock);
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    const Clock& clock() const { return clock_; }

    // Every handler runs through the dispatcher when one is set, so an exception reaches the error report.
    void setDispatcher(Dispatcher* dispatcher) { dispatcher_ = dispatcher; }

    // When the driver should wake up next: the step in which the earliest running timer falls due, if any
    // runs, leaving out the timers passed over as idle (Timer rule 9).
    std::optional<Millis> nextDue() const;

    // On by default: timers are passed over while their tick can change nothing (Timer rule 9).
    void setIdleSkipping(bool on);

    // What the program shows (its state, its windows), looked at before a checked tick and compared after it.
    class Witness {
    public:
        virtual ~Witness() = default;
        virtual void look() = 0;
        // What differs from the last look, described; empty when nothing does.
        virtual std::string changeSinceLook() const = 0;
    };
    // A tick that should have changed nothing did: the timer's name, and what changed.
    using IdleFault = std::function<void(const std::string& timer, const std::string& change)>;
    // The checked mode, for tests: skipping off, and every tick the facility would have passed over runs
    // between two looks of the witness; where they differ, fault is told.
    void checkIdleTicks(Witness& witness, IdleFault fault);

    // Told the next wake-up time (none: nothing runs) each time it differs from the one last told, and after
    // each delivery, which uses up a one-shot alarm.
    void setOnScheduleChanged(std::function<void(std::optional<Millis>)> callback) {
        onChanged_ = std::move(callback);
    }

    // A driver calls this when the thread is about to wait, in a modal box's loop too, so that the box still
    // gets its ticks: the ticks of idle timers due by now are passed over, the idle conditions looked at
    // afresh, since a handler may have changed them, and the next wake-up announced.
    void waiting();

    // Delivers every tick due by now, once per timer, in order of due time (creation order on ties).
    // Re-entrant: a handler that runs a nested loop (a modal box) may call it again.
    void deliverDue();

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    void changed();
    // Tells the driver the next wake-up time if it has changed: at once for timer changes outside a delivery,
    // when a delivery is done, and when the thread is about to wait.
    void announce();
    Timer* nextToDeliver(Millis now, unsigned pass) const;
    void run(Timer& timer);
    void runChecked(Timer& timer);
    // Passes over, in their time, the ticks due before `before` of the timers skipped as idle: those that
    // fell due while the thread waited.
    void passSkippedTicks(Millis before);
    // Which timers are skipped as idle, looked at when the thread is about to wait or a delivery ends.
    void lookAtConditions(Millis now);

    const Clock& clock_;
    Dispatcher* dispatcher_ = nullptr;
    std::function<void(std::optional<Millis>)> onChanged_;
    std::optional<Millis> announced_;
    std::vector<Timer*> timers_;
    unsigned passes_ = 0;
    int delivering_ = 0;
    bool skipping_ = true;
    Witness* witness_ = nullptr;
    bool checking_ = false;
    IdleFault fault_;
    // Since when a handler has held the thread, if one has since the conditions were last looked at.
    std::optional<Millis> heldSince_;
};

}  // namespace platform
