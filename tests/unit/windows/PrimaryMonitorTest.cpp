#include <gtest/gtest.h>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"

namespace {

// The primary monitor lies right of another one, at x = 1024: the windows are placed on it, and the
// creature walks on it, as they would on a monitor at 0, 0 (where a window may stand out by a few pixels
// at the sides, so their middles are what is checked).
class PrimaryMonitor : public ProgramFixture {
protected:
    void SetUp() override {
        fake.screen.topLeft = monitor.topLeft();
        ProgramFixture::SetUp();
        fake.clock.advance(700);  // the panel has docked
    }

    const QRect monitor{1024, 0, 1024, 768};
};

TEST_F(PrimaryMonitor, EveryWindowShownAtStartIsOnIt) {
    for (const platform::Form* window :
         std::initializer_list<const platform::Form*>{controlPanel, creatureWindow, tipsWindow}) {
        EXPECT_TRUE(monitor.contains(window->geometry().center())) << window->objectName().toStdString();
    }
}

TEST_F(PrimaryMonitor, ThePanelDocksInItsCorner) {
    EXPECT_EQ(controlPanel->geometry().topLeft(), monitor.topLeft() + QPoint(1024 - 259, 768 - 188));
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(1024 - 259, 768 - 188));
}

TEST_F(PrimaryMonitor, TheCreatureTurnsAtItsSides) {
    state().CareMode = CareModeCode::Manual;
    for (const ActionCode walk : {ActionCode::WalkRight, ActionCode::WalkLeft}) {
        state().Action = walk;
        for (int tick = 0; tick < 200; ++tick) {
            fake.clock.advance(150);
            ASSERT_TRUE(monitor.contains(creatureWindow->geometry().center()))
                << "after " << tick << " ticks";
        }
    }
}

}  // namespace
