#pragma once

#include <QIcon>
#include <QImage>

namespace platform {

// An icon from a button glyph: an image twice as wide as high holds the normal picture on the left and the
// disabled one on the right (e.g. 32 x 16 for two 16 x 16 pictures). Any other shape is one normal picture,
// and Qt greys it for the disabled look. The colour of the bottom-left pixel is see-through in both.
QIcon glyphIcon(const QImage& glyph);

}  // namespace platform
