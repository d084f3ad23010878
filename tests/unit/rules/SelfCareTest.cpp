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
    std::uint8_t latch;
};

struct After {
    CareModeCode mode;
    ActionCode action;
    std::uint8_t latch;
};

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
    rules::selfCareTick(s, c.before.levels, std::ref(draw));
    EXPECT_EQ(std::tuple(s.CareMode, s.Action, s.CareLatch),
              std::tuple(c.after.mode, c.after.action, c.after.latch));
    EXPECT_EQ(draw.ranges, draws ? std::vector<int>{c.pick.range} : std::vector<int>{});
    if (draws) {
        EXPECT_EQ(s.MenuPick, c.pick.value);
    }
}

// Hunger stays at 97 or below unless a case is about the latch.
constexpr Levels kFine{90, 90, 90, 90};

const CareCase kWatchCases[] = {
    {"nothing pressing keeps a walk", {cmWatch, kFine, acWalkRight, 0}, {cmWatch, acWalkRight, 0}},
    {"nothing pressing ends a meal", {cmWatch, kFine, acEatBurger, 0}, {cmWatch, acWalkLeft, 0}},
    {"nothing pressing ends a chase", {cmWatch, kFine, acChaseLeft, 0}, {cmWatch, acWalkLeft, 0}},
    {"thirst 59", {cmWatch, {90, 90, 59, 90}, acSleep, 0}, {cmSeekDrink, acSleep, 0}},
    {"thirst 60 is not pressing", {cmWatch, {90, 90, 60, 90}, acSleep, 0}, {cmWatch, acWalkLeft, 0}},
    {"hunger 39", {cmWatch, {90, 39, 90, 90}, acWalkLeft, 0}, {cmSeekFood, acWalkLeft, 0}},
    {"hunger 40 is not pressing", {cmWatch, {90, 40, 90, 90}, acWalkLeft, 0}, {cmWatch, acWalkLeft, 0}},
    {"sleep 9", {cmWatch, {9, 90, 90, 90}, acWalkLeft, 0}, {cmSeekSleep, acWalkLeft, 0}},
    {"sleep 10 is not pressing", {cmWatch, {10, 90, 90, 90}, acWalkLeft, 0}, {cmWatch, acWalkLeft, 0}},
    {"boredom 54", {cmWatch, {90, 90, 90, 54}, acWalkLeft, 0}, {cmSeekPlay, acWalkLeft, 0}},
    {"boredom 55 is not pressing", {cmWatch, {90, 90, 90, 55}, acWalkLeft, 0}, {cmWatch, acWalkLeft, 0}},
    {"thirst before hunger", {cmWatch, {90, 39, 59, 90}, acWalkLeft, 0}, {cmSeekDrink, acWalkLeft, 0}},
    {"hunger before sleep and boredom",
     {cmWatch, {9, 39, 90, 10}, acWalkLeft, 0},
     {cmSeekFood, acWalkLeft, 0}},
    {"sleep before boredom", {cmWatch, {9, 90, 90, 10}, acWalkLeft, 0}, {cmSeekSleep, acWalkLeft, 0}},
    {"latch released when hunger is above 97",
     {cmWatch, {90, 98, 90, 90}, acWalkLeft, 1},
     {cmWatch, acWalkLeft, 0}},
};
INSTANTIATE_TEST_SUITE_P(Watch, SelfCareStep, ::testing::ValuesIn(kWatchCases));

const CareCase kDrinkCases[] = {
    {"draw 0: cola", {cmSeekDrink, {90, 90, 59, 90}, acWalkLeft, 0}, {cmSeekDrink, acDrinkCola, 1}, {0, 3}},
    {"draw 1: coffee",
     {cmSeekDrink, {90, 90, 59, 90}, acWalkLeft, 0},
     {cmSeekDrink, acDrinkCoffee, 1},
     {1, 3}},
    {"draw 2: water", {cmSeekDrink, {90, 90, 59, 90}, acWalkLeft, 0}, {cmSeekDrink, acDrinkWater, 1}, {2, 3}},
    {"a drink goes on whatever the draw",
     {cmSeekDrink, {90, 90, 96, 90}, acDrinkWater, 1},
     {cmSeekDrink, acDrinkWater, 1},
     {0, 3}},
    {"the latch does not stop a new drink",
     {cmSeekDrink, {90, 90, 59, 90}, acEatBurger, 1},
     {cmSeekDrink, acDrinkCola, 1},
     {0, 3}},
    {"thirst 97 is satisfied", {cmSeekDrink, {90, 90, 97, 90}, acDrinkCola, 1}, {cmWatch, acDrinkCola, 0}},
    {"no emergency interrupts it",
     {cmSeekDrink, {5, 5, 59, 5}, acDrinkCola, 1},
     {cmSeekDrink, acDrinkCola, 1},
     {0, 3}},
    {"thirst 15 in manual: a drink, still manual",
     {cmManual, {90, 90, 15, 90}, acEatPorridge, 0},
     {cmManual, acDrinkWater, 1},
     {2, 3}},
    {"thirst 15 comes before the other emergencies",
     {cmManual, {15, 15, 15, 15}, acWalkLeft, 0},
     {cmManual, acDrinkCola, 1},
     {0, 3}},
    {"thirst 15 interrupts play",
     {cmSeekPlay, {90, 90, 15, 50}, acPlayBall, 1},
     {cmSeekPlay, acDrinkCoffee, 1},
     {1, 3}},
    {"thirst 15 interrupts a meal",
     {cmSeekFood, {90, 30, 15, 90}, acEatBurger, 1},
     {cmSeekFood, acDrinkCola, 1},
     {0, 3}},
};
INSTANTIATE_TEST_SUITE_P(Drink, SelfCareStep, ::testing::ValuesIn(kDrinkCases));

const CareCase kPlayCases[] = {
    {"draw 0: ball", {cmSeekPlay, {90, 90, 90, 54}, acWalkLeft, 0}, {cmSeekPlay, acPlayBall, 1}, {0, 2}},
    {"draw 1: player", {cmSeekPlay, {90, 90, 90, 54}, acWalkLeft, 0}, {cmSeekPlay, acPlayer, 1}, {1, 2}},
    {"latched: the toy stays",
     {cmSeekPlay, {90, 90, 90, 54}, acPlayBall, 1},
     {cmSeekPlay, acPlayBall, 1},
     {1, 2}},
    {"latched at hunger exactly 97: not released",
     {cmSeekPlay, {90, 97, 90, 54}, acWalkLeft, 1},
     {cmSeekPlay, acWalkLeft, 1},
     {0, 2}},
    {"hunger above 97 redraws and releases",
     {cmSeekPlay, {90, 98, 90, 54}, acPlayBall, 0},
     {cmSeekPlay, acPlayer, 0},
     {1, 2}},
    {"boredom 97 is satisfied", {cmSeekPlay, {90, 90, 90, 97}, acPlayer, 1}, {cmWatch, acPlayer, 0}},
    {"boredom 15 interrupts a meal",
     {cmSeekFood, {90, 30, 90, 15}, acEatBurger, 0},
     {cmSeekFood, acPlayBall, 1},
     {0, 2}},
    {"boredom 15 in manual", {cmManual, {15, 15, 90, 15}, acWalkLeft, 0}, {cmManual, acPlayer, 1}, {1, 2}},
};
INSTANTIATE_TEST_SUITE_P(Play, SelfCareStep, ::testing::ValuesIn(kPlayCases));

const CareCase kFoodCases[] = {
    {"draw 0: porridge",
     {cmSeekFood, {90, 39, 90, 90}, acWalkLeft, 0},
     {cmSeekFood, acEatPorridge, 1},
     {0, 3}},
    {"draw 1: burger", {cmSeekFood, {90, 39, 90, 90}, acWalkLeft, 0}, {cmSeekFood, acEatBurger, 1}, {1, 3}},
    {"draw 2: ice cream",
     {cmSeekFood, {90, 39, 90, 90}, acWalkLeft, 0},
     {cmSeekFood, acEatIceCream, 1},
     {2, 3}},
    {"the starving drinker: latched, the drink stays",
     {cmSeekFood, {90, 0, 16, 90}, acDrinkCola, 1},
     {cmSeekFood, acDrinkCola, 1},
     {0, 3}},
    {"hunger 97 is satisfied", {cmSeekFood, {90, 97, 90, 90}, acEatPorridge, 1}, {cmWatch, acEatPorridge, 0}},
    {"hunger 15 interrupts sleep",
     {cmSeekSleep, {5, 15, 90, 90}, acSleep, 0},
     {cmSeekSleep, acEatIceCream, 1},
     {2, 3}},
    {"hunger 15 in manual", {cmManual, {15, 15, 90, 90}, acWalkLeft, 0}, {cmManual, acEatBurger, 1}, {1, 3}},
};
INSTANTIATE_TEST_SUITE_P(Food, SelfCareStep, ::testing::ValuesIn(kFoodCases));

const CareCase kSleepCases[] = {
    {"sleep 9", {cmSeekSleep, {9, 90, 90, 90}, acWalkLeft, 0}, {cmSeekSleep, acSleep, 0}},
    {"sleep 96 keeps sleeping", {cmSeekSleep, {96, 90, 90, 90}, acPlayer, 0}, {cmSeekSleep, acSleep, 0}},
    {"sleep 97 is satisfied, latch untouched",
     {cmSeekSleep, {97, 90, 90, 90}, acSleep, 1},
     {cmWatch, acSleep, 1}},
    {"sleep 15 in manual", {cmManual, {15, 90, 90, 90}, acEatPorridge, 0}, {cmManual, acSleep, 0}},
    {"manual above 15: nothing",
     {cmManual, {16, 16, 16, 16}, acEatPorridge, 0},
     {cmManual, acEatPorridge, 0}},
};
INSTANTIATE_TEST_SUITE_P(Sleep, SelfCareStep, ::testing::ValuesIn(kSleepCases));

class SelfCare : public ::testing::Test {
protected:
    void tick() { rules::selfCareTick(s, l, std::ref(draw)); }

    CreatureState s;
    Levels l;
    ScriptedDraw draw;
};

TEST_F(SelfCare, ThirstIsServedUntilSatisfiedThenTheCreatureWalks) {
    s.CareMode = cmWatch;
    l.Thirst = 59;
    tick();
    EXPECT_EQ(s.CareMode, cmSeekDrink);
    EXPECT_EQ(s.Action, acWalkLeft);
    draw.queued = {1, 0, 2};
    tick();
    EXPECT_EQ(s.Action, acDrinkCoffee);
    l.Thirst = 80;
    tick();
    l.Thirst = 96;
    tick();
    EXPECT_EQ(s.Action, acDrinkCoffee);
    l.Thirst = 97;
    tick();
    EXPECT_EQ(s.CareMode, cmWatch);
    EXPECT_EQ(s.Action, acDrinkCoffee);
    tick();
    EXPECT_EQ(s.Action, acWalkLeft);
}

TEST_F(SelfCare, ADrinkInTheMiddleOfAMealOutlastsTheMeal) {
    s.CareMode = cmSeekFood;
    l.Hunger = 39;
    draw.queued = {0, 0, 2, 1};
    tick();
    EXPECT_EQ(s.Action, acEatPorridge);
    l.Thirst = 15;
    tick();
    EXPECT_EQ(s.Action, acDrinkCola);
    l.Thirst = 40;
    tick();
    l.Hunger = -5;
    tick();
    EXPECT_EQ(s.Action, acDrinkCola);
    EXPECT_EQ(s.CareMode, cmSeekFood);
}

TEST_F(SelfCare, RestEndsAChaseAndTheWatchThenWalks) {
    s.CareMode = cmManual;
    s.Chase = 1;
    s.Action = acChaseRight;
    rules::restCommand(s);
    EXPECT_EQ(s.CareMode, cmWatch);
    EXPECT_EQ(s.Chase, 0);
    EXPECT_EQ(s.Action, acChaseRight);
    tick();
    EXPECT_EQ(s.Action, acWalkLeft);
}

}  // namespace
