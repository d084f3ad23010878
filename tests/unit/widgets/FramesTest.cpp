/*
 * Renders the two frame widgets over a known background and compares single pixels, so that a
 * border drawn a pixel off or an inside filled by mistake shows.
 */
#include <gtest/gtest.h>

#include "Rendered.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Shape.h"

namespace {

bool onBorder(const QImage& image, int x, int y) {
    return x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
}

// At 6 x 4 the outline has 16 pixels and the filled inside 4 x 2, so both kinds are met.
TEST(Shape, OutlinesTheOutermostPixelsAndFillsTheRest) {
    platform::Shape shape;
    shape.resize(6, 4);
    shape.setBrushColor(Qt::blue);
    const QImage image = rendered(shape, kBackground);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixelColor(x, y), onBorder(image, x, y) ? QColor(Qt::black) : QColor(Qt::blue))
                << "at " << x << "," << y;
        }
    }
}

// The top right and bottom left corners, where dark meets light, are left unchecked.
TEST(Bevel, DarkTopLeftLightBottomRightAndSeeThroughInside) {
    platform::Bevel bevel;
    bevel.resize(6, 5);
    bevel.setPalette(classicPalette());
    const QImage image = rendered(bevel, kBackground);
    const QColor dark(0x80, 0x80, 0x80);
    EXPECT_EQ(image.pixelColor(0, 0), dark);
    EXPECT_EQ(image.pixelColor(3, 0), dark);
    EXPECT_EQ(image.pixelColor(0, 2), dark);
    EXPECT_EQ(image.pixelColor(5, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(Qt::white));
    for (int y = 1; y < 4; ++y) {
        for (int x = 1; x < 5; ++x) {
            ASSERT_EQ(image.pixelColor(x, y), kBackground) << "at " << x << "," << y;
        }
    }
}

}  // namespace
