#include <QLabel>
#include <QPushButton>

#include "Colors.h"
#include "Forms.h"
#include "RandomDraw.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit6.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/Chatter.h"
#include "rules/Speech.h"

namespace {

// The bubble stands this far right of the character, its bottom edge this far below the character's top.
constexpr int kBubbleRight = 52;
constexpr int kBubbleOverlap = 20;
constexpr int kComplaintPollMs = 50;

const QColor& colourOf(rules::Ink ink) {
    return ink == rules::Ink::Lime ? colors::clLime : colors::clBlack;
}

}  // namespace

void TForm3::wireSpeechHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(Button9, d, [this] { Button9Click(); });
    platform::onClick(SpeedButton5, d, [this] { SpeedButton5Click(); });
}

void TForm3::speakIn(const QColor& colour, int delayMs) {
    platform::setTextColour(Form5->Label1, colour);
    Timer8.setInterval(delayMs);
}

void TForm3::say(std::string_view text, const QColor& colour, int delayMs) {
    speakIn(colour, delayMs);
    state_.Speech = text;
    showBubble();
}

// The follow step at once: left to the next follow tick, the bubble's first frames would show the last
// words in the new colour, where the creature was.
void TForm3::showBubble() {
    Timer6Timer();
    Form5->show();
}

QPoint TForm3::bubblePlace() const {
    return {Form1->Left() + kBubbleRight, Form1->Top() - Form5->Height() + kBubbleOverlap};
}

bool TForm3::hiddenBubbleFollows() const {
    const QPoint place = bubblePlace();
    return !Form5->isVisible() &&
           QPoint(Form5->Left(), Form5->Top()) == Form5->landingOf(place.x(), place.y()) &&
           Form5->Label1->text() == QString::fromStdString(state_.Speech);
}

void TForm3::Timer6Timer() {
    const QPoint place = bubblePlace();
    Form5->moveTo(place.x(), place.y());
    Form5->Label1->setText(QString::fromStdString(state_.Speech));
}

void TForm3::Timer8Timer() {
    Form5->hide();
    Timer8.setInterval(0);
}

void TForm3::Timer7Timer() {
    const auto text = rules::complaint(state_, levels(), drawFrom(services().random));
    if (!text) {
        return;
    }
    say(*text, colors::clRed, rules::kComplaintDelayMs);
    Timer7.setInterval(0);
}

void TForm3::Timer9Timer() {
    Timer7.setInterval(kComplaintPollMs);
}

void TForm3::Timer10Timer() {
    speakIn(colors::clBlack, rules::kPhraseDelayMs);
    const rules::ChatterRow& row = rules::chatter(state_, drawFrom(services().random));
    platform::setTextColour(Form5->Label1, colourOf(row.ink));
    if (row.frame) {
        Form1->showFrame(*row.frame);
    }
    Timer8.setInterval(row.delayMs);
    Timer7.setInterval(0);
    showBubble();
}

void TForm3::Button9Click() {
    Timer8.setInterval(rules::kPhraseDelayMs);
    rules::aboutCommand(state_);
    platform::setTextColour(Form5->Label1, colors::clPurple);
    Timer8.setInterval(rules::kLongPhraseDelayMs);
    Timer7.setInterval(0);
    showBubble();
}

void TForm3::SpeedButton5Click() {
    Form6->setVisible(!Form6->onScreen());
}
