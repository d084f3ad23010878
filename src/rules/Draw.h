#pragma once

#include <functional>

namespace rules {

// A uniform whole number in [0, n); the windows reseed before each draw, tests script it.
using Draw = std::function<int(int n)>;

}  // namespace rules
