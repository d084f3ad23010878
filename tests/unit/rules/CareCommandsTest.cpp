/*
 * Checks how the care commands change a creature's action, care mode and chase. The sleep and item
 * commands work as toggles that switch to Manual and clear the chase. The eat, drink and game
 * commands draw at random when the creature is busy with something else, and step on to the next
 * choice when it is already doing one of their own actions; they leave the chase flag as it was. A
 * scripted draw stands in for chance, so a table case can fix the pick and check the range that
 * was asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "ScriptedDraw.h"
#include "rules/CareCommands.h"
#include "rules/CreatureState.h"

namespace {

// The same command is called twice on one state: the first call finds a chase and puts the
// creature to sleep, the second finds it asleep and wakes it into a walk to the right.
TEST(SleepCommand, TogglesBetweenSleepAndWalkingRightInManualEndingAChase) {
    CreatureState s;
    s.CareMode = CareModeCode::SeekFood;
    s.Chase = 1;
    s.Action = ActionCode::ChaseLeft;
    rules::sleepCommand(s);
    EXPECT_EQ(s.Action, ActionCode::Sleep);
    EXPECT_EQ(s.CareMode, CareModeCode::Manual);
    EXPECT_EQ(s.Chase, 0);
    rules::sleepCommand(s);
    EXPECT_EQ(s.Action, ActionCode::WalkRight);
}

// The list of items comes from the rules themselves, so an item added there is covered without a
// change here. Stopping an item leads to WalkLeft, unlike waking, which leads to WalkRight.
TEST(ItemCommand, EveryItemStartsThenStopsToWalkLeftInManualEndingAChase) {
    for (const rules::ItemButton& item : rules::itemButtons()) {
        CreatureState s;
        s.CareMode = CareModeCode::SeekPlay;
        s.Chase = 1;
        s.Action = ActionCode::Sleep;
        rules::itemCommand(s, item.action);
        // The action's number is added to the message because the loop runs many items through the
        // same checks.
        EXPECT_EQ(s.Action, item.action) << static_cast<int>(item.action);
        EXPECT_EQ(s.CareMode, CareModeCode::Manual) << static_cast<int>(item.action);
        EXPECT_EQ(s.Chase, 0) << static_cast<int>(item.action);
        // The state now holds this item's action, so the repeated command takes the stopping
        // branch.
        rules::itemCommand(s, item.action);
        EXPECT_EQ(s.Action, ActionCode::WalkLeft) << static_cast<int>(item.action);
    }
}

enum class Menu { Eat, Drink, Game };

struct MenuCase {
    const char* what;
    Menu menu;
    ActionCode action;
    // Doubles as the switch for the expectations: 0 or more is queued as the draw's result and
    // must end up in MenuPick, while -1 means the command has to cycle without drawing.
    int draw;  // -1: none expected
    ActionCode actionAfter;
    CareModeCode modeAfter;  // CareModeCode::SeekFood is the mode before every case
};

// Found by argument-dependent lookup, so it has to stay in the same namespace as MenuCase.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.what;
}

class MenuCommand : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuCommand, PicksAtRandomOrCyclesAndLeavesTheChase) {
    const MenuCase& c = GetParam();
    CreatureState s;
    // SeekFood differs from Manual, so the check of modeAfter can tell a command that switches the
    // mode from one that leaves it alone.
    s.CareMode = CareModeCode::SeekFood;
    s.Chase = 1;
    s.Action = c.action;
    ScriptedDraw draw;
    if (c.draw >= 0) {
        draw.queued = {c.draw};
    }
    switch (c.menu) {
        case Menu::Eat:
            // std::ref passes this very object, not a copy, so the ranges recorded during the
            // command can be read below.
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
    // Holds for random picks and cycling alike, even where the mode goes to Manual.
    EXPECT_EQ(s.Chase, 1) << c.what;
    if (c.draw < 0) {
        EXPECT_TRUE(draw.ranges.empty()) << c.what;
        // 255 is what MenuPick holds when no pick was drawn; drawn values run from 0 to 2.
        EXPECT_EQ(s.MenuPick, 255) << c.what;
    } else {
        // Comparing the whole vector also proves that there was exactly one draw: over 2 choices
        // for games, over 3 for food and drink.
        EXPECT_EQ(draw.ranges, std::vector<int>{c.menu == Menu::Game ? 2 : 3}) << c.what;
        EXPECT_EQ(s.MenuPick, c.draw) << c.what;
    }
}

// Cycling runs porridge, burger, ice cream and back to porridge, and keeps SeekFood. A drink in
// progress is not a dish, so eating then draws afresh: draw 1 gives the burger and the mode
// becomes Manual.
INSTANTIATE_TEST_SUITE_P(
    Eat, MenuCommand,
    ::testing::Values(
        MenuCase{"draw 0", Menu::Eat, ActionCode::WalkLeft, 0, ActionCode::EatPorridge, CareModeCode::Manual},
        MenuCase{"draw 1", Menu::Eat, ActionCode::WalkLeft, 1, ActionCode::EatBurger, CareModeCode::Manual},
        MenuCase{"draw 2", Menu::Eat, ActionCode::WalkLeft, 2, ActionCode::EatIceCream, CareModeCode::Manual},
        MenuCase{"while drinking: a random dish", Menu::Eat, ActionCode::DrinkCola, 1, ActionCode::EatBurger,
                 CareModeCode::Manual},
        MenuCase{"porridge to burger", Menu::Eat, ActionCode::EatPorridge, -1, ActionCode::EatBurger,
                 CareModeCode::SeekFood},
        MenuCase{"burger to ice cream", Menu::Eat, ActionCode::EatBurger, -1, ActionCode::EatIceCream,
                 CareModeCode::SeekFood},
        MenuCase{"ice cream to porridge", Menu::Eat, ActionCode::EatIceCream, -1, ActionCode::EatPorridge,
                 CareModeCode::SeekFood}));

INSTANTIATE_TEST_SUITE_P(Drink, MenuCommand,
                         ::testing::Values(MenuCase{"draw 0", Menu::Drink, ActionCode::Sleep, 0,
                                                    ActionCode::DrinkCola, CareModeCode::Manual},
                                           MenuCase{"draw 1", Menu::Drink, ActionCode::Sleep, 1,
                                                    ActionCode::DrinkWater, CareModeCode::Manual},
                                           MenuCase{"draw 2", Menu::Drink, ActionCode::Sleep, 2,
                                                    ActionCode::DrinkCoffee, CareModeCode::Manual},
                                           MenuCase{"cola to water", Menu::Drink, ActionCode::DrinkCola, -1,
                                                    ActionCode::DrinkWater, CareModeCode::SeekFood},
                                           MenuCase{"water to coffee", Menu::Drink, ActionCode::DrinkWater,
                                                    -1, ActionCode::DrinkCoffee, CareModeCode::SeekFood},
                                           MenuCase{"coffee to cola", Menu::Drink, ActionCode::DrinkCoffee,
                                                    -1, ActionCode::DrinkCola, CareModeCode::SeekFood}));

// With two toys the cycle simply swaps them, and the draw is 0 for the player or 1 for the ball.
INSTANTIATE_TEST_SUITE_P(Game, MenuCommand,
                         ::testing::Values(MenuCase{"draw 0", Menu::Game, ActionCode::ChaseRight, 0,
                                                    ActionCode::Player, CareModeCode::Manual},
                                           MenuCase{"draw 1", Menu::Game, ActionCode::ChaseRight, 1,
                                                    ActionCode::PlayBall, CareModeCode::Manual},
                                           MenuCase{"while eating: a random toy", Menu::Game,
                                                    ActionCode::EatPorridge, 0, ActionCode::Player,
                                                    CareModeCode::Manual},
                                           MenuCase{"ball to player", Menu::Game, ActionCode::PlayBall, -1,
                                                    ActionCode::Player, CareModeCode::SeekFood},
                                           MenuCase{"player to ball", Menu::Game, ActionCode::Player, -1,
                                                    ActionCode::PlayBall, CareModeCode::SeekFood}));

}  // namespace
