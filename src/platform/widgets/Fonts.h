#pragma once

#include <QFont>

namespace platform {

// The interface font at an exact pixel height: a sans face with Cyrillic glyphs in place of the classic
// "MS Sans Serif", fully hinted and not kerned, so text keeps the same width wherever it runs.
QFont uiFont(int pixelHeight, bool bold = false, bool italic = false);

}  // namespace platform
