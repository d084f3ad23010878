#include "rules/PanelMenus.h"

#include <array>

namespace rules {
namespace {

using enum MenuControl;

#define FRUND_MENU_CONTROL_NAME(name) #name,
constexpr std::array<std::string_view, kMenuControlCount> kNames{
    FRUND_MENU_CONTROLS(FRUND_MENU_CONTROL_NAME)};
#undef FRUND_MENU_CONTROL_NAME

constexpr std::array kFoodMenu{Button5, Button12, Button13};
constexpr std::array kDrinkMenu{Button15, Button6, Button21};
constexpr std::array kToyMenu{Button17, Button18};
constexpr std::array kOverFoodHides{Button15, Button6,  Button21, Image7,  Image8,
                                    Image12,  Button17, Button18, Image10, Image11};
constexpr std::array kOverDrinkHides{Button5,  Button12, Button13, Image4,  Image5, Image6,
                                     Button17, Button18, Image10,  Image11, Image12};
constexpr std::array kOverToyHides{Button5, Button12, Button13, Button15, Button6, Button21, Image4,
                                   Image5,  Image6,   Image7,   Image8,   Image12, Image10,  Image11};
constexpr std::array kPorridge{Image4};
constexpr std::array kIceCream{Image5};
constexpr std::array kBurger{Image6};
constexpr std::array kCoffee{Image7};
constexpr std::array kCola{Image8};
constexpr std::array kWater{Image12};
constexpr std::array kBall{Image10};
constexpr std::array kPlayer{Image11};
constexpr std::array kOverPorridgeHides{Image5, Image6};
constexpr std::array kOverIceCreamHides{Image4, Image6};
constexpr std::array kOverBurgerHides{Image4, Image5};
constexpr std::array kOverCoffeeHides{Image8, Image12};
constexpr std::array kOverColaHides{Image7, Image12, Button5, Button12, Button13};
constexpr std::array kOverWaterHides{Image7, Image8, Button5, Button12, Button13};

constexpr std::array<HoverRow, 11> kHoverRows{{
    {Button14, kFoodMenu, kOverFoodHides},
    {Button16, kDrinkMenu, kOverDrinkHides},
    {Button8, kToyMenu, kOverToyHides},
    {Button5, kPorridge, kOverPorridgeHides},
    {Button12, kIceCream, kOverIceCreamHides},
    {Button13, kBurger, kOverBurgerHides},
    {Button15, kCoffee, kOverCoffeeHides},
    {Button6, kCola, kOverColaHides},
    {Button21, kWater, kOverWaterHides},
    {Button17, kBall, kPlayer},
    {Button18, kPlayer, kBall},
}};

constexpr std::array kItemControls{Button5,  Button12, Button21, Image12, Button13, Image4,
                                   Image5,   Image6,   Image7,   Image8,  Button6,  Button15,
                                   Button17, Button18, Image11,  Image10};

}  // namespace

std::string_view controlName(MenuControl control) {
    return kNames.at(static_cast<std::size_t>(control));
}

std::span<const HoverRow> hoverRows() {
    return kHoverRows;
}

MenuControls itemControls() {
    return kItemControls;
}

}  // namespace rules
