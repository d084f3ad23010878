/*
 * Wires one set of services together for a test. Members are built in the order they are declared,
 * so the clock precedes the doubles that take it, the dispatcher follows dialogs and app, and
 * services comes last, when all it is given exists.
 */
#pragma once

#include "FakeApplication.h"
#include "FakeAutostart.h"
#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "RecordingSound.h"
#include "ScriptedRandom.h"
#include "VirtualClock.h"
#include "platform/Dispatcher.h"
#include "platform/Services.h"
#include "platform/TimerScheduler.h"

// Every service a window needs, as doubles on one virtual clock.
struct FakeServices {
    FakeServices() {
        // The link runs both ways: the scheduler already has the clock from its initialiser.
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
    ScriptedRandom random;
    FakeApplication app;
    FakeAutostart autostart;
    platform::Dispatcher dispatcher{dialogs, app};
    platform::Services services{clock,   scheduler, dispatcher, screen,    cursor, sound,
                                dialogs, random,    app,        autostart, frames, fullscreen};
};
