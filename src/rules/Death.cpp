/*
 * Maps the need levels to a fate, applies it to Action and supplies the farewell text. The idle
 * test runs the same check on a copy.
 */
#include "rules/Death.h"

#include "rules/ChangesNothing.h"

namespace rules {
namespace {

Fate fateOf(const Levels& l) {
    // The limit itself is survived: -5 passes, -6 does not. With Sleep at -6, even a Thirst of -40
    // gives ForcedSleep.
    if (l.Sleep < kDeathLevel) {
        return Fate::ForcedSleep;
    }
    if (l.Hunger < kDeathLevel) {
        return Fate::Hunger;
    }
    if (l.Boredom < kDeathLevel) {
        return Fate::Boredom;
    }
    if (l.Thirst < kDeathLevel) {
        return Fate::Thirst;
    }
    return Fate::Alive;
}

}  // namespace

Fate deathCheck(CreatureState& s, const Levels& l) {
    const Fate fate = fateOf(l);
    if (fate == Fate::ForcedSleep) {
        s.Action = ActionCode::Sleep;
    } else if (fate != Fate::Alive) {
        s.Action = ActionCode::Stopped;
    }
    return fate;
}

bool deathCheckIdle(const CreatureState& s, const Levels& l) {
    return changesNothing(s, [&l](CreatureState& after, const Draw&) {
        const Fate fate = deathCheck(after, l);
        // A creature already Stopped is left unchanged by its death, so the fate has to be
        // reported for the check not to count as idle.
        return fate != Fate::Alive && fate != Fate::ForcedSleep;
    });
}

std::string_view farewellText(Fate fate) {
    switch (fate) {
        case Fate::Hunger:
            return kHungerFarewell;
        case Fate::Boredom:
            return kBoredomFarewell;
        case Fate::Thirst:
            return kThirstFarewell;
        case Fate::Alive:
        case Fate::ForcedSleep:
            break;
    }
    return {};
}

}  // namespace rules
