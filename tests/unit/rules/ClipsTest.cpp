/*
 * Checks which frame each action shows at each step and which step follows. clipStep is given the
 * action and the step and returns an optional frame with the next step, so the caller carries the
 * progress. The play helper does so for a run of ticks, and the tests compare the frames it
 * collects for looping clips and for jumps that run once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/Clips.h"
#include "rules/CreatureState.h"

namespace {

// Plays the clip from a step for a number of ticks, collecting the frames shown.
std::vector<int> play(ActionCode action, std::uint8_t step, int ticks) {
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
        const rules::ClipStep s = rules::clipStep(action, step);
        // Ticks without a frame add nothing, so the result can be shorter than the number of
        // ticks; that is how a finished jump is recognised.
        if (s.frame) {
            shown.push_back(*s.frame);
        }
        step = s.nextStep;
    }
    return shown;
}

struct LoopCase {
    ActionCode action;
    std::vector<int> firstTen;  // steps 0..8 and back to 0
    // Names the case in test listings and failures.
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << "action " << int(c.action); }
};

class LoopingClip : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopingClip, PlaysForwardsAndBackThenRepeatsTheFirstFrame) {
    EXPECT_EQ(play(GetParam().action, 0, 10), GetParam().firstTen);
}

// Frame numbers cannot be worked out from the first one: some clips count down, and the water clip
// jumps from 56 to 29.
INSTANTIATE_TEST_SUITE_P(
    EveryLoopingAction, LoopingClip,
    ::testing::Values(LoopCase{ActionCode::WalkLeft, {3, 4, 5, 6, 7, 6, 5, 4, 3, 3}},
                      LoopCase{ActionCode::ChaseLeft, {3, 4, 5, 6, 7, 6, 5, 4, 3, 3}},
                      LoopCase{ActionCode::WalkRight, {12, 11, 10, 9, 8, 9, 10, 11, 12, 12}},
                      LoopCase{ActionCode::ChaseRight, {12, 11, 10, 9, 8, 9, 10, 11, 12, 12}},
                      LoopCase{ActionCode::DrinkCola, {27, 26, 25, 24, 23, 24, 25, 26, 27, 27}},
                      LoopCase{ActionCode::EatPorridge, {22, 21, 20, 19, 18, 19, 20, 21, 22, 22}},
                      LoopCase{ActionCode::Sleep, {17, 16, 15, 14, 13, 14, 15, 16, 17, 17}},
                      LoopCase{ActionCode::EatBurger, {35, 34, 33, 32, 31, 32, 33, 34, 35, 35}},
                      LoopCase{ActionCode::EatIceCream, {36, 37, 38, 39, 40, 39, 38, 37, 36, 36}},
                      LoopCase{ActionCode::DrinkCoffee, {45, 44, 43, 42, 41, 42, 43, 44, 45, 45}},
                      LoopCase{ActionCode::DrinkWater, {58, 57, 56, 29, 28, 29, 56, 57, 58, 58}},
                      LoopCase{ActionCode::PlayBall, {50, 49, 48, 47, 46, 47, 48, 49, 50, 50}},
                      LoopCase{ActionCode::Player, {55, 54, 53, 52, 51, 52, 53, 54, 55, 55}}));

// The eleventh tick is step 1 and shows 4, so the doubled 3 is just the loop's seam and not a
// stop.
TEST(Clips, WalkLeftGoesOnPastTheRepeatedFirstFrame) {
    EXPECT_EQ(play(ActionCode::WalkLeft, 0, 11), (std::vector<int>{3, 4, 5, 6, 7, 6, 5, 4, 3, 3, 4}));
}

// The step counts for whichever action is passed: step 3 of sleep is frame 14, even if the steps
// before it belonged to another clip.
TEST(Clips, NewActionKeepsTheStepReached) {
    EXPECT_EQ(rules::clipStep(ActionCode::Sleep, 3).frame, 14);
    EXPECT_EQ(rules::clipStep(ActionCode::WalkLeft, 5).frame,
              6);  // a walk after a left jump goes on at step 5
}

TEST(Clips, JumpsPlayFiveFramesOnceFromStepZero) {
    // Eight ticks give five frames, as steps from 5 on have none.
    EXPECT_EQ(play(ActionCode::JumpRight, 0, 8), (std::vector<int>{63, 62, 61, 60, 59}));
    EXPECT_EQ(play(ActionCode::JumpLeft, 0, 8), (std::vector<int>{64, 65, 66, 67, 68}));
    // The last frame leads to step 5 and not back to 0, which is where the walk after landing goes
    // on.
    EXPECT_EQ(rules::clipStep(ActionCode::JumpRight, 4).nextStep, 5);
}

// Returning the step unchanged freezes the progress, so a stopped creature that walks again
// resumes at the step it had reached.
TEST(Clips, NoFrameAndStepKeptWhereNoClipApplies) {
    for (std::uint8_t step = 0; step <= 8; ++step) {
        const rules::ClipStep stopped = rules::clipStep(ActionCode::Stopped, step);
        EXPECT_FALSE(stopped.frame);
        EXPECT_EQ(stopped.nextStep, step);
    }
    for (std::uint8_t step = 5; step <= 8; ++step) {
        EXPECT_FALSE(rules::clipStep(ActionCode::JumpLeft, step).frame);
        EXPECT_EQ(rules::clipStep(ActionCode::JumpLeft, step).nextStep, step);
    }
}

}  // namespace
