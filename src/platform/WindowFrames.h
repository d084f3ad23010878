#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

class QByteArray;
class QWidget;

namespace platform {

// What the window manager draws around the program's framed windows, and where it really put them.
class WindowFrames {
public:
    virtual ~WindowFrames() = default;
    // The frame around a top-level window, as the window manager has told it; nullopt until it has,
    // which on some systems is only once the window is on the screen.
    virtual std::optional<QMargins> frameOf(const QWidget& window) const = 0;
    // Where the window's client area lies on the screen, once the window manager has told the frame and
    // put the window in it; nullopt until then. The toolkit's own idea of it can be wrong: a window manager
    // may report a place off by its frame when it maps a window, and one still framing a window may hold it
    // in a frame of its own making meanwhile (KWin, at the screen's corner).
    virtual std::optional<QPoint> clientOrigin(const QWidget& window) const = 0;
    // Whether a native event that reached the window tells of a new frame drawn around it, which frameOf()
    // knows once the toolkit has handled the event.
    virtual bool tellsNewFrame(const QByteArray& eventType, const void* message) const = 0;
};

}  // namespace platform
