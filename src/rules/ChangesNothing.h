#pragma once

#include "rules/CreatureState.h"
#include "rules/Draw.h"

namespace rules {

// True when tick, run on a copy of s, leaves the copy as it was and draws nothing: the tick's own rule
// decides whether it can be passed over, so no hand-written condition can drift from it. tick takes the
// copy and a draw, and returns whether it asks its window to act (say a phrase, show a box).
template <typename Tick>
bool changesNothing(const CreatureState& s, Tick&& tick) {
    CreatureState after = s;
    bool drew = false;
    const bool acts = tick(after, Draw([&drew](int) {
                               drew = true;
                               return 0;
                           }));
    return !acts && !drew && after == s;
}

}  // namespace rules
