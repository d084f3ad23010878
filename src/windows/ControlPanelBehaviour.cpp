#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "ControlPanel.h"
#include "OptionsWindow.h"
#include "SoundFile.h"
#include "TipsWindow.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/SoundCue.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/Dock.h"
#include "rules/Titles.h"

namespace {

constexpr int kCollapsedHeight = 47;
constexpr int kFadeStep = 20;
constexpr int kFadeLastStepFrom = 224;

}  // namespace

void ControlPanel::setShown(rules::MenuControls controls, bool shown) const {
    for (const rules::MenuControl c : controls) {
        control(c)->setVisible(shown);
    }
}

void ControlPanel::wirePanelHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    for (QWidget* general : std::initializer_list<QWidget*>{
             this,         boredomLabel_,  meterBackground_, hungerBar_,     sleepBar_,       thirstBar_,
             hungerLabel_, thirstLabel_,   sleepLabel_,      boredomBar_,    sleepLock_,      hungerLock_,
             thirstLock_,  boredomLock_,   sleepRefill_,     hungerRefill_,  thirstRefill_,   boredomRefill_,
             topBar_,      sleepButton_,   exitButton_,      stealthButton_, collapseButton_, restButton_,
             aboutButton_, minimiseButton_}) {
        platform::onMouseMove(general, d, [this] { backgroundMouseMove(); });
    }
    for (const rules::HoverRow& row : rules::hoverRows()) {
        platform::onMouseMove(control(row.over), d, [this, &row] { menuMouseMove(row); });
    }
    platform::onClick(collapseButton_, d, [this] { collapseClick(); });
    platform::onClick(minimiseButton_, d, [this] { minimiseClick(); });
    platform::onClick(exitButton_, d, [this] { exitClick(); });
    platform::onClick(optionsButton_, d, [this] { optionsClick(); });
    platform::onClick(stealthButton_, d, [this] { stealthClick(); });
}

void ControlPanel::fadeIn() {
    if (AlphaBlendValue() <= kFadeLastStepFrom) {
        setAlphaBlendValue(AlphaBlendValue() + kFadeStep);
        return;
    }
    setAlphaBlendValue(kOpaque);
    fadeInTimer.setInterval(0);
    stealthButton_->show();
}

void ControlPanel::dockAtStart() {
    dock();
    dockTimer.setInterval(0);
}

// Known as docked before the move, which may bring the news of the frame and a dock by it.
void ControlPanel::dock() {
    const QPoint place = dockPlace();
    dockedAt_ = landingOf(place.x(), place.y());
    dockedOn_ = {services().screen.width(), services().screen.height()};
    moveTo(place.x(), place.y());
}

// The dock puts the panel's right 3 columns beyond the screen's edge, and a window manager that keeps
// windows wholly on the screen moves it back in: it stays docked all the same.
bool ControlPanel::standsWherePlaced() const {
    if (!dockedAt_) {
        return false;
    }
    const QSize drawn = drawnSize();
    const QPoint kept(std::min(dockedAt_->x(), dockedOn_.width() - drawn.width()),
                      std::min(dockedAt_->y(), dockedOn_.height() - drawn.height()));
    const QPoint here(Left(), Top());
    return here == *dockedAt_ || here == kept;
}

QPoint ControlPanel::dockPlace() const {
    const platform::Screen& screen = services().screen;
    const QSize drawn = drawnSize();
    const ScreenPoint place = rules::dockPlace({screen.width(), screen.height()}, {Width(), Height()},
                                               {drawn.width(), drawn.height()});
    return {place.X, place.Y};
}

void ControlPanel::frameMeasured() {
    // The dock counts the frame the window manager draws, which may be first known after it: a panel
    // still where the dock put it docks again, and the tips window stands on it again.
    if (dockByNewFrame_ || standsWherePlaced()) {
        dockByNewFrame_ = false;
        dock();
    }
    tips_->panelFrameMeasured();
}

void ControlPanel::setTitleRunning(bool running) {
    titleTimer.setEnabled(running);
    if (!running) {
        const QString plain = QString::fromUtf8(rules::kPlainTitle);
        setCaption(plain);
        services().app.setTitle(plain);
    }
}

void ControlPanel::stepTitle() {
    if (const auto step = rules::titleStep(state_.TitleStep)) {
        const QString title = QString::fromUtf8(step->variant);
        setCaption(title);
        services().app.setTitle(title);
        state_.TitleStep = static_cast<std::uint8_t>(step->next);
    }
}

void ControlPanel::backgroundMouseMove() {
    setShown(rules::itemControls(), false);
    // Stealth mode keeps its faint button.
    if (state_.Stealth == 0) {
        setAlphaBlendValue(kOpaque);
    }
}

void ControlPanel::menuMouseMove(const rules::HoverRow& row) {
    setShown(row.shows, true);
    setShown(row.hides, false);
    setAlphaBlendValue(kOpaque);
}

void ControlPanel::collapseClick() {
    setHeight(Height() == kExpandedHeight ? kCollapsedHeight : kExpandedHeight);
}

void ControlPanel::minimiseClick() {
    services().app.minimize();
    for (QWidget* food : {porridgeButton_, iceCreamButton_, burgerButton_}) {
        food->hide();
    }
}

void ControlPanel::exitClick() {
    // The close takes effect once this handler has returned, so every window stays on screen, standing
    // still, while the goodbye sound plays.
    QMetaObject::invokeMethod(this, &ControlPanel::Close, Qt::QueuedConnection);
    if (state_.SoundOn == 1) {
        state_.ProgramDir = services().app.exeDir().toStdString();
        services().sound.play(soundPath(state_.ProgramDir, QStringLiteral("2.wav")));
    }
}

void ControlPanel::optionsClick() {
    options_->bringToFront();
}
