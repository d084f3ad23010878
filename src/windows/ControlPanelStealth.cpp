#include <QPushButton>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "TipsWindow.h"
#include "rules/Dock.h"

namespace {

constexpr int kStealthOpacity = 150;
constexpr int kFaintCreature = 50;
constexpr int kNormalWidth = rules::kPanelDockedSize.Width;
constexpr int kStealthButtonLeft = 40;
// About a caption bar's height: the shrunken panel lands near where the button was on the screen.
constexpr int kStealthDrop = 20;

}  // namespace

void ControlPanel::stealthClick() {
    if (state_.Stealth == 0) {
        enterStealth();
    } else {
        leaveStealth();
    }
}

// Only the stealth button is left: every other control lies outside its 41 x 25 or under it.
void ControlPanel::enterStealth() {
    dockByNewFrame_ = false;
    setFrame(Frame::None);
    setOuterSize(stealthButton_->width(), stealthButton_->height());
    setAlphaBlendValue(kStealthOpacity);
    moveTo(Left() + stealthButton_->x(), Top() + stealthButton_->y() + kStealthDrop);
    stealthButton_->move(0, stealthButton_->y());
    creature_->setAlphaBlendValue(kFaintCreature);
    state_.Stealth = 1;
    state_.CareMode = CareModeCode::Watch;
    collapseButton_->hide();
    tips_->hide();
}

// Back expanded and docked, wherever the panel was before; the tips window stays hidden. Docked before the
// frame comes back, so that the window manager frames it where it is to stay.
void ControlPanel::leaveStealth() {
    setOuterSize(kNormalWidth, kExpandedHeight);
    dock();
    dockByNewFrame_ = true;
    setFrame(Frame::ToolWindow);
    setAlphaBlendValue(kOpaque);
    stealthButton_->move(kStealthButtonLeft, stealthButton_->y());
    creature_->setAlphaBlendValue(kOpaque);
    activate();
    state_.Stealth = 0;
    state_.Action = ActionCode::WalkRight;
    collapseButton_->show();
}
