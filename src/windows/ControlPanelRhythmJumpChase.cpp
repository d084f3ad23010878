/*
 * Connects the panel's timers and buttons to the rules for tempo, jumps and the cursor chase. A
 * chase click leaves a command in the shared state, and chaseStep carries it on at every tick,
 * acting on the creature through a CharacterDesk.
 */
#include <QPushButton>

#include "CharacterDesk.h"
#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "platform/widgets/Events.h"
#include "rules/CursorChase.h"
#include "rules/Jump.h"
#include "rules/Rhythm.h"

bool ControlPanel::rhythmInPlace() const {
    const auto periods = rules::rhythmPeriods(state_.Tempo);
    // A tempo without periods counts as in place, so applyRhythm returns before it would
    // dereference an empty optional.
    return !periods ||
           (meterTimer.Interval() == periods->meterMs && creature_->stepPeriod() == periods->characterMs);
}

void ControlPanel::applyRhythm() {
    // Asked 20 times a second; setting the periods the ticks already have would change nothing.
    if (rhythmInPlace()) {
        return;
    }
    const auto periods = rules::rhythmPeriods(state_.Tempo);
    meterTimer.setInterval(periods->meterMs);
    creature_->setStepPeriod(periods->characterMs);
}

void ControlPanel::watchJump() {
    rules::watchJump(state_);
}

void ControlPanel::wireChaseHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(comeButton_, d, [this] { comeClick(); });
    platform::onClick(runAwayButton_, d, [this] { runAwayClick(); });
}

void ControlPanel::comeClick() {
    rules::chaseCommand(state_, rules::kChaseCome);
}

void ControlPanel::runAwayClick() {
    rules::chaseCommand(state_, rules::kChaseRunAway);
}

void ControlPanel::chaseStep() {
    CharacterDesk desk(*creature_, services());
    rules::chaseTick(state_, desk);
}
