#pragma once

#include "rules/CreatureState.h"

namespace rules {

// A window's outer size in pixels.
struct OuterSize {
    int Width = 0;
    int Height = 0;
};

// Where the dock puts the control panel's outer top-left on a screen of the given size: screen width − 259,
// screen height − 188, as long as the panel takes no more room on the screen than its designed outer size.
// A frame thicker than the thin tool frame makes it larger: along each side where it does, the panel moves
// left until it ends at the screen's right edge, or up until it ends 25 px above the screen's bottom, so no
// control of it is cut off.
ScreenPoint dockPlace(OuterSize screen, OuterSize designed, OuterSize drawn);

}  // namespace rules
