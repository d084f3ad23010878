#pragma once

#include <QImage>

#include "Picture.h"

namespace artgen {

// The icon at the sizes too small for the drawn face to read, laid out pixel by pixel so every edge is
// crisp; a null image for the sizes that are drawn. What is wrong with a layout goes to problems.
QImage pixelIcon(int size, Problems& problems);

}  // namespace artgen
