#pragma once

#include <QColor>
#include <QImage>
#include <optional>

class QWidget;

namespace platform {

// A copy of image in which every pixel of key's colour (alpha ignored) is fully transparent.
QImage seeThrough(const QImage& image, const QColor& key);

// A window with a visual of its own alpha channel whose pixels of the key colour are drawn fully transparent
// as well as cut out of its shape: a compositor that draws the window's whole rectangle, shape or not,
// shows the desktop there. The pictures on it read the key from the window when they are drawn.
void setClearKey(QWidget& window, std::optional<QColor> key);
std::optional<QColor> clearKeyOf(const QWidget& window);

}  // namespace platform
