#pragma once

#include <cstdint>

namespace rules {

// The four need levels as the control panel's bars hold them: high means met, never clamped.
struct Levels {
    std::int32_t Sleep = 100, Hunger = 100, Thirst = 100, Boredom = 100;
};

}  // namespace rules
