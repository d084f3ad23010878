#pragma once

#include <QString>

#include "Picture.h"

namespace artgen {

// Writes every picture below the folder, in the format its suffix names, making folders as needed.
// Returns an empty string, or what went wrong.
QString writePictures(const QString& folder, const Pictures& pictures);

}  // namespace artgen
