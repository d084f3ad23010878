#pragma once

class QColor;
class QWidget;

namespace platform {

// Fills the widget's background with the colour, as the classic controls' Color does.
void setBackground(QWidget* widget, const QColor& colour);

}  // namespace platform
