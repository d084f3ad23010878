/*
 * Runs the character's tick against a fake window and checks the frames shown, the moves made and
 * the state left behind. A tick shows the clip's frame and moves sideways, lands a finished jump,
 * may drift up or down by a coin toss, and then turns the creature if it has passed a side. The
 * tests prove that order through its effects, such as a landing tick that already drifts. State
 * and window live in the fixture, so position, clip step and action carry over from one tick to
 * the next.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "rules/CharacterTick.h"
#include "rules/CreatureState.h"

namespace {

// A window on a 1024 x 768 screen with no edge snap, a scripted coin and a record of frames shown.
class FakeWindow : public rules::CharacterWindow {
public:
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return 72; }
    int Height() const override { return 72; }
    void setLeft(int l) override {
        left = l;
        // Counts calls, not distance, so a setter called with the same position would still show
        // up as a move.
        ++moves;
    }
    void setTop(int t) override {
        top = t;
        ++moves;
    }
    void showFrame(int frame) override { frames.push_back(frame); }
    int screenWidth() const override { return 1024; }
    int screenHeight() const override { return 768; }
    ScreenPoint cursor() const override { return {}; }
    int coin() override {
        if (coins.empty()) {
            // An empty queue yields 0, which means upwards for a walking creature below 250; tests
            // that must keep their height therefore set top to 250 or queue their own coins.
            return 0;
        }
        const int c = coins.front();
        coins.pop_front();
        return c;
    }

    int left = 500;
    int top = 400;
    int moves = 0;
    std::vector<int> frames;
    std::deque<int> coins;
};

class CharacterTick : public ::testing::Test {
protected:
    CharacterTick() {
        // The tick does nothing while this is 0, so the fixture switches it on for the tests that
        // need movement.
        s.Animating = 1;
        s.StepX = 12;
        s.StepY = 12;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            rules::characterTick(s, w);
        }
    }

    CreatureState s;
    FakeWindow w;
};

TEST_F(CharacterTick, DoesNothingBeforeTheGreeting) {
    s.Animating = 0;
    // Starts at 1 while the queued coins are 0, so a toss made by mistake would change it and be
    // noticed.
    s.DriftCoin = 1;
    w.coins = {0, 0};
    ticks(2);
    EXPECT_TRUE(w.frames.empty());
    EXPECT_EQ(w.moves, 0);
    EXPECT_EQ(s.DriftCoin, 1);
    EXPECT_EQ(s.FrameStep, 0);
}

TEST_F(CharacterTick, WalkLeftPlaysItsClipAndMovesAStepEachTick) {
    w.top = 250;  // at the band's top with coin 0: no drift
    ticks(10);
    // The clip has nine steps, 0 to 8, and starts and ends with frame 3, so the tenth tick, back
    // at step 0, shows 3 again.
    EXPECT_EQ(w.frames, (std::vector<int>{3, 4, 5, 6, 7, 6, 5, 4, 3, 3}));
    EXPECT_EQ(w.left, 500 - 10 * 12);
    EXPECT_EQ(w.top, 250);
}

TEST_F(CharacterTick, WalkRightMovesRight) {
    s.Action = ActionCode::WalkRight;
    w.top = 250;
    ticks(3);
    EXPECT_EQ(w.left, 536);
}

struct DriftCase {
    const char* what;
    ActionCode action;
    int top;
    int coin;
    int topAfter;
    // Names the case in test listings and failures.
    friend void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.what; }
};

// Takes WithParamInterface rather than TestWithParam, because CharacterTick already derives from
// ::testing::Test and a second such base would be ambiguous.
class Drift : public CharacterTick, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(Drift, OnlyAWalkingCreatureDriftsWithinItsBand) {
    const DriftCase& c = GetParam();
    s.Action = c.action;
    w.top = c.top;
    w.coins = {c.coin};
    ticks(1);
    EXPECT_EQ(w.top, c.topAfter) << c.what;
    // The coin is stored even in the cases where the creature does not drift.
    EXPECT_EQ(s.DriftCoin, c.coin);
}

// Coin 1 moves down and 0 up, by StepY. The bounds are tested before the move, so a step may
// overshoot them: from 251 up to 239, and from 667 down to 679, though 668 (768 - 100) itself
// stays put.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drift,
    ::testing::Values(DriftCase{"down while walking", ActionCode::WalkLeft, 400, 1, 412},
                      DriftCase{"up while walking", ActionCode::WalkRight, 400, 0, 388},
                      DriftCase{"never up at exactly 250", ActionCode::WalkLeft, 250, 0, 250},
                      DriftCase{"up from 251", ActionCode::WalkLeft, 251, 0, 239},
                      DriftCase{"never down at exactly height - 100", ActionCode::WalkLeft, 668, 1, 668},
                      DriftCase{"down from one above", ActionCode::WalkLeft, 667, 1, 679},
                      DriftCase{"not while sleeping", ActionCode::Sleep, 400, 1, 400},
                      DriftCase{"not while eating", ActionCode::EatPorridge, 400, 0, 400},
                      DriftCase{"not on a chase", ActionCode::ChaseLeft, 400, 1, 400},
                      DriftCase{"not when stopped", ActionCode::Stopped, 400, 1, 400}));

TEST_F(CharacterTick, StoppedKeepsPictureAndPlaceButTurnsPastTheRightBand) {
    s.Action = ActionCode::Stopped;
    s.FrameStep = 4;
    // One past 824, the last position that does not turn. The turn changes the action alone; the
    // creature starts walking on the following tick.
    w.left = 825;
    ticks(1);
    EXPECT_TRUE(w.frames.empty());
    EXPECT_EQ(w.left, 825);
    EXPECT_EQ(s.FrameStep, 4);
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
}

struct TurnCase {
    ActionCode action;
    int leftBefore;
    ActionCode actionAfter;
    // Names the case in test listings and failures.
    friend void PrintTo(const TurnCase& c, std::ostream* os) {
        *os << "action " << int(c.action) << " from " << c.leftBefore;
    }
};

class Turn : public CharacterTick, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, SidesTurnAnyActionIntoAWalkWithStrictComparisons) {
    s.Action = GetParam().action;
    w.left = GetParam().leftBefore;
    w.top = 250;
    ticks(1);
    EXPECT_EQ(s.Action, GetParam().actionAfter) << "left was " << GetParam().leftBefore;
}

// The side is checked after the move: 812 + 12 = 824 stays but 813 + 12 = 825 turns. Sleeping and
// eating creatures do not move, so their starting position decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, Turn,
    ::testing::Values(TurnCase{ActionCode::WalkRight, 812, ActionCode::WalkRight},  // lands on 824: stays
                      TurnCase{ActionCode::WalkRight, 813, ActionCode::WalkLeft},   // lands on 825
                      TurnCase{ActionCode::WalkLeft, 12, ActionCode::WalkLeft},     // lands on 0: stays
                      TurnCase{ActionCode::WalkLeft, 11, ActionCode::WalkRight},    // lands on -1
                      TurnCase{ActionCode::Sleep, 900, ActionCode::WalkLeft},
                      TurnCase{ActionCode::EatBurger, -3, ActionCode::WalkRight},
                      TurnCase{ActionCode::Sleep, 500, ActionCode::Sleep}));

TEST_F(CharacterTick, SleepCommandPastTheBandShowsOneFrameThenWalks) {
    s.Action = ActionCode::Sleep;
    s.FrameStep = 3;
    w.left = 830;
    ticks(1);
    // Frame 14 is step 3 of the sleep clip. It is shown before the side check replaces the action
    // with a walk.
    EXPECT_EQ(w.frames, (std::vector<int>{14}));
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
}

TEST_F(CharacterTick, JumpRightArcsAndLandsWalkingFromStepFive) {
    s.Action = ActionCode::JumpRight;
    s.FrameStep = 0;
    w.coins = {0, 0, 0, 0, 0};
    w.top = 250;  // coin 0 at the band's top: the landing tick does not drift
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < 5; ++i) {
        ticks(1);
        path.emplace_back(w.left, w.top);
    }
    EXPECT_EQ(w.frames, (std::vector<int>{63, 62, 61, 60, 59}));
    // The steps are 30, 30, 25, 25 and 20 to the right, 130 together, and the height goes up 15
    // twice, holds once and comes down 15 twice, back to 250. The landing tick adds no walking
    // step.
    EXPECT_EQ(path,
              (std::vector<std::pair<int, int>>{{530, 235}, {560, 220}, {585, 220}, {610, 235}, {630, 250}}));
    EXPECT_EQ(s.Action, ActionCode::WalkRight);
    EXPECT_EQ(s.FrameStep, 5);
    EXPECT_EQ(s.JumpState, 2);
    ticks(1);
    EXPECT_EQ(w.frames.back(), 9);  // the walk-right clip's step 5
}

TEST_F(CharacterTick, JumpLeftMirrorsTheArc) {
    s.Action = ActionCode::JumpLeft;
    w.top = 250;
    ticks(5);
    // The same 130 as the right jump, taken to the left.
    EXPECT_EQ(w.left, 500 - 130);
    EXPECT_EQ(w.frames, (std::vector<int>{64, 65, 66, 67, 68}));
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
}

TEST_F(CharacterTick, LandingTickMayAlreadyDrift) {
    s.Action = ActionCode::JumpLeft;
    // Starts at the jump's last step, so a single tick lands it.
    s.FrameStep = 4;
    w.coins = {1};
    ticks(1);
    // 15 down from the jump and 12 from the drift: landing has already made the action a walk when
    // the drift is decided.
    EXPECT_EQ(w.top, 400 + 15 + 12);
}

TEST_F(CharacterTick, JumpCutShortAtTheSideNeverLands) {
    s.Action = ActionCode::JumpRight;
    w.left = 780;
    w.top = 300;
    ticks(2);  // 810, then 840: past 824, turned
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
    EXPECT_EQ(s.JumpState, 0);
    EXPECT_EQ(w.left, 840);
    // Two rises of 15 from 300 and nothing more. Coin 0 would have lifted a walker by another 12,
    // so the drift is decided before the side turns the jump into a walk.
    EXPECT_EQ(w.top, 270);
    // The step is not reset by the turn, so the walk picks up its clip in the middle.
    EXPECT_EQ(s.FrameStep, 2);
    ticks(1);
    EXPECT_EQ(w.frames.back(), 5);  // the walk-left clip at step 2
}

}  // namespace
