#pragma once

#include "rules/CreatureState.h"
#include "rules/DeskWindow.h"

namespace rules {

// What the character tick sees of the desktop: the window, its display and a coin.
class CharacterWindow : public DeskWindow {
public:
    virtual void showFrame(int frame) = 0;
    // A fair coin: 0 or 1.
    virtual int coin() = 0;
};

// The drift keeps a walking creature between these: never up from kDriftTop or above it, never down
// from screen height - kDriftBottomMargin or below it.
inline constexpr int kDriftTop = 250;
inline constexpr int kDriftBottomMargin = 100;
// Past screen width - kTurnMargin the creature turns back to the left; past 0 to the right.
inline constexpr int kTurnMargin = 200;

// One tick of the character window: clip and move by Action, the drift coin, the drift while walking and
// the turns at the screen's sides, in that order. Does nothing before the greeting.
void characterTick(CreatureState& s, CharacterWindow& w);

}  // namespace rules
