#include "rules/Clips.h"

#include <array>

#include "rules/CreatureState.h"

namespace rules {
namespace {

using Frames = std::array<int, 5>;

struct Clip {
    ActionCode action;
    Frames frames;  // F1..F5
};

constexpr std::array<Clip, 13> kLoopingClips{{
    {ActionCode::WalkLeft, {3, 4, 5, 6, 7}},
    {ActionCode::ChaseLeft, {3, 4, 5, 6, 7}},
    {ActionCode::WalkRight, {12, 11, 10, 9, 8}},
    {ActionCode::ChaseRight, {12, 11, 10, 9, 8}},
    {ActionCode::DrinkCola, {27, 26, 25, 24, 23}},
    {ActionCode::EatPorridge, {22, 21, 20, 19, 18}},
    {ActionCode::Sleep, {17, 16, 15, 14, 13}},
    {ActionCode::EatBurger, {35, 34, 33, 32, 31}},
    {ActionCode::EatIceCream, {36, 37, 38, 39, 40}},
    {ActionCode::DrinkCoffee, {45, 44, 43, 42, 41}},
    {ActionCode::DrinkWater, {58, 57, 56, 29, 28}},
    {ActionCode::PlayBall, {50, 49, 48, 47, 46}},
    {ActionCode::Player, {55, 54, 53, 52, 51}},
}};

constexpr std::array<Clip, 2> kJumpClips{{
    {ActionCode::JumpRight, {63, 62, 61, 60, 59}},
    {ActionCode::JumpLeft, {64, 65, 66, 67, 68}},
}};

// Forwards to F5 and back: step 0..8 shows F1 F2 F3 F4 F5 F4 F3 F2 F1.
constexpr std::array<int, 9> kPingPong{0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr std::uint8_t kLoopLength = 9;
constexpr std::uint8_t kJumpLength = 5;

template <std::size_t N>
const Clip* find(const std::array<Clip, N>& clips, ActionCode action) {
    for (const Clip& c : clips) {
        if (c.action == action) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

ClipStep clipStep(ActionCode action, std::uint8_t frameStep) {
    if (const Clip* loop = find(kLoopingClips, action); loop && frameStep < kLoopLength) {
        return {loop->frames[kPingPong[frameStep]], static_cast<std::uint8_t>((frameStep + 1) % kLoopLength)};
    }
    if (const Clip* jump = find(kJumpClips, action); jump && frameStep < kJumpLength) {
        return {jump->frames[frameStep], static_cast<std::uint8_t>(frameStep + 1)};
    }
    return {std::nullopt, frameStep};
}

}  // namespace rules
