#include "rules/Clips.h"

#include <array>

#include "rules/Actions.h"

namespace rules {
namespace {

// Forwards to F5 and back: step 0..8 shows F1 F2 F3 F4 F5 F4 F3 F2 F1.
constexpr std::array<int, 9> kPingPong{0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr std::uint8_t kLoopLength = 9;
constexpr std::uint8_t kJumpLength = 5;

}  // namespace

ClipStep clipStep(ActionCode action, std::uint8_t frameStep) {
    const ActionRow& row = actionRow(action);
    const bool once = row.kind == ActionKind::Jump;
    if (!row.clip || frameStep >= (once ? kJumpLength : kLoopLength)) {
        return {std::nullopt, frameStep};
    }
    if (once) {
        return {(*row.clip)[frameStep], static_cast<std::uint8_t>(frameStep + 1)};
    }
    return {(*row.clip)[kPingPong[frameStep]], static_cast<std::uint8_t>((frameStep + 1) % kLoopLength)};
}

}  // namespace rules
