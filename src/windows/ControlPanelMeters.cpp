#include "ControlPanel.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/MeterTick.h"

void ControlPanel::wireMeterHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(SB1, d, [this] { SB1Click(); });
    platform::onClick(SB2, d, [this] { SB2Click(); });
    platform::onClick(SB3, d, [this] { SB3Click(); });
    platform::onClick(SB4, d, [this] { SB4Click(); });
    platform::onClick(SpeedButton1, d, [this] { SpeedButton1Click(); });
    platform::onClick(SpeedButton2, d, [this] { SpeedButton2Click(); });
    platform::onClick(SpeedButton3, d, [this] { SpeedButton3Click(); });
    platform::onClick(SpeedButton4, d, [this] { SpeedButton4Click(); });
}

// The bars are the levels: read them, tick, and the new widths show at once.
void ControlPanel::tickMeters() {
    rules::Levels now = levels();
    rules::meterTick(state_, now);
    setLevels(now);
}

void ControlPanel::SB1Click() {
    rules::toggleLock(state_.LockSleep);
}
void ControlPanel::SB2Click() {
    rules::toggleLock(state_.LockHunger);
}
void ControlPanel::SB3Click() {
    rules::toggleLock(state_.LockThirst);
}
void ControlPanel::SB4Click() {
    rules::toggleLock(state_.LockBoredom);
}

void ControlPanel::SpeedButton4Click() {
    Image1->setLevel(rules::kRefillLevel);
}
void ControlPanel::SpeedButton3Click() {
    Image2->setLevel(rules::kRefillLevel);
}
void ControlPanel::SpeedButton2Click() {
    Image3->setLevel(rules::kRefillLevel);
}
void ControlPanel::SpeedButton1Click() {
    Image9->setLevel(rules::kRefillLevel);
}

rules::Levels ControlPanel::levels() const {
    return {Image1->level(), Image2->level(), Image3->level(), Image9->level()};
}

void ControlPanel::setLevels(const rules::Levels& levels) {
    Image1->setLevel(levels.Sleep);
    Image2->setLevel(levels.Hunger);
    Image3->setLevel(levels.Thirst);
    Image9->setLevel(levels.Boredom);
}
