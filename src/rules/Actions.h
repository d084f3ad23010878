#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "rules/CreatureState.h"

namespace rules {

// Walks move and drift, jumps move and play their clip once, the other kinds play theirs in place; Still has
// no clip.
enum class ActionKind : std::uint8_t { Walk, Chase, Jump, Sleep, Food, Drink, Toy, Still };

// A clip's five pictures F1..F5; a frame number N names ImageN of the character window.
using ClipFrames = std::array<int, 5>;

enum class Need : std::uint8_t { None, Sleep, Hunger, Thirst, Boredom };

// What an action does at each meter tick besides the drains. It fills the need its kind serves while that
// need is below full: the tick weighs the level after the first drainsBefore of that need's drains, and the
// fill takes the place of the next drain, if there is one. It may change one other need as well.
struct NeedEffects {
    std::int32_t fill = 0;
    std::uint8_t drainsBefore = 0;
    Need other = Need::None;
    std::int32_t otherBy = 0;
    bool otherEvenWhenFull = false;  // the other change comes whether the fill does or not
};

struct ActionRow {
    ActionCode action;
    ActionKind kind;
    std::optional<ClipFrames> clip;  // jumps play theirs once; none: the picture stays
    NeedEffects effects;
    std::uint8_t menuTurn = 0;  // an item's place in its menu button's cycle
};

// Every action. Within a kind, the rows stand in the order of self-care's draws.
// clang-format off
inline constexpr std::array<ActionRow, 16> kActionTable{{
    {ActionCode::WalkLeft,    ActionKind::Walk,  ClipFrames{3, 4, 5, 6, 7},      {}},
    {ActionCode::WalkRight,   ActionKind::Walk,  ClipFrames{12, 11, 10, 9, 8},   {}},
    {ActionCode::DrinkCola,   ActionKind::Drink, ClipFrames{27, 26, 25, 24, 23}, {.fill = 20}, 0},
    {ActionCode::EatPorridge, ActionKind::Food,  ClipFrames{22, 21, 20, 19, 18},
     {.fill = 10, .other = Need::Boredom, .otherBy = -5, .otherEvenWhenFull = true}, 0},
    {ActionCode::Sleep,       ActionKind::Sleep, ClipFrames{17, 16, 15, 14, 13}, {.fill = 8}},
    {ActionCode::EatBurger,   ActionKind::Food,  ClipFrames{35, 34, 33, 32, 31},
     {.fill = 6, .drainsBefore = 1}, 1},
    {ActionCode::EatIceCream, ActionKind::Food,  ClipFrames{36, 37, 38, 39, 40},
     {.fill = 9, .drainsBefore = 1}, 2},
    {ActionCode::DrinkCoffee, ActionKind::Drink, ClipFrames{45, 44, 43, 42, 41},
     {.fill = 20, .drainsBefore = 2, .other = Need::Sleep, .otherBy = 4}, 2},
    {ActionCode::DrinkWater,  ActionKind::Drink, ClipFrames{58, 57, 56, 29, 28},
     {.fill = 28, .drainsBefore = 1}, 1},
    {ActionCode::JumpRight,   ActionKind::Jump,  ClipFrames{63, 62, 61, 60, 59}, {}},
    {ActionCode::JumpLeft,    ActionKind::Jump,  ClipFrames{64, 65, 66, 67, 68}, {}},
    {ActionCode::PlayBall,    ActionKind::Toy,   ClipFrames{50, 49, 48, 47, 46},
     {.fill = 15, .other = Need::Sleep, .otherBy = -5}, 1},
    {ActionCode::Player,      ActionKind::Toy,   ClipFrames{55, 54, 53, 52, 51},
     {.fill = 12, .drainsBefore = 1}, 0},
    {ActionCode::ChaseRight,  ActionKind::Chase, ClipFrames{12, 11, 10, 9, 8},   {}},
    {ActionCode::ChaseLeft,   ActionKind::Chase, ClipFrames{3, 4, 5, 6, 7},      {}},
    {ActionCode::Stopped,     ActionKind::Still, std::nullopt,                   {}},
}};
// clang-format on

// The action's row; a value outside the table reads as the last row, standing still.
constexpr const ActionRow& actionRow(ActionCode action) {
    const auto* row = std::ranges::find(kActionTable, action, &ActionRow::action);
    return row != kActionTable.end() ? *row : kActionTable.back();
}

constexpr ActionKind kindOf(ActionCode action) {
    return actionRow(action).kind;
}

// The need that actions of the kind fill, if any.
constexpr Need needServed(ActionKind kind) {
    switch (kind) {
        case ActionKind::Sleep:
            return Need::Sleep;
        case ActionKind::Food:
            return Need::Hunger;
        case ActionKind::Drink:
            return Need::Thirst;
        case ActionKind::Toy:
            return Need::Boredom;
        default:
            return Need::None;
    }
}

template <ActionKind Kind>
inline constexpr std::size_t kCountOf = std::ranges::count(kActionTable, Kind, &ActionRow::kind);

// The actions of the kind in self-care's order.
template <ActionKind Kind>
constexpr std::array<ActionCode, kCountOf<Kind>> actionsOf() {
    std::array<ActionCode, kCountOf<Kind>> out{};
    std::size_t n = 0;
    for (const ActionRow& row : kActionTable) {
        if (row.kind == Kind) {
            out[n++] = row.action;
        }
    }
    return out;
}

// The actions of the kind in their menu button's cycle.
template <ActionKind Kind>
constexpr std::array<ActionCode, kCountOf<Kind>> menuCycleOf() {
    std::array<ActionCode, kCountOf<Kind>> out{};
    for (const ActionRow& row : kActionTable) {
        if (row.kind == Kind) {
            out.at(row.menuTurn) = row.action;
        }
    }
    return out;
}

}  // namespace rules
