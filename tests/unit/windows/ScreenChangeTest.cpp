#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMoveEvent>
#include <QPushButton>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"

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
    panelControl("stealthButton")->click();
    panelControl("stealthButton")->click();
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(640 - 259, 480 - 188));
}

TEST_F(ScreenChange, TheChaseKeepsTheCreatureOnTheNewScreen) {
    fake.cursor.at = {1000, 760};  // where the old screen reached
    panelControl("comeButton")->click();
    fake.clock.advance(5000);
    EXPECT_LE(creatureWindow->Left() + creatureWindow->Width(), 640);
    EXPECT_LE(creatureWindow->Top() + creatureWindow->Height(), 480);
}

TEST_F(ScreenChange, AWalkTurnsAtTheNewRightEdge) {
    creatureWindow->moveTo(900, creatureWindow->Top());
    state().CareMode = CareModeCode::Manual;
    state().Action = ActionCode::WalkRight;
    fake.clock.advance(1000);
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);
    EXPECT_LT(creatureWindow->Left(), 900);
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
    EXPECT_EQ(placeOf(controlPanel), QPoint(640 - 259, 480 - 188));
}

// The tips window stands on the panel's dock, flush with the right edge, on a screen of that size.
void expectTipsOnTheDock(const TipsWindow& tips, QSize screen) {
    EXPECT_EQ(QPoint(tips.Left() + tips.Width(), tips.Top() + tips.Height()),
              QPoint(screen.width(), screen.height() - 188));
}

TEST_F(ShrinkingScreen, TheTipsWindowStandsOnTheNewDockNotBehindThePanel) {
    fake.screen.resize({640, 480});
    expectTipsOnTheDock(*tipsWindow, {640, 480});
}

TEST_F(ShrinkingScreen, GrownBackThePanelDocksAgainWithTheTipsOnIt) {
    fake.screen.resize({640, 480});
    fake.screen.resize({1024, 768});
    EXPECT_EQ(placeOf(controlPanel), QPoint(1024 - 259, 768 - 188));
    expectTipsOnTheDock(*tipsWindow, {1024, 768});
}

// GNOME's and KDE's window managers hold the panel wholly on the screen, 3 px left of its dock.
TEST_F(ShrinkingScreen, APanelHeldJustInsideTheScreenByTheWindowManagerDocksAgain) {
    fake.frames.reportedOrigin = QPoint(1024 - 262, 768 - 188);
    QMoveEvent held(controlPanel->pos(), controlPanel->pos());
    QCoreApplication::sendEvent(controlPanel, &held);
    fake.frames.reportedOrigin.reset();
    fake.screen.resize({1600, 1200});
    EXPECT_EQ(placeOf(controlPanel), QPoint(1600 - 259, 1200 - 188));
}

TEST_F(ShrinkingScreen, WindowsTheUserMovedStayWhereTheyLieOnTheScreen) {
    controlPanel->moveTo(20, 30);
    tipsWindow->moveTo(300, 10);
    fake.screen.resize({640, 480});
    fake.screen.resize({1024, 768});
    EXPECT_EQ(placeOf(controlPanel), QPoint(20, 30));
    EXPECT_EQ(placeOf(tipsWindow), QPoint(300, 10));
}

TEST_F(ShrinkingScreen, TipsTheUserMovedOffTheNewScreenComeBackOntoTheDock) {
    tipsWindow->moveTo(700, 10);
    fake.screen.resize({640, 480});
    expectTipsOnTheDock(*tipsWindow, {640, 480});
}

struct Place {
    QPoint before;
    QPoint after;
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.before.x() << ", " << p.before.y(); }
};

class CreatureOnAShrinkingScreen : public ShrinkingScreen, public ::testing::WithParamInterface<Place> {};

TEST_P(CreatureOnAShrinkingScreen, ComesToTheNearestPlaceInsideOnlyFromWhollyOutside) {
    creatureWindow->moveTo(GetParam().before.x(), GetParam().before.y());
    fake.screen.resize({640, 480});
    EXPECT_EQ(placeOf(creatureWindow), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Places, CreatureOnAShrinkingScreen,
                         ::testing::Values(Place{{900, 600}, {640 - 72, 480 - 72}},  // beyond the corner
                                           Place{{900, 100}, {640 - 72, 100}},       // beyond the right side
                                           Place{{200, 700}, {200, 480 - 72}},       // below the bottom
                                           Place{{600, 300}, {600, 300}},            // partly on it
                                           Place{{300, 200}, {300, 200}}));          // wholly on it

TEST_F(ShrinkingScreen, AWindowOnAnotherMonitorStaysThere) {
    fake.screen.others = QRegion(1024, 0, 1024, 768);
    creatureWindow->moveTo(1200, 300);
    fake.screen.resize({640, 480});
    EXPECT_EQ(placeOf(creatureWindow), QPoint(1200, 300));
}

}  // namespace
