#pragma once

#include <QColor>
#include <QImage>

namespace platform {

// A copy of image in which every pixel of key's colour (alpha ignored) is fully transparent.
QImage seeThrough(const QImage& image, const QColor& key);

}  // namespace platform
