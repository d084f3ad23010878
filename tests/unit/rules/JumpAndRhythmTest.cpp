/*
 * Checks the jump that a click starts and the timer periods that belong to a tempo. startJump and
 * watchJump work together through JumpState: 1 marks a fresh jump, 2 a landing, and the watcher
 * puts it back to 0 once handled. The tempo table is independent of both.
 */
#include <gtest/gtest.h>

#include "rules/CreatureState.h"
#include "rules/Jump.h"
#include "rules/Rhythm.h"

namespace {

TEST(Jump, ClickRestartsFromTheFirstStepToTheCoinsSide) {
    CreatureState s;
    s.Action = ActionCode::Sleep;
    s.FrameStep = 6;
    rules::startJump(s, 1);
    EXPECT_EQ(s.Action, ActionCode::JumpRight);
    EXPECT_EQ(s.FrameStep, 0);
    EXPECT_EQ(s.JumpState, 1);
    EXPECT_EQ(s.JumpCoin, 1);
    rules::startJump(s, 0);
    EXPECT_EQ(s.Action, ActionCode::JumpLeft);
}

TEST(Jump, WatcherHandsCareOverAtStartAndBackAtLanding) {
    CreatureState s;
    s.CareMode = CareModeCode::Watch;
    rules::startJump(s, 1);
    rules::startJump(s, 0);  // two clicks in one watcher period
    // Both clicks leave JumpState at 1, so a single run hands care to Manual and the next one
    // finds 0 and changes nothing.
    rules::watchJump(s);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
    EXPECT_EQ(s.JumpState, 0);
    rules::watchJump(s);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
    s.JumpState = 2;
    rules::watchJump(s);
    EXPECT_EQ(s.CareMode, CareModeCode::Watch);
    EXPECT_EQ(s.JumpState, 0);
}

TEST(Rhythm, TableFromSnailToHyperAndNothingOutside) {
    const std::vector<std::pair<int, rules::TickPeriods>> table{{1, {15000, 250}}, {2, {10000, 200}},
                                                                {3, {5000, 150}},  {4, {2500, 100}},
                                                                {5, {1000, 50}},   {6, {300, 10}}};
    for (const auto& [tempo, want] : table) {
        const auto got = rules::rhythmPeriods(tempo);
        // Stops here on an empty result, which the lines below would otherwise dereference.
        ASSERT_TRUE(got) << tempo;
        EXPECT_EQ(got->meterMs, want.meterMs) << tempo;
        EXPECT_EQ(got->characterMs, want.characterMs) << tempo;
    }
    EXPECT_FALSE(rules::rhythmPeriods(0));
    EXPECT_FALSE(rules::rhythmPeriods(7));
}

}  // namespace
