#include <QPushButton>

#include "CharacterDesk.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"
#include "platform/widgets/Events.h"
#include "rules/CursorChase.h"
#include "rules/Jump.h"
#include "rules/Rhythm.h"

bool TForm3::rhythmInPlace() const {
    const auto periods = rules::rhythmPeriods(state_.Tempo);
    return !periods ||
           (Timer1.Interval() == periods->meterMs && Form1->Timer1.Interval() == periods->characterMs);
}

void TForm3::optionsTimer() {
    // Asked 20 times a second; setting the periods the ticks already have would change nothing.
    if (rhythmInPlace()) {
        return;
    }
    const auto periods = rules::rhythmPeriods(state_.Tempo);
    Timer1.setInterval(periods->meterMs);
    Form1->Timer1.setInterval(periods->characterMs);
}

void TForm3::odTimerTimer() {
    rules::watchJump(state_);
}

void TForm3::wireChaseHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(Button20, d, [this] { Button20Click(); });
    platform::onClick(Button23, d, [this] { Button23Click(); });
}

void TForm3::Button20Click() {
    rules::chaseCommand(state_, rules::kChaseCome);
}

void TForm3::Button23Click() {
    rules::chaseCommand(state_, rules::kChaseRunAway);
}

void TForm3::TimCurTimer() {
    CharacterDesk desk(*Form1, services());
    rules::chaseTick(state_, desk);
}
