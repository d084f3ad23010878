#include "platform/SystemWindowFrames.h"

#include <QGuiApplication>
#include <QWidget>

namespace platform {

std::optional<QMargins> SystemWindowFrames::frameOf(const QWidget& window) const {
    // Without a window system nobody draws a frame.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return QMargins();
    }
    const QRect outer = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    if (!window.testAttribute(Qt::WA_WState_Created) || frame.isNull()) {
        return std::nullopt;
    }
    return frame;
}

}  // namespace platform
