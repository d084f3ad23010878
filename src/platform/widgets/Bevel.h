#pragma once

#include <QWidget>

namespace platform {

// A lowered box: a one-pixel line in the palette's dark colour along the top and left, in its light colour
// along the bottom and right. The inside is not drawn, so the parent shows through.
class Bevel : public QWidget {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
