#pragma once

#include "rules/CreatureState.h"

namespace rules {

// A click on the creature: a jump to the side the coin shows (1 right, 0 left), from its first step.
// Every click restarts the jump, whatever the creature was doing.
void startJump(CreatureState& s, int coin);

// The jump watcher: hands care to the user when a jump starts and back to self-care when it lands.
void watchJump(CreatureState& s);

// True while the jump watcher has nothing to hand over, as the watcher itself tells.
bool jumpWatchIdle(const CreatureState& s);

}  // namespace rules
