#pragma once

#include <QPoint>

#include "platform/Services.h"
#include "rules/CharacterTick.h"

class CreatureWindow;

// The character window as the character and chase ticks see it: its place and size, its display, the
// screen, the cursor and a coin. A desk lives for one tick: it keeps the places the tick gives the window,
// each snapped as a move there would be, and moves the window once, to the last of them, when it goes.
class CharacterDesk : public rules::CharacterWindow {
public:
    CharacterDesk(CreatureWindow& window, const platform::Services& services);
    ~CharacterDesk() override;
    CharacterDesk(const CharacterDesk&) = delete;
    CharacterDesk& operator=(const CharacterDesk&) = delete;

    int Left() const override;
    int Top() const override;
    int Width() const override;
    int Height() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    void showFrame(int frame) override;
    int screenWidth() const override;
    int screenHeight() const override;
    ScreenPoint cursor() const override;
    int coin() override;

private:
    CreatureWindow& window_;
    const platform::Services& services_;
    QPoint place_;
};
