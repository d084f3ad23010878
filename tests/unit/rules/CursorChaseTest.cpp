/*
 * Checks how a creature's window follows or flees the cursor, one tick at a time. A test fills a
 * CreatureState, gives chaseCommand a mode to start the chase, then calls chaseTick with FakeDesk,
 * an in-memory window and screen that the tick reads and moves. The state carries the chase flag,
 * mode and tempo from the command to the tick, so the command has to come first. The table
 * compares the final position, action and stored cursor; the other tests cover what the command
 * changes, and ticks with no chase, an unknown mode or a vertical step of zero.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "rules/CreatureState.h"
#include "rules/CursorChase.h"

namespace {

// The 72 x 72 character window with no edge snap, on a screen of any size, and a cursor read only when
// the tick asks for it.
class FakeDesk : public rules::DeskWindow {
public:
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return 72; }
    int Height() const override { return 72; }
    void setLeft(int l) override { left = l; }
    // Counts calls, not changes, so a test can tell a tick that never set Top from one that set it
    // to the value it already had.
    void setTop(int t) override {
        top = t;
        ++verticalMoves;
    }
    int screenWidth() const override { return screenW; }
    int screenHeight() const override { return screenH; }
    ScreenPoint cursor() const override {
        ++cursorReads;
        return at;
    }

    int left = 500;
    int top = 400;
    int screenW = 1024;
    int screenH = 768;
    ScreenPoint at;
    int verticalMoves = 0;
    // Mutable because cursor() is const in the interface and still has to count its reads.
    mutable int cursorReads = 0;
};

// The screen size comes last and has defaults, so only the cases about small screens spell it out;
// a new field without a default would have to go before it and be added to every case.
struct ChaseCase {
    const char* what;
    std::uint8_t mode;
    int tempo;
    int left, top;
    ScreenPoint cursor;
    int ticks;
    int wantLeft, wantTop;
    ActionCode wantAction;
    int screenW = 1024;
    int screenH = 768;
    // googletest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ChaseCase& c, std::ostream* os) { *os << c.what; }
};

class ChaseTick : public ::testing::TestWithParam<ChaseCase> {};

// A tick first pulls the window inside the screen's bounds and then takes its step, which may lead
// out again. Running left from Left 4 at tempo 3 goes to 10 and then 7, and the following ticks
// repeat this, so three ticks also end at 7. The far bounds leave 10 at the right and 50 at the
// bottom and win over the near ones: a screen 80 wide gives 80 - 72 - 10 = -2, one 100 high gives
// 100 - 72 - 50 = -22.
TEST_P(ChaseTick, MovesTheWindowAndChoosesTheAction) {
    const ChaseCase& c = GetParam();
    CreatureState s;
    s.Action = ActionCode::JumpLeft;  // a click's jump, replaced by the next chase tick
    // Tempo is the horizontal step itself, and the vertical step is a third of it rounded down: 6
    // gives 2, 3 gives 1, while 2 and 1 give 0. Ten ticks at tempo 3 therefore add 30 to Left and
    // 10 to Top.
    s.Tempo = c.tempo;
    rules::chaseCommand(s, c.mode);
    FakeDesk w;
    w.left = c.left;
    w.top = c.top;
    w.at = c.cursor;
    w.screenW = c.screenW;
    w.screenH = c.screenH;
    for (int i = 0; i < c.ticks; ++i) {
        rules::chaseTick(s, w);
    }
    EXPECT_EQ(w.left, c.wantLeft);
    EXPECT_EQ(w.top, c.wantTop);
    EXPECT_EQ(s.Action, c.wantAction);
    // The tick stores the cursor it read even when the creature has arrived and sleeps, so this
    // holds for every row.
    EXPECT_EQ(s.CursorPos.X, c.cursor.X);
    EXPECT_EQ(s.CursorPos.Y, c.cursor.Y);
}

// Coming ends when the cursor's X lies in Left..Left + 72, both ends included: 500 and 572 sleep,
// 499 walks left, 573 walks right. Arrival looks at X alone and cancels the vertical step too, so
// a cursor at 530, 0 leaves the window at Top 400. While walking, a Y in Top..Top + 72 counts as
// level: 472 keeps Top, 473 moves it down by 2.
constexpr std::uint8_t kCome = rules::kChaseCome;
// Running compares X with Left only and has no arrived state: X 500 sends the window left to 497,
// X 499 sends it right to 503. The vertical step is reversed as well, and it is still skipped
// while the cursor is level with the window.
constexpr std::uint8_t kRun = rules::kChaseRunAway;

// The window starts at 500, 400 and spans 500..572 across; its bounds on 1024 x 768 are 10..942, 10..646.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChaseTick,
    ::testing::Values(
        ChaseCase{"tempo 1 comes right without a vertical step",
                  kCome,
                  1,
                  500,
                  400,
                  {800, 700},
                  1,
                  501,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{"tempo 2 comes left without a vertical step",
                  kCome,
                  2,
                  500,
                  400,
                  {100, 100},
                  1,
                  498,
                  400,
                  ActionCode::ChaseLeft},
        ChaseCase{"tempo 6 comes right and down",
                  kCome,
                  6,
                  500,
                  400,
                  {800, 700},
                  1,
                  506,
                  402,
                  ActionCode::ChaseRight},
        ChaseCase{
            "tempo 6 comes left and up", kCome, 6, 500, 400, {100, 100}, 1, 494, 398, ActionCode::ChaseLeft},
        ChaseCase{
            "tempo 3 comes ten ticks", kCome, 3, 500, 400, {800, 700}, 10, 530, 410, ActionCode::ChaseRight},
        ChaseCase{"level with the cursor at Y = Top + H",
                  kCome,
                  6,
                  500,
                  400,
                  {800, 472},
                  1,
                  506,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{"just below the window's reach",
                  kCome,
                  6,
                  500,
                  400,
                  {800, 473},
                  1,
                  506,
                  402,
                  ActionCode::ChaseRight},
        ChaseCase{"level with the cursor at Y = Top",
                  kCome,
                  6,
                  500,
                  400,
                  {800, 400},
                  1,
                  506,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{
            "just above the window", kCome, 6, 500, 400, {800, 399}, 1, 506, 398, ActionCode::ChaseRight},
        ChaseCase{"arrived with the cursor at X = Left",
                  kCome,
                  6,
                  500,
                  400,
                  {500, 700},
                  1,
                  500,
                  400,
                  ActionCode::Sleep},
        ChaseCase{"arrived with the cursor at X = Left + H",
                  kCome,
                  6,
                  500,
                  400,
                  {572, 700},
                  1,
                  500,
                  400,
                  ActionCode::Sleep},
        ChaseCase{"walks right at X = Left + H + 1",
                  kCome,
                  6,
                  500,
                  400,
                  {573, 700},
                  1,
                  506,
                  402,
                  ActionCode::ChaseRight},
        ChaseCase{
            "walks left at X = Left - 1", kCome, 6, 500, 400, {499, 700}, 1, 494, 402, ActionCode::ChaseLeft},
        ChaseCase{
            "straight above, far away, sleeps", kCome, 6, 500, 400, {530, 0}, 3, 500, 400, ActionCode::Sleep},
        ChaseCase{"straight below, far away, sleeps",
                  kCome,
                  6,
                  500,
                  400,
                  {530, 767},
                  3,
                  500,
                  400,
                  ActionCode::Sleep},
        ChaseCase{"runs left from the cursor at X = Left",
                  kRun,
                  3,
                  500,
                  400,
                  {500, 430},
                  1,
                  497,
                  400,
                  ActionCode::ChaseLeft},
        ChaseCase{"runs right from the cursor at X = Left - 1",
                  kRun,
                  3,
                  500,
                  400,
                  {499, 430},
                  1,
                  503,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{
            "runs up from a cursor below", kRun, 6, 500, 400, {800, 700}, 1, 494, 398, ActionCode::ChaseLeft},
        ChaseCase{"runs down from a cursor above",
                  kRun,
                  6,
                  500,
                  400,
                  {100, 100},
                  1,
                  506,
                  402,
                  ActionCode::ChaseRight},
        ChaseCase{"tempo 2 runs without a vertical step",
                  kRun,
                  2,
                  500,
                  400,
                  {100, 100},
                  1,
                  502,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{"runs on the spot at the left edge",
                  kRun,
                  3,
                  4,
                  400,
                  {600, 430},
                  3,
                  7,
                  400,
                  ActionCode::ChaseLeft},
        ChaseCase{"runs on the spot at the right edge",
                  kRun,
                  3,
                  960,
                  400,
                  {100, 430},
                  3,
                  945,
                  400,
                  ActionCode::ChaseRight},
        ChaseCase{"runs on the spot at the top edge",
                  kRun,
                  6,
                  500,
                  2,
                  {100, 700},
                  3,
                  518,
                  8,
                  ActionCode::ChaseRight},
        ChaseCase{"runs on the spot at the bottom edge",
                  kRun,
                  6,
                  500,
                  700,
                  {800, 100},
                  3,
                  482,
                  648,
                  ActionCode::ChaseLeft},
        ChaseCase{"comes on the spot towards a cursor out of reach",
                  kCome,
                  3,
                  942,
                  646,
                  {1023, 767},
                  3,
                  945,
                  647,
                  ActionCode::ChaseRight},
        ChaseCase{"the right bound wins on a narrow screen",
                  kCome,
                  3,
                  5,
                  400,
                  {0, 400},
                  1,
                  -2,
                  400,
                  ActionCode::Sleep,
                  80,
                  768},
        ChaseCase{"the bottom bound wins on a low screen",
                  kCome,
                  3,
                  500,
                  5,
                  {530, 0},
                  1,
                  500,
                  -22,
                  ActionCode::Sleep,
                  1024,
                  100}));

// The command takes care away from whatever mode was running, here Watch and then SeekFood, so
// that self-care does not go on steering the creature by its own plan.
TEST(ChaseCommands, StartOrSwitchTheChaseInManualCareLeavingTheActionToTheTick) {
    CreatureState s;
    s.CareMode = CareModeCode::Watch;
    s.Action = ActionCode::EatPorridge;
    s.FrameStep = 4;
    rules::chaseCommand(s, rules::kChaseCome);
    EXPECT_EQ(s.Chase, 1);
    EXPECT_EQ(s.ChaseMode, rules::kChaseCome);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
    // A meal and its frame position survive the command; it is the tick that replaces the action,
    // once it knows on which side the cursor is.
    EXPECT_EQ(s.Action, ActionCode::EatPorridge);
    EXPECT_EQ(s.FrameStep, 4);

    s.CareMode = CareModeCode::SeekFood;
    rules::chaseCommand(s, rules::kChaseRunAway);
    EXPECT_EQ(s.Chase, 1);
    EXPECT_EQ(s.ChaseMode, rules::kChaseRunAway);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
}

// A creature eating, its window left of the bounds, the cursor far to the right and below.
class ChaseTickAside : public ::testing::Test {
protected:
    // Left 2 is outside the bounds on purpose: a tick that does any work moves it to at least 10,
    // so an unchanged 2 proves that the tick did nothing.
    ChaseTickAside() {
        s.Tempo = 6;
        s.Action = ActionCode::EatBurger;
        w.left = 2;
        w.at = {900, 700};
    }
    CreatureState s;
    FakeDesk w;
};

// No chaseCommand is given here, so the tick has to return before both the cursor read and the
// pull into the bounds.
TEST_F(ChaseTickAside, WithoutAChaseReadsNothingAndMovesNothing) {
    rules::chaseTick(s, w);
    EXPECT_EQ(w.cursorReads, 0);
    EXPECT_EQ(w.left, 2);
    EXPECT_EQ(s.Action, ActionCode::EatBurger);
    EXPECT_EQ(s.CursorPos.X, 0);
}

// Mode 0 is neither coming nor running, yet the command still starts a chase. The tick then reads
// the cursor and pulls Left from 2 to 10, but takes no step and leaves the meal alone.
TEST_F(ChaseTickAside, AnUnknownModeOnlyKeepsTheWindowInsideTheScreen) {
    rules::chaseCommand(s, 0);
    rules::chaseTick(s, w);
    EXPECT_EQ(w.left, 10);
    EXPECT_EQ(w.top, 400);
    EXPECT_EQ(s.Action, ActionCode::EatBurger);
    EXPECT_EQ(s.CursorPos.X, 900);
}

// The cursor at Y 700 is well below the window, so only the rounding of 2 / 3 to 0 can suppress
// the vertical move. Top 400 is already within 10..646, so the bounds give no reason to call
// setTop either.
TEST_F(ChaseTickAside, AVerticalStepOfZeroIsNoMove) {
    s.Tempo = 2;
    rules::chaseCommand(s, rules::kChaseCome);
    rules::chaseTick(s, w);
    EXPECT_EQ(w.verticalMoves, 0);
    EXPECT_EQ(s.Action, ActionCode::ChaseRight);
}

}  // namespace
