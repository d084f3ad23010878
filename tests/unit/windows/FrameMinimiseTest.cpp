/*
 * Checks how the program's windows recover when the window manager, not the program, has minimised
 * them. Tests set the minimised state directly on a window, then give a command, click a button or
 * use the task bar entry, and look at whether the window is really on screen. The panel is the
 * special case: minimising it minimises the whole program, which the fake application counts.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <functional>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"
#include "platform/TaskbarEntry.h"
#include "platform/widgets/SpeedButton.h"

namespace {

// A window manager's minimise, whatever the program asked for: Qt records it in the window's state, which
// stays while the window is hidden.
void minimiseByWindowManager(QWidget* window) {
    // Adds the flag to the present state, so other state bits such as maximised are kept.
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

// Both checks are needed, because Qt still reports a minimised window as visible.
bool onScreen(const QWidget* window) {
    return window->isVisible() && !window->isMinimized();
}

class FrameMinimise : public ProgramFixture {};

// The window is given as a function, so it is looked up when its case runs; the command receives
// the program, which the button cases ignore.
struct ComeBackCase {
    const char* what;
    std::function<platform::Form*()> window;
    std::function<void(Program&)> command;
};

TEST_F(FrameMinimise, EveryCommandThatShowsAWindowShowsItUnminimised) {
    const std::vector<ComeBackCase> cases{
        {"\"Опции\"", [this] { return optionsWindow; },
         [this](Program&) { panelControl("optionsButton")->click(); }},
        {"the book button, once", [this] { return tipsWindow; },
         [this](Program&) { emit panelControl<platform::SpeedButton>("tipsButton")->clicked(); }},
        {"a second start, the creature", [this] { return creatureWindow; },
         [](Program& p) { p.bringForward(); }},
        {"a second start, the options", [this] { return optionsWindow; },
         [](Program& p) { p.bringForward(); }},
        {"a second start, the tips", [this] { return tipsWindow; }, [](Program& p) { p.bringForward(); }},
        {"a second start, the panel", [this] { return controlPanel; }, [](Program& p) { p.bringForward(); }},
    };
    for (const ComeBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown in each round, as the second start is expected to bring back the options window
        // too.
        optionsWindow->show();
        platform::Form* window = c.window();
        minimiseByWindowManager(window);
        // Without this precondition the final check could pass on a window that never left the
        // screen.
        ASSERT_FALSE(onScreen(window));
        c.command(*program);
        EXPECT_TRUE(onScreen(window));
    }
}

// The same as "_": the program minimises, and only once.
TEST_F(FrameMinimise, ThePanelMinimisedByTheWindowManagerMinimisesTheProgram) {
    // Shown first so that its disappearance below can only come from the panel being minimised.
    panelControl("porridgeButton")->show();
    minimiseByWindowManager(controlPanel);
    EXPECT_EQ(fake.app.minimizeCalls, 1);
    EXPECT_FALSE(panelControl("porridgeButton")->isVisible());
    controlPanel->show();
    // The list type is spelled out because the two pointers differ in type and deduction would
    // fail. Neither window may raise the count above 1.
    for (QWidget* other : std::initializer_list<QWidget*>{creatureWindow, tipsWindow}) {
        minimiseByWindowManager(other);
    }
    EXPECT_EQ(fake.app.minimizeCalls, 1);
}

// From the task bar: whether or not "_" took it off the screen after the window manager had minimised it.
TEST_F(FrameMinimise, TheTaskbarEntryBringsBackACreatureTheWindowManagerMinimised) {
    for (const bool minimisedToo : {false, true}) {
        SCOPED_TRACE(minimisedToo ? "then minimised with the program" : "alone");
        platform::TaskbarEntry entry;
        minimiseByWindowManager(creatureWindow);
        if (minimisedToo) {
            entry.minimize();
            // The entry hides the creature while its minimised state remains, so restoring has to
            // undo both.
            ASSERT_FALSE(creatureWindow->isVisible());
        }
        entry.restore();
        EXPECT_TRUE(onScreen(creatureWindow));
        QCoreApplication::processEvents();
    }
}

}  // namespace
