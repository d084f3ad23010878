#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ControlPanel.h"
#include "ProgramFixture.h"
#include "rules/Death.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// The polls that the timer facility may pass over, in states around every threshold their rules read: the
// fixture's checked facility runs each tick it would pass over and fails where that tick changes anything.
namespace {

constexpr std::array<std::int32_t, 8> kThresholds{
    rules::kWatchThirst,    rules::kWatchHunger,    rules::kWatchSleep, rules::kWatchBoredom,
    rules::kEmergencyLevel, rules::kSatisfiedLevel, rules::kDeathLevel, rules::kComplaintLevel};
constexpr std::array<CareModeCode, 6> kModes{CareModeCode::Manual,    CareModeCode::Watch,
                                             CareModeCode::SeekDrink, CareModeCode::SeekFood,
                                             CareModeCode::SeekSleep, CareModeCode::SeekPlay};
constexpr std::array<ActionCode, 3> kActions{ActionCode::WalkLeft, ActionCode::Sleep,
                                             ActionCode::EatPorridge};
// The other needs stand where nothing presses.
constexpr std::int32_t kMet = 100;

// Every threshold, one below and one above. Only sleep goes below the death level: the other needs end the
// program there, and the sweep would go on without its panel.
std::vector<std::int32_t> levelsAround(bool deathAllowed) {
    std::vector<std::int32_t> levels;
    for (const std::int32_t t : kThresholds) {
        for (const std::int32_t level : {t - 1, t, t + 1}) {
            if (deathAllowed || level >= rules::kDeathLevel) {
                levels.push_back(level);
            }
        }
    }
    return levels;
}

class IdleSweep : public ProgramFixture {};

TEST_F(IdleSweep, NoPassedOverTickChangesAnything) {
    fake.clock.advance(50);  // the greeting
    for (int need = 0; need < 4; ++need) {
        for (const std::int32_t level : levelsAround(need == 0)) {
            for (const CareModeCode mode : kModes) {
                for (const ActionCode action : kActions) {
                    rules::Levels levels{kMet, kMet, kMet, kMet};
                    (need == 0   ? levels.Sleep
                     : need == 1 ? levels.Hunger
                     : need == 2 ? levels.Thirst
                                 : levels.Boredom) = level;
                    for (std::uint8_t jump : {0, 2}) {
                        SCOPED_TRACE(testing::Message() << "need " << need << " at " << level << ", mode "
                                                        << int(mode) << ", action " << int(action));
                        state().CareMode = mode;
                        state().Action = action;
                        state().JumpState = jump;
                        controlPanel->setLevels(levels);
                        fake.clock.advance(50);
                    }
                }
            }
        }
    }
}

}  // namespace
