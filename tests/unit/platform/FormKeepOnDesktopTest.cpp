#include <gtest/gtest.h>

#include "FakeServices.h"
#include "platform/Form.h"

namespace {

struct Place {
    const char* what;
    QPoint before;
    QPoint after;
    friend void PrintTo(const Place& p, std::ostream* os) { *os << p.what; }
};

// A 100 x 50 window without edge snap, which would hide a place a pixel off, on a primary monitor that
// shrinks from 1024 x 768 to 640 x 480.
class FormOnAShrinkingScreen : public ::testing::TestWithParam<Place> {
protected:
    FakeServices fake;
    platform::Form window{fake.services, QStringLiteral("plain"), platform::Form::Frame::None};
};

TEST_P(FormOnAShrinkingScreen, ComesWhollyOntoTheScreenOnlyFromWhollyOutside) {
    window.setOuterSize(100, 50);
    window.moveTo(GetParam().before.x(), GetParam().before.y());
    fake.screen.size = {640, 480};
    window.keepOnDesktop();
    EXPECT_EQ(QPoint(window.Left(), window.Top()), GetParam().after) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Places, FormOnAShrinkingScreen,
                         ::testing::Values(Place{"beyond the right side", {900, 100}, {540, 100}},
                                           Place{"below the bottom", {200, 700}, {200, 430}},
                                           Place{"beyond the corner", {900, 600}, {540, 430}},
                                           Place{"above and left of it", {-300, -200}, {0, 0}},
                                           Place{"partly on it", {600, 300}, {600, 300}}));

}  // namespace
