/*
 * Renders a PictureBox into an image over a known background and checks its pixels: where a
 * picture lands, how a key colour is left undrawn, and what a change of picture, key, size or file
 * does to the next rendering. The pictures are tiny and plainly coloured, so a pixel in the result
 * can be traced to the one it came from. Further tests render at twice the pixel density and count
 * paint events.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "EventCount.h"
#include "Rendered.h"
#include "platform/widgets/PictureBox.h"

using platform::PictureBox;

namespace {

QImage filled(QSize size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Pixels left to right, one row high.
QImage row(std::initializer_list<QColor> colors) {
    QImage image(static_cast<int>(colors.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (const QColor& c : colors) {
        image.setPixelColor(x++, 0, c);
    }
    return image;
}

struct PlacementCase {
    const char* name;
    bool proportional;
    QRect covered;
    // Names the case in test listings and failures.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class PictureBoxPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PictureBoxPlacement, CoversExactlyItsTarget) {
    const PlacementCase& c = GetParam();
    PictureBox box;
    box.resize(12, 12);
    // In proportion, the 4 x 2 picture fits the 12 x 12 box at a scale of min(12/4, 12/2) = 3,
    // which gives 12 x 6; the 6 rows left over are split evenly, so it starts at row 3.
    box.setPicture(filled({4, 2}, Qt::green));
    box.setProportional(c.proportional);
    const QImage image = rendered(box, kBackground);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor expected = c.covered.contains(x, y) ? QColor(Qt::green) : kBackground;
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, PictureBoxPlacement,
                         ::testing::Values(PlacementCase{"Stretched", false, {0, 0, 12, 12}},
                                           PlacementCase{"Proportional", true, {0, 3, 12, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Samples the middle row of each third of a 9-pixel-wide rendering.
std::vector<QColor> thirds(const QImage& image) {
    return {image.pixelColor(1, 1), image.pixelColor(4, 1), image.pixelColor(7, 1)};
}

// Three picture pixels over nine columns give a block of three columns to each, with the key
// colour in the middle one.
class SeeThroughBox : public ::testing::Test {
protected:
    SeeThroughBox() {
        box.resize(9, 3);
        box.setPicture(row({Qt::red, kKey, Qt::blue}));
        box.setSeeThrough(kKey);
    }

    static inline const QColor kKey{0xff, 0x00, 0xff};
    PictureBox box;
};

TEST_F(SeeThroughBox, LeavesKeyPixelsUndrawnAndScalesTheRestExactly) {
    const QImage image = rendered(box, kBackground);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QColor expected = x < 3 ? QColor(Qt::red) : x < 6 ? kBackground : QColor(Qt::blue);
            ASSERT_EQ(image.pixelColor(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(SeeThroughBox, RedrawsWhenThePictureOrTheKeyChanges) {
    // Without its key the box would smooth the stretch, and the thirds would blend at their edges.
    box.setSmooth(false);
    // Rendered once before the change, so that anything the box keeps from the old picture exists
    // and would show if it were reused.
    rendered(box);
    box.setPicture(row({Qt::blue, kKey, Qt::red}));
    EXPECT_EQ(thirds(rendered(box, kBackground)), (std::vector<QColor>{Qt::blue, kBackground, Qt::red}));
    box.setSeeThrough(std::nullopt);
    EXPECT_EQ(thirds(rendered(box, kBackground)), (std::vector<QColor>{Qt::blue, kKey, Qt::red}));
}

TEST_F(SeeThroughBox, FollowsTheControlSize) {
    rendered(box);
    // A picture pixel now takes one column instead of three; blocks kept from the old size would
    // leave column 1 red.
    box.resize(3, 3);
    const QImage image = rendered(box, kBackground);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 0), kBackground);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::blue));
}

TEST(PictureBox, DrawsNothingWithoutAPicture) {
    PictureBox box;
    box.resize(4, 4);
    // QImage's comparison also looks at the format, hence the conversion.
    EXPECT_EQ(rendered(box, kBackground), filled({4, 4}, kBackground).convertToFormat(QImage::Format_ARGB32));
}

// The same rendering on a screen of scale factor 2, in its pixels.
QImage renderedAtTwice(QWidget& w, const QColor& background) {
    QImage image(w.size() * 2, QImage::Format_ARGB32);
    // With this ratio the widget paints in its own coordinates over the whole image; without it,
    // only the top left quarter would be covered. The empty render flags below keep the widget's
    // own background from hiding the fill.
    image.setDevicePixelRatio(2);
    image.fill(background);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

struct ScaleCase {
    const char* name;
    bool smooth;
    bool keyed;
    bool proportional;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class PictureBoxAtScaleTwo : public ::testing::TestWithParam<ScaleCase> {};

// Whatever the stretch, a high-density screen shows each pixel of the picture as drawn at scale 1 as a
// 2 x 2 block: no smoothing across the blocks, no fringe of blended colours.
TEST_P(PictureBoxAtScaleTwo, ShowsEachPixelAsASharpSquare) {
    const ScaleCase& c = GetParam();
    PictureBox box;
    // 11 columns over 4 picture pixels make 2.75 each, so the blocks cannot be equally wide and
    // the two scales could easily round or blend them differently.
    box.resize(11, 7);
    box.setPicture(row({Qt::red, QColor(0xff, 0x00, 0xff), Qt::blue, Qt::yellow}));
    box.setSmooth(c.smooth);
    box.setProportional(c.proportional);
    if (c.keyed) {
        box.setSeeThrough(QColor(0xff, 0x00, 0xff));
    }
    const QImage one = rendered(box, kBackground);
    const QImage two = renderedAtTwice(box, kBackground);
    for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
            // Halving the coordinates finds the pixel at scale 1: columns 6 and 7 both map to
            // column 3.
            ASSERT_EQ(two.pixel(x, y), one.pixel(x / 2, y / 2)) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stretches, PictureBoxAtScaleTwo,
                         ::testing::Values(ScaleCase{"Smooth", true, false, false},
                                           ScaleCase{"Sharp", false, false, false},
                                           ScaleCase{"SeeThrough", true, true, false},
                                           ScaleCase{"SmoothProportional", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureBoxFile, IsDrawnFromItsFileUnlessAPictureCameLater) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("green.png"));
    ASSERT_TRUE(filled({4, 2}, Qt::green).save(path));
    PictureBox box;
    box.resize(4, 2);
    box.setPictureFile(path);
    EXPECT_EQ(rendered(box).pixelColor(3, 1), QColor(Qt::green));

    box.setPictureFile(path);
    // No rendering comes between the two calls; the picture set last must win over the file.
    box.setPicture(filled({4, 2}, Qt::red));
    EXPECT_EQ(rendered(box).pixelColor(3, 1), QColor(Qt::red));

    // A file that cannot be loaded clears the picture, so the red one must not remain.
    box.setPictureFile(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_TRUE(box.picture().isNull());
    EXPECT_EQ(rendered(box).pixelColor(3, 1), kBackground);
}

TEST(PictureBoxRepaint, OnlyANewPictureIsRepainted) {
    PictureBox box;
    box.resize(8, 8);
    const QImage green = filled({8, 8}, Qt::green);
    box.setPicture(green);
    box.show();
    // The paints caused by showing the box are handled here, before counting starts.
    QCoreApplication::processEvents();
    const EventCount paints(box, QEvent::Paint);
    // A copied QImage shares its data with the original and counts as the same picture. The image
    // set after it has equal pixels but its own data and is repainted, so equal contents alone do
    // not spare a repaint.
    box.setPicture(QImage(green));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    box.setPicture(filled({8, 8}, Qt::green));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
}

}  // namespace
