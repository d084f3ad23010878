#pragma once

#include "rules/CreatureState.h"

namespace rules {

// A window's outer size in pixels.
struct OuterSize {
    int Width = 0;
    int Height = 0;
};

// The control panel's outer size as the dock lays it out: flush with the screen's right side, and
// kRoomBelowPanel above its bottom. (The panel's first width, 262, leaves 3 columns beyond the right side.)
inline constexpr OuterSize kPanelDockedSize{259, 163};
// The room the dock leaves below the panel, as for a task bar.
inline constexpr int kRoomBelowPanel = 25;

// Where the dock puts the control panel's outer top-left on a screen of the given size: kPanelDockedSize
// and kRoomBelowPanel in from the bottom-right corner, as long as the panel takes no more room on the screen
// than its designed outer size. A frame thicker than the thin tool frame makes it larger: along each side
// where it does, the panel moves left until it ends at the screen's right edge, or up until it ends
// kRoomBelowPanel above the screen's bottom, so no control of it is cut off.
ScreenPoint dockPlace(OuterSize screen, OuterSize designed, OuterSize drawn);

}  // namespace rules
