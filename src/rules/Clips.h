#pragma once

#include <cstdint>
#include <optional>

#include "rules/CreatureState.h"

namespace rules {

// The pictures outside the clips: standing still, and fallen dead.
inline constexpr int kStandingFrame = 2;
inline constexpr int kFallenFrame = 30;

// One step of the current action's clip. A frame number N names ImageN of the character window.
struct ClipStep {
    std::optional<int> frame;  // none: the picture stays as it is
    std::uint8_t nextStep;
};

// The frame that the action's clip shows at this step, and the step that follows. Looping clips play
// F1..F5 and back over steps 0..8; jumps play five frames once over steps 0..4. Codes without a clip, and
// jump steps past the last, show nothing and keep the step.
ClipStep clipStep(ActionCode action, std::uint8_t frameStep);

}  // namespace rules
