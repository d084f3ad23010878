#pragma once

#include <QApplication>
#include <functional>
#include <string>

#include "platform/SoundCue.h"

namespace platform {

// Plays a sound file through ALSA, holding the caller until it has been heard. Anything that stops it
// from playing rings the bell in its place.
class WavPlayer : public SoundCue {
public:
    explicit WavPlayer(std::function<void()> bell = &QApplication::beep, std::string device = "default");

    void play(const QString& path) override;

private:
    std::function<void()> bell_;
    std::string device_;
};

}  // namespace platform
