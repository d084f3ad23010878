#include <gtest/gtest.h>

#include <QPushButton>
#include <ostream>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"

namespace {

// The window set just after the greeting, the creature at 400, 300 on a 1024 x 768 screen, at tempo 3.
class ChaseWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(50);
        ASSERT_EQ(state().Animating, 1);
    }
    QPoint position() const { return {Form1->Left(), Form1->Top()}; }
    static void press(const char* name) {
        auto* button = Form3->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

TEST_F(ChaseWindow, ComeBringsTheCreatureToTheCursorWhereItSleeps) {
    fake.cursor.at = {600, 700};
    press("Button20");
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);  // left to the next chase tick
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(403, 301));
    EXPECT_EQ(state().Action, ActionCode::ChaseRight);
    // 43 steps of 3 px bring the cursor's X within the window's span; the character tick only animates.
    fake.clock.advance(1000);
    EXPECT_EQ(position(), QPoint(529, 343));
    EXPECT_EQ(state().Action, ActionCode::Sleep);

    fake.cursor.at = {100, 343};
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(526, 343));
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
}

TEST_F(ChaseWindow, RunningAwayIntoTheLeftEdgeEndsSnappedToIt) {
    Form1->moveTo(30, Form1->Top());
    fake.cursor.at = {900, 330};
    press("Button23");
    fake.clock.advance(60);
    EXPECT_EQ(Form1->Left(), 12);
    // 9 is within the snap's 10 px of the edge; each tick then brings it back to 10 and sends it there again.
    fake.clock.advance(10);
    EXPECT_EQ(Form1->Left(), 0);
    fake.clock.advance(500);
    EXPECT_EQ(Form1->Left(), 0);
    EXPECT_EQ(Form1->Top(), 300);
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
    press("Button20");
    fake.clock.advance(10);
    press(c.button);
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

INSTANTIATE_TEST_SUITE_P(Buttons, ChaseCommand,
                         ::testing::Values(CommandCase{"Button4", true}, CommandCase{"Button7", true},
                                           CommandCase{"Button5", true}, CommandCase{"Button12", true},
                                           CommandCase{"Button13", true}, CommandCase{"Button15", true},
                                           CommandCase{"Button6", true}, CommandCase{"Button21", true},
                                           CommandCase{"Button17", true}, CommandCase{"Button18", true},
                                           CommandCase{"Button14", false}, CommandCase{"Button16", false},
                                           CommandCase{"Button8", false}, CommandCase{"Button3", false},
                                           CommandCase{"Button11", false}, CommandCase{"Button19", false},
                                           CommandCase{"Button20", false}));

TEST_F(ChaseWindow, ASecondCommandSwitchesTheModeAtOnce) {
    fake.cursor.at = {900, 330};
    press("Button20");
    fake.clock.advance(10);
    press("Button23");
    fake.clock.advance(10);
    EXPECT_EQ(position(), QPoint(400, 300));
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
}

}  // namespace
