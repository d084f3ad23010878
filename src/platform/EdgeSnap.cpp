#include "platform/EdgeSnap.h"

#include <cstdlib>

namespace platform {

QRect snapToWorkArea(const QRect& outer, const QRect& workArea, int distance) {
    QRect r = outer;
    auto near = [distance](int a, int b) { return std::abs(a - b) < distance; };
    // Exclusive right and bottom edges, so a window flush with the screen's edge has right == workRight.
    const int workRight = workArea.x() + workArea.width();
    const int workBottom = workArea.y() + workArea.height();
    if (near(r.x(), workArea.x())) {
        r.moveLeft(workArea.x());
    }
    if (near(r.y(), workArea.y())) {
        r.moveTop(workArea.y());
    }
    if (near(r.x() + r.width(), workRight)) {
        r.moveLeft(workRight - r.width());
    }
    if (near(r.y() + r.height(), workBottom)) {
        r.moveTop(workBottom - r.height());
    }
    return r;
}

}  // namespace platform
