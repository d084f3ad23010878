/*
 * Checks how the creature looks after itself, one selfCareTick at a time. In Watch a tick looks
 * for a pressing level and only changes the mode; the next tick, now in a Seek mode, chooses the
 * action, using a draw for drinks, food and toys. When the level sought is satisfied the mode
 * returns to Watch, and one tick later the creature walks again. CareMode, Action and CareLatch
 * carry all this from tick to tick. The tables check single ticks from a given state, and the
 * fixture tests run several in a row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

#include "ScriptedDraw.h"
#include "rules/CreatureState.h"
#include "rules/Levels.h"
#include "rules/SelfCare.h"

namespace {

using rules::Levels;

struct Before {
    CareModeCode mode;
    Levels levels;  // sleep, hunger, thirst, boredom
    ActionCode action;
    // Once a meal or toy is chosen, a latch of 1 keeps later draws from replacing the action.
    std::uint8_t latch;
};

struct After {
    CareModeCode mode;
    ActionCode action;
    std::uint8_t latch;
};

// A value of -1 means that the tick must not draw at all; otherwise value is the number the draw
// returns and range the number of choices the tick must ask for.
struct Pick {
    int value = -1;  // none expected
    int range = 0;
};

struct CareCase {
    const char* what;
    Before before;
    After after;
    Pick pick = {};
};

void PrintTo(const CareCase& c, std::ostream* os) {
    *os << c.what;
}

class SelfCareStep : public ::testing::TestWithParam<CareCase> {};

TEST_P(SelfCareStep, OneTick) {
    const CareCase& c = GetParam();
    CreatureState s;
    s.CareMode = c.before.mode;
    s.Action = c.before.action;
    s.CareLatch = c.before.latch;
    ScriptedDraw draw;
    const bool draws = c.pick.value >= 0;
    if (draws) {
        draw.queued = {c.pick.value};
    }
    // std::ref makes the tick use this very object; with a copy, the ranges recorded for the check
    // below would be lost.
    rules::selfCareTick(s, c.before.levels, std::ref(draw));
    EXPECT_EQ(std::tuple(s.CareMode, s.Action, s.CareLatch),
              std::tuple(c.after.mode, c.after.action, c.after.latch));
    // Comparing the whole list also catches a second draw, or a draw in a case that expects none.
    EXPECT_EQ(draw.ranges, draws ? std::vector<int>{c.pick.range} : std::vector<int>{});
    if (draws) {
        // The pick is stored even when a drink in progress or the latch keeps the action from
        // following it.
        EXPECT_EQ(s.MenuPick, c.pick.value);
    }
}

// Hunger stays at 97 or below unless a case is about the latch.
constexpr Levels kFine{90, 90, 90, 90};

// Levels press below 60 for thirst, 40 for hunger, 10 for sleep and 55 for boredom, and are tried
// in that order. A pressing level changes the mode but not the action, and nothing is drawn yet:
// thirst 59 leaves the creature asleep for this tick. If nothing presses, a walk in either
// direction goes on and any other action shown here becomes WalkLeft. Hunger above 97 also clears
// the latch.
const CareCase kWatchCases[] = {
    {"nothing pressing keeps a walk",
     {CareModeCode::Watch, kFine, ActionCode::WalkRight, 0},
     {CareModeCode::Watch, ActionCode::WalkRight, 0}},
    {"nothing pressing ends a meal",
     {CareModeCode::Watch, kFine, ActionCode::EatBurger, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"nothing pressing ends a chase",
     {CareModeCode::Watch, kFine, ActionCode::ChaseLeft, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"thirst 59",
     {CareModeCode::Watch, {90, 90, 59, 90}, ActionCode::Sleep, 0},
     {CareModeCode::SeekDrink, ActionCode::Sleep, 0}},
    {"thirst 60 is not pressing",
     {CareModeCode::Watch, {90, 90, 60, 90}, ActionCode::Sleep, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"hunger 39",
     {CareModeCode::Watch, {90, 39, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekFood, ActionCode::WalkLeft, 0}},
    {"hunger 40 is not pressing",
     {CareModeCode::Watch, {90, 40, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"sleep 9",
     {CareModeCode::Watch, {9, 90, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekSleep, ActionCode::WalkLeft, 0}},
    {"sleep 10 is not pressing",
     {CareModeCode::Watch, {10, 90, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"boredom 54",
     {CareModeCode::Watch, {90, 90, 90, 54}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekPlay, ActionCode::WalkLeft, 0}},
    {"boredom 55 is not pressing",
     {CareModeCode::Watch, {90, 90, 90, 55}, ActionCode::WalkLeft, 0},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
    {"thirst before hunger",
     {CareModeCode::Watch, {90, 39, 59, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekDrink, ActionCode::WalkLeft, 0}},
    {"hunger before sleep and boredom",
     {CareModeCode::Watch, {9, 39, 90, 10}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekFood, ActionCode::WalkLeft, 0}},
    {"sleep before boredom",
     {CareModeCode::Watch, {9, 90, 90, 10}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekSleep, ActionCode::WalkLeft, 0}},
    {"latch released when hunger is above 97",
     {CareModeCode::Watch, {90, 98, 90, 90}, ActionCode::WalkLeft, 1},
     {CareModeCode::Watch, ActionCode::WalkLeft, 0}},
};
INSTANTIATE_TEST_SUITE_P(Watch, SelfCareStep, ::testing::ValuesIn(kWatchCases));

// A drink already in progress is kept whatever the draw, while any other action is replaced even
// with the latch set. Thirst is satisfied from 97 on: the tick then draws nothing, clears the
// latch and leaves the drink in place for Watch to end. A level of 15 or less is an emergency that
// chooses an action without changing the mode, and thirst comes first among them; a creature
// already seeking a drink ignores the others.
const CareCase kDrinkCases[] = {
    {"draw 0: cola",
     {CareModeCode::SeekDrink, {90, 90, 59, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekDrink, ActionCode::DrinkCola, 1},
     {0, 3}},
    {"draw 1: coffee",
     {CareModeCode::SeekDrink, {90, 90, 59, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekDrink, ActionCode::DrinkCoffee, 1},
     {1, 3}},
    {"draw 2: water",
     {CareModeCode::SeekDrink, {90, 90, 59, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekDrink, ActionCode::DrinkWater, 1},
     {2, 3}},
    {"a drink goes on whatever the draw",
     {CareModeCode::SeekDrink, {90, 90, 96, 90}, ActionCode::DrinkWater, 1},
     {CareModeCode::SeekDrink, ActionCode::DrinkWater, 1},
     {0, 3}},
    {"the latch does not stop a new drink",
     {CareModeCode::SeekDrink, {90, 90, 59, 90}, ActionCode::EatBurger, 1},
     {CareModeCode::SeekDrink, ActionCode::DrinkCola, 1},
     {0, 3}},
    {"thirst 97 is satisfied",
     {CareModeCode::SeekDrink, {90, 90, 97, 90}, ActionCode::DrinkCola, 1},
     {CareModeCode::Watch, ActionCode::DrinkCola, 0}},
    {"no emergency interrupts it",
     {CareModeCode::SeekDrink, {5, 5, 59, 5}, ActionCode::DrinkCola, 1},
     {CareModeCode::SeekDrink, ActionCode::DrinkCola, 1},
     {0, 3}},
    {"thirst 15 in manual: a drink, still manual",
     {CareModeCode::Manual, {90, 90, 15, 90}, ActionCode::EatPorridge, 0},
     {CareModeCode::Manual, ActionCode::DrinkWater, 1},
     {2, 3}},
    {"thirst 15 comes before the other emergencies",
     {CareModeCode::Manual, {15, 15, 15, 15}, ActionCode::WalkLeft, 0},
     {CareModeCode::Manual, ActionCode::DrinkCola, 1},
     {0, 3}},
    {"thirst 15 interrupts play",
     {CareModeCode::SeekPlay, {90, 90, 15, 50}, ActionCode::PlayBall, 1},
     {CareModeCode::SeekPlay, ActionCode::DrinkCoffee, 1},
     {1, 3}},
    {"thirst 15 interrupts a meal",
     {CareModeCode::SeekFood, {90, 30, 15, 90}, ActionCode::EatBurger, 1},
     {CareModeCode::SeekFood, ActionCode::DrinkCola, 1},
     {0, 3}},
};
INSTANTIATE_TEST_SUITE_P(Drink, SelfCareStep, ::testing::ValuesIn(kDrinkCases));

// Unlike a drink, a toy is chosen only while the latch is 0, though the draw is made either way.
// With the latch at 1 and hunger at 97 the creature even keeps walking. Hunger 98 clears the latch
// again in the same tick, so the toy can change on every tick: the ball becomes the player and the
// latch ends at 0. As an emergency, boredom comes before hunger and sleep, as {15, 15, 90, 15}
// shows.
const CareCase kPlayCases[] = {
    {"draw 0: ball",
     {CareModeCode::SeekPlay, {90, 90, 90, 54}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekPlay, ActionCode::PlayBall, 1},
     {0, 2}},
    {"draw 1: player",
     {CareModeCode::SeekPlay, {90, 90, 90, 54}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekPlay, ActionCode::Player, 1},
     {1, 2}},
    {"latched: the toy stays",
     {CareModeCode::SeekPlay, {90, 90, 90, 54}, ActionCode::PlayBall, 1},
     {CareModeCode::SeekPlay, ActionCode::PlayBall, 1},
     {1, 2}},
    {"latched at hunger exactly 97: not released",
     {CareModeCode::SeekPlay, {90, 97, 90, 54}, ActionCode::WalkLeft, 1},
     {CareModeCode::SeekPlay, ActionCode::WalkLeft, 1},
     {0, 2}},
    {"hunger above 97 redraws and releases",
     {CareModeCode::SeekPlay, {90, 98, 90, 54}, ActionCode::PlayBall, 0},
     {CareModeCode::SeekPlay, ActionCode::Player, 0},
     {1, 2}},
    {"boredom 97 is satisfied",
     {CareModeCode::SeekPlay, {90, 90, 90, 97}, ActionCode::Player, 1},
     {CareModeCode::Watch, ActionCode::Player, 0}},
    {"boredom 15 interrupts a meal",
     {CareModeCode::SeekFood, {90, 30, 90, 15}, ActionCode::EatBurger, 0},
     {CareModeCode::SeekFood, ActionCode::PlayBall, 1},
     {0, 2}},
    {"boredom 15 in manual",
     {CareModeCode::Manual, {15, 15, 90, 15}, ActionCode::WalkLeft, 0},
     {CareModeCode::Manual, ActionCode::Player, 1},
     {1, 2}},
};
INSTANTIATE_TEST_SUITE_P(Play, SelfCareStep, ::testing::ValuesIn(kPlayCases));

// Food obeys the latch as toys do, so a drink taken during the search for food stays even at
// hunger 0: at thirst 16 the emergency is over, but the latch it set remains. Satisfaction at
// hunger 97 clears the latch by itself, since the release by hunger needs 98.
const CareCase kFoodCases[] = {
    {"draw 0: porridge",
     {CareModeCode::SeekFood, {90, 39, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekFood, ActionCode::EatPorridge, 1},
     {0, 3}},
    {"draw 1: burger",
     {CareModeCode::SeekFood, {90, 39, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekFood, ActionCode::EatBurger, 1},
     {1, 3}},
    {"draw 2: ice cream",
     {CareModeCode::SeekFood, {90, 39, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekFood, ActionCode::EatIceCream, 1},
     {2, 3}},
    {"the starving drinker: latched, the drink stays",
     {CareModeCode::SeekFood, {90, 0, 16, 90}, ActionCode::DrinkCola, 1},
     {CareModeCode::SeekFood, ActionCode::DrinkCola, 1},
     {0, 3}},
    {"hunger 97 is satisfied",
     {CareModeCode::SeekFood, {90, 97, 90, 90}, ActionCode::EatPorridge, 1},
     {CareModeCode::Watch, ActionCode::EatPorridge, 0}},
    {"hunger 15 interrupts sleep",
     {CareModeCode::SeekSleep, {5, 15, 90, 90}, ActionCode::Sleep, 0},
     {CareModeCode::SeekSleep, ActionCode::EatIceCream, 1},
     {2, 3}},
    {"hunger 15 in manual",
     {CareModeCode::Manual, {15, 15, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::Manual, ActionCode::EatBurger, 1},
     {1, 3}},
};
INSTANTIATE_TEST_SUITE_P(Food, SelfCareStep, ::testing::ValuesIn(kFoodCases));

// Sleep needs no draw and neither sets nor clears the latch, so waking at 97 leaves a latch of 1
// standing. It is the last of the emergencies and acts at 15 but not at 16; in Manual with all
// four levels at 16 nothing happens.
const CareCase kSleepCases[] = {
    {"sleep 9",
     {CareModeCode::SeekSleep, {9, 90, 90, 90}, ActionCode::WalkLeft, 0},
     {CareModeCode::SeekSleep, ActionCode::Sleep, 0}},
    {"sleep 96 keeps sleeping",
     {CareModeCode::SeekSleep, {96, 90, 90, 90}, ActionCode::Player, 0},
     {CareModeCode::SeekSleep, ActionCode::Sleep, 0}},
    {"sleep 97 is satisfied, latch untouched",
     {CareModeCode::SeekSleep, {97, 90, 90, 90}, ActionCode::Sleep, 1},
     {CareModeCode::Watch, ActionCode::Sleep, 1}},
    {"sleep 15 in manual",
     {CareModeCode::Manual, {15, 90, 90, 90}, ActionCode::EatPorridge, 0},
     {CareModeCode::Manual, ActionCode::Sleep, 0}},
    {"manual above 15: nothing",
     {CareModeCode::Manual, {16, 16, 16, 16}, ActionCode::EatPorridge, 0},
     {CareModeCode::Manual, ActionCode::EatPorridge, 0}},
};
INSTANTIATE_TEST_SUITE_P(Sleep, SelfCareStep, ::testing::ValuesIn(kSleepCases));

class SelfCare : public ::testing::Test {
protected:
    // The levels change only when a test sets them, as no meter tick runs here.
    void tick() { rules::selfCareTick(s, l, std::ref(draw)); }

    CreatureState s;
    Levels l;
    ScriptedDraw draw;
};

TEST_F(SelfCare, ThirstIsServedUntilSatisfiedThenTheCreatureWalks) {
    s.CareMode = CareModeCode::Watch;
    l.Thirst = 59;
    tick();
    EXPECT_EQ(s.CareMode, CareModeCode::SeekDrink);
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
    // Only the first of these draws takes effect: 1 starts coffee. The ticks at thirst 80 and 96
    // use up 0 and 2, which would mean cola and water, but a drink in progress stays. At 97 no
    // draw is made, so three values are enough.
    draw.queued = {1, 0, 2};
    tick();
    EXPECT_EQ(s.Action, ActionCode::DrinkCoffee);
    l.Thirst = 80;
    tick();
    l.Thirst = 96;
    tick();
    EXPECT_EQ(s.Action, ActionCode::DrinkCoffee);
    l.Thirst = 97;
    tick();
    EXPECT_EQ(s.CareMode, CareModeCode::Watch);
    EXPECT_EQ(s.Action, ActionCode::DrinkCoffee);
    // This is the first tick back in Watch, and it is the one that ends the drink.
    tick();
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
}

TEST_F(SelfCare, ADrinkInTheMiddleOfAMealOutlastsTheMeal) {
    s.CareMode = CareModeCode::SeekFood;
    l.Hunger = 39;
    // One draw for each of the four ticks: 0 is porridge, the next 0 is cola because thirst 15 is
    // an emergency, and 2 and 1 would be ice cream and a burger but meet the latch. The mode stays
    // SeekFood, so thirst reaching 97 would not end the drink; here it goes on while hunger falls
    // to -5.
    draw.queued = {0, 0, 2, 1};
    tick();
    EXPECT_EQ(s.Action, ActionCode::EatPorridge);
    l.Thirst = 15;
    tick();
    EXPECT_EQ(s.Action, ActionCode::DrinkCola);
    l.Thirst = 40;
    tick();
    l.Hunger = -5;
    tick();
    EXPECT_EQ(s.Action, ActionCode::DrinkCola);
    EXPECT_EQ(s.CareMode, CareModeCode::SeekFood);
}

// The command clears the chase and hands care to Watch but leaves ChaseRight showing; the next
// tick finds nothing pressing at the default levels and turns it into a walk.
TEST_F(SelfCare, RestEndsAChaseAndTheWatchThenWalks) {
    s.CareMode = CareModeCode::Manual;
    s.Chase = 1;
    s.Action = ActionCode::ChaseRight;
    rules::restCommand(s);
    EXPECT_EQ(s.CareMode, CareModeCode::Watch);
    EXPECT_EQ(s.Chase, 0);
    EXPECT_EQ(s.Action, ActionCode::ChaseRight);
    tick();
    EXPECT_EQ(s.Action, ActionCode::WalkLeft);
}

}  // namespace
