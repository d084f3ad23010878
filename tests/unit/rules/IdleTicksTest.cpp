#include <gtest/gtest.h>

#include "rules/CreatureState.h"
#include "rules/Death.h"
#include "rules/Jump.h"
#include "rules/Levels.h"
#include "rules/SelfCare.h"
#include "rules/Speech.h"

// The conditions under which the timer facility passes over a poll are the polls' own rules run on a copy;
// what they must also do is let the polls rest in the states a creature spends its time in.
namespace {

using rules::Levels;

struct Usual {
    const char* what;
    CareModeCode mode;
    ActionCode action;
    std::uint8_t jumpState;
    Levels levels;  // sleep, hunger, thirst, boredom
    bool selfCare, death, complaint, jumpWatch;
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
    s.JumpState = c.jumpState;
    EXPECT_EQ(rules::selfCareIdle(s, c.levels), c.selfCare);
    EXPECT_EQ(rules::deathCheckIdle(s, c.levels), c.death);
    EXPECT_EQ(rules::complaintIdle(s, c.levels), c.complaint);
    EXPECT_EQ(rules::jumpWatchIdle(s), c.jumpWatch);
}

const Usual kUsual[] = {
    {"walking, all well",
     CareModeCode::Watch,
     ActionCode::WalkLeft,
     0,
     {100, 100, 100, 100},
     true,
     true,
     true,
     true},
    {"a meal the user chose",
     CareModeCode::Manual,
     ActionCode::EatPorridge,
     0,
     {50, 30, 50, 50},
     true,
     true,
     true,
     true},
    {"asleep for self-care",
     CareModeCode::SeekSleep,
     ActionCode::Sleep,
     0,
     {8, 50, 70, 60},
     true,
     true,
     true,
     true},
    {"a thirst to see to",
     CareModeCode::Watch,
     ActionCode::WalkLeft,
     0,
     {100, 100, 59, 100},
     false,
     true,
     true,
     true},
    {"drinking for self-care",
     CareModeCode::SeekDrink,
     ActionCode::DrinkCola,
     0,
     {100, 100, 30, 100},
     false,
     true,
     true,
     true},
    {"hungry enough to complain",
     CareModeCode::Manual,
     ActionCode::WalkLeft,
     0,
     {50, 5, 50, 50},
     false,
     true,
     false,
     true},
    {"exhausted, not yet asleep",
     CareModeCode::Manual,
     ActionCode::WalkLeft,
     0,
     {-6, 50, 50, 50},
     false,
     false,
     false,
     true},
    {"a jump just started",
     CareModeCode::Watch,
     ActionCode::JumpLeft,
     1,
     {100, 100, 100, 100},
     false,
     true,
     true,
     false},
    {"a jump just landed",
     CareModeCode::Manual,
     ActionCode::JumpLeft,
     2,
     {100, 100, 100, 100},
     true,
     true,
     true,
     false},
    {"exhausted and asleep",
     CareModeCode::Manual,
     ActionCode::Sleep,
     0,
     {-6, 50, 50, 50},
     true,
     true,
     false,
     true},
};
INSTANTIATE_TEST_SUITE_P(Cases, UsualStates, ::testing::ValuesIn(kUsual));

}  // namespace
