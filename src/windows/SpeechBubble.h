#pragma once

#include "platform/Form.h"

class QLabel;
namespace platform {
class PictureBox;
}

// The speech bubble: a see-through window with the bubble picture and the creature's words on it.
class SpeechBubble : public platform::Form {
    Q_OBJECT

public:
    explicit SpeechBubble(const platform::Services& services);

    platform::PictureBox* Image1;
    QLabel* Label1;
};
