/*
 * Recolours a widget's text through its palette, and builds push buttons that tighten a wide
 * caption to fit.
 */
#include "platform/widgets/Controls.h"

#include <QPalette>
#include <QPushButton>

#include "platform/widgets/CaptionButton.h"

namespace platform {

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Labels draw their text in WindowText and buttons in ButtonText, so both are set.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        Qt::CursorShape cursor) {
    // The parent, when given, owns the button and deletes it.
    auto* button = place(new CaptionButton(caption, parent), name, geometry);
    button->setCursor(cursor);
    return button;
}

}  // namespace platform
