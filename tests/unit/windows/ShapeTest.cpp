#include <gtest/gtest.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <set>

#include "CreatureWindow.h"
#include "FakeServices.h"
#include "ProgramFixture.h"
#include "platform/Form.h"
#include "platform/widgets/Background.h"
#include "platform/widgets/PictureBox.h"

namespace {

const QColor kMagenta(255, 0, 255);
const QColor kGrey(128, 128, 128);

// Started with the largest draws for the character's start point.
class CharacterShape : public ProgramFixture {
protected:
    QPoint startPoint() const override { return {923, 667}; }
    int builds() const { return creatureWindow->shape().builds(); }
};

TEST_F(CharacterShape, MagentaIsNeitherDrawnNorHit) {
    creatureWindow->refreshShape();
    const QRegion shape = creatureWindow->mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(71, 0)));
    EXPECT_TRUE(shape.contains(QPoint(36, 40)));
}

// The region of a frame's pixels that are not magenta.
QRegion bodyOf(const QImage& frame) {
    // The fast transformation picks existing pixels and does not blend them; a blended edge would
    // no longer equal magenta and would count as body.
    return QRegion(QBitmap::fromImage(frame.scaled(72, 72, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                          .createMaskFromColor(kMagenta.rgb(), Qt::MaskInColor)));
}

// Every frame is shown twice: the first time its shape is built, the second it is reused.
TEST_F(CharacterShape, ShapeFollowsEveryNewFrameAtOnce) {
    for (int pass : {1, 2}) {
        const int before = builds();
        for (int frame = CreatureWindow::kFirstFrame; frame <= CreatureWindow::kLastFrame; ++frame) {
            creatureWindow->showFrame(frame);
            const QRegion body = bodyOf(creatureWindow->framePicture(frame));
            EXPECT_FALSE(body.isEmpty()) << "frame " << frame;
            EXPECT_EQ(creatureWindow->mask(), body) << "pass " << pass << ", Image" << frame;
        }
        const int frames = CreatureWindow::kLastFrame - CreatureWindow::kFirstFrame + 1;
        EXPECT_LE(builds() - before, pass == 1 ? frames : 0) << "pass " << pass;
    }
}

// A picture set without asking for the shape still reaches the screen through its own shape.
TEST_F(CharacterShape, ShapeFollowsANewPictureBeforeItIsDrawn) {
    creatureDisplay()->setPicture(creatureWindow->framePicture(13));
    creatureWindow->repaint();
    EXPECT_EQ(creatureWindow->mask(), bodyOf(creatureWindow->framePicture(13)));
}

TEST_F(CharacterShape, RepaintWithoutANewFrameBuildsNoShape) {
    creatureWindow->showFrame(13);
    const int before = builds();
    creatureWindow->repaint();
    creatureWindow->showFrame(13);
    creatureWindow->update();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(builds(), before);
}

// Walking repaints the window at every tick, and comes back to the same few frames.
TEST_F(CharacterShape, WalkingBuildsEachFramesShapeOnce) {
    fake.clock.advance(50);  // the greeting starts the walk
    const int before = builds();
    std::set<qint64> frames;
    for (int tick = 0; tick < 40; ++tick) {
        fake.clock.advance(150);
        QCoreApplication::sendPostedEvents();
        frames.insert(creatureDisplay()->picture().cacheKey());
    }
    EXPECT_GE(frames.size(), 2u);
    EXPECT_LE(builds() - before, static_cast<int>(frames.size()));
}

// A picture of one colour.
QImage filled(QSize size, const QColor& colour) {
    // This format has no alpha, so a hole in the window can come only from the key colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A keyed window of 60 x 40, shown, with a magenta picture in it: the window minus the picture is its shape.
struct KeyedWindow {
    KeyedWindow() {
        platform::setBackground(&window, kGrey);
        window.setClientSize(60, 40);
        picture->setPicture(filled({20, 20}, kMagenta));
        picture->setGeometry(10, 10, 20, 20);
        window.setTransparentColorValue(kMagenta);
        window.setTransparentColor(true);
        window.show();
    }
    int builds() const { return window.shape().builds(); }

    // The order of these members matters: the window is built on the services and the picture on
    // the window, and they go in reverse. The window owns the picture as its Qt child, so nothing
    // here deletes it.
    FakeServices fake;
    platform::Form window{fake.services, QStringLiteral("keyed"), platform::Form::Frame::None};
    platform::PictureBox* picture = new platform::PictureBox(&window);
};

// Regions built from pictures come as one rectangle per row: compare what they cover.
bool sameArea(const QRegion& a, const QRegion& b) {
    // xored keeps what just one of the two covers, so an empty result means equal areas.
    return a.xored(b).isEmpty();
}

// The change is applied to a freshly built KeyedWindow; the shape is the mask expected after the
// next repaint.
struct ShapeCase {
    const char* name;
    std::function<void(platform::Form&, platform::PictureBox&)> change;
    QRegion shape;
};

TEST(WindowShape, FollowsEveryChangeOfTheContentsShape) {
    const QRegion whole(0, 0, 60, 40);
    const QRegion hole(10, 10, 20, 20);
    const std::vector<ShapeCase> cases{
        {"as shown", [](platform::Form&, platform::PictureBox&) {}, whole - hole},
        {"picture hidden", [](platform::Form&, platform::PictureBox& p) { p.hide(); }, whole},
        {"picture hidden and shown again",
         [](platform::Form& w, platform::PictureBox& p) {
             p.hide();
             w.repaint();
             p.show();
         },
         whole - hole},
        {"picture moved", [](platform::Form&, platform::PictureBox& p) { p.move(30, 5); },
         whole - QRegion(30, 5, 20, 20)},
        {"picture resized", [](platform::Form&, platform::PictureBox& p) { p.resize(5, 30); },
         whole - QRegion(10, 10, 5, 30)},
        {"another picture",
         [](platform::Form&, platform::PictureBox& p) {
             p.setPicture(filled({20, 20}, Qt::black));
         },
         whole},
        {"picture kept in proportion",
         [](platform::Form& w, platform::PictureBox& p) {
             p.resize(20, 10);
             w.refreshShape();
             p.setProportional(true);
         },
         whole - QRegion(15, 10, 10, 10)},
        {"picture's magenta left undrawn",
         [](platform::Form&, platform::PictureBox& p) { p.setSeeThrough(kMagenta); }, whole},
        {"window resized", [](platform::Form& w, platform::PictureBox&) { w.setClientSize(80, 50); },
         QRegion(0, 0, 80, 50) - hole},
        {"key colour changed",
         [](platform::Form& w, platform::PictureBox&) { w.setTransparentColorValue(kGrey); }, hole},
        {"key switched off", [](platform::Form& w, platform::PictureBox&) { w.setTransparentColor(false); },
         QRegion()},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedWindow keyed;
        c.change(keyed.window, *keyed.picture);
        keyed.window.repaint();
        EXPECT_TRUE(sameArea(keyed.window.mask(), c.shape));
    }
}

TEST(WindowShape, ShapeOfAPictureShownAgainIsReused) {
    KeyedWindow keyed;
    const QImage first = keyed.picture->picture();
    keyed.picture->setPicture(filled({20, 20}, Qt::black));
    keyed.window.repaint();
    // Read after the black picture has been shaped, so only the return to the first picture is
    // measured.
    const int before = keyed.builds();
    keyed.picture->setPicture(first);
    keyed.window.repaint();
    EXPECT_EQ(keyed.builds(), before);
    EXPECT_TRUE(sameArea(keyed.window.mask(), QRegion(0, 0, 60, 40) - QRegion(10, 10, 20, 20)));
}

TEST(WindowShape, KeySwitchedOnWhileHiddenShapesTheWindowOnShow) {
    KeyedWindow keyed;
    keyed.window.setTransparentColor(false);
    keyed.window.hide();
    // Both the key and the picture's place change while the window is hidden, and nothing asks for
    // a repaint, so showing it must be enough.
    keyed.window.setTransparentColor(true);
    keyed.picture->move(30, 5);
    keyed.window.show();
    EXPECT_TRUE(sameArea(keyed.window.mask(), QRegion(0, 0, 60, 40) - QRegion(30, 5, 20, 20)));
}

// With the background as the key, only a label's letters are shaped: a new text needs a new shape,
// although nothing was shown, hidden or moved.
TEST(WindowShape, FollowsANewTextOnTheKey) {
    FakeServices fake;
    platform::Form window{fake.services, QStringLiteral("keyed"), platform::Form::Frame::None};
    platform::setBackground(&window, kGrey);
    window.setClientSize(60, 20);
    auto* label = new QLabel(QStringLiteral("i"), &window);
    label->setGeometry(0, 0, 60, 20);
    window.setTransparentColorValue(kGrey);
    window.setTransparentColor(true);
    window.show();
    const QRegion narrow = window.mask();
    label->setText(QStringLiteral("WWWW"));
    window.repaint();
    const QRegion wide = window.mask();
    // An empty region would also be narrower than the wide one, so it is ruled out first.
    EXPECT_FALSE(narrow.isEmpty());
    EXPECT_GT(wide.boundingRect().width(), narrow.boundingRect().width());
}

}  // namespace

// The key's pixels are also drawn transparent where a compositor draws the whole rectangle: on a frameless
// window, which is all outline, a picture clears what lies beneath them; a framed window draws them as they
// are, cut out of its shape alone.
TEST(WindowShape, FramelessWindowDrawsItsKeyTransparent) {
    struct Case {
        platform::Form::Frame frame;
        QRgb keyPixel;
    };
    for (const Case& c :
         {Case{platform::Form::Frame::None, platform::kFramelessKeyDrawnClear ? 0 : kMagenta.rgb()},
          Case{platform::Form::Frame::ToolWindow, kMagenta.rgb()}}) {
        SCOPED_TRACE(static_cast<int>(c.frame));
        FakeServices fake;
        platform::Form window{fake.services, QStringLiteral("keyed"), c.frame};
        window.setClientSize(60, 40);
        auto* picture = new platform::PictureBox(&window);
        QImage half = filled({20, 20}, kMagenta);
        for (int y = 10; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                half.setPixel(x, y, kGrey.rgb());
            }
        }
        picture->setPicture(half);
        picture->setGeometry(10, 10, 20, 20);
        window.setTransparentColorValue(kMagenta);
        window.setTransparentColor(true);
        window.show();
        // As into the backing store of a window with an alpha channel, over the window's own background.
        QImage drawn(picture->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        picture->render(&drawn);
        EXPECT_EQ(drawn.pixel(5, 5), c.keyPixel);
        EXPECT_EQ(drawn.pixel(5, 15), kGrey.rgb());
    }
}
