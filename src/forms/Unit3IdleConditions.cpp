#include "Unit3.h"
#include "rules/CursorChase.h"
#include "rules/Death.h"
#include "rules/Jump.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// Each condition is its handler's own rule or guard, run on a copy where it is a rule: it holds only where
// the handler would change nothing, so the facility may pass over its ticks. The follow tick's counts only a
// hidden bubble: a shown one it puts back where the program means it even when the window system has moved
// it, which the program cannot see.
void TForm3::setIdleConditions() {
    TimCur.setIdleWhile("Form3.TimCur", [this] { return rules::chaseIdle(state_); });
    odTimer.setIdleWhile("Form3.odTimer", [this] { return rules::jumpWatchIdle(state_); });
    Timer2.setIdleWhile("Form3.Timer2", [this] { return rules::selfCareIdle(state_, levels()); });
    Timer3.setIdleWhile("Form3.Timer3", [this] { return rules::deathCheckIdle(state_, levels()); });
    Timer7.setIdleWhile("Form3.Timer7", [this] { return rules::complaintIdle(state_, levels()); });
    options.setIdleWhile("Form3.options", [this] { return rhythmInPlace(); });
    Timer6.setIdleWhile("Form3.Timer6", [this] { return hiddenBubbleFollows(); });
}
