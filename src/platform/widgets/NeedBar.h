#pragma once

#include "platform/widgets/PictureBox.h"

namespace platform {

// A need level shown as a bar of texture (the picture, stretched) as many pixels wide as the level. The
// level is kept as given, negative or not; at zero or below the bar is zero pixels wide. The height is the
// caller's.
class NeedBar : public PictureBox {
    Q_OBJECT
public:
    explicit NeedBar(QWidget* parent = nullptr);

    void setLevel(int level);
    int level() const { return level_; }

signals:
    void levelChanged(int level);

private:
    int level_ = 0;
};

}  // namespace platform
