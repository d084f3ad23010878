#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <functional>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "Forms.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"
#include "platform/TaskbarEntry.h"
#include "platform/widgets/SpeedButton.h"

namespace {

// A window manager's minimise, whatever the program asked for: Qt records it in the window's state, which
// stays while the window is hidden.
void minimiseByWindowManager(QWidget* window) {
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

bool onScreen(const QWidget* window) {
    return window->isVisible() && !window->isMinimized();
}

class FrameMinimise : public ProgramFixture {};

struct ComeBackCase {
    const char* what;
    std::function<platform::Form*()> window;
    std::function<void(Program&)> command;
};

TEST_F(FrameMinimise, EveryCommandThatShowsAWindowShowsItUnminimised) {
    const std::vector<ComeBackCase> cases{
        {"\"Опции\"", [] { return Form4; }, [](Program&) { Form3->Button19->click(); }},
        {"the book button, once", [] { return Form6; },
         [](Program&) { emit Form3->SpeedButton5->clicked(); }},
        {"a second start, the creature", [] { return Form1; }, [](Program& p) { p.bringForward(); }},
        {"a second start, the options", [] { return Form4; }, [](Program& p) { p.bringForward(); }},
        {"a second start, the tips", [] { return Form6; }, [](Program& p) { p.bringForward(); }},
        {"a second start, the panel", [] { return Form3; }, [](Program& p) { p.bringForward(); }},
    };
    for (const ComeBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        Form4->show();
        platform::Form* window = c.window();
        minimiseByWindowManager(window);
        ASSERT_FALSE(onScreen(window));
        c.command(*program);
        EXPECT_TRUE(onScreen(window));
    }
}

// The same as "_": the program minimises, and only once.
TEST_F(FrameMinimise, ThePanelMinimisedByTheWindowManagerMinimisesTheProgram) {
    Form3->Button5->show();
    minimiseByWindowManager(Form3);
    EXPECT_EQ(fake.app.minimizeCalls, 1);
    EXPECT_FALSE(Form3->Button5->isVisible());
    Form3->show();
    for (QWidget* other : std::initializer_list<QWidget*>{Form1, Form6}) {
        minimiseByWindowManager(other);
    }
    EXPECT_EQ(fake.app.minimizeCalls, 1);
}

// From the task bar: whether or not "_" took it off the screen after the window manager had minimised it.
TEST_F(FrameMinimise, TheTaskbarEntryBringsBackACreatureTheWindowManagerMinimised) {
    for (const bool minimisedToo : {false, true}) {
        SCOPED_TRACE(minimisedToo ? "then minimised with the program" : "alone");
        platform::TaskbarEntry entry;
        minimiseByWindowManager(Form1);
        if (minimisedToo) {
            entry.minimize();
            ASSERT_FALSE(Form1->isVisible());
        }
        entry.restore();
        EXPECT_TRUE(onScreen(Form1));
        QCoreApplication::processEvents();
    }
}

}  // namespace
