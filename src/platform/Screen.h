#pragma once

#include <QRect>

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
};

}  // namespace platform
