#include <QPushButton>

#include "Forms.h"
#include "RandomDraw.h"
#include "Unit1.h"
#include "Unit3.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Events.h"
#include "rules/CareCommands.h"
#include "rules/Clips.h"
#include "rules/Death.h"
#include "rules/SelfCare.h"

void TForm3::wireCareHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(Button4, d, [this] { Button4Click(); });
    platform::onClick(Button14, d, [this] { Button14Click(); });
    platform::onClick(Button16, d, [this] { Button16Click(); });
    platform::onClick(Button8, d, [this] { Button8Click(); });
    for (const rules::ItemButton& item : rules::itemButtons()) {
        platform::onClick(control(item.button), d, [this, &item] { itemClick(item); });
    }
    platform::onClick(Button7, d, [this] { Button7Click(); });
}

void TForm3::Button4Click() {
    rules::sleepCommand(state_);
}

void TForm3::Button14Click() {
    rules::eatCommand(state_, drawFrom(services().random));
}

void TForm3::Button16Click() {
    rules::drinkCommand(state_, drawFrom(services().random));
}

void TForm3::Button8Click() {
    rules::gameCommand(state_, drawFrom(services().random));
}

void TForm3::itemClick(const rules::ItemButton& item) {
    rules::itemCommand(state_, item.action);
    setShown(item.shows, true);
    setShown(item.hides, false);
}

void TForm3::Timer2Timer() {
    rules::selfCareTick(state_, levels(), drawFrom(services().random));
}

void TForm3::Button7Click() {
    rules::restCommand(state_);
}

void TForm3::Timer3Timer() {
    const rules::Fate fate = rules::deathCheck(state_, levels());
    if (fate == rules::Fate::Alive || fate == rules::Fate::ForcedSleep) {
        return;
    }
    if (fate == rules::Fate::Boredom) {
        Form1->setAlphaBlendValue(0);  // it has run away
    } else {
        Form1->showFrame(rules::kFallenFrame);
    }
    // Stopped before the box: the other timers tick on inside it, this one must not ask again.
    Timer3.setInterval(0);
    const std::string_view text = rules::farewellText(fate);
    services().dialogs.showMessage(services().app.title(),
                                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Close();
}
