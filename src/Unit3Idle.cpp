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
}
