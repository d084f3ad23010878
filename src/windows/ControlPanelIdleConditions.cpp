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
    chaseTimer.setIdleWhile("ControlPanel.chaseTimer", [this] { return rules::chaseIdle(state_); });
    jumpWatchTimer.setIdleWhile("ControlPanel.jumpWatchTimer",
                                [this] { return rules::jumpWatchIdle(state_); });
    selfCareTimer.setIdleWhile("ControlPanel.selfCareTimer",
                               [this] { return rules::selfCareIdle(state_, levels()); });
    deathTimer.setIdleWhile("ControlPanel.deathTimer",
                            [this] { return rules::deathCheckIdle(state_, levels()); });
    complaintTimer.setIdleWhile("ControlPanel.complaintTimer",
                                [this] { return rules::complaintIdle(state_, levels()); });
    rhythmTimer.setIdleWhile("ControlPanel.rhythmTimer", [this] { return rhythmInPlace(); });
    bubbleFollowTimer.setIdleWhile("ControlPanel.bubbleFollowTimer",
                                   [this] { return hiddenBubbleFollows(); });
}
