/*
 * Drives the creature's cursor chase through the panel's buttons, with a fake clock and a fake
 * cursor in place of real time and a real mouse. A test places the cursor, presses a button, then
 * advances the clock by 10 ms for one chase tick before reading position and action. The press
 * only sets the chase going; movement comes from the ticks, so the numbers expected depend on how
 * far the clock was advanced.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <ostream>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "ProgramFixture.h"

namespace {

// The window set just after the greeting, the creature at 400, 300 on a 1024 x 768 screen, at tempo 3.
class ChaseWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(50);
        // A fatal failure here keeps the test body from running, so no test measures a chase from
        // an ungreeted creature.
        ASSERT_EQ(state().Animating, 1);
    }
    QPoint position() const { return {creatureWindow->Left(), creatureWindow->Top()}; }
    // Finds the button by object name and clicks it synchronously. The assertion leaves only this
    // helper, so after a wrong name the test is marked failed but its body goes on.
    void press(const char* name) {
        auto* button = controlPanel->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

TEST_F(ChaseWindow, ComeBringsTheCreatureToTheCursorWhereItSleeps) {
    fake.cursor.at = {600, 700};
    press("comeButton");
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);  // left to the next chase tick
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(403, 301));
    EXPECT_EQ(state().Action, ActionCode::ChaseRight);
    // 43 steps of 3 px bring the cursor's X within the window's span; the character tick only animates.
    fake.clock.advance(1000);
    EXPECT_EQ(position(), QPoint(529, 343));
    EXPECT_EQ(state().Action, ActionCode::Sleep);

    // The sleeper must wake for a cursor that moves away: one tick to the left takes 529 to 526,
    // and Top stays at 343.
    fake.cursor.at = {100, 343};
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(526, 343));
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
}

TEST_F(ChaseWindow, RunningAwayIntoTheLeftEdgeEndsSnappedToIt) {
    creatureWindow->moveTo(30, creatureWindow->Top());
    fake.cursor.at = {900, 330};
    press("runAwayButton");
    // Six ticks of 3 px: 30 - 18 = 12, still just outside the snap distance.
    fake.clock.advance(60);
    EXPECT_EQ(creatureWindow->Left(), 12);
    // 9 is within the snap's 10 px of the edge; each tick then brings it back to 10 and sends it there again.
    fake.clock.advance(10);
    EXPECT_EQ(creatureWindow->Left(), 0);
    fake.clock.advance(500);
    EXPECT_EQ(creatureWindow->Left(), 0);
    EXPECT_EQ(creatureWindow->Top(), 300);
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
}

struct CommandCase {
    const char* button;
    bool endsTheChase;
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.button; }
};

class ChaseCommand : public ChaseWindow, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ChaseCommand, EndsTheChaseOrIsOverriddenAtTheNextTick) {
    const CommandCase& c = GetParam();
    fake.cursor.at = {900, 330};
    press("comeButton");
    fake.clock.advance(10);
    press(c.button);
    // Read before the next tick, since that tick overwrites the action with ChaseRight if the
    // chase is still on.
    const ActionCode commanded = state().Action;
    fake.clock.advance(10);
    if (c.endsTheChase) {
        EXPECT_EQ(state().Chase, 0);
        EXPECT_EQ(state().Action, commanded);
    } else {
        EXPECT_EQ(state().Chase, 1);
        EXPECT_EQ(state().Action, ActionCode::ChaseRight);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ChaseCommand,
    ::testing::Values(CommandCase{"sleepButton", true}, CommandCase{"restButton", true},
                      CommandCase{"porridgeButton", true}, CommandCase{"iceCreamButton", true},
                      CommandCase{"burgerButton", true}, CommandCase{"coffeeButton", true},
                      CommandCase{"colaButton", true}, CommandCase{"waterButton", true},
                      CommandCase{"ballButton", true}, CommandCase{"playerButton", true},
                      CommandCase{"eatButton", false}, CommandCase{"drinkButton", false},
                      CommandCase{"playButton", false}, CommandCase{"stealthButton", false},
                      CommandCase{"collapseButton", false}, CommandCase{"optionsButton", false},
                      CommandCase{"comeButton", false}));

// One step towards the cursor reaches 403, and one step away returns to 400, so the starting place
// shows that the second tick already ran in the new mode.
TEST_F(ChaseWindow, ASecondCommandSwitchesTheModeAtOnce) {
    fake.cursor.at = {900, 330};
    press("comeButton");
    fake.clock.advance(10);
    press("runAwayButton");
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(400, 300));
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
}

}  // namespace
