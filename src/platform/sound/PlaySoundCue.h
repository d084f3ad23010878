#pragma once

#include "platform/SoundCue.h"

namespace platform {

// Windows' own player: synchronous, and it falls back to the system's default sound by itself.
class PlaySoundCue : public SoundCue {
public:
    void play(const QString& path) override;
};

}  // namespace platform
