#include <gtest/gtest.h>

#include <QDir>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit6.h"
#include "VirtualClock.h"
#include "platform/widgets/PictureBox.h"

namespace {

using Frame = platform::Form::Frame;

// Started with the largest draws for the character's start point.
class WindowSet : public ProgramFixture {
protected:
    QPoint startPoint() const override { return {923, 667}; }
};

TEST_F(WindowSet, NamesReferToTheLiveWindows) {
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form1->objectName(), "Form1");
    EXPECT_EQ(Form3->objectName(), "Form3");
    EXPECT_EQ(Form4->objectName(), "Form4");
    EXPECT_EQ(Form5->objectName(), "Form5");
    EXPECT_EQ(Form6->objectName(), "Form6");
    program.reset();
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form3, nullptr);
}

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
        {Form3, {"panel", Frame::ToolWindow, true, true, 0, false, cream, true}},
        {Form1, {"character", Frame::None, true, true, 255, true, magenta, true}},
        {Form5, {"bubble", Frame::None, false, false, 255, true, magenta, false}},
        {Form4, {"options", Frame::ToolWindow, true, true, 225, false, cream, false}},
        {Form6, {"tips", Frame::ToolWindowWithClose, true, true, 235, false, cream, true}},
    };
    for (const auto& [form, want] : table) {
        SCOPED_TRACE(want.name);
        EXPECT_EQ(form->frame(), want.frame);
        EXPECT_EQ(form->StayOnTop(), want.onTop);
        EXPECT_EQ(form->AlphaBlend(), want.alphaBlend);
        EXPECT_EQ(form->AlphaBlendValue(), want.alpha);
        EXPECT_EQ(form->TransparentColor(), want.keyOn);
        EXPECT_EQ(form->TransparentColorValue(), want.key);
        EXPECT_EQ(form->isVisible(), want.visible);
    }
}

TEST_F(WindowSet, SizesAndPlaces) {
    EXPECT_EQ(QSize(Form3->Width(), Form3->Height()), QSize(262, 163));
    EXPECT_EQ(QSize(Form1->Width(), Form1->Height()), QSize(72, 72));
    EXPECT_EQ(QSize(Form5->ClientWidth(), Form5->ClientHeight()), QSize(193, 177));
    EXPECT_EQ(QPoint(Form5->Left(), Form5->Top()), QPoint(311, 234));
    EXPECT_EQ(QSize(Form4->ClientWidth(), Form4->ClientHeight()), QSize(461, 180));
    EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), QPoint(333, 271));
    EXPECT_EQ(QSize(Form6->ClientWidth(), Form6->ClientHeight()), QSize(217, 118));
    // The tips window stands on the docked panel, flush with the screen's right edge.
    EXPECT_EQ(Form6->Left() + Form6->Width(), 1024);
    EXPECT_EQ(Form6->Top() + Form6->Height(), 768 - 163 - 25);
}

TEST_F(WindowSet, CaptionsAndTitle) {
    EXPECT_EQ(fake.app.title(), "Фрундик");
    EXPECT_EQ(Form3->Caption(), "Фрундик");
    EXPECT_EQ(Form6->Label2->text(), "А Знаете ли вы что:");
}

// The untouched program, with the character well inside the screen.
class FirstSeconds : public ProgramFixture {
protected:
    QPoint position() const { return {Form1->Left(), Form1->Top()}; }
    bool levelsAre(const std::function<bool(int)>& is) const {
        const rules::Levels l = Form3->levels();
        return is(l.Sleep) && is(l.Hunger) && is(l.Thirst) && is(l.Boredom);
    }
};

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
             EXPECT_EQ(Form1->Image1->picture(), Form1->Image(2));
         }},
        {50, "SoundOn 1: the greeting is heard",
         [this] { EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/1.wav")}); }},
        {150,
         "Action ActionCode::WalkLeft, FrameStep 0, StepX and StepY 12: 12 px to the left, drifting 12 px "
         "up, in the "
         "walk's first frame",
         [this] {
             EXPECT_EQ(position(), QPoint(388, 288));
             EXPECT_EQ(Form1->Image1->picture(), Form1->Image(3));
         }},
        {155, "TitleStep 1: the title animation starts from its first spelling",
         [] { EXPECT_EQ(Form3->Caption(), "Фрундик"); }},
        {310, "TitleStep 1: and goes on from there", [] { EXPECT_EQ(Form3->Caption(), "фРундик"); }},
        {4999, "nothing drains before the meter tick",
         [this] { EXPECT_TRUE(levelsAre([](int level) { return level == 100; })); }},
        {4999, "Speech empty: the bubble stays hidden", [] { EXPECT_FALSE(Form5->isVisible()); }},
        {5000,
         "Tempo 3, LockSleep to LockBoredom 0: the rhythm polls leave the meter tick to come at its period, "
         "and it drains every bar",
         [this] { EXPECT_TRUE(levelsAre([](int level) { return level < 100; })); }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.shows);
        fake.clock.advance(moment.at - fake.clock.now());
        moment.check();
    }
    // CareMode CareModeCode::Watch, JumpState 0 and CareLatch 0: self-care sees to a need running low,
    // unasked.
    Form3->setLevels({100, 39, 100, 100});
    fake.random.queued = {2};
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

TEST_F(WindowSet, CharacterStartsAtARandomPointWhollyOnTheScreen) {
    // Draws from [0, 924) and [0, 668) on 1024 x 768; the largest draws land it at 923, 667.
    ASSERT_GE(fake.random.ranges.size(), 2u);
    EXPECT_EQ(fake.random.ranges[0], 924);
    EXPECT_EQ(fake.random.ranges[1], 668);
    EXPECT_EQ(QPoint(Form1->Left(), Form1->Top()), QPoint(923, 667));
}

TEST_F(WindowSet, CharacterShowsTheStandingFrame) {
    EXPECT_EQ(Form1->Image1->picture(), Form1->Image(2));
}

using platform::Millis;

// A timer watched for its ticks up to a moment. A tick shows as its countdown starting afresh, or the timer
// stopping itself, at the very moment it fell due.
struct WatchedTimer {
    const platform::Timer* timer;
    Millis until;
    std::vector<Millis> ticks;

    bool dueBy(Millis end) const { return timer->running() && timer->dueAt() <= std::min(end, until); }
};

// Lets the program run on, from one due moment of a watched timer to the next, till none is left.
void watchTicks(VirtualClock& clock, std::vector<WatchedTimer>& watched) {
    for (;;) {
        std::optional<Millis> next;
        for (const WatchedTimer& w : watched) {
            if (w.dueBy(w.until)) {
                next = std::min(next.value_or(w.timer->dueAt()), w.timer->dueAt());
            }
        }
        if (!next) {
            return;
        }
        std::vector<WatchedTimer*> due;
        for (WatchedTimer& w : watched) {
            if (w.dueBy(*next)) {
                due.push_back(&w);
            }
        }
        clock.advance(*next - clock.now());
        for (WatchedTimer* w : due) {
            if (!w->timer->running() || w->timer->dueAt() > *next) {
                w->ticks.push_back(*next);
            }
        }
    }
}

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
        {"TForm1.Timer1", &Form1->Timer1, 150, {150, 300}},
        {"TForm1.Timer3", &Form1->Timer3, 50, {50, 100}},
        {"TForm3.Timer1", &Form3->Timer1, 5000, {5000, 10000}},
        {"TForm3.Timer2", &Form3->Timer2, 50, {50, 100}},
        {"TForm3.Timer3", &Form3->Timer3, 50, {50, 100}},
        {"TForm3.Timer5", &Form3->Timer5, 100, {100}},  // docks once
        {"TForm3.Timer6", &Form3->Timer6, 50, {50, 100}},
        {"TForm3.Timer7", &Form3->Timer7, 50, {50, 100}},
        {"TForm3.Timer8", &Form3->Timer8, 0, {}},
        {"TForm3.Timer9", &Form3->Timer9, 10000, {10000, 20000}},
        {"TForm3.Timer10", &Form3->Timer10, 25000, {25000, 50000}},
        {"TForm3.Timer11", &Form3->Timer11, 50, {50, 100}},
        {"TForm3.options", &Form3->options, 50, {50, 100}},
        {"TForm3.TimerZag", &Form3->TimerZag, 155, {155, 310}},
        {"TForm3.odTimer", &Form3->odTimer, 50, {50, 100}},
        {"TForm3.TimCur", &Form3->TimCur, 10, {10, 20}},
        {"TForm4.TimerZag", &Form4->TimerZag, 155, {155, 310}},
        {"TForm6.Timer1", &Form6->Timer1, 10000, {10000, 20000}},
        {"TForm3.alfa", &Form3->alfa, 100, {}},  // the normal-mode marker, disabled: it never ticks
    };
    std::vector<WatchedTimer> watched;
    for (const TimerRow& row : inventory) {
        watched.push_back({row.timer, row.period ? 2 * row.period : 1000, {}});
    }
    watchTicks(fake.clock, watched);
    for (size_t i = 0; i < inventory.size(); ++i) {
        EXPECT_EQ(watched[i].ticks, inventory[i].ticks) << inventory[i].name;
    }
}

TEST_F(WindowSet, ClosingASecondaryWindowOnlyHidesIt) {
    Form6->QWidget::close();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form1->isVisible());
}

}  // namespace
