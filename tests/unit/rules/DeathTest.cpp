/*
 * Checks which level ends the creature's life, what that does to its action and which farewell
 * belongs to it. Each case starts from a walking creature, hands four levels to deathCheck and
 * then passes the expected fate to farewellText. A level counts only below -5, and the first one
 * found decides.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "rules/CreatureState.h"
#include "rules/Death.h"
#include "rules/Levels.h"

namespace {

using rules::Fate;

struct DeathCase {
    const char* what;
    rules::Levels levels;  // sleep, hunger, thirst, boredom
    Fate fate;
    ActionCode actionAfter;  // ActionCode::WalkRight before every case
    std::string_view text;
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.what;
}

class DeathCheck : public ::testing::TestWithParam<DeathCase> {};

TEST_P(DeathCheck, DecidesByTheFirstLevelBelowMinusFive) {
    const DeathCase& c = GetParam();
    CreatureState s;
    s.Action = ActionCode::WalkRight;
    EXPECT_EQ(rules::deathCheck(s, c.levels), c.fate) << c.what;
    // The three deaths stop the creature, exhaustion puts it to sleep, and staying alive must
    // leave WalkRight untouched.
    EXPECT_EQ(s.Action, c.actionAfter) << c.what;
    EXPECT_EQ(rules::farewellText(c.fate), c.text) << c.what;
}

constexpr std::string_view kHunger = "Ваш фрундик умер от голода...";
constexpr std::string_view kBoredom = "От скуки фрундик сбежал с винчестера...";
constexpr std::string_view kThirst =
    "Фрундик погиб от жажды... Возможно вам стоило уделять ему больше времени...";

// The check goes sleep, hunger, boredom, thirst, which is not the order of the fields: {100, 100,
// -6, -6} is a death by boredom. Sleep at -6 hides even levels of -100, while at -5 it lets hunger
// -6 kill.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeathCheck,
    ::testing::Values(
        DeathCase{"all at -5 is alive", {-5, -5, -5, -5}, Fate::Alive, ActionCode::WalkRight, {}},
        DeathCase{"hunger -6", {100, -6, 100, 100}, Fate::Hunger, ActionCode::Stopped, kHunger},
        DeathCase{"boredom -6", {100, 100, 100, -6}, Fate::Boredom, ActionCode::Stopped, kBoredom},
        DeathCase{"thirst -6", {100, 100, -6, 100}, Fate::Thirst, ActionCode::Stopped, kThirst},
        DeathCase{"hunger before thirst", {100, -6, -6, 100}, Fate::Hunger, ActionCode::Stopped, kHunger},
        DeathCase{"hunger before boredom", {100, -6, 100, -6}, Fate::Hunger, ActionCode::Stopped, kHunger},
        DeathCase{"boredom before thirst", {100, 100, -6, -6}, Fate::Boredom, ActionCode::Stopped, kBoredom},
        DeathCase{
            "exhaustion only forces sleep", {-6, 100, 100, 100}, Fate::ForcedSleep, ActionCode::Sleep, {}},
        DeathCase{"exhaustion hides every other death",
                  {-6, -100, -100, -100},
                  Fate::ForcedSleep,
                  ActionCode::Sleep,
                  {}},
        DeathCase{
            "sleep at -5 lets hunger kill", {-5, -6, 100, 100}, Fate::Hunger, ActionCode::Stopped, kHunger}));

}  // namespace
