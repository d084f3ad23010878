#pragma once

#include <QRect>

namespace platform {

// Where a window lands when it is moved to `outer` with edge snap on: each edge, in the order left, top,
// right, bottom, that comes to lie less than `distance` pixels from the matching edge of the work area,
// on either side, puts the window exactly on that edge. Later edges win.
QRect snapToWorkArea(const QRect& outer, const QRect& workArea, int distance);

}  // namespace platform
