#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMoveEvent>
#include <QPushButton>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit6.h"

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
    state().CareMode = CareModeCode::Manual;
    state().Action = ActionCode::WalkRight;
    fake.clock.advance(1000);
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);
    EXPECT_LT(Form1->Left(), 900);
}

}  // namespace

namespace {

// The primary monitor shrinks from 1024 x 768 to 640 x 480 and the program hears of it: a window that lies
// on no monitor any more comes back, one that still shows a part stays.
class ShrinkingScreen : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(700);  // the panel has docked
        state().CareMode = CareModeCode::Manual;
        state().Action = ActionCode::Stopped;
    }

    static QPoint placeOf(const platform::Form* window) { return {window->Left(), window->Top()}; }
};

TEST_F(ShrinkingScreen, ThePanelLeftOffItGoesBackToItsDock) {
    fake.screen.resize({640, 480});
    EXPECT_EQ(placeOf(Form3), QPoint(640 - 259, 480 - 188));
}

// The tips window stands on the panel's dock, flush with the right edge, on a screen of that size.
void expectTipsOnTheDock(QSize screen) {
    EXPECT_EQ(QPoint(Form6->Left() + Form6->Width(), Form6->Top() + Form6->Height()),
              QPoint(screen.width(), screen.height() - 188));
}

TEST_F(ShrinkingScreen, TheTipsWindowStandsOnTheNewDockNotBehindThePanel) {
    fake.screen.resize({640, 480});
    expectTipsOnTheDock({640, 480});
}

TEST_F(ShrinkingScreen, GrownBackThePanelDocksAgainWithTheTipsOnIt) {
    fake.screen.resize({640, 480});
    fake.screen.resize({1024, 768});
    EXPECT_EQ(placeOf(Form3), QPoint(1024 - 259, 768 - 188));
    expectTipsOnTheDock({1024, 768});
}

// GNOME's and KDE's window managers hold the panel wholly on the screen, 3 px left of its dock.
TEST_F(ShrinkingScreen, APanelHeldJustInsideTheScreenByTheWindowManagerDocksAgain) {
    fake.frames.reportedOrigin = QPoint(1024 - 262, 768 - 188);
    QMoveEvent held(Form3->pos(), Form3->pos());
    QCoreApplication::sendEvent(Form3, &held);
    fake.frames.reportedOrigin.reset();
    fake.screen.resize({1600, 1200});
    EXPECT_EQ(placeOf(Form3), QPoint(1600 - 259, 1200 - 188));
}

TEST_F(ShrinkingScreen, WindowsTheUserMovedStayWhereTheyLieOnTheScreen) {
    Form3->moveTo(20, 30);
    Form6->moveTo(300, 10);
    fake.screen.resize({640, 480});
    fake.screen.resize({1024, 768});
    EXPECT_EQ(placeOf(Form3), QPoint(20, 30));
    EXPECT_EQ(placeOf(Form6), QPoint(300, 10));
}

TEST_F(ShrinkingScreen, TipsTheUserMovedOffTheNewScreenComeBackOntoTheDock) {
    Form6->moveTo(700, 10);
    fake.screen.resize({640, 480});
    expectTipsOnTheDock({640, 480});
}

struct Place {
    QPoint before;
    QPoint after;
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.before.x() << ", " << p.before.y(); }
};

class CreatureOnAShrinkingScreen : public ShrinkingScreen, public ::testing::WithParamInterface<Place> {};

TEST_P(CreatureOnAShrinkingScreen, ComesToTheNearestPlaceInsideOnlyFromWhollyOutside) {
    Form1->moveTo(GetParam().before.x(), GetParam().before.y());
    fake.screen.resize({640, 480});
    EXPECT_EQ(placeOf(Form1), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Places, CreatureOnAShrinkingScreen,
                         ::testing::Values(Place{{900, 600}, {640 - 72, 480 - 72}},  // beyond the corner
                                           Place{{900, 100}, {640 - 72, 100}},       // beyond the right side
                                           Place{{200, 700}, {200, 480 - 72}},       // below the bottom
                                           Place{{600, 300}, {600, 300}},            // partly on it
                                           Place{{300, 200}, {300, 200}}));          // wholly on it

TEST_F(ShrinkingScreen, AWindowOnAnotherMonitorStaysThere) {
    fake.screen.others = QRegion(1024, 0, 1024, 768);
    Form1->moveTo(1200, 300);
    fake.screen.resize({640, 480});
    EXPECT_EQ(placeOf(Form1), QPoint(1200, 300));
}

}  // namespace
