#include "VirtualClock.h"

#include "platform/TimerScheduler.h"

void VirtualClock::advance(platform::Millis ms) {
    const platform::Millis target = now_ + ms;
    if (scheduler_) {
        // As the program's loop before it waits: input since the last advance may have given a timer work.
        scheduler_->waiting();
        step();
        for (auto due = scheduler_->nextDue(); due && *due <= target; due = scheduler_->nextDue()) {
            if (*due > now_) {
                now_ = *due;
            }
            step();
        }
    }
    if (now_ < target) {
        now_ = target;
    }
    if (scheduler_) {
        scheduler_->waiting();
    }
}

void VirtualClock::step() {
    if (watcher_) {
        watcher_->beforeStep();
    }
    scheduler_->deliverDue();
    if (watcher_) {
        watcher_->afterStep();
    }
}
