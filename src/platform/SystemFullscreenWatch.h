#pragma once

#include <memory>

#include "platform/FullscreenWatch.h"

namespace platform {

// The watch for the windowing system the program runs on; one that never sees a fullscreen window where
// the program cannot tell. Needs the application object.
std::unique_ptr<FullscreenWatch> makeSystemFullscreenWatch();

}  // namespace platform
