#include <gtest/gtest.h>

#include <QPushButton>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"

namespace {

// The screen shrinks from 1024 x 768 to 640 x 480 while the pet runs, once the panel has docked: every
// rule that places a window by the screen's size uses the new one.
class ScreenChange : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(700);
        fake.screen.size = {640, 480};
    }
};

TEST_F(ScreenChange, StealthDocksThePanelOnTheNewScreen) {
    Form3->Button3->click();
    Form3->Button3->click();
    EXPECT_EQ(QPoint(Form3->Left(), Form3->Top()), QPoint(640 - 259, 480 - 188));
}

TEST_F(ScreenChange, TheChaseKeepsTheCreatureOnTheNewScreen) {
    fake.cursor.at = {1000, 760};  // where the old screen reached
    Form3->Button20->click();
    fake.clock.advance(5000);
    EXPECT_LE(Form1->Left() + Form1->Width(), 640);
    EXPECT_LE(Form1->Top() + Form1->Height(), 480);
}

TEST_F(ScreenChange, AWalkTurnsAtTheNewRightEdge) {
    Form1->moveTo(900, Form1->Top());
    state().CareMode = cmManual;
    state().Action = acWalkRight;
    fake.clock.advance(1000);
    EXPECT_EQ(state().Action, acWalkLeft);
    EXPECT_LT(Form1->Left(), 900);
}

}  // namespace
