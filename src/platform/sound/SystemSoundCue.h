#pragma once

#include <memory>

#include "platform/SoundCue.h"

namespace platform {

// The sound player for the platform the program was built for.
std::unique_ptr<SoundCue> makeSystemSoundCue();

}  // namespace platform
