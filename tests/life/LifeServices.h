#pragma once

#include <cstdint>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "RecordingSound.h"
#include "VirtualClock.h"
#include "platform/Dispatcher.h"
#include "platform/Services.h"
#include "platform/SystemApplication.h"
#include "platform/SystemRandom.h"
#include "platform/TimerScheduler.h"
#include "platform/autostart/DesktopEntryAutostart.h"

// Every service of one life of the pet: virtual time with boxes and sounds that last in it, a screen and
// a pointer of the run's choosing, draws from a seed, and the real application (its task-bar entry is what
// minimising and restoring go through) and autostart entry (under the configuration home the run set).
struct LifeServices {
    explicit LifeServices(std::uint32_t seed) : random(seed) {
        clock.attach(scheduler);
        scheduler.setDispatcher(&dispatcher);
    }

    VirtualClock clock;
    platform::TimerScheduler scheduler{clock};
    FakeScreen screen;
    FakeCursor cursor;
    FakeWindowFrames frames;
    FakeFullscreenWatch fullscreen;
    RecordingSound sound{clock};
    FakeDialogs dialogs{clock};
    platform::SystemRandom random;
    platform::SystemApplication app;
    platform::DesktopEntryAutostart autostart{app.exePath()};
    platform::Dispatcher dispatcher{dialogs, app};
    platform::Services services{clock,   scheduler, dispatcher, screen,    cursor, sound,
                                dialogs, random,    app,        autostart, frames, fullscreen};
};
