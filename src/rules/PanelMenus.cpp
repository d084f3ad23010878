/*
 * Holds the fixed tables of what the panel's menus show and hide while the pointer is over a
 * control, and hands out views of them. Pointing at a menu brings up its item buttons and clears
 * controls of the other menus; pointing at an item button brings up its picture and clears the
 * pictures of its siblings. No row shows and hides the same control, so the result does not depend
 * on which is done first.
 */
#include "rules/PanelMenus.h"

#include <array>

namespace rules {
namespace {

using enum MenuControl;

constexpr std::array kFoodMenu{PorridgeButton, IceCreamButton, BurgerButton};
constexpr std::array kDrinkMenu{CoffeeButton, ColaButton, WaterButton};
constexpr std::array kToyMenu{BallButton, PlayerButton};
constexpr std::array kOverFoodHides{CoffeeButton, ColaButton, WaterButton,  CoffeePicture, ColaPicture,
                                    WaterPicture, BallButton, PlayerButton, BallPicture,   PlayerPicture};
// Leaves the coffee and cola pictures alone, but not the water picture.
constexpr std::array kOverDrinkHides{PorridgeButton,  IceCreamButton, BurgerButton, PorridgePicture,
                                     IceCreamPicture, BurgerPicture,  BallButton,   PlayerButton,
                                     BallPicture,     PlayerPicture,  WaterPicture};
// The item controls except the two toy buttons that this menu shows.
constexpr std::array kOverToyHides{
    PorridgeButton,  IceCreamButton, BurgerButton,  CoffeeButton, ColaButton,   WaterButton, PorridgePicture,
    IceCreamPicture, BurgerPicture,  CoffeePicture, ColaPicture,  WaterPicture, BallPicture, PlayerPicture};
constexpr std::array kPorridge{PorridgePicture};
constexpr std::array kIceCream{IceCreamPicture};
constexpr std::array kBurger{BurgerPicture};
constexpr std::array kCoffee{CoffeePicture};
constexpr std::array kCola{ColaPicture};
constexpr std::array kWater{WaterPicture};
constexpr std::array kBall{BallPicture};
constexpr std::array kPlayer{PlayerPicture};
constexpr std::array kOverPorridgeHides{IceCreamPicture, BurgerPicture};
constexpr std::array kOverIceCreamHides{PorridgePicture, BurgerPicture};
constexpr std::array kOverBurgerHides{PorridgePicture, IceCreamPicture};
constexpr std::array kOverCoffeeHides{ColaPicture, WaterPicture};
// Cola and water also hide the food buttons; coffee does not.
constexpr std::array kOverColaHides{CoffeePicture, WaterPicture, PorridgeButton, IceCreamButton,
                                    BurgerButton};
constexpr std::array kOverWaterHides{CoffeePicture, ColaPicture, PorridgeButton, IceCreamButton,
                                     BurgerButton};

// Three menus and eight items. The last two rows use each other's picture list as the one to hide,
// so an item control added to either list affects both rows.
constexpr std::array<HoverRow, 11> kHoverRows{{
    {FoodMenu, kFoodMenu, kOverFoodHides},
    {DrinkMenu, kDrinkMenu, kOverDrinkHides},
    {ToyMenu, kToyMenu, kOverToyHides},
    {PorridgeButton, kPorridge, kOverPorridgeHides},
    {IceCreamButton, kIceCream, kOverIceCreamHides},
    {BurgerButton, kBurger, kOverBurgerHides},
    {CoffeeButton, kCoffee, kOverCoffeeHides},
    {ColaButton, kCola, kOverColaHides},
    {WaterButton, kWater, kOverWaterHides},
    {BallButton, kBall, kPlayer},
    {PlayerButton, kPlayer, kBall},
}};

// All eight item buttons and their eight pictures, without the three menu controls themselves. A
// new item needs both of its controls here.
constexpr std::array kItemControls{PorridgeButton, IceCreamButton,  WaterButton,     WaterPicture,
                                   BurgerButton,   PorridgePicture, IceCreamPicture, BurgerPicture,
                                   CoffeePicture,  ColaPicture,     ColaButton,      CoffeeButton,
                                   BallButton,     PlayerButton,    PlayerPicture,   BallPicture};

}  // namespace

std::span<const HoverRow> hoverRows() {
    return kHoverRows;
}

MenuControls itemControls() {
    return kItemControls;
}

}  // namespace rules
