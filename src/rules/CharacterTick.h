#pragma once

#include "rules/CreatureState.h"

namespace rules {

// What the character tick sees of the desktop. Every setLeft/setTop is one window move, subject to the
// window's edge snap; the getters then read back where the window really landed.
class CharacterWindow {
public:
    virtual ~CharacterWindow() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    virtual void showFrame(int frame) = 0;
    // The primary screen's full size, read afresh on every call.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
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
