#include "VirtualClock.h"

#include "platform/TimerScheduler.h"

void VirtualClock::advance(platform::Millis ms) {
    const platform::Millis target = now_ + ms;
    if (scheduler_) {
        scheduler_->deliverDue();
        for (auto due = scheduler_->nextDue(); due && *due <= target; due = scheduler_->nextDue()) {
            if (*due > now_) {
                now_ = *due;
            }
            scheduler_->deliverDue();
        }
    }
    if (now_ < target) {
        now_ = target;
    }
}
