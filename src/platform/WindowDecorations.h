#pragma once

class QWidget;

namespace platform {

// Asks the window manager for a caption bar without minimise and maximise buttons (and, where the window
// manager honours it, without the close button), which Qt's own flags do not say on X11. Does nothing on
// other platforms, where the flags suffice.
void requestCaptionWithoutButtons(QWidget* window, bool withClose);

}  // namespace platform
