#include "SpeechBubble.h"

#include <QLabel>

#include "Colors.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/FillClient.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/PictureBox.h"

SpeechBubble::SpeechBubble(const platform::Services& services)
    : Form(services, QStringLiteral("SpeechBubble"), Frame::None),
      bubblePicture(new platform::PictureBox(this)),
      wordsLabel(new QLabel(this)) {
    // A remark must not take the keyboard from whatever the user is typing into.
    setTakesFocus(false);
    putOnEveryWorkspace();
    setTransparentColorValue(colors::clFuchsia);
    setTransparentColor(true);
    platform::setBackground(this, colors::clBtnFace);
    setFont(platform::uiFont(11));
    setClientSize(193, 177);
    moveTo(311, 234);

    bubblePicture->setObjectName(QStringLiteral("bubblePicture"));
    bubblePicture->setPictureFile(QStringLiteral(":/bubble.png"));
    bubblePicture->setSmooth(false);
    platform::fillClient(this, bubblePicture);

    wordsLabel->setObjectName(QStringLiteral("wordsLabel"));
    wordsLabel->setGeometry(16, 16, 161, 121);
    wordsLabel->setWordWrap(true);
    wordsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wordsLabel->raise();
    // The words never take the key colour, so the shape is the picture's, built once.
    leaveOutOfShape(wordsLabel);
}

QString SpeechBubble::words() const {
    return wordsLabel->text();
}

void SpeechBubble::setWords(const QString& words) {
    wordsLabel->setText(words);
}

void SpeechBubble::setInk(const QColor& colour) {
    platform::setTextColour(wordsLabel, colour);
}
