#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "ScriptedDraw.h"
#include "rules/CareCommands.h"
#include "rules/CreatureState.h"

namespace {

TEST(SleepCommand, TogglesBetweenSleepAndWalkingRightInManualEndingAChase) {
    CreatureState s;
    s.CareMode = cmSeekFood;
    s.Chase = 1;
    s.Action = acChaseLeft;
    rules::sleepCommand(s);
    EXPECT_EQ(s.Action, acSleep);
    EXPECT_EQ(s.CareMode, cmManual);
    EXPECT_EQ(s.Chase, 0);
    rules::sleepCommand(s);
    EXPECT_EQ(s.Action, acWalkRight);
}

TEST(ItemCommand, EveryItemStartsThenStopsToWalkLeftInManualEndingAChase) {
    for (const rules::ItemButton& item : rules::itemButtons()) {
        CreatureState s;
        s.CareMode = cmSeekPlay;
        s.Chase = 1;
        s.Action = acSleep;
        rules::itemCommand(s, item.action);
        EXPECT_EQ(s.Action, item.action) << rules::controlName(item.button);
        EXPECT_EQ(s.CareMode, cmManual) << rules::controlName(item.button);
        EXPECT_EQ(s.Chase, 0) << rules::controlName(item.button);
        rules::itemCommand(s, item.action);
        EXPECT_EQ(s.Action, acWalkLeft) << rules::controlName(item.button);
    }
}

enum class Menu { Eat, Drink, Game };

struct MenuCase {
    const char* what;
    Menu menu;
    ActionCode action;
    int draw;  // -1: none expected
    ActionCode actionAfter;
    CareModeCode modeAfter;  // cmSeekFood is the mode before every case
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.what;
}

class MenuCommand : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuCommand, PicksAtRandomOrCyclesAndLeavesTheChase) {
    const MenuCase& c = GetParam();
    CreatureState s;
    s.CareMode = cmSeekFood;
    s.Chase = 1;
    s.Action = c.action;
    ScriptedDraw draw;
    if (c.draw >= 0) {
        draw.queued = {c.draw};
    }
    switch (c.menu) {
        case Menu::Eat:
            rules::eatCommand(s, std::ref(draw));
            break;
        case Menu::Drink:
            rules::drinkCommand(s, std::ref(draw));
            break;
        case Menu::Game:
            rules::gameCommand(s, std::ref(draw));
            break;
    }
    EXPECT_EQ(s.Action, c.actionAfter) << c.what;
    EXPECT_EQ(s.CareMode, c.modeAfter) << c.what;
    EXPECT_EQ(s.Chase, 1) << c.what;
    if (c.draw < 0) {
        EXPECT_TRUE(draw.ranges.empty()) << c.what;
        EXPECT_EQ(s.MenuPick, 255) << c.what;
    } else {
        EXPECT_EQ(draw.ranges, std::vector<int>{c.menu == Menu::Game ? 2 : 3}) << c.what;
        EXPECT_EQ(s.MenuPick, c.draw) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Eat, MenuCommand,
    ::testing::Values(
        MenuCase{"draw 0", Menu::Eat, acWalkLeft, 0, acEatPorridge, cmManual},
        MenuCase{"draw 1", Menu::Eat, acWalkLeft, 1, acEatBurger, cmManual},
        MenuCase{"draw 2", Menu::Eat, acWalkLeft, 2, acEatIceCream, cmManual},
        MenuCase{"while drinking: a random dish", Menu::Eat, acDrinkCola, 1, acEatBurger, cmManual},
        MenuCase{"porridge to burger", Menu::Eat, acEatPorridge, -1, acEatBurger, cmSeekFood},
        MenuCase{"burger to ice cream", Menu::Eat, acEatBurger, -1, acEatIceCream, cmSeekFood},
        MenuCase{"ice cream to porridge", Menu::Eat, acEatIceCream, -1, acEatPorridge, cmSeekFood}));

INSTANTIATE_TEST_SUITE_P(
    Drink, MenuCommand,
    ::testing::Values(MenuCase{"draw 0", Menu::Drink, acSleep, 0, acDrinkCola, cmManual},
                      MenuCase{"draw 1", Menu::Drink, acSleep, 1, acDrinkWater, cmManual},
                      MenuCase{"draw 2", Menu::Drink, acSleep, 2, acDrinkCoffee, cmManual},
                      MenuCase{"cola to water", Menu::Drink, acDrinkCola, -1, acDrinkWater, cmSeekFood},
                      MenuCase{"water to coffee", Menu::Drink, acDrinkWater, -1, acDrinkCoffee, cmSeekFood},
                      MenuCase{"coffee to cola", Menu::Drink, acDrinkCoffee, -1, acDrinkCola, cmSeekFood}));

INSTANTIATE_TEST_SUITE_P(
    Game, MenuCommand,
    ::testing::Values(MenuCase{"draw 0", Menu::Game, acChaseRight, 0, acPlayer, cmManual},
                      MenuCase{"draw 1", Menu::Game, acChaseRight, 1, acPlayBall, cmManual},
                      MenuCase{"while eating: a random toy", Menu::Game, acEatPorridge, 0, acPlayer,
                               cmManual},
                      MenuCase{"ball to player", Menu::Game, acPlayBall, -1, acPlayer, cmSeekFood},
                      MenuCase{"player to ball", Menu::Game, acPlayer, -1, acPlayBall, cmSeekFood}));

}  // namespace
