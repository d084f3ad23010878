#pragma once

#include <cstdint>
#include <optional>

namespace rules {

struct TickPeriods {
    int meterMs;
    int characterMs;
};

// The periods of the meter tick and the character tick for a Tempo of 1 (slowest) to 6 (fastest);
// none for any other value, which leaves both timers as they are.
std::optional<TickPeriods> rhythmPeriods(std::int32_t tempo);

}  // namespace rules
