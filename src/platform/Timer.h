#pragma once

#include <functional>
#include <string>

#include "platform/Clock.h"

namespace platform {

class TimerScheduler;

// A window timer with the program's own rules, which differ from QTimer's:
//  1. While Enabled and Interval != 0 the handler runs once per period. Interval 0 stops it, enabled or not.
//  2. Setting the Interval it already has changes nothing: the running countdown goes on. A different
//     Interval restarts the countdown from that moment; 0 stops it. Setting Enabled to the value it has
//     changes nothing; changing it stops the timer or starts a fresh countdown.
//  3. It starts counting when it is constructed; the first tick falls due one period later.
//  4. A tick that falls due while the thread is busy is delivered once, when it is free; missed ticks
//     are not made up.
//  5. A period shorter than the granularity (kGranularityMs) ticks at the granularity.
//  6. Ticks go on while a modal box runs its own loop: handlers then run nested inside the one that
//     showed the box, the same timer's handler included.
//  7. A countdown counts from the start of the kGranularityMs step in which it starts, so the ticks of all
//     timers whose periods are whole steps fall on steps: one wake-up delivers every tick due at that moment,
//     in creation order.
//  8. No drift: each due time is the previous one plus the period, however late that tick ran. Only a late
//     tick that has missed the next due time too starts the countdown afresh, from its own delivery.
//  9. A timer may be told when its tick can change nothing (setIdleWhile). While that holds, the facility
//     does not wake up for it, yet its countdown goes on as if each tick had come in its time, so the first
//     tick after the condition stops holding comes exactly when it would have. The condition must change
//     only in handlers (ticks, input, boxes): it is looked at when the thread is about to wait, in a box's
//     loop too, after each delivery, and for a tick that falls due in a delivery, just before it would run.
//     A tick that falls due while a timer's handler holds the thread is not passed over: it gets its one late
//     delivery (rule 4), as without skipping. One that falls due while an input handler holds the thread
//     counts as passed over in its time. The scheduler's setIdleSkipping(false) wakes up for every tick;
//     its checked mode (checkIdleTicks) runs the ticks it would pass over and tells, by the timer's name, of
//     one that changed anything.
class Timer {
public:
    static constexpr int kGranularityMs = 10;

    Timer(TimerScheduler& scheduler, int intervalMs, std::function<void()> onTimer, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    // True while the timer will tick: enabled with a non-zero period.
    bool running() const { return enabled_ && interval_ != 0; }
    // When the next tick falls due; meaningful only while running(). A timer passed over as idle catches up
    // on its due times only when the scheduler next looks at it.
    Millis dueAt() const { return due_; }

    // The condition under which a tick would change nothing (rule 9); empty: every tick may matter. The name
    // is the timer's own, for the checked mode's report.
    void setIdleWhile(std::string name, std::function<bool()> idle) {
        name_ = std::move(name);
        idleWhile_ = std::move(idle);
    }
    const std::string& name() const { return name_; }

private:
    friend class TimerScheduler;
    int period() const { return interval_ < kGranularityMs ? kGranularityMs : interval_; }
    void restartCountdown();
    // After a tick delivered at now: the next due time, from the last one (rule 8).
    void advanceCountdown(Millis now);
    bool idle() const { return idleWhile_ && idleWhile_(); }
    // Passes over, each in its time, the ticks due before t.
    void passTicksBefore(Millis t);

    TimerScheduler& scheduler_;
    int interval_;
    bool enabled_;
    std::function<void()> onTimer_;
    std::function<bool()> idleWhile_;
    std::string name_;
    Millis due_ = 0;
    unsigned lastPass_ = 0;
    // Idle when the scheduler last looked, with no tick overdue: no wake-up is asked for it.
    bool skipped_ = false;
};

}  // namespace platform
