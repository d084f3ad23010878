#pragma once

#include <ostream>

// How the lives of a run go and are recorded beyond their checks.
struct LifeOptions {
    // The timer facility passes over timers while their tick can change nothing (Timer rule 9).
    bool idleSkipping = true;
    // The facility's checked mode instead: the ticks it would pass over run, and one that changes what the
    // program shows breaks a rule of the life.
    bool idleChecked = false;
    // Where a line of the whole program's state goes after each instant of ticks and each input that changed
    // it; none: not recorded.
    std::ostream* states = nullptr;
};
