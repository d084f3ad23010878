#pragma once

#include <QFont>
#include <QPushButton>

namespace platform {

// A push button whose caption is drawn whole within the room its style leaves inside the bevel. The windows
// were laid out for the narrow classic face; where the system gives a wider one (Arial's metrics, as Windows
// renders them), a caption that would be cut at both ends is drawn with its letters a little closer
// together instead.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The button's font as its caption is drawn: letters as close as they must be to fit, within reason.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
