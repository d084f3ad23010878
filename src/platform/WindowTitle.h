#pragma once

class QString;
class QWidget;

namespace platform {

// Qt writes each title of a window twice, as WM_NAME and as _NET_WM_NAME, and a window manager answers both,
// redrawing the frame's title and writing back what it shows: for a title that changes several times a
// second, twice the work for each change seen. On X11, once Qt has given the window a title, this writes a
// new one to _NET_WM_NAME alone, which the window managers and task bars of today read; WM_NAME keeps the
// first for the older ones. False where it cannot (not on X11, no X window yet, no title from Qt yet): the
// title then goes through Qt. Qt's own record keeps its last title, which it writes again to a window it
// makes anew; write the new one after it then.
bool retitleShownWindow(QWidget& window, const QString& title);

}  // namespace platform
