#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"
#include "rules/Death.h"
#include "rules/Jump.h"
#include "rules/Rhythm.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// Each condition holds only where the timer's handler would change nothing, so the facility may pass over
// its ticks. The follow tick has none: it puts the bubble back where the program means it even when the
// window system has moved it, which the program cannot see.
void TForm3::setIdleConditions() {
    TimCur.setIdleWhile([this] { return state_.Chase != 1; });
    odTimer.setIdleWhile([this] { return rules::jumpWatchIdle(state_); });
    Timer2.setIdleWhile([this] { return rules::selfCareIdle(state_, levels()); });
    Timer3.setIdleWhile([this] { return rules::deathCheckIdle(state_, levels()); });
    Timer7.setIdleWhile([this] { return rules::complaintIdle(levels()); });
    // Setting the periods the ticks already have changes nothing.
    options.setIdleWhile([this] {
        const auto periods = rules::rhythmPeriods(state_.Tempo);
        return !periods ||
               (Timer1.Interval() == periods->meterMs && Form1->Timer1.Interval() == periods->characterMs);
    });
}
