#pragma once

namespace platform {

class Application;
class Autostart;
class Clock;
class Cursor;
class Dialogs;
class Dispatcher;
class FullscreenWatch;
class Random;
class Screen;
class SoundCue;
class TimerScheduler;
class WindowFrames;

// What the windows need of the system, passed in: the real services in the program, doubles in tests.
struct Services {
    const Clock& clock;
    TimerScheduler& timers;
    const Dispatcher& dispatcher;
    const Screen& screen;
    const Cursor& cursor;
    SoundCue& sound;
    Dialogs& dialogs;
    Random& random;
    Application& app;
    Autostart& autostart;
    const WindowFrames& frames;
    const FullscreenWatch& fullscreen;
};

}  // namespace platform
