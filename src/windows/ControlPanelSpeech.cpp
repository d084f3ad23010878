/*
 * Makes the creature speak through the bubble window. A speaker sets the ink and the hide delay,
 * sees that the words are in state_.Speech, and calls showBubble, which places and fills the
 * bubble before showing it. The same follow step runs on a timer, so the bubble keeps up with both
 * the creature and the text. Complaints pause after any speech until complaintRestartTimer ticks.
 */
#include <QPushButton>

#include "Colors.h"
#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "RandomDraw.h"
#include "SpeechBubble.h"
#include "TipsWindow.h"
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

void ControlPanel::wireSpeechHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(aboutButton_, d, [this] { aboutClick(); });
    platform::onClick(tipsButton_, d, [this] { tipsClick(); });
}

void ControlPanel::speakIn(const QColor& colour, int delayMs) {
    bubble_->setInk(colour);
    bubbleHideTimer.setInterval(delayMs);
}

void ControlPanel::say(std::string_view text, const QColor& colour, int delayMs) {
    speakIn(colour, delayMs);
    // Must be set before showBubble, which copies the words from the state into the bubble.
    state_.Speech = text;
    showBubble();
}

// The follow step at once: left to the next follow tick, the bubble's first frames would show the last
// words in the new colour, where the creature was.
void ControlPanel::showBubble() {
    followCreature();
    bubble_->show();
}

QPoint ControlPanel::bubblePlace() const {
    // With the creature's top at 300 and a bubble 80 high, the top is 300 - 80 + 20 = 240 and the
    // bottom edge 320.
    return {creature_->Left() + kBubbleRight, creature_->Top() - bubble_->Height() + kBubbleOverlap};
}

bool ControlPanel::hiddenBubbleFollows() const {
    // Compares with landingOf, the place where a move really ends up, since that can differ from
    // the one asked for.
    const QPoint place = bubblePlace();
    return !bubble_->isVisible() &&
           QPoint(bubble_->Left(), bubble_->Top()) == bubble_->landingOf(place.x(), place.y()) &&
           bubble_->words() == QString::fromStdString(state_.Speech);
}

void ControlPanel::followCreature() {
    const QPoint place = bubblePlace();
    bubble_->moveTo(place.x(), place.y());
    bubble_->setWords(QString::fromStdString(state_.Speech));
}

void ControlPanel::hideBubble() {
    bubble_->hide();
    // Back to 0, so that one speech leads to one hide.
    bubbleHideTimer.setInterval(0);
}

void ControlPanel::complain() {
    const auto text = rules::complaint(state_, levels(), drawFrom(services().random));
    if (!text) {
        return;
    }
    say(*text, colors::clRed, rules::kComplaintDelayMs);
    // Off until restartComplaints sets the poll period again. That timer runs on its own 10-second
    // beat, so the pause lasts up to 10 seconds.
    complaintTimer.setInterval(0);
}

void ControlPanel::restartComplaints() {
    complaintTimer.setInterval(kComplaintPollMs);
}

void ControlPanel::chat() {
    speakIn(colors::clBlack, rules::kPhraseDelayMs);
    const rules::ChatterRow& row = rules::chatter(state_, drawFrom(services().random));
    bubble_->setInk(colourOf(row.ink));
    // A row without a frame leaves the creature's current picture alone.
    if (row.frame) {
        creature_->showFrame(*row.frame);
    }
    bubbleHideTimer.setInterval(row.delayMs);
    complaintTimer.setInterval(0);
    showBubble();
}

void ControlPanel::aboutClick() {
    bubbleHideTimer.setInterval(rules::kPhraseDelayMs);
    rules::aboutCommand(state_);
    bubble_->setInk(colors::clPurple);
    bubbleHideTimer.setInterval(rules::kLongPhraseDelayMs);
    complaintTimer.setInterval(0);
    showBubble();
}

void ControlPanel::tipsClick() {
    tips_->setVisible(!tips_->onScreen());
}
