#pragma once

#include <cstdint>
#include <span>

#include "rules/CreatureState.h"
#include "rules/Draw.h"
#include "rules/PanelMenus.h"

namespace rules {

// "Сон": sleep, or wake to walk right if already asleep. Takes the creature from self-care and ends a chase.
void sleepCommand(CreatureState& s);

// An item button with its action code: start it, or walk left if already doing it. Takes the creature from
// self-care and ends a chase.
void itemCommand(CreatureState& s, ActionCode item);

// "Есть", "Пить", "Игра": while already doing something of the kind, move on to the next item and keep
// CareMode; otherwise a random item in CareModeCode::Manual. MenuPick is 255 in the first case, the draw in
// the other. Chase is left alone, so a running chase overrides the choice at its next tick.
void eatCommand(CreatureState& s, const Draw& draw);
void drinkCommand(CreatureState& s, const Draw& draw);
void gameCommand(CreatureState& s, const Draw& draw);

// An item's button, its action, and what its click shows, then hides, of the menus.
struct ItemButton {
    MenuControl button;
    ActionCode action;
    MenuControls shows;
    MenuControls hides;
};

std::span<const ItemButton> itemButtons();

}  // namespace rules
