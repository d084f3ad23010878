#pragma once

#include "rules/CreatureState.h"

namespace rules {

// A window on the desktop as the rules move it, and what they read of the desktop around it. Every
// setLeft/setTop places the window as one move of its own would, edge snap included, and the getters read
// back where it landed; what one tick places reaches the screen as one move.
class DeskWindow {
public:
    virtual ~DeskWindow() = default;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    // The primary screen's full size, read afresh on every call.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The mouse pointer, in screen pixels with the window positions' origin.
    virtual ScreenPoint cursor() const = 0;
};

}  // namespace rules
