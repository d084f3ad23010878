#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <QSize>
#include <QString>

#include "OffscreenFonts.h"
#include "platform/widgets/Fonts.h"

namespace {

enum class Control { Label, Button };

// A caption of the windows, in the font it is drawn in, and the box its control gives it.
struct CaptionCase {
    const char* text;
    int pixels;
    bool bold;
    bool italic;
    Control control;
    QSize box;
    // Names the case in test listings and failures.
    friend void PrintTo(const CaptionCase& c, std::ostream* os) {
        *os << '"' << c.text << "\" " << c.pixels << (c.bold ? " px bold" : " px")
            << (c.italic ? " italic" : "");
    }
};

// A button's bevel takes a pixel on either side.
constexpr int kBevel = 1;

class UiFont : public ::testing::TestWithParam<CaptionCase> {};

// The windows were laid out for captions in an 11 px face; the tightest of them in every font in use.
TEST_P(UiFont, WritesTheCaptionWithinItsControl) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    const CaptionCase& c = GetParam();
    const QFont font = platform::uiFont(c.pixels, c.bold, c.italic);
    // Liberation Sans is installed by scripts/setup.sh, so it is the face every window gets.
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf8(c.text);
    for (const uint letter : text.toUcs4()) {
        EXPECT_TRUE(metrics.inFontUcs4(letter))
            << "no glyph for U+" << std::hex << static_cast<unsigned>(letter);
    }
    const int room = c.box.width() - (c.control == Control::Button ? 2 * kBevel : 0);
    EXPECT_LE(metrics.horizontalAdvance(text), room);
    EXPECT_LE(metrics.height(), c.box.height());
}

INSTANTIATE_TEST_SUITE_P(
    TightestCaptions, UiFont,
    ::testing::Values(CaptionCase{"Отдыхай", 11, false, false, Control::Button, {49, 17}},
                      CaptionCase{"Каша - малаша", 11, false, false, Control::Button, {81, 25}},
                      CaptionCase{"О программе", 11, false, false, Control::Button, {89, 25}},
                      CaptionCase{"Минералка", 11, false, false, Control::Button, {65, 25}},
                      CaptionCase{"А Знаете ли вы что:", 11, true, false, Control::Label, {120, 13}},
                      CaptionCase{"v 1.2.1", 11, true, false, Control::Label, {41, 13}},
                      CaptionCase{"Полупрозрачность", 11, true, false, Control::Button, {129, 25}},
                      CaptionCase{
                          "Не загружать при старте Системы", 11, true, false, Control::Button, {217, 25}},
                      CaptionCase{"Желание спать", 13, true, false, Control::Label, {115, 16}},
                      CaptionCase{"Жажда", 13, true, false, Control::Label, {52, 16}},
                      CaptionCase{"Скука", 13, true, false, Control::Label, {45, 16}},
                      CaptionCase{"Выход", 11, true, true, Control::Button, {49, 25}}));

// Not kerned and fully hinted: a caption is as wide as its letters, wherever it runs.
TEST(UiFontWidth, IsTheSumOfTheLetters) {
    const QFontMetrics metrics(platform::uiFont(11));
    for (const QString& text :
         {QStringLiteral("AVATAR"), QStringLiteral("Туча Ъ"), QStringLiteral("Фрундик")}) {
        int letters = 0;
        for (const QChar letter : text) {
            letters += metrics.horizontalAdvance(letter);
        }
        EXPECT_EQ(metrics.horizontalAdvance(text), letters) << text.toStdString();
    }
}

}  // namespace
