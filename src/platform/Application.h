#pragma once

#include <QString>

class QWidget;

namespace platform {

// The application as a whole: its title and task-bar entry, and where its executable lives.
class Application {
public:
    virtual ~Application() = default;
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // The directory that holds the running executable, without a trailing separator; empty with exePath().
    virtual QString exeDir() const = 0;
    // The full path of the running executable; empty where the system's name of it cannot be held as text.
    virtual QString exePath() const = 0;
    // The window whose task-bar entry is the application's: the main window. The others have none.
    virtual void setMainWindow(QWidget*) {}
    // Takes every window of the program off the screen; only the main window's task-bar entry stays.
    // Restoring the main window from it brings back the windows that were shown, where they are by then.
    // Timers run on meanwhile. An application without windows of its own (a test's) has nothing to take off
    // the screen.
    virtual void minimize() {}
    // Brings back the windows that minimize() took off the screen, and shows every shown window normal,
    // whatever the window manager did to it. A modal box shown while minimised restores the program first.
    virtual void restore() {}
};

}  // namespace platform
