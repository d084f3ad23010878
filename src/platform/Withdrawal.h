#pragma once

class QWidget;

namespace platform {

// For a hidden window about to be shown: waits, five seconds at most, while the window manager still holds
// it, not having let it go since it was hidden. A window mapped again before that may be left unmapped: the
// window manager, handling the hide late, drops the new map with the frame it takes away (IceWM under load).
// Qt hides and shows a window at once when its flags change.
void awaitLetGo(QWidget* window);

}  // namespace platform
