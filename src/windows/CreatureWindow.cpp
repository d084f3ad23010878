/*
 * Shows the creature and moves it on. Each step tick builds a CharacterDesk over this window and
 * hands it to the character rule with the shared state; frames reach the display through
 * showFrame, which also renews the window's shape. When Animating drops to 0, walkAgain puts the
 * creature back on its feet and starts it walking.
 */
#include "CreatureWindow.h"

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

// RGB32 carries no alpha, so see-through parts depend on the fuchsia key colour set in the
// constructor.
QImage loadFrame(int n) {
    return platform::readPicture(QStringLiteral(":/frames/%1.png").arg(n))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

CreatureWindow::CreatureWindow(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("CreatureWindow"), Frame::None),
      stepTimer(services.timers, 150, [this] { stepCharacter(); }),
      walkAgainTimer(services.timers, 50, [this] { walkAgain(); }),
      display_(new platform::PictureBox(this)),
      state_(state) {
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(255);
    setTransparentColorValue(colors::clFuchsia);
    setTransparentColor(true);
    setScreenSnap(true, 10);
    putOnEveryWorkspace();
    platform::setBackground(this, colors::clWindow);
    display_->setObjectName(QStringLiteral("display"));
    // Smoothing would blend fuchsia into the creature's edges, and the blended pixels would no
    // longer match the key colour.
    display_->setSmooth(false);
    platform::fillClient(this, display_);
    platform::onClick(display_, services.dispatcher, [this] { jumpClick(); });
    // The same test on which walkAgain returns early, so a skipped tick loses nothing.
    walkAgainTimer.setIdleWhile("CreatureWindow.walkAgainTimer", [this] { return state_.Animating != 0; });
}

void CreatureWindow::start() {
    showFrame(rules::kStandingFrame);
    setOuterSize(kSide, kSide);
    state_.StepX = 12;
    state_.StepY = 12;
    const platform::Screen& screen = services().screen;
    const int left = services().random.draw(screen.width() - kStartMargin);
    const int top = services().random.draw(screen.height() - kStartMargin);
    moveTo(left, top);
}

const QImage& CreatureWindow::framePicture(int n) const {
    // Frame 2 sits in slot 0 and frame 68 in slot 66; at() throws for a number outside that range.
    // The reference stays valid as long as the window.
    QImage& frame = frames_.at(n - kFirstFrame);
    if (frame.isNull()) {
        frame = loadFrame(n);
    }
    return frame;
}

void CreatureWindow::showFrame(int n) {
    display_->setPicture(framePicture(n));
    // At once, before the new frame reaches the screen through the old shape.
    refreshShape();
}

void CreatureWindow::stepCharacter() {
    CharacterDesk desk(*this, services());
    rules::characterTick(state_, desk);
}

void CreatureWindow::walkAgain() {
    if (state_.Animating != 0) {
        return;
    }
    showFrame(rules::kStandingFrame);
    state_.ProgramDir = services().app.exeDir().toStdString();
    if (state_.SoundOn == 1) {
        services().sound.play(soundPath(state_.ProgramDir, QStringLiteral("1.wav")));
    }
    // Makes the following ticks return early, so the restart and its sound happen once.
    state_.Animating = 1;
    state_.Action = ActionCode::WalkLeft;
    state_.DriftCoin = 0;
}

void CreatureWindow::jumpClick() {
    activate();
    rules::startJump(state_, services().random.draw(2));
}
