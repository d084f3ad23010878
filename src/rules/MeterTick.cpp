#include "rules/MeterTick.h"

namespace rules {
namespace {

constexpr std::int32_t kFull = 100;

void change(std::int32_t& level, std::uint8_t lock, std::int32_t by) {
    if (lock != 1) {
        level += by;
    }
}

void sleepStep(const CreatureState& s, Levels& l) {
    if (s.Action == ActionCode::Sleep && l.Sleep < kFull && s.LockSleep != 1) {
        l.Sleep += 8;
    } else {
        change(l.Sleep, s.LockSleep, -1);
    }
}

// Porridge costs boredom whether or not hunger still fills.
void hungerSteps(const CreatureState& s, Levels& l) {
    if (s.Action == ActionCode::EatPorridge && l.Hunger < kFull) {
        change(l.Hunger, s.LockHunger, 10);
        change(l.Boredom, s.LockBoredom, -5);
    } else {
        if (s.Action == ActionCode::EatPorridge) {
            change(l.Boredom, s.LockBoredom, -5);
        }
        change(l.Hunger, s.LockHunger, -3);
    }
    if (s.Action == ActionCode::EatIceCream && l.Hunger < kFull) {
        change(l.Hunger, s.LockHunger, 9);
    }
    if (s.Action == ActionCode::EatBurger && l.Hunger < kFull) {
        change(l.Hunger, s.LockHunger, 6);
    }
}

void thirstSteps(const CreatureState& s, Levels& l) {
    if (s.Action == ActionCode::DrinkCola && l.Thirst < kFull) {
        change(l.Thirst, s.LockThirst, 20);
    } else {
        change(l.Thirst, s.LockThirst, -4);
    }
    if (s.Action == ActionCode::DrinkWater && l.Thirst < kFull) {
        change(l.Thirst, s.LockThirst, 28);
    } else {
        change(l.Thirst, s.LockThirst, -1);
    }
}

void boredomSteps(const CreatureState& s, Levels& l) {
    if (s.Action == ActionCode::PlayBall && l.Boredom < kFull) {
        change(l.Boredom, s.LockBoredom, 15);
        change(l.Sleep, s.LockSleep, -5);
    } else {
        change(l.Boredom, s.LockBoredom, -2);
    }
    if (s.Action == ActionCode::Player && l.Boredom < kFull) {
        change(l.Boredom, s.LockBoredom, 12);
    }
}

// Last, so it sees thirst after both drains; it wakes the creature a little too.
void coffeeStep(const CreatureState& s, Levels& l) {
    if (s.Action == ActionCode::DrinkCoffee && l.Thirst < kFull) {
        change(l.Thirst, s.LockThirst, 20);
        change(l.Sleep, s.LockSleep, 4);
    }
}

}  // namespace

void meterTick(const CreatureState& s, Levels& levels) {
    sleepStep(s, levels);
    hungerSteps(s, levels);
    thirstSteps(s, levels);
    boredomSteps(s, levels);
    coffeeStep(s, levels);
}

void toggleLock(std::uint8_t& lock) {
    if (lock == 1) {
        lock = 0;
    } else if (lock == 0) {
        lock = 1;
    }
}

}  // namespace rules
