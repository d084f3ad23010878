/*
 * Lets the creature look after itself, one decision a tick. In Watch a tick only picks a care mode
 * or keeps the creature walking. A later tick acts on that mode until its need reaches 97, which
 * brings Watch back. CareMode, CareLatch and MenuPick carry the decision from tick to tick, while
 * the levels are only read here.
 */
#include "rules/SelfCare.h"

#include <array>
#include <span>

#include "rules/Actions.h"
#include "rules/ChangesNothing.h"

namespace rules {
namespace {

// Above this hunger no meal or toy stays chosen.
constexpr std::int32_t kLatchReleaseHunger = 97;

constexpr auto kDrinks = actionsOf<ActionKind::Drink>();
constexpr auto kFoods = actionsOf<ActionKind::Food>();
constexpr auto kToys = actionsOf<ActionKind::Toy>();

void drawPick(CreatureState& s, const Draw& draw, std::span<const ActionCode> choices) {
    s.MenuPick = static_cast<std::uint8_t>(draw(static_cast<int>(choices.size())));
}

void choose(CreatureState& s, std::span<const ActionCode> choices) {
    if (s.MenuPick < choices.size()) {
        s.Action = choices[s.MenuPick];
    }
}

// The order decides, not the lowest level: thirst 59 with hunger 10 seeks a drink, and thirst 60
// lets hunger have its turn.
void watch(CreatureState& s, const Levels& l) {
    if (l.Thirst < kWatchThirst) {
        s.CareMode = CareModeCode::SeekDrink;
    } else if (l.Hunger < kWatchHunger) {
        s.CareMode = CareModeCode::SeekFood;
    } else if (l.Sleep < kWatchSleep) {
        s.CareMode = CareModeCode::SeekSleep;
    } else if (l.Boredom < kWatchBoredom) {
        s.CareMode = CareModeCode::SeekPlay;
    } else if (kindOf(s.Action) != ActionKind::Walk) {
        s.Action = ActionCode::WalkLeft;
    }
}

void satisfied(CreatureState& s) {
    s.CareMode = CareModeCode::Watch;
    s.CareLatch = 0;
}

// A drink already going on is kept; the latch does not stop a new drink.
void drinkStep(CreatureState& s, const Levels& l, const Draw& draw) {
    if (l.Thirst >= kSatisfiedLevel) {
        satisfied(s);
        return;
    }
    drawPick(s, draw, kDrinks);
    if (kindOf(s.Action) != ActionKind::Drink) {
        choose(s, kDrinks);
    }
    s.CareLatch = 1;
}

// Play and food: a choice made stays while the latch holds.
void latchedStep(CreatureState& s, std::int32_t level, const Draw& draw,
                 std::span<const ActionCode> choices) {
    if (level >= kSatisfiedLevel) {
        satisfied(s);
        return;
    }
    // Drawn even while the latch keeps the action, so a latched tick still changes or draws
    // something and is not idle.
    drawPick(s, draw, choices);
    if (s.CareLatch != 1) {
        choose(s, choices);
    }
    s.CareLatch = 1;
}

void sleepStep(CreatureState& s, const Levels& l) {
    if (l.Sleep < kSatisfiedLevel) {
        s.Action = ActionCode::Sleep;
    } else {
        s.CareMode = CareModeCode::Watch;
    }
}

// A level of 15 enters from any mode but Watch, Manual included; 16 needs the matching mode. An
// emergency leaves CareMode as it was.
bool enters(const CreatureState& s, CareModeCode mode, std::int32_t level) {
    return s.CareMode == mode || level <= kEmergencyLevel;
}

// Play comes before food here, unlike in the watch: while seeking food, boredom at 15 runs the
// play step, unless thirst has entered first.
void careSteps(CreatureState& s, const Levels& l, const Draw& draw) {
    if (enters(s, CareModeCode::SeekDrink, l.Thirst)) {
        drinkStep(s, l, draw);
    } else if (enters(s, CareModeCode::SeekPlay, l.Boredom)) {
        latchedStep(s, l.Boredom, draw, kToys);
    } else if (enters(s, CareModeCode::SeekFood, l.Hunger)) {
        latchedStep(s, l.Hunger, draw, kFoods);
    } else if (enters(s, CareModeCode::SeekSleep, l.Sleep)) {
        sleepStep(s, l);
    }
}

}  // namespace

void selfCareTick(CreatureState& s, const Levels& l, const Draw& draw) {
    if (s.CareMode == CareModeCode::Watch) {
        watch(s, l);
    } else {
        careSteps(s, l, draw);
    }
    // Done after the step, so it also undoes a latch set in this very tick: at hunger 98 the latch
    // ends at 0, at 97 it stays.
    if (l.Hunger > kLatchReleaseHunger) {
        s.CareLatch = 0;
    }
}

bool selfCareIdle(const CreatureState& s, const Levels& l) {
    return changesNothing(s, [&l](CreatureState& after, const Draw& draw) {
        selfCareTick(after, l, draw);
        return false;
    });
}

void restCommand(CreatureState& s) {
    s.CareMode = CareModeCode::Watch;
    s.Chase = 0;
}

}  // namespace rules
