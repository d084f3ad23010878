/*
 * Sets up a translucent tool window that stays on top, with a fixed start place and client size.
 * Creation also puts the preview step in the shared creature state back to 1.
 */
#include "Unit4.h"

#include "Colors.h"
#include "platform/widgets/Background.h"

TForm4::TForm4(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("Form4"), Frame::ToolWindow),
      TimerZag(services.timers, 155, [this] { TimerZagTimer(); }),
      state_(state) {
    setStayOnTop(true);
    setAlphaBlend(true);
    // Out of 255, so the window is about 88 percent opaque.
    setAlphaBlendValue(225);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clCream);
    setClientSize(461, 180);
    setLeft(333);
    setTop(271);
}

void TForm4::FormCreate() {
    state_.PreviewStep = 1;
}

void TForm4::TimerZagTimer() {}
