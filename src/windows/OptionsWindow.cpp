#include "OptionsWindow.h"

#include <QPushButton>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Colors.h"
#include "ControlPanel.h"
#include "TipsWindow.h"
#include "platform/Application.h"
#include "platform/Autostart.h"
#include "platform/Screen.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/Events.h"
#include "rules/Titles.h"

namespace {

constexpr QPoint kDesignedPlace{333, 271};

}  // namespace

OptionsWindow::OptionsWindow(const platform::Services& services, CreatureState& state)
    : Form(services, QStringLiteral("OptionsWindow"), Frame::ToolWindow),
      previewTimer(services.timers, 155, [this] { stepPreview(); }),
      state_(state) {
    createControls();
    wireHandlers();
    setStayOnTop(true);
    setAlphaBlend(true);
    setAlphaBlendValue(225);
    setTransparentColorValue(colors::clCream);
    platform::setBackground(this, colors::clCream);
    setClientSize(461, 180);
    placeOnScreen();
}

// Where it was designed to open, unless a screen too small for that (a scaled one) would cut it off: then
// as near there as the screen holds it whole, its OK button, the only way to close it, included.
void OptionsWindow::placeOnScreen() {
    const platform::Screen& screen = services().screen;
    const QSize drawn = drawnSize();
    const int left = std::clamp(kDesignedPlace.x(), 0, std::max(0, screen.width() - drawn.width()));
    const int top = std::clamp(kDesignedPlace.y(), 0, std::max(0, screen.height() - drawn.height()));
    placedAt_ = landingOf(left, top);
    moveTo(left, top);
}

// The frame, first known once the window is shown, may make it larger: a window not moved since is placed
// again.
void OptionsWindow::frameMeasured() {
    if (placedAt_ == QPoint(Left(), Top())) {
        placeOnScreen();
    }
}

void OptionsWindow::wireHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    const std::array<std::pair<QPushButton*, std::int32_t>, 6> rhythms{{
        {hyperButton_, 6},
        {cheetahButton_, 5},
        {tigerButton_, 4},
        {normalButton_, 3},
        {turtleButton_, 2},
        {snailButton_, 1},
    }};
    for (const auto& [button, tempo] : rhythms) {
        platform::onClick(button, d, [this, tempo] { rhythmClick(tempo); });
    }
    const std::array<std::pair<QPushButton*, rules::Transparency>, 3> presets{{
        {noTransparencyButton_, rules::Transparency::None},
        {semiTransparencyButton_, rules::Transparency::Semi},
        {fullTransparencyButton_, rules::Transparency::Full},
    }};
    for (const auto& [button, preset] : presets) {
        platform::onClick(button, d, [this, preset] { presetClick(preset); });
    }
    platform::onClick(autostartOnButton_, d, [this] { autostartOnClick(); });
    platform::onClick(autostartOffButton_, d, [this] { autostartOffClick(); });
    platform::onClick(plainTitleButton_, d, [this] { plainTitleClick(); });
    platform::onClick(runningTitleButton_, d, [this] { runningTitleClick(); });
    platform::onClick(okButton_, d, [this] { okClick(); });
}

void OptionsWindow::setPeers(ControlPanel& panel, TipsWindow& tips) {
    panel_ = &panel;
    tips_ = &tips;
}

void OptionsWindow::start() {
    state_.PreviewStep = 1;
}

void OptionsWindow::rhythmClick(std::int32_t tempo) {
    state_.Tempo = tempo;
}

// A failure leaves the handler through the default error report; the window stays as it was.
void OptionsWindow::autostartOnClick() {
    services().autostart.enable();
}

void OptionsWindow::autostartOffClick() {
    services().autostart.disable();
}

void OptionsWindow::plainTitleClick() {
    panel_->setTitleRunning(false);
}

// Already on, the countdown runs on; otherwise the panel's next tick shows the step where it stopped.
void OptionsWindow::runningTitleClick() {
    panel_->setTitleRunning(true);
}

void OptionsWindow::presetClick(rules::Transparency preset) {
    const rules::TransparencyPreset values = rules::transparencyPreset(preset);
    const std::array<std::pair<platform::Form*, std::optional<int>>, 3> windows{{
        {this, values.optionsOpacity},
        {panel_, values.panelOpacity},
        {tips_, values.tipsOpacity},
    }};
    for (const auto& [window, opacity] : windows) {
        if (opacity) {
            window->setAlphaBlendValue(*opacity);
        }
    }
    for (const auto& window : windows) {
        window.first->setTransparentColor(values.colourKey);
    }
}

void OptionsWindow::okClick() {
    hide();
}

// Its own step and its own timer: the preview runs whatever the panel's title does.
void OptionsWindow::stepPreview() {
    if (const auto step = rules::titleStep(state_.PreviewStep)) {
        runningTitleButton_->setText(QString::fromUtf8(step->variant));
        state_.PreviewStep = step->next;
    }
}
