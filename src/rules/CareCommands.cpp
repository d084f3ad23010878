#include "rules/CareCommands.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

constexpr std::uint8_t kNoPick = 255;

constexpr std::array<ActionCode, 3> kMealCycle{acEatPorridge, acEatBurger, acEatIceCream};
constexpr std::array<ActionCode, 3> kDrinkCycle{acDrinkCola, acDrinkWater, acDrinkCoffee};
constexpr std::array<ActionCode, 2> kGameCycle{acPlayer, acPlayBall};

// Item i follows item i - 1 of the cycle and is also the pick for draw i; the first match wins.
void cycleCommand(CreatureState& s, const Draw& draw, std::span<const ActionCode> cycle) {
    const int n = static_cast<int>(cycle.size());
    if (std::ranges::find(cycle, s.Action) != cycle.end()) {
        s.MenuPick = kNoPick;
    } else {
        s.CareMode = cmManual;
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
    {Button5, acEatPorridge, {}, kFoodHides},
    {Button12, acEatIceCream, {}, kFoodHides},
    {Button13, acEatBurger, {}, kFoodHides},
    {Button15, acDrinkCoffee, kFoodButtons, kDrinkHides},
    {Button6, acDrinkCola, kFoodButtons, kDrinkHides},
    {Button21, acDrinkWater, kFoodButtons, kWaterHides},
    {Button17, acPlayBall, {}, kBallHides},
    {Button18, acPlayer, kFoodButtons, kPlayerHides},
}};

}  // namespace

void sleepCommand(CreatureState& s) {
    s.CareMode = cmManual;
    s.Action = s.Action != acSleep ? acSleep : acWalkRight;
    s.Chase = 0;
}

void itemCommand(CreatureState& s, ActionCode item) {
    s.CareMode = cmManual;
    s.Action = s.Action != item ? item : acWalkLeft;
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
