/*
 * Checks that windows give up their place on top while a fullscreen window is active and regain it
 * afterwards. Tests switch the fake fullscreen state and compare each window with a table of which
 * ones ask to be on top. The request and its present effect are checked apart, since only the
 * effect may change.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"

namespace {

struct OnTop {
    const char* name;
    platform::Form* form;
    bool asked;  // kept on top whenever no fullscreen window is active
};

std::vector<OnTop> everyWindow(Program& program) {
    return {{"panel", &program.controlPanel(), true},
            {"character", &program.creatureWindow(), true},
            {"bubble", &program.speechBubble(), false},
            {"options", &program.optionsWindow(), true},
            {"tips", &program.tipsWindow(), true}};
}

// For the panel, which asks, fullscreen gives keptOnTop() false while StayOnTop() stays true; the
// bubble, which does not ask, has both false either way. The trace names the window in a failure.
void expectKeptOnTop(Program& program, bool fullscreen) {
    for (const OnTop& w : everyWindow(program)) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.form->keptOnTop(), w.asked && !fullscreen);
        EXPECT_EQ(w.form->StayOnTop(), w.asked);
    }
}

using Fullscreen = ProgramFixture;

TEST_F(Fullscreen, EveryWindowLeavesTheTopWhileItIsActiveAndComesBackAfter) {
    expectKeptOnTop(*program, false);
    fake.fullscreen.set(true);
    expectKeptOnTop(*program, true);
    fake.fullscreen.set(false);
    expectKeptOnTop(*program, false);
}

TEST_F(Fullscreen, ShownWindowsStayShownMeanwhile) {
    // Visibility is recorded beforehand and compared, so the test does not depend on which windows
    // start out shown.
    const std::vector<bool> shown{controlPanel->isVisible(), creatureWindow->isVisible(),
                                  tipsWindow->isVisible()};
    fake.fullscreen.set(true);
    EXPECT_EQ(
        (std::vector<bool>{controlPanel->isVisible(), creatureWindow->isVisible(), tipsWindow->isVisible()}),
        shown);
    fake.fullscreen.set(false);
    EXPECT_EQ(
        (std::vector<bool>{controlPanel->isVisible(), creatureWindow->isVisible(), tipsWindow->isVisible()}),
        shown);
}

TEST_F(Fullscreen, AWindowShownMeanwhileComesUpBelowItAndOnTopAfter) {
    fake.fullscreen.set(true);
    // The window is opened after the switch, so it must take the fullscreen state into account on
    // being shown, not just react to a change.
    panelControl("optionsButton")->click();
    ASSERT_TRUE(optionsWindow->isVisible());
    EXPECT_FALSE(optionsWindow->keptOnTop());
    fake.fullscreen.set(false);
    EXPECT_TRUE(optionsWindow->keptOnTop());
}

// The pet started while a film plays fullscreen.
class StartedBehindFullscreen : public ProgramFixture {
protected:
    void SetUp() override {
        // Must come before the base SetUp, so that the program starts with fullscreen already
        // active and receives no change to react to.
        fake.fullscreen.active = true;
        ProgramFixture::SetUp();
    }
};

TEST_F(StartedBehindFullscreen, NoWindowIsOnTopUntilItEnds) {
    expectKeptOnTop(*program, true);
    fake.fullscreen.set(false);
    expectKeptOnTop(*program, false);
}

}  // namespace
