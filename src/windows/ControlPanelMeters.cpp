#include "ControlPanel.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/MeterTick.h"

void ControlPanel::wireMeterHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(sleepLock, d, [this] { sleepLockClick(); });
    platform::onClick(hungerLock, d, [this] { hungerLockClick(); });
    platform::onClick(thirstLock, d, [this] { thirstLockClick(); });
    platform::onClick(boredomLock, d, [this] { boredomLockClick(); });
    platform::onClick(boredomRefill, d, [this] { boredomRefillClick(); });
    platform::onClick(thirstRefill, d, [this] { thirstRefillClick(); });
    platform::onClick(hungerRefill, d, [this] { hungerRefillClick(); });
    platform::onClick(sleepRefill, d, [this] { sleepRefillClick(); });
}

// The bars are the levels: read them, tick, and the new widths show at once.
void ControlPanel::tickMeters() {
    rules::Levels now = levels();
    rules::meterTick(state_, now);
    setLevels(now);
}

void ControlPanel::sleepLockClick() {
    rules::toggleLock(state_.LockSleep);
}
void ControlPanel::hungerLockClick() {
    rules::toggleLock(state_.LockHunger);
}
void ControlPanel::thirstLockClick() {
    rules::toggleLock(state_.LockThirst);
}
void ControlPanel::boredomLockClick() {
    rules::toggleLock(state_.LockBoredom);
}

void ControlPanel::sleepRefillClick() {
    sleepBar->setLevel(rules::kRefillLevel);
}
void ControlPanel::hungerRefillClick() {
    hungerBar->setLevel(rules::kRefillLevel);
}
void ControlPanel::thirstRefillClick() {
    thirstBar->setLevel(rules::kRefillLevel);
}
void ControlPanel::boredomRefillClick() {
    boredomBar->setLevel(rules::kRefillLevel);
}

rules::Levels ControlPanel::levels() const {
    return {sleepBar->level(), hungerBar->level(), thirstBar->level(), boredomBar->level()};
}

void ControlPanel::setLevels(const rules::Levels& levels) {
    sleepBar->setLevel(levels.Sleep);
    hungerBar->setLevel(levels.Hunger);
    thirstBar->setLevel(levels.Thirst);
    boredomBar->setLevel(levels.Boredom);
}
