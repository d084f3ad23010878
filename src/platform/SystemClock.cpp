#include "platform/SystemClock.h"

#include <QAbstractEventDispatcher>
#include <algorithm>

#include "platform/TimerScheduler.h"

namespace platform {

QtTimerDriver::QtTimerDriver(TimerScheduler& scheduler, const Clock& clock)
    : scheduler_(scheduler), clock_(clock) {
    engine_.setSingleShot(true);
    engine_.setTimerType(Qt::PreciseTimer);
    connect(&engine_, &QTimer::timeout, this, [&scheduler] { scheduler.deliverDue(); });
    // A modal box opened by a handler runs its own loop before the delivery that called the handler ends,
    // and input handled before the thread waits may have given an idle timer work.
    if (auto* loop = QAbstractEventDispatcher::instance()) {
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [&scheduler] { scheduler.waiting(); });
    }
    // For the benchmark's comparison with a wake-up for every tick.
    if (qEnvironmentVariable("FRUND_NO_IDLE_SKIP") == QStringLiteral("1")) {
        scheduler.setIdleSkipping(false);
    }
    scheduler.setOnScheduleChanged([this](std::optional<Millis> due) { arm(due); });
    arm(scheduler.nextDue());
}

QtTimerDriver::~QtTimerDriver() {
    scheduler_.setOnScheduleChanged({});
}

void QtTimerDriver::arm(std::optional<Millis> due) {
    if (!due) {
        engine_.stop();
        return;
    }
    const Millis wait = std::max<Millis>(0, *due - clock_.now());
    engine_.start(static_cast<int>(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

}  // namespace platform
