/*
 * Drives a SpeedButton with made-up mouse events and checks its clicks, its down state and its
 * look, then checks the icon that glyphIcon makes from a picture. The fixture notes isDown() at
 * the moment of each click, which shows whether the state changed before the signal. The look is
 * read from rendered pixels: the corner for the bevel, two points inside for the glyph.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "Rendered.h"
#include "platform/widgets/GlyphButtonIcon.h"
#include "platform/widgets/SpeedButton.h"

using platform::SpeedButton;

namespace {

const QColor kKey(0xff, 0x00, 0xff);
const QColor kNormal(Qt::red);
const QColor kDisabled(0x40, 0x40, 0x40);

// Two 16 x 16 pictures on the key colour: a square of kNormal on the left, of kDisabled on the right.
QImage glyph() {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    p.fillRect(4, 4, 8, 8, kNormal);
    p.fillRect(16 + 4, 4, 8, 8, kDisabled);
    return image;
}

// The held buttons are those after the event, as Qt reports them: none on release, the left one on
// a press or a move.
void send(QWidget& w, QEvent::Type type, QPoint pos) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w.mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

class SpeedButtonTest : public ::testing::Test {
protected:
    SpeedButtonTest() {
        button.resize(25, 25);
        button.setPalette(classicPalette());
        button.setGlyph(glyph());
        QObject::connect(&button, &SpeedButton::clicked, [this] { downAtClick.push_back(button.isDown()); });
    }

    void click(QPoint releaseAt = {12, 12}) {
        send(button, QEvent::MouseButtonPress, {12, 12});
        send(button, QEvent::MouseButtonRelease, releaseAt);
    }

    // The top left corner tells the bevel's state: white when raised, black when pressed.
    QColor edge() { return rendered(button).pixelColor(0, 0); }

    SpeedButton button;
    std::vector<bool> downAtClick;
};

TEST_F(SpeedButtonTest, StickyButtonTogglesDownBeforeEachClick) {
    button.setSticky(true);
    click();
    click();
    click();
    EXPECT_EQ(downAtClick, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(button.isDown());
}

TEST_F(SpeedButtonTest, PlainButtonClicksWithoutStayingDown) {
    click();
    click();
    EXPECT_EQ(downAtClick, (std::vector<bool>{false, false}));
}

// The button is 25 wide, so a release at x 30 is outside it; the press alone must neither click
// nor toggle.
TEST_F(SpeedButtonTest, ReleaseOutsideIsNoClick) {
    button.setSticky(true);
    click({30, 12});
    EXPECT_TRUE(downAtClick.empty());
    EXPECT_FALSE(button.isDown());
}

TEST_F(SpeedButtonTest, LooksPressedWhileHeldInsideAndWhileDown) {
    EXPECT_EQ(edge(), QColor(Qt::white));
    send(button, QEvent::MouseButtonPress, {12, 12});
    EXPECT_EQ(edge(), QColor(Qt::black));
    // Moving out with the mouse still held raises the button again.
    send(button, QEvent::MouseMove, {40, 12});
    EXPECT_EQ(edge(), QColor(Qt::white));
    send(button, QEvent::MouseButtonRelease, {40, 12});
    // The mouse is released outside first, so the pressed look that follows can come from the down
    // state alone.
    button.setDown(true);
    EXPECT_EQ(edge(), QColor(Qt::black));
}

TEST_F(SpeedButtonTest, ShowsTheGlyphHalfForItsStateOverTheFace) {
    const QColor face = classicPalette().color(QPalette::Button);
    // The glyph sits centred at 4,4 (25 - 16 = 9, halved); its square at 8..15.
    QImage image = rendered(button);
    // 12,12 lies in the coloured square, while 5,5 is inside the glyph but outside the square, on
    // the key colour.
    EXPECT_EQ(image.pixelColor(12, 12), kNormal);
    EXPECT_EQ(image.pixelColor(5, 5), face) << "key pixels show the face";
    button.setEnabled(false);
    image = rendered(button);
    EXPECT_EQ(image.pixelColor(12, 12), kDisabled);
    EXPECT_EQ(image.pixelColor(5, 5), face);
}

// The picture is as wide as it is high, so it has no half for the disabled state. The pixel at
// 0,15 supplies the see-through colour and must itself come out with alpha 0.
TEST(GlyphIcon, SingleImageIsTheNormalPictureWithItsBottomLeftColourSeeThrough) {
    QImage single(16, 16, QImage::Format_RGB32);
    single.fill(kKey);
    single.setPixelColor(8, 8, kNormal);
    const QImage normal = platform::glyphIcon(single).pixmap(16, 16).toImage();
    EXPECT_EQ(normal.pixelColor(8, 8), kNormal);
    EXPECT_EQ(normal.pixelColor(0, 15).alpha(), 0);
}

TEST(GlyphIcon, NullGlyphGivesANullIcon) {
    EXPECT_TRUE(platform::glyphIcon(QImage()).isNull());
}

}  // namespace
