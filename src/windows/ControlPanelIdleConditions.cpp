#include "ControlPanel.h"
#include "rules/CursorChase.h"
#include "rules/Death.h"
#include "rules/Jump.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// Each condition is its handler's own rule or guard, run on a copy where it is a rule: it holds only where
// the handler would change nothing, so the facility may pass over its ticks. The follow tick's counts only a
// hidden bubble: a shown one it puts back where the program means it even when the window system has moved
// it, which the program cannot see.
void ControlPanel::setIdleConditions() {
    TimCur.setIdleWhile("ControlPanel.TimCur", [this] { return rules::chaseIdle(state_); });
    odTimer.setIdleWhile("ControlPanel.odTimer", [this] { return rules::jumpWatchIdle(state_); });
    Timer2.setIdleWhile("ControlPanel.Timer2", [this] { return rules::selfCareIdle(state_, levels()); });
    Timer3.setIdleWhile("ControlPanel.Timer3", [this] { return rules::deathCheckIdle(state_, levels()); });
    Timer7.setIdleWhile("ControlPanel.Timer7", [this] { return rules::complaintIdle(state_, levels()); });
    options.setIdleWhile("ControlPanel.options", [this] { return rhythmInPlace(); });
    Timer6.setIdleWhile("ControlPanel.Timer6", [this] { return hiddenBubbleFollows(); });
}
