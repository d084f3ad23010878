/*
 * Passes the self-care tick and the rest button to the rules.
 */
#include "RandomDraw.h"
#include "Unit3.h"
#include "rules/SelfCare.h"

void TForm3::Timer2Timer() {
    rules::selfCareTick(state_, levels(), drawFrom(services().random));
}

void TForm3::Button7Click() {
    rules::restCommand(state_);
}
