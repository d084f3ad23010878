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
    if (onChanged_) {
        onChanged_();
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

void TimerScheduler::deliverDue() {
    const unsigned pass = ++passes_;
    for (;;) {
        // Looked up afresh each round: a handler may have set, started, stopped or destroyed timers.
        const Millis now = clock_.now();
        Timer* next = nullptr;
        for (Timer* t : timers_) {
            if (t->running() && t->due_ <= now && t->lastPass_ != pass && (!next || t->due_ < next->due_)) {
                next = t;
            }
        }
        if (!next) {
            break;
        }
        next->lastPass_ = pass;
        next->restartCountdown();
        // Copied: the handler may destroy its own timer.
        std::function<void()> handler = next->onTimer_;
        if (dispatcher_) {
            dispatcher_->run(handler);
        } else {
            handler();
        }
    }
    changed();
}

}  // namespace platform
