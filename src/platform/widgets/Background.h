#pragma once

class QColor;
class QWidget;

namespace platform {

// Fills the widget's background with the colour, as the classic controls' Color does.
void setBackground(QWidget* widget, const QColor& colour);

// The colour of the widget's text, as the classic controls' Font.Color.
void setTextColor(QWidget* widget, const QColor& colour);

}  // namespace platform
