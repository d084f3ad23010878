#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"
#include "rules/Jump.h"
#include "rules/Rhythm.h"

void TForm3::optionsTimer() {
    // Set 20 times a second; an unchanged period leaves each countdown alone.
    if (const auto periods = rules::rhythmPeriods(state_.Tempo)) {
        Timer1.setInterval(periods->meterMs);
        Form1->Timer1.setInterval(periods->characterMs);
    }
}

void TForm3::odTimerTimer() {
    rules::watchJump(state_);
}

void TForm3::TimCurTimer() {}
