/*
 * Checks that titleStep gives no result for steps outside the seven.
 */
#include <gtest/gtest.h>

#include "rules/Titles.h"

namespace {

TEST(Titles, StepOutsideTheSevenHasNoVariant) {
    for (int step : {0, 8, -1, 255}) {
        EXPECT_FALSE(rules::titleStep(step)) << step;
    }
}

}  // namespace
