#include "rules/MeterTick.h"

#include <array>
#include <span>

#include "rules/Actions.h"

namespace rules {
namespace {

// Tested before a gain and not used as a cap, so a level can pass it: sleep at 99 becomes 107.
constexpr std::int32_t kFull = 100;

// What each tick takes from a need, in the order the tick takes it; thirst goes down twice.
constexpr std::array<std::int32_t, 1> kSleepDrain{-1};
constexpr std::array<std::int32_t, 1> kHungerDrain{-3};
constexpr std::array<std::int32_t, 2> kThirstDrains{-4, -1};
constexpr std::array<std::int32_t, 1> kBoredomDrain{-2};

struct Meter {
    Need need;
    std::int32_t Levels::*level;
    std::uint8_t CreatureState::*lock;
    std::span<const std::int32_t> drains;
};

constexpr std::array<Meter, 4> kMeters{{
    {Need::Sleep, &Levels::Sleep, &CreatureState::LockSleep, kSleepDrain},
    {Need::Hunger, &Levels::Hunger, &CreatureState::LockHunger, kHungerDrain},
    {Need::Thirst, &Levels::Thirst, &CreatureState::LockThirst, kThirstDrains},
    {Need::Boredom, &Levels::Boredom, &CreatureState::LockBoredom, kBoredomDrain},
}};

const Meter& meterOf(Need need) {
    return *std::ranges::find(kMeters, need, &Meter::need);
}

void change(std::int32_t& level, std::uint8_t lock, std::int32_t by) {
    if (lock != 1) {
        level += by;
    }
}

// The need's drains, with the action's fill weighed in its place among them; true if the level was below
// full there, even if its lock kept it from filling.
bool drainAndFill(const Meter& meter, const CreatureState& s, Levels& l, const NeedEffects* fills) {
    std::int32_t& level = l.*meter.level;
    const std::uint8_t lock = s.*meter.lock;
    bool filled = false;
    for (std::size_t i = 0; i <= meter.drains.size(); ++i) {
        const bool fillHere = fills && i == fills->drainsBefore && level < kFull;
        if (fillHere) {
            change(level, lock, fills->fill);
            filled = true;
        }
        if (i < meter.drains.size() && !fillHere) {
            change(level, lock, meter.drains[i]);
        }
    }
    return filled;
}

}  // namespace

void meterTick(const CreatureState& s, Levels& levels) {
    const ActionRow& row = actionRow(s.Action);
    const Need served = needServed(row.kind);
    bool filled = false;
    for (const Meter& meter : kMeters) {
        filled |= drainAndFill(meter, s, levels, meter.need == served ? &row.effects : nullptr);
    }
    const NeedEffects& effects = row.effects;
    if (effects.other != Need::None && (filled || effects.otherEvenWhenFull)) {
        const Meter& other = meterOf(effects.other);
        change(levels.*other.level, s.*other.lock, effects.otherBy);
    }
}

// Values other than 0 and 1 are left as they are.
void toggleLock(std::uint8_t& lock) {
    if (lock == 1) {
        lock = 0;
    } else if (lock == 0) {
        lock = 1;
    }
}

}  // namespace rules
