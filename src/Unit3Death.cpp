#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "rules/Death.h"

void TForm3::Timer3Timer() {
    const rules::Fate fate = rules::deathCheck(state_, levels());
    if (fate == rules::Fate::Alive || fate == rules::Fate::ForcedSleep) {
        return;
    }
    if (fate == rules::Fate::Boredom) {
        Form1->setAlphaBlendValue(0);  // it has run away
    } else {
        Form1->showFrame(30);  // fallen
    }
    // Stopped before the box: the other timers tick on inside it, this one must not ask again.
    Timer3.setInterval(0);
    const std::string_view text = rules::farewellText(fate);
    services().dialogs.showMessage(services().app.title(),
                                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    close();
}
