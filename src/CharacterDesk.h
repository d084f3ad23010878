#pragma once

#include "platform/Services.h"
#include "rules/CharacterTick.h"

class TForm1;

// The character window as the character and chase ticks see it: its place and size, its display, the
// screen, the cursor and a coin.
class CharacterDesk : public rules::CharacterWindow {
public:
    CharacterDesk(TForm1& window, const platform::Services& services);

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
    TForm1& window_;
    const platform::Services& services_;
};
