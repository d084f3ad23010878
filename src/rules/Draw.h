#pragma once

#include <functional>

namespace rules {

// A uniform whole number in [0, n). The rules need no more than uniformity: the program draws from one
// generator seeded once at start (platform::SystemRandom), tests from a script.
using Draw = std::function<int(int n)>;

}  // namespace rules
