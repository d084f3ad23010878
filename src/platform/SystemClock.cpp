#include "platform/SystemClock.h"

#include <algorithm>

#include "platform/TimerScheduler.h"

namespace platform {

QtTimerDriver::QtTimerDriver(TimerScheduler& scheduler, const Clock& clock)
    : scheduler_(scheduler), clock_(clock) {
    engine_.setSingleShot(true);
    engine_.setTimerType(Qt::PreciseTimer);
    connect(&engine_, &QTimer::timeout, this, [this] { scheduler_.deliverDue(); });
    scheduler_.setOnScheduleChanged([this] { rearm(); });
    rearm();
}

void QtTimerDriver::rearm() {
    const auto due = scheduler_.nextDue();
    if (!due) {
        engine_.stop();
        return;
    }
    const Millis wait = std::max<Millis>(0, *due - clock_.now());
    engine_.start(static_cast<int>(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

}  // namespace platform
