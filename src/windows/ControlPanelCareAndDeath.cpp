/*
 * Connects the care buttons and the self-care and death ticks to the rules. Clicks and ticks
 * change the shared state_, which the rules work on together with the levels read from the meters.
 * Only the death check ends the program's run, by closing the panel after a farewell.
 */
#include <QPushButton>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "RandomDraw.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Events.h"
#include "rules/CareCommands.h"
#include "rules/Clips.h"
#include "rules/Death.h"
#include "rules/SelfCare.h"

void ControlPanel::wireCareHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(sleepButton_, d, [this] { sleepClick(); });
    platform::onClick(eatButton_, d, [this] { eatClick(); });
    platform::onClick(drinkButton_, d, [this] { drinkClick(); });
    platform::onClick(playButton_, d, [this] { playClick(); });
    // Each handler keeps a reference to its row, so the rows must live as long as the buttons.
    for (const rules::ItemButton& item : rules::itemButtons()) {
        platform::onClick(control(item.button), d, [this, &item] { itemClick(item); });
    }
    platform::onClick(restButton_, d, [this] { restClick(); });
}

void ControlPanel::sleepClick() {
    rules::sleepCommand(state_);
}

void ControlPanel::eatClick() {
    rules::eatCommand(state_, drawFrom(services().random));
}

void ControlPanel::drinkClick() {
    rules::drinkCommand(state_, drawFrom(services().random));
}

void ControlPanel::playClick() {
    rules::gameCommand(state_, drawFrom(services().random));
}

void ControlPanel::itemClick(const rules::ItemButton& item) {
    rules::itemCommand(state_, item.action);
    // Shown first, then hidden: a control in both lists ends up hidden.
    setShown(item.shows, true);
    setShown(item.hides, false);
}

void ControlPanel::takeSelfCare() {
    rules::selfCareTick(state_, levels(), drawFrom(services().random));
}

void ControlPanel::restClick() {
    rules::restCommand(state_);
}

// Needs setPeers to have run, as creature_ is null until then.
void ControlPanel::checkDeath() {
    const rules::Fate fate = rules::deathCheck(state_, levels());
    // A forced sleep is no end: the timer keeps running and the check is made again.
    if (fate == rules::Fate::Alive || fate == rules::Fate::ForcedSleep) {
        return;
    }
    if (fate == rules::Fate::Boredom) {
        creature_->setAlphaBlendValue(0);  // it has run away
    } else {
        creature_->showFrame(rules::kFallenFrame);
    }
    // Stopped before the box: the other timers tick on inside it, this one must not ask again.
    deathTimer.setInterval(0);
    const std::string_view text = rules::farewellText(fate);
    // The length is passed along because a string_view need not end in a null character.
    services().dialogs.showMessage(services().app.title(),
                                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Reached once the message call returns, so the farewell comes before the panel closes.
    Close();
}
