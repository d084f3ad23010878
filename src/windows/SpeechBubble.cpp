/*
 * Builds a frameless window whose outline comes from its picture, with fuchsia as the see-through
 * key colour. A label over the picture holds the remark and is the only store of its text, so
 * words() gives back what setWords last put there, or an empty string before that.
 */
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
      picture_(new platform::PictureBox(this)),
      wordsLabel_(new QLabel(this)) {
    // A remark must not take the keyboard from whatever the user is typing into.
    setTakesFocus(false);
    putOnEveryWorkspace();
    setTransparentColorValue(colors::clFuchsia);
    setTransparentColor(true);
    platform::setBackground(this, colors::clBtnFace);
    setFont(platform::uiFont(11));
    setClientSize(193, 177);
    moveTo(311, 234);

    picture_->setObjectName(QStringLiteral("bubblePicture"));
    picture_->setPictureFile(QStringLiteral(":/bubble.png"));
    // Smoothing could blend the key colour into shades that no longer match it.
    picture_->setSmooth(false);
    platform::fillClient(this, picture_);

    wordsLabel_->setObjectName(QStringLiteral("wordsLabel"));
    // Leaves 16 pixels free on the right (193 - 16 - 161) and 40 below (177 - 16 - 121).
    wordsLabel_->setGeometry(16, 16, 161, 121);
    wordsLabel_->setWordWrap(true);
    wordsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wordsLabel_->raise();
    // The words never take the key colour, so the shape is the picture's, built once.
    leaveOutOfShape(wordsLabel_);
}

QString SpeechBubble::words() const {
    return wordsLabel_->text();
}

void SpeechBubble::setWords(const QString& words) {
    wordsLabel_->setText(words);
}

void SpeechBubble::setInk(const QColor& colour) {
    platform::setTextColour(wordsLabel_, colour);
}
