#pragma once

class QWidget;

namespace platform {

// Whether the system really shows the window as an icon (on a task bar, in a window list) rather than on
// the screen: Qt records a minimise as soon as it is asked for, and a window manager may never carry it out.
bool iconified(QWidget* window);

}  // namespace platform
