/*
 * Builds the control panel and gives the shared creature state its starting values. The
 * constructor sets up the timers, then the controls, then their handlers; FormCreate follows as a
 * separate call and sets the panel's size and the state fields.
 */
#include "Unit3.h"

#include "Colors.h"
#include "platform/TimerScheduler.h"
#include "platform/widgets/Background.h"

namespace {

constexpr int kPanelWidth = 262;
constexpr int kPanelHeight = 163;

}  // namespace

// Members are initialised in the header's declaration order, whatever the order here, so odTimer's
// place before Timer2 is settled there.
TForm3::TForm3(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("Form3"), Frame::ToolWindow),
      Timer1(services.timers, 5000, [this] { Timer1Timer(); }),
      odTimer(services.timers, 50, [this] { odTimerTimer(); }),
      Timer2(services.timers, 50, [this] { Timer2Timer(); }),
      Timer3(services.timers, 50, [this] { Timer3Timer(); }),
      Timer5(services.timers, 100, [this] { Timer5Timer(); }),
      Timer6(services.timers, 50, [this] { Timer6Timer(); }),
      Timer7(services.timers, 50, [this] { Timer7Timer(); }),
      Timer8(services.timers, 0, [this] { Timer8Timer(); }),
      Timer9(services.timers, 10000, [this] { Timer9Timer(); }),
      Timer10(services.timers, 25000, [this] { Timer10Timer(); }),
      Timer11(services.timers, 50, [this] { Timer11Timer(); }),
      options(services.timers, 50, [this] { optionsTimer(); }),
      TimerZag(services.timers, 155, [this] { TimerZagTimer(); }),
      TimCur(services.timers, 10, [this] { TimCurTimer(); }),
      alfa(
          services.timers, 100, [] {}, false),
      state_(state) {
    // Controls come first: their pointers are null until this call.
    createControls();
    wireHandlers();
    setCaption(QStringLiteral("Фрундик"));
    setStayOnTop(true);
    setAlphaBlend(true);
    // The panel starts fully transparent.
    setAlphaBlendValue(0);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clCream);
    setMainForm(true);
}

// Program calls this before it creates the other windows, so Form1, Form4, Form5 and Form6 are
// still null here.
void TForm3::FormCreate() {
    state_.SoundOn = 1;
    state_.Stealth = 0;
    state_.Speech.clear();
    state_.CareMode = cmWatch;
    setHeight(kPanelHeight);
    setWidth(kPanelWidth);
    state_.TitleStep = 1;
    state_.Tempo = 3;
}
