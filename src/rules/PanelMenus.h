#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rules {

// The control panel's controls that its hover menus and item buttons show and hide: the three menu
// buttons, the eight item buttons and the eight item pictures.
enum class MenuControl : std::uint8_t {
    Button14,
    Button16,
    Button8,
    Button5,
    Button12,
    Button13,
    Button15,
    Button6,
    Button21,
    Button17,
    Button18,
    Image4,
    Image5,
    Image6,
    Image7,
    Image8,
    Image12,
    Image10,
    Image11,
};
inline constexpr std::size_t kMenuControlCount = 19;

// The control's name on the panel.
std::string_view controlName(MenuControl control);

using MenuControls = std::span<const MenuControl>;

// What the mouse moving over a menu button or an item button shows, then hides; the panel also becomes
// opaque whatever its mode.
struct HoverRow {
    MenuControl over;
    MenuControls shows;
    MenuControls hides;
};
std::span<const HoverRow> hoverRows();

// Every item button and item picture: what moving over the panel's background hides.
MenuControls itemControls();

}  // namespace rules
