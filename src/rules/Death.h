#pragma once

#include <cstdint>
#include <string_view>

#include "rules/CreatureState.h"
#include "rules/Levels.h"

namespace rules {

// A level below this ends the creature, except sleep, which only forces it to sleep.
inline constexpr std::int32_t kDeathLevel = -5;

enum class Fate { Alive, ForcedSleep, Hunger, Boredom, Thirst };

// One death check. Exhaustion comes first and stops the check for this tick; then hunger, boredom and
// thirst, in that order. A death stops the creature (ActionCode::Stopped); the window shows and closes the
// rest.
Fate deathCheck(CreatureState& s, const Levels& l);

// True while a death check would change nothing and end nothing, as the check itself tells.
bool deathCheckIdle(const CreatureState& s, const Levels& l);

inline constexpr std::string_view kHungerFarewell = "Ваш фрундик умер от голода...";
inline constexpr std::string_view kBoredomFarewell = "От скуки фрундик сбежал с винчестера...";
inline constexpr std::string_view kThirstFarewell =
    "Фрундик погиб от жажды... Возможно вам стоило уделять ему больше времени...";

// The message for a death; empty for Alive and ForcedSleep.
std::string_view farewellText(Fate fate);

}  // namespace rules
