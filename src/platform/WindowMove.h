#pragma once

class QPoint;
class QWidget;

namespace platform {

// Moves a shown top-level window to a new place, its size kept, by one request to the X server. Qt's own
// move sends the window's size hints along every time, and the window manager answers each with property
// changes: three messages back instead of one. False where this cannot be done (not on X11, or the window
// not shown): the caller then moves it through Qt. Qt learns the new place from the window system.
// With toTop the window also comes above all others: for a window no window manager keeps on top, an
// unmanaged one.
bool moveShownWindow(QWidget& window, QPoint to, bool toTop);

}  // namespace platform
