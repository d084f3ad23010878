#include <QPushButton>

#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit6.h"
#include "rules/Dock.h"

namespace {

constexpr int kStealthOpacity = 150;
constexpr int kFaintCreature = 50;
constexpr int kNormalWidth = rules::kPanelDockedSize.Width;
constexpr int kStealthButtonLeft = 40;
// About a caption bar's height: the shrunken panel lands near where the button was on the screen.
constexpr int kStealthDrop = 20;

}  // namespace

void TForm3::Button3Click() {
    if (state_.Stealth == 0) {
        enterStealth();
    } else {
        leaveStealth();
    }
}

// Only the stealth button is left: every other control lies outside its 41 x 25 or under it.
void TForm3::enterStealth() {
    dockByNewFrame_ = false;
    alfa.setInterval(0);
    setFrame(Frame::None);
    setOuterSize(Button3->width(), Button3->height());
    setAlphaBlendValue(kStealthOpacity);
    moveTo(Left() + Button3->x(), Top() + Button3->y() + kStealthDrop);
    Button3->move(0, Button3->y());
    Form1->setAlphaBlendValue(kFaintCreature);
    state_.Stealth = 1;
    state_.CareMode = CareModeCode::Watch;
    Button11->hide();
    Form6->hide();
}

// Back expanded and docked, wherever the panel was before; the tips window stays hidden. Docked before the
// frame comes back, so that the window manager frames it where it is to stay.
void TForm3::leaveStealth() {
    alfa.setInterval(kNormalModeMarker);
    setOuterSize(kNormalWidth, kExpandedHeight);
    dock();
    dockByNewFrame_ = true;
    setFrame(Frame::ToolWindow);
    setAlphaBlendValue(kOpaque);
    Button3->move(kStealthButtonLeft, Button3->y());
    Form1->setAlphaBlendValue(kOpaque);
    activate();
    state_.Stealth = 0;
    state_.Action = ActionCode::WalkRight;
    Button11->show();
}
