#pragma once

#include <QPoint>

namespace platform {

// The mouse pointer, in screen pixels with the window positions' origin.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual QPoint pos() const = 0;
};

}  // namespace platform
