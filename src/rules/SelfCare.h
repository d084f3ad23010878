#pragma once

#include <cstdint>

#include "rules/CreatureState.h"
#include "rules/Draw.h"
#include "rules/Levels.h"

namespace rules {

// The watch hands a need to its care mode when it falls below its threshold.
inline constexpr std::int32_t kWatchThirst = 60;
inline constexpr std::int32_t kWatchHunger = 40;
inline constexpr std::int32_t kWatchSleep = 10;
inline constexpr std::int32_t kWatchBoredom = 55;
// A need at or below this is cared for in any mode; its care goes on while below kSatisfiedLevel.
inline constexpr std::int32_t kEmergencyLevel = 15;
inline constexpr std::int32_t kSatisfiedLevel = 97;

// One self-care tick. In CareModeCode::Watch: pick the first pressing need's mode, or keep the creature
// walking. Otherwise the first of the drink, play, food and sleep steps that its mode or an emergency enters.
// CareLatch keeps a chosen meal or toy from being redrawn; it is released whenever hunger is above 97.
void selfCareTick(CreatureState& s, const Levels& l, const Draw& draw);

// True while a self-care tick would change nothing and draw nothing, as the tick itself tells.
bool selfCareIdle(const CreatureState& s, const Levels& l);

// "Отдыхай": back to self-care, ending a chase; the action stays until self-care replaces it.
void restCommand(CreatureState& s);

}  // namespace rules
