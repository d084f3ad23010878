#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

// What the window manager draws around the program's framed windows.
class WindowFrames {
public:
    virtual ~WindowFrames() = default;
    // The frame around a top-level window, as the window manager has told it; nullopt until it has,
    // which on some systems is only once the window is on the screen.
    virtual std::optional<QMargins> frameOf(const QWidget& window) const = 0;
};

}  // namespace platform
