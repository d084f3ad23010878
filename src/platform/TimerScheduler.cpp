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

void TimerScheduler::setIdleSkipping(bool on) {
    passSkippedTicks(clock_.now());
    skipping_ = on;
    lookAtConditions(clock_.now());
    announce();
}

void TimerScheduler::checkIdleTicks(Witness& witness, IdleFault fault) {
    witness_ = &witness;
    fault_ = std::move(fault);
    setIdleSkipping(false);
}

void TimerScheduler::waiting() {
    passSkippedTicks(clock_.now() + 1);
    lookAtConditions(clock_.now());
    announce();
}

void TimerScheduler::passSkippedTicks(Millis before) {
    // Ticks that fell due while a handler held the thread get their late delivery, as without skipping.
    if (heldSince_ && *heldSince_ < before) {
        before = *heldSince_;
    }
    const Millis now = clock_.now();
    for (Timer* t : timers_) {
        if (!t->skipped_ || !t->running()) {
            continue;
        }
        if (t->idle()) {
            t->passTicksBefore(before);
        } else {
            // Given work by a handler the scheduler did not see end (an input in the same turn of the loop as
            // this wake-up): its last tick due by now comes late, on its beat.
            t->passTicksBefore(std::min(before, now - t->period() + 1));
        }
    }
}

void TimerScheduler::lookAtConditions(Millis now) {
    for (Timer* t : timers_) {
        t->skipped_ = skipping_ && t->running() && t->due_ > now && t->idle();
    }
    heldSince_.reset();  // the thread is free from here
}

std::optional<Millis> TimerScheduler::nextDue() const {
    std::optional<Millis> earliest;
    for (const Timer* t : timers_) {
        if (t->running() && !t->skipped_ && (!earliest || t->due_ < *earliest)) {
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
    if (!heldSince_) {
        heldSince_ = clock_.now();
    }
    // Copied: the handler may destroy its own timer.
    std::function<void()> handler = timer.onTimer_;
    if (dispatcher_) {
        dispatcher_->run(handler);
    } else {
        handler();
    }
}

void TimerScheduler::runChecked(Timer& timer) {
    // A tick that falls due inside a checked one, in a box's loop, is checked by the outer look alone.
    if (checking_) {
        run(timer);
        return;
    }
    const std::string name = timer.name();  // the handler may destroy its own timer
    witness_->look();
    checking_ = true;
    run(timer);
    checking_ = false;
    if (const std::string change = witness_->changeSinceLook(); !change.empty()) {
        fault_(name, change);
    }
}

void TimerScheduler::deliverDue() {
    const unsigned pass = ++passes_;
    announced_.reset();  // the alarm that woke us is spent
    // Those due now are looked at in turn: a tick before them in this delivery may give them work.
    passSkippedTicks(clock_.now());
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
            if (witness_ && next->idle()) {
                runChecked(*next);
            } else if (!skipping_ || !next->idle()) {
                run(*next);
            }
        }
    }
    lookAtConditions(clock_.now());
    announce();
}

}  // namespace platform
