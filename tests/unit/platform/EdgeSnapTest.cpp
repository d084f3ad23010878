#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "platform/EdgeSnap.h"

namespace {

// A 72 x 72 window on a 1024 x 768 screen whose task bar takes the bottom 30 pixels.
const QRect kWork(0, 0, 1024, 738);
constexpr QSize kWindow(72, 72);
constexpr int kDistance = 10;

struct Edge {
    const char* name;
    // Where the window lies exactly on that edge, and one pixel further past it.
    QPoint flush;
    QPoint outward;
    friend void PrintTo(const Edge& e, std::ostream* os) { *os << e.name; }
};

const Edge kEdges[] = {{"left", {0, 300}, {-1, 0}},
                       {"top", {400, 0}, {0, -1}},
                       {"right", {1024 - 72, 300}, {1, 0}},
                       {"bottom", {400, 738 - 72}, {0, 1}}};

// The edge, and how far past it the window is put (negative: short of it, inside the work area).
class EdgeDistance : public ::testing::TestWithParam<std::tuple<Edge, int>> {};

TEST_P(EdgeDistance, NineAwaySnapsOnEitherSideAndTenStays) {
    const auto [edge, past] = GetParam();
    const QPoint requested = edge.flush + edge.outward * past;
    const QPoint landed = platform::snapToWorkArea(QRect(requested, kWindow), kWork, kDistance).topLeft();
    EXPECT_EQ(landed, std::abs(past) < kDistance ? edge.flush : requested) << edge.name << " " << past;
}

INSTANTIATE_TEST_SUITE_P(FourEdges, EdgeDistance,
                         ::testing::Combine(::testing::ValuesIn(kEdges), ::testing::Values(-10, -9, 9, 10)));

struct SnapCase {
    const char* what;
    QPoint requested;
    QPoint landed;
    // Names the case in test listings and failures.
    friend void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.what; }
};

class EdgeSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(EdgeSnap, PutsNearEdgesExactlyOnTheWorkArea) {
    const QRect landed = platform::snapToWorkArea(QRect(GetParam().requested, kWindow), kWork, kDistance);
    EXPECT_EQ(landed.topLeft(), GetParam().landed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Places, EdgeSnap,
                         ::testing::Values(SnapCase{"corner", {5, 5}, {0, 0}},
                                           SnapCase{"middle untouched", {500, 300}, {500, 300}}));

// Both sides are in reach, with a left gap of 3 and a right gap of 80 - 75 = 5. The right one
// decides, giving 80 - 72 = 8 and not 0.
TEST(EdgeSnapOrder, RightWinsOverLeftOnANarrowWorkArea) {
    const QRect work(0, 0, 80, 600);
    EXPECT_EQ(platform::snapToWorkArea(QRect(3, 100, 72, 72), work, 10).x(), 8);
}

}  // namespace
