#include <gtest/gtest.h>

#include <QPushButton>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "ProgramFixture.h"
#include "platform/widgets/PictureBox.h"

namespace {

// The window set after the greeting, with the character well inside a 1024 x 768 screen.
class NeedsWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(50);
    }
    void setLevels(int sleep, int hunger, int thirst, int boredom) {
        controlPanel->setLevels({sleep, hunger, thirst, boredom});
    }
};

struct DeathCase {
    const char* cause;
    rules::Levels levels;
    const char* text;
    bool fallen;  // hunger and thirst leave it lying; boredom makes it vanish
    // Names the case in test listings and failures.
    friend void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.cause; }
};

class Death : public NeedsWindow, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Death, EndsWithItsMessageAndClosesThePanel) {
    const DeathCase& c = GetParam();
    controlPanel->setLevels(c.levels);
    fake.clock.advance(50);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u) << c.cause;
    EXPECT_EQ(fake.dialogs.shown[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(fake.dialogs.shown[0].caption, fake.app.title());
    EXPECT_FALSE(fake.dialogs.shown[0].error);
    EXPECT_EQ(controlPanel->deathTimer.Interval(), 0);
    EXPECT_FALSE(controlPanel->isVisible());
    if (c.fallen) {
        EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(30));
        EXPECT_EQ(creatureWindow->AlphaBlendValue(), 255);
    } else {
        EXPECT_EQ(creatureWindow->AlphaBlendValue(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, Death,
    ::testing::Values(
        DeathCase{"hunger", {50, -6, 50, 50}, "Ваш фрундик умер от голода...", true},
        DeathCase{"boredom", {50, 50, 50, -6}, "От скуки фрундик сбежал с винчестера...", false},
        DeathCase{"thirst",
                  {50, 50, -6, 50},
                  "Фрундик погиб от жажды... Возможно вам стоило уделять ему больше времени...",
                  true},
        DeathCase{"hunger before thirst", {50, -9, -9, 50}, "Ваш фрундик умер от голода...", true}));

TEST_F(NeedsWindow, ExactlyMinusFiveIsAlive) {
    setLevels(-5, -5, -5, -5);
    fake.clock.advance(500);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_TRUE(controlPanel->isVisible());
}

TEST_F(NeedsWindow, ExhaustionForcesSleepInsteadOfDeath) {
    setLevels(-6, -20, 50, 50);
    fake.clock.advance(50);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(state().Action, ActionCode::Sleep);
}

TEST_F(NeedsWindow, TimersTickOnInsideTheFarewellBoxAndOneDeathGivesOneMessage) {
    setLevels(50, -6, 10, 50);  // thirst at its emergency level: self-care still acts during the box
    fake.dialogs.openMs = 1000;
    fake.random.queued = {0, 2};  // hunger's complaint in the box, then mineral water
    fake.clock.advance(50);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(state().Action, ActionCode::DrinkWater);
    // The character tick played the new clip over the fallen picture while the box was up.
    EXPECT_NE(creatureDisplay()->picture(), creatureWindow->framePicture(30));
}

TEST_F(NeedsWindow, RestCommandHandsCareBackAndEndsAChase) {
    state().CareMode = CareModeCode::Manual;
    state().Chase = 1;
    state().Action = ActionCode::ChaseLeft;
    panelControl("restButton")->click();
    EXPECT_EQ(state().CareMode, CareModeCode::Watch);
    EXPECT_EQ(state().Chase, 0);
    EXPECT_EQ(state().Action, ActionCode::ChaseLeft);
    fake.clock.advance(50);
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);  // nothing is low: the watch sets it walking
}

TEST_F(NeedsWindow, SelfCareGoesToDrinkWhenThirstRunsLow) {
    setLevels(100, 100, 59, 100);
    fake.random.queued = {1};  // coffee
    fake.clock.advance(100);
    EXPECT_EQ(state().CareMode, CareModeCode::SeekDrink);
    EXPECT_EQ(state().Action, ActionCode::DrinkCoffee);
}

}  // namespace
