#pragma once

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    // A uniform whole number in [0, n); n must be at least 1.
    virtual int draw(int n) = 0;
};

}  // namespace platform
