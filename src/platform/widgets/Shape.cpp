/*
 * Paints the whole widget black, then the brush colour one pixel in, which leaves the outline.
 */
#include "platform/widgets/Shape.h"

#include <QPainter>

namespace platform {

void Shape::setBrushColor(const QColor& color) {
    brush_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

}  // namespace platform
