#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rules {

// The control panel's controls that its hover menus and item buttons show and hide: the three menu
// buttons, the eight item buttons and the eight item pictures. This one list makes the enumeration, the
// names and the panel's table of the members that hold them (X is applied to each name in turn), so the
// three keep one order.
// clang-format off
#define FRUND_MENU_CONTROLS(X)                                                                    \
    X(Button14) X(Button16) X(Button8)                                                            \
    X(Button5) X(Button12) X(Button13) X(Button15) X(Button6) X(Button21) X(Button17) X(Button18) \
    X(Image4) X(Image5) X(Image6) X(Image7) X(Image8) X(Image12) X(Image10) X(Image11)
// clang-format on

#define FRUND_MENU_CONTROL_ENUMERATOR(name) name,
enum class MenuControl : std::uint8_t { FRUND_MENU_CONTROLS(FRUND_MENU_CONTROL_ENUMERATOR) };
#undef FRUND_MENU_CONTROL_ENUMERATOR
#define FRUND_MENU_CONTROL_ONE(name) +1
inline constexpr std::size_t kMenuControlCount = 0 FRUND_MENU_CONTROLS(FRUND_MENU_CONTROL_ONE);
#undef FRUND_MENU_CONTROL_ONE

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
