#include "Unit3.h"
#include "rules/Jump.h"

void TForm3::odTimerTimer() {
    rules::watchJump(state_);
}

void TForm3::TimCurTimer() {}
