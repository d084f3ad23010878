#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "Forms.h"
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

std::vector<OnTop> everyWindow() {
    return {{"panel", Form3, true},
            {"character", Form1, true},
            {"bubble", Form5, false},
            {"options", Form4, true},
            {"tips", Form6, true}};
}

void expectKeptOnTop(bool fullscreen) {
    for (const OnTop& w : everyWindow()) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.form->keptOnTop(), w.asked && !fullscreen);
        EXPECT_EQ(w.form->StayOnTop(), w.asked);
    }
}

using Fullscreen = ProgramFixture;

TEST_F(Fullscreen, EveryWindowLeavesTheTopWhileItIsActiveAndComesBackAfter) {
    expectKeptOnTop(false);
    fake.fullscreen.set(true);
    expectKeptOnTop(true);
    fake.fullscreen.set(false);
    expectKeptOnTop(false);
}

TEST_F(Fullscreen, ShownWindowsStayShownMeanwhile) {
    const std::vector<bool> shown{Form3->isVisible(), Form1->isVisible(), Form6->isVisible()};
    fake.fullscreen.set(true);
    EXPECT_EQ((std::vector<bool>{Form3->isVisible(), Form1->isVisible(), Form6->isVisible()}), shown);
    fake.fullscreen.set(false);
    EXPECT_EQ((std::vector<bool>{Form3->isVisible(), Form1->isVisible(), Form6->isVisible()}), shown);
}

TEST_F(Fullscreen, AWindowShownMeanwhileComesUpBelowItAndOnTopAfter) {
    fake.fullscreen.set(true);
    Form3->Button19->click();
    ASSERT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Form4->keptOnTop());
    fake.fullscreen.set(false);
    EXPECT_TRUE(Form4->keptOnTop());
}

// The pet started while a film plays fullscreen.
class StartedBehindFullscreen : public ProgramFixture {
protected:
    void SetUp() override {
        fake.fullscreen.active = true;
        ProgramFixture::SetUp();
    }
};

TEST_F(StartedBehindFullscreen, NoWindowIsOnTopUntilItEnds) {
    expectKeptOnTop(true);
    fake.fullscreen.set(false);
    expectKeptOnTop(false);
}

}  // namespace
