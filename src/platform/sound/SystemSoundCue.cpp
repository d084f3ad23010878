/*
 * Chooses the sound player at compile time, PlaySound on Windows and ALSA elsewhere; the caller
 * owns it.
 */
#include "platform/sound/SystemSoundCue.h"

#ifdef _WIN32
#include "platform/sound/PlaySoundCue.h"
#else
#include "platform/sound/WavPlayer.h"
#endif

namespace platform {

std::unique_ptr<SoundCue> makeSystemSoundCue() {
#ifdef _WIN32
    return std::make_unique<PlaySoundCue>();
#else
    return std::make_unique<WavPlayer>();
#endif
}

}  // namespace platform
