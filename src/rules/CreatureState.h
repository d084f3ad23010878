#pragma once

#include <cstdint>
#include <string>

// What the creature does. No other value is ever written to CreatureState::Action.
enum class ActionCode : std::uint8_t {
    WalkLeft = 0,
    WalkRight = 1,
    DrinkCola = 8,
    EatPorridge = 9,
    Sleep = 10,
    EatBurger = 41,
    EatIceCream = 43,
    DrinkCoffee = 61,
    DrinkWater = 88,
    JumpRight = 132,
    JumpLeft = 133,
    PlayBall = 201,
    Player = 202,
    ChaseRight = 206,
    ChaseLeft = 207,
    Stopped = 255,
};

// Who looks after the needs.
enum class CareModeCode : std::uint8_t {
    Manual = 0,
    Watch = 1,
    SeekDrink = 8,
    SeekFood = 9,
    SeekSleep = 10,
    SeekPlay = 11,
};

struct ScreenPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The one record through which all handlers talk. It starts all zero; the windows' creation handlers give
// it its start values. The four need levels are not here: the control panel holds them as its bars.
struct CreatureState {
    // Character
    ActionCode Action = ActionCode::WalkLeft;
    std::uint8_t FrameStep = 0;  // 0..8, shared by all clips
    std::uint8_t Animating = 0;  // 1 once the greeting has run
    std::uint8_t DriftCoin = 0;
    std::int32_t StepX = 0;
    std::int32_t StepY = 0;
    std::uint8_t JumpState = 0;  // 1 a click started a jump, 2 the jump has landed
    std::uint8_t JumpCoin = 0;   // 1 right, 0 left
    std::uint8_t Chase = 0;
    std::uint8_t ChaseMode = 0;  // 1 come to the cursor, 2 run away from it
    ScreenPoint CursorPos;

    // Needs and care
    CareModeCode CareMode = CareModeCode::Manual;
    std::uint8_t CareLatch = 0;
    std::uint8_t MenuPick = 0;  // 255: no random pick, cycle from the current action
    std::uint8_t LockSleep = 0;
    std::uint8_t LockHunger = 0;
    std::uint8_t LockThirst = 0;
    std::uint8_t LockBoredom = 0;
    std::int32_t Tempo = 0;  // 1 slowest .. 6 fastest

    // Speech
    std::string Speech;
    std::uint8_t PhraseIndex = 0;
    std::uint8_t TipIndex = 0;

    // Panel, options and sound
    std::uint8_t Stealth = 0;
    std::uint8_t TitleStep = 0;  // 1..7
    std::int32_t PreviewStep = 0;
    std::uint8_t SoundOn = 0;
    std::string ProgramDir;

    friend bool operator==(const CreatureState&, const CreatureState&) = default;
};
