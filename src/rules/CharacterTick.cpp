/*
 * Animates and moves the creature by one tick, with Action choosing both the clip and the
 * movement. The order matters: a landing jump becomes a walk at once, so the drift can already act
 * on it, and the turn at the sides sees the position after the move. Landing also sets JumpState
 * to 2 for watchJump.
 */
#include "rules/CharacterTick.h"

#include <array>

#include "rules/Actions.h"
#include "rules/Clips.h"

namespace rules {
namespace {

struct JumpMove {
    int sideways;  // to the right; mirrored for a jump to the left
    int down;      // negative is up
};

// The vertical moves add up to 0 and the sideways ones to 130.
constexpr std::array<JumpMove, 5> kJumpMoves{{{30, -15}, {30, -15}, {25, 0}, {25, 15}, {20, 15}}};
constexpr std::uint8_t kLandingStep = 4;

void playClipStep(CreatureState& s, CharacterWindow& w) {
    const ClipStep step = clipStep(s.Action, s.FrameStep);
    if (step.frame) {
        w.showFrame(*step.frame);
    }
    s.FrameStep = step.nextStep;
}

void jumpStep(CreatureState& s, CharacterWindow& w) {
    const std::uint8_t step = s.FrameStep;
    // Looping clips take FrameStep up to 8, past the end of kJumpMoves.
    if (step >= kJumpMoves.size()) {
        return;
    }
    // Read before landing replaces Action, as the last move still needs the side.
    const bool right = s.Action == ActionCode::JumpRight;
    playClipStep(s, w);
    if (step == kLandingStep) {
        s.JumpState = 2;
        s.Action = right ? ActionCode::WalkRight : ActionCode::WalkLeft;
    }
    const JumpMove move = kJumpMoves[step];
    w.setLeft(w.Left() + (right ? move.sideways : -move.sideways));
    if (move.down != 0) {
        w.setTop(w.Top() + move.down);
    }
}

void clipAndMove(CreatureState& s, CharacterWindow& w) {
    const ActionKind kind = kindOf(s.Action);
    if (kind == ActionKind::Walk) {
        playClipStep(s, w);
        w.setLeft(w.Left() + (s.Action == ActionCode::WalkLeft ? -s.StepX : s.StepX));
    } else if (kind == ActionKind::Jump) {
        jumpStep(s, w);
    } else if (kind != ActionKind::Still) {
        playClipStep(s, w);
    }
}

void drift(CreatureState& s, CharacterWindow& w) {
    const bool walking = kindOf(s.Action) == ActionKind::Walk;
    // Tested before the step, which may cross the bound: on a height of 1080 with StepY 5, Top 979
    // becomes 984.
    if (s.DriftCoin == 1 && w.Top() < w.screenHeight() - kDriftBottomMargin && walking) {
        w.setTop(w.Top() + s.StepY);
    } else if (s.DriftCoin == 0 && w.Top() > kDriftTop && walking) {
        w.setTop(w.Top() - s.StepY);
    }
}

// Goes by position alone, so it replaces any Action, not just a walk.
void turnAtTheSides(CreatureState& s, const CharacterWindow& w) {
    if (w.Left() > w.screenWidth() - kTurnMargin) {
        s.Action = ActionCode::WalkLeft;
    } else if (w.Left() < 0) {
        s.Action = ActionCode::WalkRight;
    }
}

}  // namespace

void characterTick(CreatureState& s, CharacterWindow& w) {
    if (s.Animating != 1) {
        return;
    }
    clipAndMove(s, w);
    s.DriftCoin = static_cast<std::uint8_t>(w.coin());
    drift(s, w);
    turnAtTheSides(s, w);
}

}  // namespace rules
