/*
 * Maps a level to the widget's width and signals changes.
 */
#include "platform/widgets/NeedBar.h"

#include <algorithm>

namespace platform {

NeedBar::NeedBar(QWidget* parent) : PictureBox(parent) {
    resize(0, height());
}

void NeedBar::setLevel(int level) {
    // Level -3 gives width 0, while level() still returns -3.
    resize(std::max(0, level), height());
    if (level_ == level) {
        return;
    }
    level_ = level;
    emit levelChanged(level);
}

}  // namespace platform
