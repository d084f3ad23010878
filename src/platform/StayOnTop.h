#pragma once

#include <Qt>

class QWidget;

namespace platform {

// How a window is kept above the others. On X11 the program asks the window manager itself for the ABOVE
// state: Qt changes its flag only by hiding the window and showing it again. Elsewhere Qt's flag does it.

// The window flags that keep a window on top: Qt's flag where it is the way, none on X11.
Qt::WindowFlags stayOnTopFlags(bool on);

// For a window about to be shown: its own state, which the window manager reads when it maps the window.
void prepareStayOnTop(QWidget* window, bool on);

// For a shown window, minimised or not: asked of the window manager, with no remap.
void requestStayOnTop(QWidget* window, bool on);

}  // namespace platform
