#pragma once

#include <QString>

namespace platform {

// Plays a WAV file and returns when it has ended; the thread is held meanwhile, so timer ticks that fall
// due are delivered once afterwards. A missing or unplayable file gives the desktop's bell, no message.
class SoundCue {
public:
    virtual ~SoundCue() = default;
    virtual void play(const QString& path) = 0;
};

}  // namespace platform
