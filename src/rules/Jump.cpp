/*
 * JumpState carries a jump from the click through the landing to the watcher, which sets it back
 * to 0 so that each handover happens once.
 */
#include "rules/Jump.h"

#include "rules/ChangesNothing.h"

namespace rules {

void startJump(CreatureState& s, int coin) {
    s.JumpState = 1;
    s.JumpCoin = static_cast<std::uint8_t>(coin);
    // From step 5 on, a jump would neither move nor land.
    s.FrameStep = 0;
    s.Action = s.JumpCoin == 1 ? ActionCode::JumpRight : ActionCode::JumpLeft;
}

void watchJump(CreatureState& s) {
    if (s.JumpState == 1) {
        s.JumpState = 0;
        s.CareMode = CareModeCode::Manual;
    } else if (s.JumpState == 2) {
        s.JumpState = 0;
        s.CareMode = CareModeCode::Watch;
    }
}

bool jumpWatchIdle(const CreatureState& s) {
    return changesNothing(s, [](CreatureState& after, const Draw&) {
        watchJump(after);
        return false;
    });
}

}  // namespace rules
