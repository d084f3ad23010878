#pragma once

#include <cstdint>

#include "rules/CreatureState.h"
#include "rules/Levels.h"

namespace rules {

// A plus button sets its level to this, one past full, whatever its lock says.
inline constexpr std::int32_t kRefillLevel = 101;

// One meter tick: every need drains and the ones that Action serves fill while below 100. A lock of 1
// freezes its own level only; the conditions still read every level, locked or not.
void meterTick(const CreatureState& s, Levels& levels);

// A lock button click: 1 becomes 0 and 0 becomes 1.
void toggleLock(std::uint8_t& lock);

}  // namespace rules
