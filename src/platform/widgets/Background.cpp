#include "platform/widgets/Background.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace platform
