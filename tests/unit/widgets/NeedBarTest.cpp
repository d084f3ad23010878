/*
 * Checks that a NeedBar turns its level into its own width, fills that width with its picture and
 * signals changes of level. The level is kept as given even where the width cannot follow it: -7
 * stays -7 while the bar is 0 wide.
 */
#include <gtest/gtest.h>

#include "Rendered.h"
#include "platform/widgets/NeedBar.h"

using platform::NeedBar;

namespace {

struct LevelCase {
    int level;
    int width;
    // Names the case in test listings and failures.
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << c.level; }
};

class NeedBarLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NeedBarLevels, WidthFollowsTheKeptLevel) {
    NeedBar bar;
    bar.resize(50, 9);
    QImage texture(25, 25, QImage::Format_RGB32);
    texture.fill(Qt::yellow);
    bar.setPicture(texture);
    // The bar starts 50 wide, a width none of the cases expects, so the result must come from this
    // call.
    bar.setLevel(GetParam().level);
    EXPECT_EQ(bar.level(), GetParam().level);
    EXPECT_EQ(bar.size(), QSize(GetParam().width, 9));
    // A bar of width 0 renders to an empty image, which has no pixels to read.
    if (GetParam().width > 0) {
        const QImage image = rendered(bar);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::yellow));
        EXPECT_EQ(image.pixelColor(GetParam().width - 1, 8), QColor(Qt::yellow));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NeedBarLevels,
                         ::testing::Values(LevelCase{100, 100}, LevelCase{101, 101}, LevelCase{0, 0},
                                           LevelCase{-7, 0}));

// The second 5 is silent, but -3 and 0 are both reported although either gives a bar of width 0.
TEST(NeedBar, ReportsEachChangeOfLevelOnce) {
    NeedBar bar;
    std::vector<int> reported;
    QObject::connect(&bar, &NeedBar::levelChanged, [&](int level) { reported.push_back(level); });
    for (int level : {5, 5, -3, 0}) {
        bar.setLevel(level);
    }
    EXPECT_EQ(reported, (std::vector<int>{5, -3, 0}));
}

}  // namespace
