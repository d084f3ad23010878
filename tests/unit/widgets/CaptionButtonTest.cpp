#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>

#include "OffscreenFonts.h"
#include "platform/widgets/CaptionButton.h"
#include "platform/widgets/Fonts.h"

namespace {

int roomInside(const platform::CaptionButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - 2;
}

struct FitCase {
    const char* caption;
    int width;
    bool closer;  // whether its letters must come closer to fit
    friend void PrintTo(const FitCase& c, std::ostream* os) {
        *os << '"' << c.caption << "\" in " << c.width << " px";
    }
};

class CaptionButtonFit : public ::testing::TestWithParam<FitCase> {};

// A caption keeps its letters as they are where it fits, and comes closer together where it would be cut.
TEST_P(CaptionButtonFit, DrawsTheCaptionWithinTheBevel) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    const FitCase& c = GetParam();
    platform::CaptionButton button(QString::fromUtf8(c.caption));
    button.setFont(platform::uiFont(11));
    button.resize(c.width, 17);
    const QFont drawn = button.captionFont();
    EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(button.text()), roomInside(button));
    EXPECT_EQ(drawn.letterSpacing() < 0, c.closer);
    EXPECT_EQ(drawn.pixelSize(), 11);
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionButtonFit,
                         ::testing::Values(FitCase{"Отдыхай", 80, false}, FitCase{"Отдыхай", 44, true},
                                           FitCase{"Ко мне", 49, false}));

}  // namespace
