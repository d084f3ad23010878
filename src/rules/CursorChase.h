#pragma once

#include <cstdint>

#include "rules/CreatureState.h"
#include "rules/DeskWindow.h"

namespace rules {

// ChaseMode values.
inline constexpr std::uint8_t kChaseCome = 1;
inline constexpr std::uint8_t kChaseRunAway = 2;

// "Ко мне" and "Убегай": start a chase in the given mode, or switch a running one at once, and take the
// creature from self-care. Action is left to the next chase tick.
void chaseCommand(CreatureState& s, std::uint8_t mode);

// One chase tick, while Chase is 1: read the cursor, bring the window back inside the screen (left, top,
// right, bottom; a later bound wins on a screen too small for both), then step Tempo pixels towards or away
// from the cursor and Tempo / 3 up or down, choosing a chase action. In come mode the creature has arrived
// and sleeps, without a vertical step, while the cursor's X lies within Left..Left + Height.
void chaseTick(CreatureState& s, DeskWindow& w);

// True while no chase is on, and so a chase tick does nothing: the tick's own guard.
bool chaseIdle(const CreatureState& s);

}  // namespace rules
