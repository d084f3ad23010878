/*
 * Keeps one timer's due time on the 10 ms grid and tells the scheduler when a setting moves it.
 * The scheduler in turn moves the due time on after a delivery or past skipped ticks.
 */
#include "platform/Timer.h"

#include "platform/TimerScheduler.h"

namespace platform {

namespace {

// The start of the step of the facility's granularity that holds time t.
Millis stepOf(Millis t) {
    const Millis rest = t % Timer::kGranularityMs;
    return t - (rest < 0 ? rest + Timer::kGranularityMs : rest);
}

}  // namespace

Timer::Timer(TimerScheduler& scheduler, int intervalMs, std::function<void()> onTimer, bool enabled)
    : scheduler_(scheduler), interval_(intervalMs), enabled_(enabled), onTimer_(std::move(onTimer)) {
    // Registered first, so that the scheduler already counts this timer when restartCountdown()
    // reports the change.
    scheduler_.add(this);
    restartCountdown();
}

Timer::~Timer() {
    scheduler_.remove(this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    restartCountdown();
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    enabled_ = on;
    restartCountdown();
}

void Timer::restartCountdown() {
    // Started at 1234 with a period of 50, it falls due at 1230 + 50 = 1280.
    due_ = stepOf(scheduler_.clock().now()) + period();
    scheduler_.changed();
}

void Timer::advanceCountdown(Millis now) {
    due_ += period();
    if (due_ <= now) {
        due_ = stepOf(now) + period();
    }
}

void Timer::passTicksBefore(Millis t) {
    if (due_ < t) {
        // Division rounded up: due at 100 with period 10 and t = 125, three ticks pass and the
        // next is at 130.
        const Millis missed = (t - due_ + period() - 1) / period();
        due_ += missed * period();
    }
}

}  // namespace platform
