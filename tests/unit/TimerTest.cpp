#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FakeApplication.h"
#include "FakeDialogs.h"
#include "VirtualClock.h"
#include "platform/Dispatcher.h"
#include "platform/SystemClock.h"
#include "platform/Timer.h"
#include "platform/TimerScheduler.h"

using platform::Millis;
using platform::Timer;
using platform::TimerScheduler;

namespace {

class TimerFacility : public ::testing::Test {
protected:
    TimerFacility() { clock.attach(scheduler); }

    // A timer that records the virtual time of each of its ticks.
    std::unique_ptr<Timer> recording(int interval, std::vector<Millis>& ticks, bool enabled = true) {
        return std::make_unique<Timer>(
            scheduler, interval, [this, &ticks] { ticks.push_back(clock.now()); }, enabled);
    }

    VirtualClock clock;
    TimerScheduler scheduler{clock};
};

TEST_F(TimerFacility, TicksOncePerPeriodFromCreation) {
    std::vector<Millis> ticks;
    auto t = recording(50, ticks);
    clock.advance(175);
    EXPECT_EQ(ticks, (std::vector<Millis>{50, 100, 150}));
}

TEST_F(TimerFacility, IntervalZeroStopsWhetherEnabledOrNot) {
    std::vector<Millis> ticks;
    auto t = recording(0, ticks);
    clock.advance(1000);
    t->setEnabled(false);
    t->setEnabled(true);
    clock.advance(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerFacility, SameIntervalKeepsTheCountdown) {
    std::vector<Millis> ticks;
    auto t = recording(100, ticks);
    for (int i = 0; i < 9; ++i) {
        clock.advance(10);
        t->setInterval(100);
    }
    clock.advance(20);
    EXPECT_EQ(ticks, (std::vector<Millis>{100}));
}

TEST_F(TimerFacility, DifferentIntervalRestartsFromThatMoment) {
    std::vector<Millis> ticks;
    auto t = recording(5000, ticks);
    clock.advance(4000);
    t->setInterval(300);
    clock.advance(650);
    EXPECT_EQ(ticks, (std::vector<Millis>{4300, 4600}));
}

TEST_F(TimerFacility, EnabledFlagChangesOnlyOnADifferentValue) {
    std::vector<Millis> ticks;
    auto t = recording(100, ticks);
    clock.advance(60);
    t->setEnabled(true);  // same value: countdown goes on
    clock.advance(60);
    t->setEnabled(false);
    clock.advance(500);
    t->setEnabled(true);  // fresh countdown from 620
    clock.advance(150);
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 720}));
}

TEST_F(TimerFacility, DisabledTimerTakesAPeriodWithoutStarting) {
    std::vector<Millis> ticks;
    auto t = recording(100, ticks, false);
    t->setInterval(0);
    t->setInterval(100);
    clock.advance(1000);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerFacility, TicksDueWhileBusyAreDeliveredOnce) {
    std::vector<Millis> fast, slow;
    auto f = recording(50, fast);
    auto s = recording(150, slow);
    bool heldOnce = false;
    Timer holder(scheduler, 20, [&] {
        if (!heldOnce) {
            heldOnce = true;
            clock.busy(1000);  // a sound playing to its end
        }
    });
    clock.advance(1100);
    // Held from 20 to 1020: each timer gets one late tick at 1020, then its rhythm from there.
    EXPECT_EQ(fast, (std::vector<Millis>{1020, 1070}));
    EXPECT_EQ(slow, (std::vector<Millis>{1020}));
}

TEST_F(TimerFacility, ShortPeriodsTickAtTheGranularity) {
    std::vector<Millis> ticks;
    auto t = recording(1, ticks);
    clock.advance(35);
    EXPECT_EQ(ticks, (std::vector<Millis>{10, 20, 30}));
}

TEST_F(TimerFacility, TiesGoInCreationOrder) {
    std::vector<int> order;
    Timer a(scheduler, 50, [&] { order.push_back(1); });
    Timer b(scheduler, 50, [&] { order.push_back(2); });
    clock.advance(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(TimerFacility, TicksGoOnNestedInsideAModalBox) {
    std::vector<Millis> meter;
    auto m = recording(50, meter);
    int boxes = 0;
    std::unique_ptr<Timer> check;
    check = std::make_unique<Timer>(scheduler, 30, [&] {
        ++boxes;
        check->setInterval(0);  // stopped before the box, so one box only
        clock.advance(200);     // the box stays open 200 ms; its loop delivers ticks
    });
    clock.advance(300);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(meter, (std::vector<Millis>{50, 100, 150, 200, 250, 300}));
}

TEST_F(TimerFacility, SameTimerTicksNestedWhileItsHandlerShowsABox) {
    int depth = 0, deepest = 0, calls = 0;
    std::unique_ptr<Timer> t;
    t = std::make_unique<Timer>(scheduler, 50, [&] {
        ++calls;
        deepest = std::max(deepest, ++depth);
        if (calls == 1) {
            clock.advance(120);
        }
        --depth;
    });
    clock.advance(50);
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimerFacility, HandlerMayDestroyItsOwnOrAnotherTimer) {
    int ticksOfB = 0;
    auto b = std::make_unique<Timer>(scheduler, 50, [&] { ++ticksOfB; });
    std::unique_ptr<Timer> a;
    a = std::make_unique<Timer>(scheduler, 50, [&] {
        b.reset();
        a.reset();
    });
    clock.advance(200);
    EXPECT_EQ(ticksOfB, 1);  // b was created first, so it ticked before a destroyed it
    EXPECT_EQ(a, nullptr);
}

struct LateTick {
    const char* name;
    Millis heldMs;  // the thread is held from 90 for this long
    std::vector<Millis> ticks;
};

void PrintTo(const LateTick& c, std::ostream* os) {
    *os << c.name;
}

class LateTicks : public TimerFacility, public ::testing::WithParamInterface<LateTick> {};

TEST_P(LateTicks, KeepTheirBeatUnlessTheyMissedTheNextOneToo) {
    std::unique_ptr<Timer> holder;
    holder = std::make_unique<Timer>(scheduler, 90, [&] {
        holder->setInterval(0);
        clock.busy(GetParam().heldMs);
    });
    std::vector<Millis> ticks;
    auto t = recording(100, ticks);
    clock.advance(350);
    EXPECT_EQ(ticks, GetParam().ticks);
}

const LateTick kLateTicks[] = {
    {"OnTime", 0, {100, 200, 300}},
    {"LateByLessThanAPeriod", 30, {120, 200, 300}},
    {"LateBeyondTheNextDueTime", 130, {220, 320}},
};
INSTANTIATE_TEST_SUITE_P(Cases, LateTicks, ::testing::ValuesIn(kLateTicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerFacility, TimersStartedWithinOneStepTickTogetherInCreationOrder) {
    std::vector<std::pair<char, Millis>> ticks;
    auto record = [&](char name) { return [&ticks, this, name] { ticks.emplace_back(name, clock.now()); }; };
    clock.busy(3);
    Timer a(scheduler, 50, record('a'));
    Timer late(scheduler, 150, record('L'));
    clock.busy(6);
    Timer b(scheduler, 50, record('b'));
    clock.busy(3);
    Timer c(scheduler, 50, record('c'));
    EXPECT_EQ(scheduler.nextDue(), 50);
    late.setInterval(40);  // counts from 10
    clock.advance(95);
    using Ticks = std::vector<std::pair<char, Millis>>;
    EXPECT_EQ(ticks, (Ticks{{'a', 50}, {'L', 50}, {'b', 50}, {'c', 60}, {'L', 90}, {'a', 100}, {'b', 100}}));
}

TEST_F(TimerFacility, DriverIsToldOnlyWhenTheNextWakeUpMoves) {
    // A one-shot alarm, as the program's driver has: set when told, spent when it wakes the scheduler.
    std::optional<Millis> alarm;
    int told = 0;
    scheduler.setOnScheduleChanged([&](std::optional<Millis> due) {
        alarm = due;
        ++told;
    });
    Timer slow(scheduler, 150, [] {});
    Timer a(scheduler, 50, [] {});
    Timer b(scheduler, 50, [&] { slow.setInterval(150); });
    EXPECT_EQ(told, 2);  // 150, then 50
    int wakeUps = 0;
    while (alarm && *alarm <= 1000) {
        clock.busy(*alarm - clock.now());
        alarm.reset();
        scheduler.deliverDue();
        ++wakeUps;
    }
    EXPECT_EQ(wakeUps, 20);
    EXPECT_EQ(told, 2 + 20);  // one alarm after each wake-up
    EXPECT_EQ(alarm, 1050);
    slow.setInterval(400);  // not the earliest: the alarm stands
    a.setInterval(50);
    EXPECT_EQ(told, 22);
    a.setEnabled(false);
    b.setEnabled(false);
    EXPECT_EQ(alarm, 1400);
    EXPECT_EQ(told, 23);
}

TEST_F(TimerFacility, NextDueIsTheEarliestRunningTimer) {
    EXPECT_FALSE(scheduler.nextDue());
    Timer a(scheduler, 300, [] {});
    Timer b(scheduler, 120, [] {});
    Timer c(scheduler, 0, [] {});
    EXPECT_EQ(scheduler.nextDue(), 120);
    b.setEnabled(false);
    EXPECT_EQ(scheduler.nextDue(), 300);
}

TEST_F(TimerFacility, ExceptionInAHandlerReachesTheErrorReportAndTicksGoOn) {
    FakeDialogs dialogs{clock};
    FakeApplication app;
    app.setTitle(QStringLiteral("фрУндик"));
    platform::Dispatcher dispatcher(dialogs, app);
    scheduler.setDispatcher(&dispatcher);
    int ticks = 0;
    Timer t(scheduler, 50, [&] {
        ++ticks;
        throw std::runtime_error("Failed to create key Run");
    });
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
    const ShownBox report{QStringLiteral("фрУндик"), QStringLiteral("Failed to create key Run."), true};
    EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{report, report}));
}

// Counts the instants at which the virtual clock delivers: the wake-ups the program would have.
struct Instants : StepWatcher {
    int count = 0;
    void beforeStep() override { ++count; }
    void afterStep() override {}
};

struct Skipping {
    const char* name;
    bool on;
    int instants;  // in 2000 ms, the one at the start included
    int idleRuns;  // handler runs of the idle timer
    Millis next;   // the wake-up asked for at 2000
};

void PrintTo(const Skipping& c, std::ostream* os) {
    *os << c.name;
}

class IdleSkipping : public TimerFacility, public ::testing::WithParamInterface<Skipping> {};

TEST_P(IdleSkipping, WakesOnlyForTimersThatMayChangeSomething) {
    scheduler.setIdleSkipping(GetParam().on);
    Instants instants;
    clock.watch(&instants);
    int idleRuns = 0;
    Timer chase(scheduler, 10, [&] { ++idleRuns; });
    chase.setIdleWhile("chase", [] { return true; });
    Timer meter(scheduler, 500, [] {});
    clock.advance(2000);
    EXPECT_EQ(instants.count, GetParam().instants);
    EXPECT_EQ(idleRuns, GetParam().idleRuns);
    EXPECT_EQ(scheduler.nextDue(), GetParam().next);
    chase.setIdleWhile("chase", {});
    scheduler.waiting();
    EXPECT_EQ(scheduler.nextDue(), 2010);
}

const Skipping kSkipping[] = {
    {"On", true, 1 + 4, 0, 2500},
    {"Off", false, 1 + 200, 200, 2010},
};
INSTANTIATE_TEST_SUITE_P(Cases, IdleSkipping, ::testing::ValuesIn(kSkipping),
                         [](const auto& info) { return std::string(info.param.name); });

// A witness of one number, which the timers' handlers change or not.
struct NumberWitness : TimerScheduler::Witness {
    int value = 0;
    int seen = 0;
    void look() override { seen = value; }
    std::string changeSinceLook() const override {
        return value == seen ? std::string() : std::to_string(seen) + " became " + std::to_string(value);
    }
};

// Checked, the facility runs the ticks it would pass over and names the timer whose tick changed anything,
// the ticks of timers that may work going unlooked at.
TEST_F(TimerFacility, CheckedModeNamesATimerWhoseIdleTickChangedSomething) {
    NumberWitness witness;
    std::vector<std::string> faults;
    scheduler.checkIdleTicks(witness, [&](const std::string& timer, const std::string& change) {
        faults.push_back(timer + ": " + change);
    });
    int honestRuns = 0;
    Timer honest(scheduler, 50, [&] { ++honestRuns; });
    honest.setIdleWhile("honest", [] { return true; });
    Timer liar(scheduler, 100, [&] { ++witness.value; });
    liar.setIdleWhile("liar", [] { return true; });
    Timer worker(scheduler, 30, [&] { witness.value += 10; });
    clock.advance(200);
    EXPECT_EQ(honestRuns, 4);
    EXPECT_EQ(faults, (std::vector<std::string>{"liar: 30 became 31", "liar: 61 became 62"}));
}

TEST_F(TimerFacility, IdleTimerKeepsItsPhaseUntilInputGivesItWork) {
    std::optional<Millis> alarm;
    scheduler.setOnScheduleChanged([&](std::optional<Millis> due) { alarm = due; });
    std::vector<Millis> ticks;
    auto title = recording(155, ticks);
    bool work = false;
    title->setIdleWhile("title", [&] { return !work; });
    clock.advance(1000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_FALSE(alarm);  // nothing to wake up for
    work = true;          // a click between two wake-ups
    clock.advance(400);
    EXPECT_EQ(ticks, (std::vector<Millis>{1085, 1240, 1395}));
}

struct HandlerWakes {
    const char* name;
    bool wakerFirst;  // the waking timer was made before the idle one
    std::vector<Millis> ticks;
};

void PrintTo(const HandlerWakes& c, std::ostream* os) {
    *os << c.name;
}

class IdleWokenByAHandler : public TimerFacility, public ::testing::WithParamInterface<HandlerWakes> {};

// Both fall due at 100: an earlier tick of the same instant gives the idle timer its work at once; a later
// one, from its next beat.
TEST_P(IdleWokenByAHandler, TicksFromTheFirstBeatAfterTheChange) {
    bool work = false;
    std::vector<Millis> ticks;
    std::unique_ptr<Timer> waker, poll;
    const auto makeWaker = [&] {
        waker = std::make_unique<Timer>(scheduler, 100, [&] {
            work = true;
            waker->setInterval(0);
        });
    };
    if (GetParam().wakerFirst) {
        makeWaker();
    }
    poll = recording(50, ticks);
    poll->setIdleWhile("poll", [&] { return !work; });
    if (!GetParam().wakerFirst) {
        makeWaker();
    }
    clock.advance(200);
    EXPECT_EQ(ticks, GetParam().ticks);
}

const HandlerWakes kHandlerWakes[] = {
    {"EarlierInTheInstant", true, {100, 150, 200}},
    {"LaterInTheInstant", false, {150, 200}},
};
INSTANTIATE_TEST_SUITE_P(Cases, IdleWokenByAHandler, ::testing::ValuesIn(kHandlerWakes),
                         [](const auto& info) { return std::string(info.param.name); });

// A poll idle until it is given work, and a handler that holds the thread: ticks that fell due while it was
// held get one late delivery and a fresh beat, as they would without skipping.
struct HeldScenario {
    const char* name;
    int pollMs;
    Millis handlerAt;
    Millis heldMs;
    Millis boxMs;                   // then a box stays open this long; 0: none
    std::optional<Millis> wakerAt;  // when another timer gives the poll work; none: the handler does, first
    std::vector<Millis> ticks;      // of the poll with work, in 700 ms
};

void PrintTo(const HeldScenario& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Millis> ticksWithWork(const HeldScenario& c, bool skipping) {
    VirtualClock clock;
    TimerScheduler scheduler(clock);
    clock.attach(scheduler);
    scheduler.setIdleSkipping(skipping);
    bool work = false;
    std::vector<Millis> ticks;
    Timer poll(scheduler, c.pollMs, [&] {
        if (work) {
            ticks.push_back(clock.now());
        }
    });
    poll.setIdleWhile("poll", [&] { return !work; });
    std::unique_ptr<Timer> handler, waker;
    handler = std::make_unique<Timer>(scheduler, c.handlerAt, [&] {
        handler->setInterval(0);
        work = work || !c.wakerAt;
        clock.busy(c.heldMs);
        if (c.boxMs != 0) {
            clock.advance(c.boxMs);
        }
    });
    if (c.wakerAt) {
        waker = std::make_unique<Timer>(scheduler, *c.wakerAt, [&] {
            work = true;
            waker->setInterval(0);
        });
    }
    clock.advance(700);
    return ticks;
}

class HeldWhileIdle : public ::testing::TestWithParam<HeldScenario> {};

TEST_P(HeldWhileIdle, LateTicksAsWithoutSkipping) {
    EXPECT_EQ(ticksWithWork(GetParam(), false), GetParam().ticks);
    EXPECT_EQ(ticksWithWork(GetParam(), true), GetParam().ticks);
}

const HeldScenario kHeldScenarios[] = {
    {"OnTimeThenWoken", 100, 90, 0, 0, 250, {300, 400, 500, 600, 700}},
    {"HeldLessThanAPeriodThenWoken", 100, 90, 30, 0, 250, {300, 400, 500, 600, 700}},
    // Late at 220 for its tick of 100, then from 320.
    {"HeldPastTheNextBeatThenWoken", 100, 90, 130, 0, 250, {320, 420, 520, 620}},
    // Due again at 200 before the delivery of 100 ends at 330: late at 330, then from 430.
    {"HeldPastTwoBeatsInItsOwnDelivery", 100, 100, 230, 0, 450, {530, 630}},
    // Due at 140 while held until 250, when the handler's box loop delivers it.
    {"GivenWorkThenHeldBeforeABox", 70, 120, 130, 200, std::nullopt, {250, 320, 390, 460, 530, 600, 670}},
};
INSTANTIATE_TEST_SUITE_P(Cases, HeldWhileIdle, ::testing::ValuesIn(kHeldScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// The program's driver on the virtual clock: each tick it delivers is due at once, so the test waits for no
// real time. The meter tick is idle, in one case, until the check that opens the box gives it work.
class QtDriver : public ::testing::TestWithParam<bool> {};

TEST_P(QtDriver, ModalLoopOpenedByAHandlerKeepsTheTicksComing) {
    VirtualClock clock;
    TimerScheduler scheduler(clock);
    QEventLoop outer, box;
    bool work = !GetParam();
    std::vector<Millis> meterInBox;
    Timer meterTick(scheduler, 50, [&] {
        if (box.isRunning()) {
            meterInBox.push_back(clock.now());
            box.quit();
        }
    });
    meterTick.setIdleWhile("meterTick", [&] { return !work; });
    std::unique_ptr<Timer> check;
    check = std::make_unique<Timer>(scheduler, 30, [&] {
        check->setInterval(0);
        work = true;
        clock.busy(100);
        QTimer::singleShot(5000, &box, &QEventLoop::quit);  // only if the tick never comes
        box.exec();
        outer.quit();
    });
    clock.busy(30);
    platform::QtTimerDriver driver(scheduler, clock);
    QTimer::singleShot(5000, &outer, &QEventLoop::quit);  // only if the check never comes
    outer.exec();
    EXPECT_EQ(check->Interval(), 0);
    // Its ticks of 50 and 100 fell due while the check held the thread: one late tick, then a fresh beat.
    EXPECT_EQ(meterInBox, (std::vector<Millis>{130}));
    EXPECT_EQ(meterTick.dueAt(), 180);
}

INSTANTIATE_TEST_SUITE_P(Cases, QtDriver, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "IdleUntilTheCheck" : "Working"; });

}  // namespace
