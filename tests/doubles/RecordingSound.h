#pragma once

#include <QStringList>

#include "VirtualClock.h"
#include "platform/SoundCue.h"

// Records what was played; each sound holds the thread for lengthMs of virtual time.
class RecordingSound : public platform::SoundCue {
public:
    explicit RecordingSound(VirtualClock& clock) : clock_(clock) {}
    void play(const QString& path) override {
        played << path;
        clock_.busy(lengthMs);
    }
    QStringList played;
    platform::Millis lengthMs = 0;

private:
    VirtualClock& clock_;
};
