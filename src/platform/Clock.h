#pragma once

#include <cstdint>

namespace platform {

// Milliseconds on a monotonic scale; only differences mean anything.
using Millis = std::int64_t;

// The scheduler's only source of time: the real clock in the program, a virtual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

}  // namespace platform
