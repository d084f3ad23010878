/*
 * Checks how one meter tick changes the four levels, depending on the creature's action and on the
 * lock of each level. A case sets the action and locks in a CreatureState, runs meterTick once on
 * a copy of its levels and compares all four, so side effects on other levels show up too. The
 * first table runs without locks, the second with some or all of them set. The last tests feed the
 * result of one tick into the next to show how a level moves around its fill bound.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

#include "rules/CreatureState.h"
#include "rules/Levels.h"
#include "rules/MeterTick.h"

namespace {

using rules::Levels;

// Turns the levels into a tuple, so that one comparison covers all four and a failure prints every
// value.
auto tied(const Levels& l) {
    return std::tuple(l.Sleep, l.Hunger, l.Thirst, l.Boredom);
}

// Zero means unlocked, so a case names only the locks it sets, as in {.hunger = 1}.
struct Locks {
    std::uint8_t sleep = 0, hunger = 0, thirst = 0, boredom = 0;
};

struct TickCase {
    const char* what;
    ActionCode action;
    Levels before;
    Levels after;
    Locks locks = {};
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.what;
}

class MeterTick : public ::testing::TestWithParam<TickCase> {};

// A tick drains 1 sleep, 3 hunger, 5 thirst and 2 boredom, also while the action fills one of
// them: sleep 99 gains 9 and loses 1, giving 107. There is no cap at 100 and no floor at 0. The
// highest level that still fills depends on the action: 99 for sleep, porridge, cola and ball, 101
// for the player, 102 for ice cream and burger, 103 for water, 104 for coffee. One higher, the
// level only drains.
TEST_P(MeterTick, OneTickChangesEachLevelByItsNetAmount) {
    const TickCase& c = GetParam();
    CreatureState s;
    s.Action = c.action;
    s.LockSleep = c.locks.sleep;
    s.LockHunger = c.locks.hunger;
    s.LockThirst = c.locks.thirst;
    s.LockBoredom = c.locks.boredom;
    // The tick changes the levels in place, and the case from GetParam() is const, so it works on
    // a copy.
    Levels l = c.before;
    rules::meterTick(s, l);
    EXPECT_EQ(tied(l), tied(c.after)) << c.what;
}

// Levels are sleep, hunger, thirst, boredom.
INSTANTIATE_TEST_SUITE_P(
    Unlocked, MeterTick,
    ::testing::Values(
        TickCase{"first tick at start", ActionCode::WalkLeft, {100, 100, 100, 100}, {99, 97, 95, 98}},
        TickCase{"walking right", ActionCode::WalkRight, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"jumping right", ActionCode::JumpRight, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"jumping left", ActionCode::JumpLeft, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"chasing right", ActionCode::ChaseRight, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"chasing left", ActionCode::ChaseLeft, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"stopped", ActionCode::Stopped, {50, 50, 50, 50}, {49, 47, 45, 48}},
        TickCase{"no floor below zero", ActionCode::WalkLeft, {0, 1, 2, -40}, {-1, -2, -3, -42}},
        TickCase{"sleep from 99 reaches 107", ActionCode::Sleep, {99, 50, 50, 50}, {107, 47, 45, 48}},
        TickCase{"sleep at 100 drains", ActionCode::Sleep, {100, 50, 50, 50}, {99, 47, 45, 48}},
        TickCase{
            "porridge from 99 reaches 109", ActionCode::EatPorridge, {50, 99, 50, 50}, {49, 109, 45, 43}},
        TickCase{"porridge at 100 drains, still costs 7 boredom",
                 ActionCode::EatPorridge,
                 {50, 100, 50, 50},
                 {49, 97, 45, 43}},
        TickCase{
            "ice cream from 102 reaches 108", ActionCode::EatIceCream, {50, 102, 50, 50}, {49, 108, 45, 48}},
        TickCase{"ice cream at 103 drains", ActionCode::EatIceCream, {50, 103, 50, 50}, {49, 100, 45, 48}},
        TickCase{"burger from 102 reaches 105", ActionCode::EatBurger, {50, 102, 50, 50}, {49, 105, 45, 48}},
        TickCase{"burger at 103 drains", ActionCode::EatBurger, {50, 103, 50, 50}, {49, 100, 45, 48}},
        TickCase{"cola from 99 reaches 118", ActionCode::DrinkCola, {50, 50, 99, 50}, {49, 47, 118, 48}},
        TickCase{"cola at 100 drains", ActionCode::DrinkCola, {50, 50, 100, 50}, {49, 47, 95, 48}},
        TickCase{"water from 103 reaches 127", ActionCode::DrinkWater, {50, 50, 103, 50}, {49, 47, 127, 48}},
        TickCase{"water at 104 drains", ActionCode::DrinkWater, {50, 50, 104, 50}, {49, 47, 99, 48}},
        TickCase{"coffee from 104 reaches 119 and wakes",
                 ActionCode::DrinkCoffee,
                 {50, 50, 104, 50},
                 {53, 47, 119, 48}},
        TickCase{"coffee at 105 drains", ActionCode::DrinkCoffee, {50, 50, 105, 50}, {49, 47, 100, 48}},
        TickCase{"coffee wakes past the sleep fill bound",
                 ActionCode::DrinkCoffee,
                 {106, 50, 50, 50},
                 {109, 47, 65, 48}},
        TickCase{
            "ball from 99 reaches 114 and tires", ActionCode::PlayBall, {50, 50, 50, 99}, {44, 47, 45, 114}},
        TickCase{"ball at 100 drains", ActionCode::PlayBall, {50, 50, 50, 100}, {49, 47, 45, 98}},
        TickCase{"player from 101 reaches 111", ActionCode::Player, {50, 50, 50, 101}, {49, 47, 45, 111}},
        TickCase{"player at 102 drains", ActionCode::Player, {50, 50, 50, 102}, {49, 47, 45, 100}}));

// With every lock set, the side effects must vanish as well: coffee's waking, the ball's tiring
// and porridge's cost in boredom.
constexpr Locks kAllLocked{1, 1, 1, 1};

// A lock freezes its own level against drain, gain and side effects, but does not switch off what
// the action does to other levels. Porridge costs its 5 extra boredom even with hunger locked: 50
// - 2 - 5 = 43. Coffee and ball act on sleep only while the thirst or boredom they serve is low
// enough to fill, locked or not: with thirst locked at 50 coffee gives 50 - 1 + 4 = 53, at 100
// sleep just drains to 49. The ball likewise gives 50 - 1 - 5 = 44 or 49.
INSTANTIATE_TEST_SUITE_P(
    Locked, MeterTick,
    ::testing::Values(
        TickCase{"all locked walking", ActionCode::WalkLeft, {50, 50, 50, 50}, {50, 50, 50, 50}, kAllLocked},
        TickCase{"all locked with coffee",
                 ActionCode::DrinkCoffee,
                 {50, 50, 50, 50},
                 {50, 50, 50, 50},
                 kAllLocked},
        TickCase{
            "all locked with the ball", ActionCode::PlayBall, {50, 50, 50, 50}, {50, 50, 50, 50}, kAllLocked},
        TickCase{"all locked with porridge",
                 ActionCode::EatPorridge,
                 {50, 50, 50, 50},
                 {50, 50, 50, 50},
                 kAllLocked},
        TickCase{"sleep locked while sleeping",
                 ActionCode::Sleep,
                 {50, 50, 50, 50},
                 {50, 47, 45, 48},
                 {.sleep = 1}},
        TickCase{"hunger locked with ice cream",
                 ActionCode::EatIceCream,
                 {50, 50, 50, 50},
                 {49, 50, 45, 48},
                 {.hunger = 1}},
        TickCase{"hunger locked with burger",
                 ActionCode::EatBurger,
                 {50, 50, 50, 50},
                 {49, 50, 45, 48},
                 {.hunger = 1}},
        TickCase{"hunger locked with porridge still costs boredom",
                 ActionCode::EatPorridge,
                 {50, 50, 50, 50},
                 {49, 50, 45, 43},
                 {.hunger = 1}},
        TickCase{"boredom locked with porridge",
                 ActionCode::EatPorridge,
                 {50, 50, 50, 50},
                 {49, 60, 45, 50},
                 {.boredom = 1}},
        TickCase{"thirst locked with cola",
                 ActionCode::DrinkCola,
                 {50, 50, 50, 50},
                 {49, 47, 50, 48},
                 {.thirst = 1}},
        TickCase{"thirst locked with water",
                 ActionCode::DrinkWater,
                 {50, 50, 50, 50},
                 {49, 47, 50, 48},
                 {.thirst = 1}},
        TickCase{"thirst locked at 50 with coffee still wakes",
                 ActionCode::DrinkCoffee,
                 {50, 50, 50, 50},
                 {53, 47, 50, 48},
                 {.thirst = 1}},
        TickCase{"thirst locked at 100 with coffee does not wake",
                 ActionCode::DrinkCoffee,
                 {50, 50, 100, 50},
                 {49, 47, 100, 48},
                 {.thirst = 1}},
        TickCase{"sleep locked with coffee",
                 ActionCode::DrinkCoffee,
                 {50, 50, 50, 50},
                 {50, 47, 65, 48},
                 {.sleep = 1}},
        TickCase{"sleep locked with the ball",
                 ActionCode::PlayBall,
                 {50, 50, 50, 50},
                 {50, 47, 45, 65},
                 {.sleep = 1}},
        TickCase{"boredom locked at 50 with the ball still tires",
                 ActionCode::PlayBall,
                 {50, 50, 50, 50},
                 {44, 47, 45, 50},
                 {.boredom = 1}},
        TickCase{"boredom locked at 100 with the ball does not tire",
                 ActionCode::PlayBall,
                 {50, 50, 50, 100},
                 {49, 47, 45, 100},
                 {.boredom = 1}},
        TickCase{"boredom locked with the player",
                 ActionCode::Player,
                 {50, 50, 50, 50},
                 {49, 47, 45, 50},
                 {.boredom = 1}},
        TickCase{"a refilled locked level stays",
                 ActionCode::WalkLeft,
                 {50, rules::kRefillLevel, 50, 50},
                 {49, 101, 45, 48},
                 {.hunger = 1}}));

// Records hunger after each tick while the action stays the same. The levels are passed by value,
// so the caller's set is not changed.
std::vector<std::int32_t> hungerOverTicks(ActionCode action, Levels l, int ticks) {
    CreatureState s;
    s.Action = action;
    std::vector<std::int32_t> seen;
    for (int i = 0; i < ticks; ++i) {
        rules::meterTick(s, l);
        seen.push_back(l.Hunger);
    }
    return seen;
}

// Default levels start at 100, where porridge does not fill, so the first tick drains to 97. The
// next adds a net 10 to reach 107, and then 3 is lost per tick until 98 is below the bound again
// and jumps to 108.
TEST(MeterTickOverTime, PorridgeKeepsHungerCyclingNearTheTop) {
    EXPECT_EQ(hungerOverTicks(ActionCode::EatPorridge, {}, 6),
              (std::vector<std::int32_t>{97, 107, 104, 101, 98, 108}));
}

// Full is not below the fill bound, so a creature put to sleep at 100 first loses 1; only from 99
// does sleep add its net 8.
TEST(MeterTickOverTime, SleepingAtExactlyFullDrainsOnceThenFills) {
    CreatureState s;
    s.Action = ActionCode::Sleep;
    Levels l;
    rules::meterTick(s, l);
    EXPECT_EQ(l.Sleep, 99);
    rules::meterTick(s, l);
    EXPECT_EQ(l.Sleep, 107);
}

}  // namespace
