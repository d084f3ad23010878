#pragma once

#include "platform/Random.h"
#include "rules/Draw.h"

// The rules' draw, taken from the program's random service.
inline rules::Draw drawFrom(platform::Random& random) {
    return [&random](int n) { return random.draw(n); };
}
