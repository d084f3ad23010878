#include "platform/TimerScheduler.h"

#include <algorithm>

#include "platform/Dispatcher.h"
#include "platform/Timer.h"

namespace platform {

TimerScheduler::TimerScheduler(const Clock& clock) : clock_(clock) {}

void TimerScheduler::add(Timer* timer) {
    timers_.push_back(timer);
}

void TimerScheduler::remove(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    changed();
}

void TimerScheduler::changed() {
    if (delivering_ == 0) {
        announce();
    }
}

void TimerScheduler::announce() {
    const std::optional<Millis> next = nextDue();
    if (next == announced_) {
        return;
    }
    announced_ = next;
    if (onChanged_) {
        onChanged_(next);
    }
}

std::optional<Millis> TimerScheduler::nextDue() const {
    std::optional<Millis> earliest;
    for (const Timer* t : timers_) {
        if (t->running() && (!earliest || t->due_ < *earliest)) {
            earliest = t->due_;
        }
    }
    return earliest;
}

Timer* TimerScheduler::nextToDeliver(Millis now, unsigned pass) const {
    Timer* next = nullptr;
    for (Timer* t : timers_) {
        if (t->running() && t->due_ <= now && t->lastPass_ != pass && (!next || t->due_ < next->due_)) {
            next = t;
        }
    }
    return next;
}

void TimerScheduler::run(Timer& timer) {
    // Copied: the handler may destroy its own timer.
    std::function<void()> handler = timer.onTimer_;
    if (dispatcher_) {
        dispatcher_->run(handler);
    } else {
        handler();
    }
}

void TimerScheduler::deliverDue() {
    const unsigned pass = ++passes_;
    announced_.reset();  // the alarm that woke us is spent
    {
        // Changes made by handlers are announced once, at the end, even if a handler throws.
        struct Delivering {
            int& depth;
            explicit Delivering(int& d) : depth(++d) {}
            ~Delivering() { --depth; }
        } delivering(delivering_);
        // Looked up afresh each round: a handler may have set, started, stopped or destroyed timers.
        while (Timer* next = nextToDeliver(clock_.now(), pass)) {
            next->lastPass_ = pass;
            next->advanceCountdown(clock_.now());
            run(*next);
        }
    }
    announce();
}

}  // namespace platform
