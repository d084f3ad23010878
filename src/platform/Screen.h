#pragma once

#include <QRect>
#include <QRegion>
#include <functional>

namespace platform {

// The primary monitor, read afresh on every call. Its top-left corner is the origin of every place the
// windows speak of, wherever the monitor lies on the desktop.
class Screen {
public:
    virtual ~Screen() = default;
    // Where the monitor's top-left corner lies among the window system's own coordinates.
    virtual QPoint origin() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The monitor less the task bar and other docks.
    virtual QRect workArea() const = 0;
    // Every monitor of the desktop together.
    virtual QRegion desktop() const = 0;
    // From now on handler is called whenever a monitor changes, comes or goes; it replaces any handler
    // given before, and an empty one calls nothing.
    virtual void onChange(std::function<void()> handler) const = 0;
};

}  // namespace platform
