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
      Image1(new platform::PictureBox(this)),
      Label1(new QLabel(this)) {
    // A remark must not take the keyboard from whatever the user is typing into.
    setTakesFocus(false);
    putOnEveryWorkspace();
    setTransparentColorValue(colors::clFuchsia);
    setTransparentColor(true);
    platform::setBackground(this, colors::clBtnFace);
    setFont(platform::uiFont(11));
    setClientSize(193, 177);
    moveTo(311, 234);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPictureFile(QStringLiteral(":/bubble.png"));
    Image1->setSmooth(false);
    platform::fillClient(this, Image1);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 16, 161, 121);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->raise();
    // The words never take the key colour, so the shape is the picture's, built once.
    leaveOutOfShape(Label1);
}

QString SpeechBubble::words() const {
    return Label1->text();
}

void SpeechBubble::setWords(const QString& words) {
    Label1->setText(words);
}

void SpeechBubble::setInk(const QColor& colour) {
    platform::setTextColour(Label1, colour);
}
