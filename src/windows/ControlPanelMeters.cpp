/*
 * Keeps the four need levels in the bars themselves, with no second copy in the panel. A meter
 * tick reads them through levels(), lets the rule change them along with the state, and writes
 * them back through setLevels(); a refill click writes one bar directly, and the next tick starts
 * from that value.
 */
#include "ControlPanel.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/SpeedButton.h"
#include "rules/MeterTick.h"

void ControlPanel::wireMeterHandlers() {
    const platform::Dispatcher& d = services().dispatcher;
    platform::onClick(sleepLock_, d, [this] { sleepLockClick(); });
    platform::onClick(hungerLock_, d, [this] { hungerLockClick(); });
    platform::onClick(thirstLock_, d, [this] { thirstLockClick(); });
    platform::onClick(boredomLock_, d, [this] { boredomLockClick(); });
    platform::onClick(boredomRefill_, d, [this] { boredomRefillClick(); });
    platform::onClick(thirstRefill_, d, [this] { thirstRefillClick(); });
    platform::onClick(hungerRefill_, d, [this] { hungerRefillClick(); });
    platform::onClick(sleepRefill_, d, [this] { sleepRefillClick(); });
}

// The bars are the levels: read them, tick, and the new widths show at once.
void ControlPanel::tickMeters() {
    rules::Levels now = levels();
    rules::meterTick(state_, now);
    setLevels(now);
}

void ControlPanel::sleepLockClick() {
    // Flips the flag and leaves the bar alone; the rules see the change through state_ at their
    // next tick.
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
    // Sets the level outright instead of adding to it, so repeated clicks have no further effect.
    sleepBar_->setLevel(rules::kRefillLevel);
}
void ControlPanel::hungerRefillClick() {
    hungerBar_->setLevel(rules::kRefillLevel);
}
void ControlPanel::thirstRefillClick() {
    thirstBar_->setLevel(rules::kRefillLevel);
}
void ControlPanel::boredomRefillClick() {
    boredomBar_->setLevel(rules::kRefillLevel);
}

rules::Levels ControlPanel::levels() const {
    // Filled by position, so the order must match the fields of Levels; a swap would still compile
    // and mix up the needs.
    return {sleepBar_->level(), hungerBar_->level(), thirstBar_->level(), boredomBar_->level()};
}

void ControlPanel::setLevels(const rules::Levels& levels) {
    sleepBar_->setLevel(levels.Sleep);
    hungerBar_->setLevel(levels.Hunger);
    thirstBar_->setLevel(levels.Thirst);
    boredomBar_->setLevel(levels.Boredom);
}
