#include "rules/CareCommands.h"

#include <algorithm>
#include <array>

#include "rules/Actions.h"

namespace rules {
namespace {

constexpr std::uint8_t kNoPick = 255;

constexpr auto kMealCycle = menuCycleOf<ActionKind::Food>();
constexpr auto kDrinkCycle = menuCycleOf<ActionKind::Drink>();
constexpr auto kGameCycle = menuCycleOf<ActionKind::Toy>();

// Item i follows item i - 1 of the cycle and is also the pick for draw i; the first match wins.
void cycleCommand(CreatureState& s, const Draw& draw, std::span<const ActionCode> cycle) {
    const int n = static_cast<int>(cycle.size());
    if (std::ranges::find(cycle, s.Action) != cycle.end()) {
        s.MenuPick = kNoPick;
    } else {
        s.CareMode = CareModeCode::Manual;
        s.MenuPick = static_cast<std::uint8_t>(draw(n));
    }
    for (int i = 0; i < n; ++i) {
        if (s.Action == cycle[(i + n - 1) % n] || s.MenuPick == i) {
            s.Action = cycle[i];
            return;
        }
    }
}

using enum MenuControl;
constexpr std::array kFoodButtons{Button5, Button12, Button13};
constexpr std::array kFoodHides{Button5, Button12, Button13, Image4, Image5, Image6};
constexpr std::array kDrinkHides{Button6, Button15, Image7, Image8};
constexpr std::array kWaterHides{Button6, Button15, Image7, Image8, Image12, Button21};
constexpr std::array kBallHides{Button6, Button15, Button17, Button18, Image7, Image8};
constexpr std::array kPlayerHides{Button6, Button15, Image7, Image8, Button17, Button18};

constexpr std::array<ItemButton, 8> kItemButtons{{
    {Button5, ActionCode::EatPorridge, {}, kFoodHides},
    {Button12, ActionCode::EatIceCream, {}, kFoodHides},
    {Button13, ActionCode::EatBurger, {}, kFoodHides},
    {Button15, ActionCode::DrinkCoffee, kFoodButtons, kDrinkHides},
    {Button6, ActionCode::DrinkCola, kFoodButtons, kDrinkHides},
    {Button21, ActionCode::DrinkWater, kFoodButtons, kWaterHides},
    {Button17, ActionCode::PlayBall, {}, kBallHides},
    {Button18, ActionCode::Player, kFoodButtons, kPlayerHides},
}};

}  // namespace

void sleepCommand(CreatureState& s) {
    s.CareMode = CareModeCode::Manual;
    s.Action = s.Action != ActionCode::Sleep ? ActionCode::Sleep : ActionCode::WalkRight;
    s.Chase = 0;
}

void itemCommand(CreatureState& s, ActionCode item) {
    s.CareMode = CareModeCode::Manual;
    s.Action = s.Action != item ? item : ActionCode::WalkLeft;
    s.Chase = 0;
}

void eatCommand(CreatureState& s, const Draw& draw) {
    cycleCommand(s, draw, kMealCycle);
}

void drinkCommand(CreatureState& s, const Draw& draw) {
    cycleCommand(s, draw, kDrinkCycle);
}

void gameCommand(CreatureState& s, const Draw& draw) {
    cycleCommand(s, draw, kGameCycle);
}

std::span<const ItemButton> itemButtons() {
    return kItemButtons;
}

}  // namespace rules
