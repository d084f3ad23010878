/*
 * Recolours a widget by changing roles in a copy of its palette and setting it back, which keeps
 * the other colours.
 */
#include "platform/widgets/Background.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Buttons take their text colour from this role, labels from WindowText.
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

}  // namespace platform
