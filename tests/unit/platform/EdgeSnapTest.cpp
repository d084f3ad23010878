/*
 * Checks snapToWorkArea(): a window edge less than ten pixels from the work area's edge, on either
 * side of it, is moved exactly onto it, and other windows stay where they were.
 */
#include <gtest/gtest.h>

#include "platform/EdgeSnap.h"

namespace {

struct SnapCase {
    const char* what;
    QPoint requested;
    QPoint landed;
    // Names the case in test listings and failures.
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.what; }
};

class EdgeSnap : public ::testing::TestWithParam<SnapCase> {};

// A 72 x 72 window on a 1024 x 768 screen whose task bar takes the bottom 30 pixels.
TEST_P(EdgeSnap, PutsNearEdgesExactlyOnTheWorkArea) {
    const QRect work(0, 0, 1024, 738);
    const QRect landed = platform::snapToWorkArea(QRect(GetParam().requested, QSize(72, 72)), work, 10);
    EXPECT_EQ(landed.topLeft(), GetParam().landed) << GetParam().what;
}

// The distance of 10 is exclusive: 9 snaps, 10 stays. A window at 943 has its right edge at 1015,
// nine short of 1024, so it lands at 1024 - 72 = 952.
INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeSnap,
    ::testing::Values(
        SnapCase{"left just outside", {-9, 300}, {0, 300}}, SnapCase{"left just inside", {9, 300}, {0, 300}},
        SnapCase{"left ten away stays", {10, 300}, {10, 300}},
        SnapCase{"left ten outside stays", {-10, 300}, {-10, 300}}, SnapCase{"top", {400, -9}, {400, 0}},
        SnapCase{"right edge within nine", {1024 - 72 - 9, 300}, {952, 300}},
        SnapCase{"right edge nine past", {1024 - 72 + 9, 300}, {952, 300}},
        SnapCase{"bottom on the task bar's edge", {400, 738 - 72 + 5}, {400, 666}},
        SnapCase{"corner", {5, 5}, {0, 0}}, SnapCase{"middle untouched", {500, 300}, {500, 300}}));

// Both sides are in reach, with a left gap of 3 and a right gap of 80 - 75 = 5. The right one
// decides, giving 80 - 72 = 8 and not 0.
TEST(EdgeSnapOrder, RightWinsOverLeftOnANarrowWorkArea) {
    const QRect work(0, 0, 80, 600);
    EXPECT_EQ(platform::snapToWorkArea(QRect(3, 100, 72, 72), work, 10).x(), 8);
}

}  // namespace
