#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Hands out queued draws in turn and records the range of each one asked for. Kept free of Qt and of the
// platform layer, so the rules' tests can pass it as their draw.
class ScriptedDraw {
public:
    int operator()(int n) {
        ranges.push_back(n);
        if (queued.empty()) {
            if (failWhenEmpty) {
                ADD_FAILURE() << "unexpected draw in [0, " << n << ")";
            }
            return 0;
        }
        const int v = queued.front();
        queued.pop_front();
        return v;
    }

    std::deque<int> queued;
    std::vector<int> ranges;
    // A draw past the end of the script fails the test; when false, it gives 0.
    bool failWhenEmpty = true;
};
