#pragma once

#include "platform/Form.h"

class QColor;
class QLabel;
namespace platform {
class PictureBox;
}

// The speech bubble: a see-through window with the bubble picture and the creature's words on it.
class SpeechBubble : public platform::Form {
    Q_OBJECT

public:
    explicit SpeechBubble(const platform::Services& services);

    // The words on the bubble, and their colour.
    QString words() const;
    void setWords(const QString& words);
    void setInk(const QColor& colour);

private:
    platform::PictureBox* picture_;
    QLabel* wordsLabel_;
};
