#pragma once

#include <string_view>

#include "rules/CreatureState.h"
#include "rules/Draw.h"

namespace rules {

inline constexpr int kTipSlots = 10;

// The tip change: TipIndex := a draw of 0..9, and the tip in that slot. Two slots hold the same tip, so it
// comes up twice as often as each of the others.
std::string_view tipChange(CreatureState& s, const Draw& draw);

}  // namespace rules
