/*
 * Renders one captioned GroupBox over cream and probes the picture for its etched frame, the gap
 * the caption makes in it and the untouched inside. The fixture draws once in SetUp, so the tests
 * share a finished image and take the height of the top line from the box's font metrics.
 */
#include <gtest/gtest.h>

#include "Rendered.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/GroupBox.h"

namespace {

const QColor kCream(255, 251, 240);

// A 120 x 49 box with a bold caption, on a cream window as the options window has.
class GroupBoxLook : public ::testing::Test {
protected:
    // Palette, font and size have to be set before the drawing at the end, since the image does
    // not follow later changes to the box.
    void SetUp() override {
        QPalette palette = classicPalette();
        palette.setColor(QPalette::Window, kCream);
        palette.setColor(QPalette::WindowText, Qt::black);
        box.setPalette(palette);
        box.setFont(platform::uiFont(11, true));
        box.resize(120, 49);
        image = rendered(box, kCream);
    }
    platform::GroupBox box{QStringLiteral("Загрузка")};
    QImage image;
};

TEST_F(GroupBoxLook, InsideTheFrameIsLeftToTheWindow) {
    for (int y = 12; y < 46; ++y) {
        for (int x = 3; x < 117; ++x) {
            ASSERT_EQ(image.pixelColor(x, y), kCream) << x << "," << y;
        }
    }
}

TEST_F(GroupBoxLook, EtchedFrameFromTheCaptionsMiddleToTheBottom) {
    const int top = box.fontMetrics().height() / 2;
    EXPECT_EQ(image.pixelColor(0, 30), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(1, 30), Qt::white);
    EXPECT_EQ(image.pixelColor(60, 48), Qt::white);
    EXPECT_EQ(image.pixelColor(100, top), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixelColor(100, top - 1), kCream);
}

TEST_F(GroupBoxLook, CaptionBreaksTheTopLineEightPixelsIn) {
    const int top = box.fontMetrics().height() / 2;
    EXPECT_EQ(image.pixelColor(7, top), QColor(0x80, 0x80, 0x80));
    int ink = 0;
    for (int y = 0; y < box.fontMetrics().height(); ++y) {
        for (int x = 8; x < 70; ++x) {
            // Black letters fall below lightness 100; the frame's grey, 0x80, has lightness 128
            // and is not counted as ink.
            ink += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 40);
    EXPECT_NE(image.pixelColor(9, top), QColor(0x80, 0x80, 0x80));
}

}  // namespace
