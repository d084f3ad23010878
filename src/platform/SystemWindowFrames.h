#pragma once

#include "platform/WindowFrames.h"

namespace platform {

// The frames as the toolkit learns them from the window manager; the places as the window system has them.
class SystemWindowFrames : public WindowFrames {
public:
    std::optional<QMargins> frameOf(const QWidget& window) const override;
    std::optional<QPoint> clientOrigin(const QWidget& window) const override;
    bool tellsNewFrame(const QByteArray& eventType, const void* message) const override;
};

}  // namespace platform
