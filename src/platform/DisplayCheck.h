#pragma once

#include <QString>

namespace platform {

// Picks the windowing system the program runs on and checks that it can be reached, before any window
// exists (Qt would abort the process otherwise). Returns an empty string when all is well, or a one-line
// reason to show the user.
QString prepareDisplay();

}  // namespace platform
