#pragma once

#include <cstdint>
#include <random>

#include "platform/Random.h"

namespace platform {

// One generator seeded once from the system's entropy: every draw is uniform without reseeding.
class SystemRandom : public Random {
public:
    SystemRandom() : engine_(std::random_device{}()) {}
    // The same draws on every run with the same seed, to replay a run.
    explicit SystemRandom(std::uint32_t seed) : engine_(seed) {}
    int draw(int n) override { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
