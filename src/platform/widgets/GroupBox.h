#pragma once

#include <QGroupBox>

namespace platform {

// A group box in the classic look: an etched frame whose top line runs through the middle of the caption,
// the caption 8 px in on the parent's colour. Nothing else is drawn, so inside the frame the parent shows
// through, as it must where the window's colour is keyed away.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
