/*
 * Checks the windows as the program has just started them, then drives its timers on a virtual
 * clock and compares what follows. Both fixtures build on the shared program fixture and differ
 * only in the creature's start point: one puts it at the largest random draws, the other keeps the
 * fixture's default. The static tests read the windows before the clock is moved, so they see
 * values that later ticks change. The timed tests walk forward through absolute moments counted
 * from the start, so their steps must stay in time order.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
#include "VirtualClock.h"
#include "platform/widgets/PictureBox.h"

namespace {

using Frame = platform::Form::Frame;

// Started with the largest draws for the character's start point.
class WindowSet : public ProgramFixture {
protected:
    // One below the exclusive limits 924 and 668 that the start test expects of the two draws.
    QPoint startPoint() const override { return {923, 667}; }
};

TEST_F(WindowSet, EachWindowIsNamedByWhatItIs) {
    EXPECT_EQ(creatureWindow->objectName(), "CreatureWindow");
    EXPECT_EQ(controlPanel->objectName(), "ControlPanel");
    EXPECT_EQ(optionsWindow->objectName(), "OptionsWindow");
    EXPECT_EQ(speechBubble->objectName(), "SpeechBubble");
    EXPECT_EQ(tipsWindow->objectName(), "TipsWindow");
}

// The expected alpha and key colour are compared even where alphaBlend or keyOn is false, so a row
// must give the stored value there too.
struct WindowProps {
    const char* name;
    Frame frame;
    bool onTop;
    bool alphaBlend;
    int alpha;
    bool keyOn;
    QColor key;
    bool visible;
};

TEST_F(WindowSet, EachWindowHasItsDesignedProperties) {
    const QColor cream(255, 251, 240), magenta(255, 0, 255);
    const std::vector<std::pair<platform::Form*, WindowProps>> table{
        {controlPanel, {"panel", Frame::ToolWindow, true, true, 0, false, cream, true}},
        {creatureWindow, {"character", Frame::None, true, true, 255, true, magenta, true}},
        {speechBubble, {"bubble", Frame::None, false, false, 255, true, magenta, false}},
        {optionsWindow, {"options", Frame::ToolWindow, true, true, 225, false, cream, false}},
        {tipsWindow, {"tips", Frame::ToolWindowWithClose, true, true, 235, false, cream, true}},
    };
    // The trace puts the row's name into each failure message, as the expectations themselves
    // don't tell which window failed.
    for (const auto& [form, want] : table) {
        SCOPED_TRACE(want.name);
        EXPECT_EQ(form->frame(), want.frame);
        EXPECT_EQ(form->StayOnTop(), want.onTop);
        EXPECT_EQ(form->AlphaBlend(), want.alphaBlend);
        // The panel is expected at 0 although it counts as visible: the clock has not moved, and
        // its fade-in timer first ticks at 50 ms.
        EXPECT_EQ(form->AlphaBlendValue(), want.alpha);
        EXPECT_EQ(form->TransparentColor(), want.keyOn);
        EXPECT_EQ(form->TransparentColorValue(), want.key);
        EXPECT_EQ(form->isVisible(), want.visible);
    }
}

TEST_F(WindowSet, SizesAndPlaces) {
    // This is the size before the dock timer's tick at 100 ms; the stealth tests find the docked
    // panel 259 wide.
    EXPECT_EQ(QSize(controlPanel->Width(), controlPanel->Height()), QSize(262, 163));
    EXPECT_EQ(QSize(creatureWindow->Width(), creatureWindow->Height()), QSize(72, 72));
    EXPECT_EQ(QSize(speechBubble->ClientWidth(), speechBubble->ClientHeight()), QSize(193, 177));
    EXPECT_EQ(QPoint(speechBubble->Left(), speechBubble->Top()), QPoint(311, 234));
    EXPECT_EQ(QSize(optionsWindow->ClientWidth(), optionsWindow->ClientHeight()), QSize(461, 180));
    EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), QPoint(333, 271));
    EXPECT_EQ(QSize(tipsWindow->ClientWidth(), tipsWindow->ClientHeight()), QSize(217, 118));
    // The tips window stands on the docked panel, flush with the screen's right edge.
    EXPECT_EQ(tipsWindow->Left() + tipsWindow->Width(), 1024);
    // The bottom edge comes to 580, which is the top of the docked panel.
    EXPECT_EQ(tipsWindow->Top() + tipsWindow->Height(), 768 - 163 - 25);
}

TEST_F(WindowSet, CaptionsAndTitle) {
    EXPECT_EQ(fake.app.title(), "Фрундик");
    // Holds only while the clock stands before 155 ms, when the title animation makes its first
    // step; by 310 ms the spelling has changed.
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    EXPECT_EQ(tipsWindow->findChild<QLabel*>("headingLabel")->text(), "А Знаете ли вы что:");
}

// The untouched program, with the character well inside the screen.
class FirstSeconds : public ProgramFixture {
protected:
    QPoint position() const { return {creatureWindow->Left(), creatureWindow->Top()}; }
    // True only if all four levels satisfy the condition, so the check for "below 100" fails if
    // even one bar has not drained.
    bool levelsAre(const std::function<bool(int)>& is) const {
        const rules::Levels l = controlPanel->levels();
        return is(l.Sleep) && is(l.Hunger) && is(l.Thirst) && is(l.Boredom);
    }
};

// One checkpoint: the virtual time since the start, the text shown if it fails, and the check to
// run then.
struct Moment {
    platform::Millis at;
    const char* shows;
    std::function<void()> check;
};

TEST_F(FirstSeconds, GoAsTheStartValuesSay) {
    const std::vector<Moment> moments{
        {49, "Animating 0: the creature stands still until the greeting",
         [this] {
             EXPECT_EQ(position(), QPoint(400, 300));
             EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(2));
         }},
        {50, "SoundOn 1: the greeting is heard",
         [this] { EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/1.wav")}); }},
        {150,
         "Action ActionCode::WalkLeft, FrameStep 0, StepX and StepY 12: 12 px to the left, drifting 12 px "
         "up, in the "
         "walk's first frame",
         [this] {
             // One step of 12 px each way from the start point: 400 - 12 = 388 and 300 - 12 = 288.
             EXPECT_EQ(position(), QPoint(388, 288));
             EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(3));
         }},
        {155, "TitleStep 1: the title animation starts from its first spelling",
         [this] { EXPECT_EQ(controlPanel->Caption(), "Фрундик"); }},
        {310, "TitleStep 1: and goes on from there",
         [this] { EXPECT_EQ(controlPanel->Caption(), "фРундик"); }},
        {4999, "nothing drains before the meter tick",
         [this] { EXPECT_TRUE(levelsAre([](int level) { return level == 100; })); }},
        {4999, "Speech empty: the bubble stays hidden", [this] { EXPECT_FALSE(speechBubble->isVisible()); }},
        {5000,
         "Tempo 3, LockSleep to LockBoredom 0: the rhythm polls leave the meter tick to come at its period, "
         "and it drains every bar",
         [this] { EXPECT_TRUE(levelsAre([](int level) { return level < 100; })); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.shows);
        // Times are absolute and the clock takes a difference, so the table must be in ascending
        // order. Equal times are fine: the second entry at 4999 advances by 0.
        fake.clock.advance(moment.at - fake.clock.now());
        moment.check();
    }
    // CareMode CareModeCode::Watch, JumpState 0 and CareLatch 0: self-care sees to a need running low,
    // unasked.
    controlPanel->setLevels({100, 39, 100, 100});
    // Queued before the clock runs on, because the draw is taken during the advance; fixing it
    // makes the expected food certain.
    fake.random.queued = {2};
    // 100 ms covers two periods of the 50 ms self-care timer.
    fake.clock.advance(100);
    EXPECT_EQ(state().Action, ActionCode::EatIceCream);
}

// No handler shows these in the first seconds.
TEST_F(FirstSeconds, StartValuesOfTheQuietFields) {
    const CreatureState& s = state();
    EXPECT_EQ(s.Stealth, 0);
    EXPECT_EQ(s.Chase, 0);
    EXPECT_EQ(s.MenuPick, 0);
    EXPECT_EQ(s.PreviewStep, 1);
}

// The window is 72 px square, so from 923, 667 it reaches 995, 739 and still fits the screen.
TEST_F(WindowSet, CharacterStartsAtARandomPointWhollyOnTheScreen) {
    // Draws from [0, 924) and [0, 668) on 1024 x 768; the largest draws land it at 923, 667.
    ASSERT_GE(fake.random.ranges.size(), 2u);
    // The horizontal draw comes first and the vertical one second; swapping them in the program
    // would fail here.
    EXPECT_EQ(fake.random.ranges[0], 924);
    EXPECT_EQ(fake.random.ranges[1], 668);
    EXPECT_EQ(QPoint(creatureWindow->Left(), creatureWindow->Top()), QPoint(923, 667));
}

TEST_F(WindowSet, CharacterShowsTheStandingFrame) {
    EXPECT_EQ(creatureDisplay()->picture(), creatureWindow->framePicture(2));
}

using platform::Millis;

// A timer watched for its ticks up to a moment. A tick shows as its countdown starting afresh, or the timer
// stopping itself, at the very moment it fell due.
struct WatchedTimer {
    const platform::Timer* timer;
    Millis until;
    std::vector<Millis> ticks;

    // A stopped timer is never due, and the end is capped at the timer's own limit. With until at
    // 300, a tick due at 450 doesn't count even if other timers are watched for longer.
    bool dueBy(Millis end) const { return timer->running() && timer->dueAt() <= std::min(end, until); }
};

// Lets the program run on, from one due moment of a watched timer to the next, till none is left.
void watchTicks(VirtualClock& clock, std::vector<WatchedTimer>& watched) {
    for (;;) {
        std::optional<Millis> next;
        for (const WatchedTimer& w : watched) {
            if (w.dueBy(w.until)) {
                // With no candidate yet, value_or supplies this timer's own due time, so the first
                // one found becomes the minimum.
                next = std::min(next.value_or(w.timer->dueAt()), w.timer->dueAt());
            }
        }
        if (!next) {
            return;
        }
        // Gathered before the clock moves, since a tick changes dueAt to the next period. The
        // pointers stay valid because the watched vector doesn't grow here.
        std::vector<WatchedTimer*> due;
        for (WatchedTimer& w : watched) {
            if (w.dueBy(*next)) {
                due.push_back(&w);
            }
        }
        clock.advance(*next - clock.now());
        for (WatchedTimer* w : due) {
            // A timer due at 150 with a period of 150 reads 300 after its tick, so 150 is
            // recorded. One that stops itself, as the dock timer does at 100, is caught by the
            // first condition.
            if (!w->timer->running() || w->timer->dueAt() > *next) {
                w->ticks.push_back(*next);
            }
        }
    }
}

// The period only sets how long the timer is watched; what the test compares is the list of ticks.
struct TimerRow {
    const char* name;
    const platform::Timer* timer;
    int period;
    std::vector<Millis> ticks;  // its ticks within two periods, or within 1 s for a stopped one
};

// The program runs untouched meanwhile: a handler that restarted another timer's countdown (the rhythm poll
// sets both tick periods 20 times a second) would show as a late tick.
TEST_F(WindowSet, EveryTimerOfTheInventoryTicksAtItsPeriod) {
    const std::vector<TimerRow> inventory{
        {"CreatureWindow.stepTimer", &creatureWindow->stepTimer, 150, {150, 300}},
        {"CreatureWindow.walkAgainTimer", &creatureWindow->walkAgainTimer, 50, {50, 100}},
        {"ControlPanel.meterTimer", &controlPanel->meterTimer, 5000, {5000, 10000}},
        {"ControlPanel.selfCareTimer", &controlPanel->selfCareTimer, 50, {50, 100}},
        {"ControlPanel.deathTimer", &controlPanel->deathTimer, 50, {50, 100}},
        {"ControlPanel.dockTimer", &controlPanel->dockTimer, 100, {100}},  // docks once
        {"ControlPanel.bubbleFollowTimer", &controlPanel->bubbleFollowTimer, 50, {50, 100}},
        {"ControlPanel.complaintTimer", &controlPanel->complaintTimer, 50, {50, 100}},
        {"ControlPanel.bubbleHideTimer", &controlPanel->bubbleHideTimer, 0, {}},
        {"ControlPanel.complaintRestartTimer", &controlPanel->complaintRestartTimer, 10000, {10000, 20000}},
        {"ControlPanel.chatterTimer", &controlPanel->chatterTimer, 25000, {25000, 50000}},
        {"ControlPanel.fadeInTimer", &controlPanel->fadeInTimer, 50, {50, 100}},
        {"ControlPanel.rhythmTimer", &controlPanel->rhythmTimer, 50, {50, 100}},
        {"ControlPanel.titleTimer", &controlPanel->titleTimer, 155, {155, 310}},
        {"ControlPanel.jumpWatchTimer", &controlPanel->jumpWatchTimer, 50, {50, 100}},
        {"ControlPanel.chaseTimer", &controlPanel->chaseTimer, 10, {10, 20}},
        {"OptionsWindow.previewTimer", &optionsWindow->previewTimer, 155, {155, 310}},
        {"TipsWindow.tipTimer", &tipsWindow->tipTimer, 10000, {10000, 20000}},
    };
    std::vector<WatchedTimer> watched;
    for (const TimerRow& row : inventory) {
        // The limit is inclusive, so a period of 155 gives 310 and takes in the second tick. A
        // period of 0 marks a stopped timer, watched for 1000 ms to show that it stays silent.
        watched.push_back({row.timer, row.period ? 2 * row.period : 1000, {}});
    }
    // All timers are watched in a single run, which goes on to the chatter timer's second tick at
    // 50000 ms.
    watchTicks(fake.clock, watched);
    for (size_t i = 0; i < inventory.size(); ++i) {
        // Rows pair up by index because watched was filled in the inventory's order.
        EXPECT_EQ(watched[i].ticks, inventory[i].ticks) << inventory[i].name;
    }
}

TEST_F(WindowSet, ClosingASecondaryWindowOnlyHidesIt) {
    // The qualified call runs Qt's own close, which sends the window a close event. The tips
    // window is visible from the start, so its being hidden afterwards is a real change.
    tipsWindow->QWidget::close();
    EXPECT_FALSE(tipsWindow->isVisible());
    EXPECT_TRUE(controlPanel->isVisible());
    EXPECT_TRUE(creatureWindow->isVisible());
}

}  // namespace
