#include "platform/sound/PlaySoundCue.h"

// <mmsystem.h> needs the types of <windows.h> before it: a block of its own keeps the two in this order.
#include <windows.h>

#include <mmsystem.h>

#include <QDir>
#include <string>

namespace platform {

void PlaySoundCue::play(const QString& path) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    PlaySoundW(file.c_str(), nullptr, SND_FILENAME);
}

}  // namespace platform
