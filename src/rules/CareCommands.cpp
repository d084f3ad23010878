/*
 * Turns care commands into changes of Action, CareMode, MenuPick and Chase. Sleep and the single
 * items are toggles that set Manual and clear Chase. Eating, drinking and playing share
 * cycleCommand, which steps through a menu cycle fixed at compile time or draws an entry from it.
 * None of them touches FrameStep, so a looping clip goes on from the step the last one had
 * reached.
 */
#include "rules/CareCommands.h"

#include <algorithm>
#include <array>

#include "rules/Actions.h"

namespace rules {
namespace {

// Must stay outside the indices of a cycle, since cycleCommand compares MenuPick with i.
constexpr std::uint8_t kNoPick = 255;

constexpr auto kMealCycle = menuCycleOf<ActionKind::Food>();
constexpr auto kDrinkCycle = menuCycleOf<ActionKind::Drink>();
constexpr auto kGameCycle = menuCycleOf<ActionKind::Toy>();

// Two items on one turn would leave another turn to the default walk.
constexpr bool allOf(ActionKind kind, std::span<const ActionCode> cycle) {
    return std::ranges::all_of(cycle, [kind](ActionCode action) { return kindOf(action) == kind; });
}
static_assert(allOf(ActionKind::Food, kMealCycle) && allOf(ActionKind::Drink, kDrinkCycle) &&
              allOf(ActionKind::Toy, kGameCycle));

// Item i follows item i - 1 of the cycle and is also the pick for draw i; the first match wins.
void cycleCommand(CreatureState& s, const Draw& draw, std::span<const ActionCode> cycle) {
    const int n = static_cast<int>(cycle.size());
    if (std::ranges::find(cycle, s.Action) != cycle.end()) {
        // Wipes an earlier draw, whose index could otherwise match first in the loop and beat the
        // real successor.
        s.MenuPick = kNoPick;
    } else {
        s.CareMode = CareModeCode::Manual;
        s.MenuPick = static_cast<std::uint8_t>(draw(n));
    }
    for (int i = 0; i < n; ++i) {
        // Adding n - 1 keeps the index from going negative: with n = 3, i = 0 looks at entry 2, so
        // the last item wraps to the first.
        if (s.Action == cycle[(i + n - 1) % n] || s.MenuPick == i) {
            s.Action = cycle[i];
            // Going on would match again at i + 1, because the new Action is that entry's
            // predecessor.
            return;
        }
    }
}

using enum MenuControl;
constexpr std::array kFoodButtons{PorridgeButton, IceCreamButton, BurgerButton};
constexpr std::array kFoodHides{PorridgeButton,  IceCreamButton,  BurgerButton,
                                PorridgePicture, IceCreamPicture, BurgerPicture};
constexpr std::array kDrinkHides{ColaButton, CoffeeButton, CoffeePicture, ColaPicture};
// The drink list plus the water button and picture, which a coffee or cola click leaves alone.
constexpr std::array kWaterHides{ColaButton,  CoffeeButton, CoffeePicture,
                                 ColaPicture, WaterPicture, WaterButton};
constexpr std::array kBallHides{ColaButton,   CoffeeButton,  BallButton,
                                PlayerButton, CoffeePicture, ColaPicture};
// The same six controls as in kBallHides, in another order.
constexpr std::array kPlayerHides{ColaButton,  CoffeeButton, CoffeePicture,
                                  ColaPicture, BallButton,   PlayerButton};

constexpr std::array<ItemButton, 8> kItemButtons{{
    {PorridgeButton, ActionCode::EatPorridge, {}, kFoodHides},
    {IceCreamButton, ActionCode::EatIceCream, {}, kFoodHides},
    {BurgerButton, ActionCode::EatBurger, {}, kFoodHides},
    {CoffeeButton, ActionCode::DrinkCoffee, kFoodButtons, kDrinkHides},
    {ColaButton, ActionCode::DrinkCola, kFoodButtons, kDrinkHides},
    {WaterButton, ActionCode::DrinkWater, kFoodButtons, kWaterHides},
    {BallButton, ActionCode::PlayBall, {}, kBallHides},
    {PlayerButton, ActionCode::Player, kFoodButtons, kPlayerHides},
}};

}  // namespace

void sleepCommand(CreatureState& s) {
    s.CareMode = CareModeCode::Manual;
    s.Action = s.Action != ActionCode::Sleep ? ActionCode::Sleep : ActionCode::WalkRight;
    // A chase still running would choose its own Action at its next tick.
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
