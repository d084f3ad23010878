#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/widgets/Fonts.h"

namespace {

struct FontCase {
    int pixels;
    bool bold;
    bool italic;
    // Names the case in test listings and failures.
    friend void PrintTo(const FontCase& c, std::ostream* os) {
        *os << c.pixels << (c.bold ? " px bold" : " px");
    }
};

class UiFont : public ::testing::TestWithParam<FontCase> {};

// Liberation Sans is installed by scripts/setup.sh, so it is the face every window gets.
TEST_P(UiFont, ResolvesToLiberationSansAtTheExactPixelHeight) {
    const FontCase& c = GetParam();
    const QFont font = platform::uiFont(c.pixels, c.bold, c.italic);
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(resolved.pixelSize(), c.pixels);
    EXPECT_EQ(resolved.bold(), c.bold);
    EXPECT_EQ(resolved.italic(), c.italic);
    EXPECT_FALSE(font.kerning());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
}

INSTANTIATE_TEST_SUITE_P(UsedSizes, UiFont,
                         ::testing::Values(FontCase{11, false, false}, FontCase{11, true, false},
                                           FontCase{13, true, false}, FontCase{11, false, true}));

}  // namespace
