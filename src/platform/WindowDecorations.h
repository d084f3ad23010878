#pragma once

#include <Qt>

class QWidget;

namespace platform {

// The kind of top-level window: the main window with the application's task-bar entry, or one of its tools,
// which have none. On X11 both are plain windows, the tools left off task bars and pagers by their state: a
// window manager hides a group's utility windows while another application is active (KWin), lists none
// (mutter), or minimises them with their main window, each in its own way.
Qt::WindowFlags windowKind(bool main);

// What the window manager is asked for about a window beyond what Qt's flags say on X11. Both are asked
// just before the window is shown. They do nothing on other platforms, where the flags suffice.

// A caption bar without minimise and maximise buttons (and, where the window manager honours it, without
// the close button). A window that the program minimises itself must still let the window manager do it:
// some refuse to iconify a window whose hints do not allow it.
struct CaptionFunctions {
    bool close = false;
    bool minimize = false;
};
void requestCaptionWithoutButtons(QWidget* window, CaptionFunctions functions);

// No button on task bars and no place in pagers: the application's one task-bar entry stands for it.
void requestNoTaskbarButton(QWidget* window);

}  // namespace platform
