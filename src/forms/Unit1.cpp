/*
 * Runs the character's window, a frameless square of 72 pixels that stays on top and takes its
 * shape from the current frame. Every 150 ms one timer lets the rules advance the creature through
 * a CharacterDesk; a second one, every 50 ms, starts a new walk once Animating has dropped to 0.
 * The timers and the click handler meet only in the shared creature state. Pictures are loaded on
 * first use and kept.
 */
#include "Unit1.h"

#include "CharacterDesk.h"
#include "Colors.h"
#include "SoundFile.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/SoundCue.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/FillClient.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureFile.h"
#include "rules/CharacterTick.h"
#include "rules/Clips.h"
#include "rules/Jump.h"

namespace {

constexpr int kSide = 72;
constexpr int kStartMargin = 100;  // the start point keeps the window this far inside the screen's size

// RGB32 carries no alpha, so after the conversion every pixel is a plain opaque colour.
QImage loadFrame(int n) {
    return platform::readPicture(QStringLiteral(":/frames/Image%1.png").arg(n))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TForm1::TForm1(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("Form1"), Frame::None),
      Image1(new platform::PictureBox(this)),
      Timer1(services.timers, 150, [this] { Timer1Timer(); }),
      Timer3(services.timers, 50, [this] { Timer3Timer(); }),
      state_(state) {
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(255);
    setTransparentColorValue(colors::clFuchsia);
    setTransparentColor(true);
    setScreenSnap(true, 10);
    putOnEveryWorkspace();
    platform::setBackground(this, colors::clWindow);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setSmooth(false);
    platform::fillClient(this, Image1);
    platform::onClick(Image1, services.dispatcher, [this] { Image1Click(); });
    // This must stay the same test as the early return in Timer3Timer: ticks may be passed over
    // only while the handler would do nothing.
    Timer3.setIdleWhile("Form1.Timer3", [this] { return state_.Animating != 0; });
}

void TForm1::FormCreate() {
    showFrame(rules::kStandingFrame);
    setOuterSize(kSide, kSide);
    state_.StepX = 12;
    state_.StepY = 12;
    const platform::Screen& screen = services().screen;
    // On a screen 1920 wide the bound is 1820. The margin is larger than the window's side of 72,
    // which leaves room for the whole window.
    const int left = services().random.draw(screen.width() - kStartMargin);
    const int top = services().random.draw(screen.height() - kStartMargin);
    moveTo(left, top);
}

// Slots count from kFirstFrame, so that frame sits at index 0. The caller gets a reference into
// the cache, not a copy.
const QImage& TForm1::Image(int n) const {
    QImage& frame = frames_.at(n - kFirstFrame);
    // A null image marks a slot not loaded yet; a picture that failed to load stays null and is
    // tried again at the next call.
    if (frame.isNull()) {
        frame = loadFrame(n);
    }
    return frame;
}

void TForm1::showFrame(int n) {
    Image1->setPicture(Image(n));
    // At once, before the new frame reaches the screen through the old shape.
    refreshShape();
}

void TForm1::Timer1Timer() {
    // The desk holds only references, so making a new one for each tick costs little and carries
    // nothing over.
    CharacterDesk desk(*this, services());
    rules::characterTick(state_, desk);
}

void TForm1::Timer3Timer() {
    if (state_.Animating != 0) {
        return;
    }
    showFrame(rules::kStandingFrame);
    state_.ProgramDir = services().app.exeDir().toStdString();
    if (state_.SoundOn == 1) {
        services().sound.play(soundPath(state_.ProgramDir, QStringLiteral("1.wav")));
    }
    // This closes the handler's own gate: later ticks return early until Animating is 0 again, so
    // the sound starts once for each new walk, not every 50 ms.
    state_.Animating = 1;
    state_.Action = ActionCode::WalkLeft;
    state_.DriftCoin = 0;
}

void TForm1::Image1Click() {
    activate();
    rules::startJump(state_, services().random.draw(2));
}
