#pragma once

#include <QImage>
#include <array>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "rules/CreatureState.h"

namespace platform {
class PictureBox;
}

// The character window: the creature itself, on a see-through background.
class CreatureWindow : public platform::Form {
    Q_OBJECT

public:
    static constexpr int kFirstFrame = 2;
    static constexpr int kLastFrame = 68;

    CreatureWindow(const platform::Services& services, CreatureState& state);

    void start();
    void stepCharacter();

    // The hidden frame store, frames 2 to 68, each decoded when it is first asked for, so that the window
    // comes up with only the frame it shows.
    const QImage& framePicture(int n) const;
    // Shows a frame of the store in the display.
    void showFrame(int n);
    // The period of the character's step, which the life rhythm sets.
    int stepPeriod() const { return stepTimer.Interval(); }
    void setStepPeriod(int ms) { stepTimer.setInterval(ms); }

    platform::Timer stepTimer;
    platform::Timer walkAgainTimer;

private:
    void walkAgain();
    void jumpClick();

    platform::PictureBox* display_;
    CreatureState& state_;
    mutable std::array<QImage, kLastFrame - kFirstFrame + 1> frames_;
};
