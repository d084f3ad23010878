#include "platform/sound/PlaySoundCue.h"

#include <QDir>
#include <string>

#include <mmsystem.h>
#include <windows.h>

namespace platform {

void PlaySoundCue::play(const QString& path) {
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    PlaySoundW(file.c_str(), nullptr, SND_FILENAME);
}

}  // namespace platform
