#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "platform/Clock.h"

namespace platform {

class TimerScheduler;

class SystemClock : public Clock {
public:
    SystemClock() { elapsed_.start(); }
    Millis now() const override { return elapsed_.elapsed(); }

private:
    QElapsedTimer elapsed_;
};

// Drives the scheduler from the message loop: one single-shot QTimer, armed only when the scheduler's next
// wake-up time changes, so nothing polls. Ticks that fell due while the thread was held come out together
// once it is free, and a modal box's own loop keeps them coming. FRUND_NO_IDLE_SKIP=1 in the environment
// turns the skipping of idle timers off.
class QtTimerDriver : public QObject {
public:
    QtTimerDriver(TimerScheduler& scheduler, const Clock& clock);
    // Timers that outlive the driver tell it nothing more.
    ~QtTimerDriver() override;

private:
    void arm(std::optional<Millis> due);

    TimerScheduler& scheduler_;
    const Clock& clock_;
    QTimer engine_;
};

}  // namespace platform
