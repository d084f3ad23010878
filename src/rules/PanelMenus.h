#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace rules {

// What the control panel's hover menus show and hide: the three menus' buttons, and each item's button and
// picture.
enum class MenuControl : std::uint8_t {
    FoodMenu,
    DrinkMenu,
    ToyMenu,
    PorridgeButton,
    IceCreamButton,
    BurgerButton,
    CoffeeButton,
    ColaButton,
    WaterButton,
    BallButton,
    PlayerButton,
    PorridgePicture,
    IceCreamPicture,
    BurgerPicture,
    CoffeePicture,
    ColaPicture,
    WaterPicture,
    BallPicture,
    PlayerPicture,
};
inline constexpr std::size_t kMenuControlCount = static_cast<std::size_t>(MenuControl::PlayerPicture) + 1;

using MenuControls = std::span<const MenuControl>;

// What the mouse moving over a menu button or an item button shows, then hides; the panel also becomes
// opaque whatever its mode.
struct HoverRow {
    MenuControl over;
    MenuControls shows;
    MenuControls hides;
};
std::span<const HoverRow> hoverRows();

// Every item's button and picture: what moving over the panel's background hides.
MenuControls itemControls();

}  // namespace rules
