#pragma once

#include <QRect>

namespace platform {

// The primary screen, read afresh on every call.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The screen less the task bar and other docks.
    virtual QRect workArea() const = 0;
};

}  // namespace platform
