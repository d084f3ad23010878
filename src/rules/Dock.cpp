#include "rules/Dock.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kFromRight = kPanelDockedSize.Width;
constexpr int kFromBottom = kPanelDockedSize.Height + kRoomBelowPanel;

// One side of the dock: the designed start where the panel is no larger than designed, else a start that
// ends the panel by the limit.
int dockStart(int designedStart, int designedSize, int drawnSize, int limit) {
    return drawnSize > designedSize ? std::min(designedStart, limit - drawnSize) : designedStart;
}

}  // namespace

ScreenPoint dockPlace(OuterSize screen, OuterSize designed, OuterSize drawn) {
    return {dockStart(screen.Width - kFromRight, designed.Width, drawn.Width, screen.Width),
            dockStart(screen.Height - kFromBottom, designed.Height, drawn.Height,
                      screen.Height - kRoomBelowPanel)};
}

}  // namespace rules
