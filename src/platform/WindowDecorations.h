#pragma once

#include <Qt>

class QWidget;

namespace platform {

// The kind of top-level window. On X11 every window is a plain one: a window manager hides a group's utility
// windows while another application is active (KWin), lists none on its task bar (mutter), or minimises
// them with their main window, each in its own way. On Windows every window is a tool window, with its thin
// fixed frame and small caption.
Qt::WindowFlags windowKind();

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

// A button on task bars and a place in pagers for the main window, whose entry is the application's, and
// none for the others.
void requestTaskbarButton(QWidget* window, bool listed);

// A frameless window's frame extents, all nought, until the window manager writes its own. Qt asks for the
// frame after each move of a window and, where the window manager writes none for a window it does not
// frame (mutter), walks the window tree for it: three more round trips to the X server with each step of
// the creature.
void presetNoFrame(QWidget* window);

}  // namespace platform
