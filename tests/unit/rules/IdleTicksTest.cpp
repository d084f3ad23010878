#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "rules/CreatureState.h"
#include "rules/Death.h"
#include "rules/Jump.h"
#include "rules/Levels.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// The conditions under which the timer facility passes over a poll, against the poll's own rule: wherever a
// condition holds, the tick changes nothing and draws nothing. States are swept around every threshold.
namespace {

using rules::Levels;

constexpr std::array<std::int32_t, 14> kLevels{-6, -5, 4, 5, 6, 9, 10, 15, 16, 40, 55, 60, 97, 98};
constexpr std::array<CareModeCode, 6> kModes{cmManual,   cmWatch,     cmSeekDrink,
                                             cmSeekFood, cmSeekSleep, cmSeekPlay};
constexpr std::array<ActionCode, 6> kActions{acWalkLeft,    acWalkRight, acSleep,
                                             acEatPorridge, acPlayBall,  acStopped};

std::string describe(const CreatureState& s, const Levels& l) {
    return "mode " + std::to_string(static_cast<int>(s.CareMode)) + ", action " +
           std::to_string(static_cast<int>(s.Action)) + ", latch " + std::to_string(s.CareLatch) +
           ", levels " + std::to_string(l.Sleep) + " " + std::to_string(l.Hunger) + " " +
           std::to_string(l.Thirst) + " " + std::to_string(l.Boredom);
}

// The first state of the sweep in which holds is false, described; empty when it holds in all.
std::string firstFault(const std::function<bool(const CreatureState&, const Levels&)>& holds) {
    for (const std::int32_t sleep : kLevels) {
        for (const std::int32_t hunger : kLevels) {
            for (const std::int32_t thirst : kLevels) {
                for (const std::int32_t boredom : kLevels) {
                    for (const CareModeCode mode : kModes) {
                        for (const ActionCode action : kActions) {
                            for (const std::uint8_t latch : {0, 1}) {
                                CreatureState s;
                                s.CareMode = mode;
                                s.Action = action;
                                s.CareLatch = latch;
                                s.MenuPick = 2;
                                const Levels l{sleep, hunger, thirst, boredom};
                                if (!holds(s, l)) {
                                    return describe(s, l);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    return {};
}

// A draw that only notes that it was asked.
struct NotedDraw {
    bool asked = false;
    int operator()(int) {
        asked = true;
        return 0;
    }
};

TEST(IdleTicks, SelfCareChangesNothingWhileIdle) {
    EXPECT_EQ(firstFault([](const CreatureState& s, const Levels& l) {
                  if (!rules::selfCareIdle(s, l)) {
                      return true;
                  }
                  CreatureState after = s;
                  NotedDraw draw;
                  rules::selfCareTick(after, l, std::ref(draw));
                  return after == s && !draw.asked;
              }),
              "");
}

TEST(IdleTicks, DeathCheckChangesNothingWhileIdle) {
    EXPECT_EQ(firstFault([](const CreatureState& s, const Levels& l) {
                  if (!rules::deathCheckIdle(s, l)) {
                      return true;
                  }
                  CreatureState after = s;
                  const rules::Fate fate = rules::deathCheck(after, l);
                  // The window acts on any other fate.
                  return after == s && (fate == rules::Fate::Alive || fate == rules::Fate::ForcedSleep);
              }),
              "");
}

TEST(IdleTicks, ComplaintPollSaysNothingWhileIdle) {
    EXPECT_EQ(firstFault([](const CreatureState& s, const Levels& l) {
                  if (!rules::complaintIdle(l)) {
                      return true;
                  }
                  CreatureState after = s;
                  NotedDraw draw;
                  return !rules::complaint(after, l, std::ref(draw)) && after == s && !draw.asked;
              }),
              "");
}

TEST(IdleTicks, JumpWatcherChangesNothingWhileIdle) {
    for (const std::uint8_t jump : {0, 1, 2}) {
        for (const CareModeCode mode : kModes) {
            CreatureState s;
            s.JumpState = jump;
            s.CareMode = mode;
            CreatureState after = s;
            rules::watchJump(after);
            EXPECT_EQ(rules::jumpWatchIdle(s), after == s) << "jump " << int(jump) << ", mode " << int(mode);
        }
    }
}

struct Usual {
    const char* what;
    CareModeCode mode;
    ActionCode action;
    Levels levels;  // sleep, hunger, thirst, boredom
    bool selfCare, death, complaint;
};

void PrintTo(const Usual& c, std::ostream* os) {
    *os << c.what;
}

class UsualStates : public ::testing::TestWithParam<Usual> {};

// The states a creature spends its time in let the polls rest; the ones a poll acts on do not.
TEST_P(UsualStates, LetThePollsRestOrNot) {
    const Usual& c = GetParam();
    CreatureState s;
    s.CareMode = c.mode;
    s.Action = c.action;
    EXPECT_EQ(rules::selfCareIdle(s, c.levels), c.selfCare);
    EXPECT_EQ(rules::deathCheckIdle(s, c.levels), c.death);
    EXPECT_EQ(rules::complaintIdle(c.levels), c.complaint);
}

const Usual kUsual[] = {
    {"walking, all well", cmWatch, acWalkLeft, {100, 100, 100, 100}, true, true, true},
    {"a meal the user chose", cmManual, acEatPorridge, {50, 30, 50, 50}, true, true, true},
    {"asleep for self-care", cmSeekSleep, acSleep, {8, 50, 70, 60}, true, true, true},
    {"a thirst to see to", cmWatch, acWalkLeft, {100, 100, 59, 100}, false, true, true},
    {"drinking for self-care", cmSeekDrink, acDrinkCola, {100, 100, 30, 100}, false, true, true},
    {"hungry enough to complain", cmManual, acWalkLeft, {50, 5, 50, 50}, false, true, false},
    {"exhausted, not yet asleep", cmManual, acWalkLeft, {-6, 50, 50, 50}, false, false, false},
    {"exhausted and asleep", cmManual, acSleep, {-6, 50, 50, 50}, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, UsualStates, ::testing::ValuesIn(kUsual));

}  // namespace
