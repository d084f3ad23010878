#pragma once

#include "ScriptedDraw.h"
#include "platform/Random.h"

// The program's random service on a script. The windows draw on their own all the time (a start point,
// a coin each character tick), so a draw past the end of the script gives 0 instead of failing.
class ScriptedRandom : public platform::Random, public ScriptedDraw {
public:
    ScriptedRandom() { failWhenEmpty = false; }
    int draw(int n) override { return (*this)(n); }
};
