#pragma once

class QWidget;

namespace platform {

// What the window manager is asked for about a window beyond what Qt's flags say on X11. Both are asked
// just before the window is shown. They do nothing on other platforms, where the flags suffice.

// A caption bar without minimise and maximise buttons (and, where the window manager honours it, without
// the close button).
void requestCaptionWithoutButtons(QWidget* window, bool withClose);

// No button on task bars and no place in pagers: the application's one task-bar entry stands for it.
void requestNoTaskbarButton(QWidget* window);

}  // namespace platform
