#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRegion>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "Forms.h"
#include "OffscreenFonts.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"
#include "platform/Autostart.h"
#include "platform/SystemColourKey.h"
#include "platform/widgets/PictureBox.h"

namespace {

// The whole window set with the options window shown, as the options button shows it.
class Options : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Form3->Button19->click();
    }
};

TEST_F(Options, GroupBoxesWriteInBoldAndSoDoesEverythingInThemButOK) {
    for (QGroupBox* group : Form4->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(group->font().bold()) << group->objectName().toStdString();
        for (QPushButton* b : group->findChildren<QPushButton*>()) {
            EXPECT_TRUE(b->font().bold()) << b->objectName().toStdString();
        }
    }
    EXPECT_FALSE(Form4->BitBtn7->font().bold());
    EXPECT_EQ(Form4->BitBtn7->font().pixelSize(), 11);
    EXPECT_EQ(Form4->BitBtn1->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(Form4->BitBtn2->palette().color(QPalette::ButtonText),
              Form4->Button8->palette().color(QPalette::ButtonText));
}

TEST_F(Options, EveryCaptionFitsItsButtonBesideItsGlyph) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    for (QPushButton* b : Form4->findChildren<QPushButton*>()) {
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + glyph, b->width() - 2)
            << b->objectName().toStdString();
    }
}

TEST_F(Options, GlyphsLeaveTheirBottomLeftColourSeeThrough) {
    for (QPushButton* b : {Form4->BitBtn1, Form4->BitBtn2, Form4->BitBtn3, Form4->BitBtn4, Form4->BitBtn5,
                           Form4->BitBtn6, Form4->BitBtn7}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->icon().isNull());
        const QImage glyph = b->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(glyph.pixelColor(0, 15).alpha(), 0);
        EXPECT_EQ(glyph.pixelColor(8, 8).alpha(), 255);
    }
}

TEST_F(Options, HandOverRhythmAutostartAndTitleButtonsArrowOverTheRest) {
    for (QPushButton* b : Form4->findChildren<QPushButton*>()) {
        const bool hand = b->parentWidget() == Form4->GroupBox1 || b->parentWidget() == Form4->GroupBox2 ||
                          b->parentWidget() == Form4->GroupBox3;
        EXPECT_EQ(b->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << b->objectName().toStdString();
    }
}

struct RhythmCase {
    QPushButton* OptionsWindow::*button;
    int tempo, meterMs, characterMs;
};

TEST_F(Options, RhythmButtonsSetTheTempoAndThePollTheTicks) {
    const std::vector<RhythmCase> table{
        {&OptionsWindow::BitBtn1, 6, 300, 10},    {&OptionsWindow::BitBtn2, 5, 1000, 50},
        {&OptionsWindow::BitBtn3, 4, 2500, 100},  {&OptionsWindow::BitBtn4, 3, 5000, 150},
        {&OptionsWindow::BitBtn5, 2, 10000, 200}, {&OptionsWindow::BitBtn6, 1, 15000, 250}};
    for (const RhythmCase& row : table) {
        (Form4->*row.button)->click();
        EXPECT_EQ(state().Tempo, row.tempo);
        fake.clock.advance(50);
        EXPECT_EQ(Form3->Timer1.Interval(), row.meterMs) << row.tempo;
        EXPECT_EQ(Form1->Timer1.Interval(), row.characterMs) << row.tempo;
    }
}

TEST_F(Options, RhythmAlreadyCurrentOrClickedTwiceRestartsNoCountdown) {
    fake.clock.advance(1000);
    const platform::Millis meterDue = Form3->Timer1.dueAt();
    Form4->BitBtn4->click();  // "Норма", the rhythm at start
    fake.clock.advance(100);
    EXPECT_EQ(Form3->Timer1.dueAt(), meterDue);

    Form4->BitBtn1->click();
    fake.clock.advance(50);
    const platform::Millis hyperDue = Form3->Timer1.dueAt();
    Form4->BitBtn1->click();
    fake.clock.advance(50);
    EXPECT_EQ(Form3->Timer1.dueAt(), hyperDue);
}

TEST_F(Options, TitleOffShowsThePlainNameAtOnceAndOnGoesOnFromWhereItStopped) {
    fake.clock.advance(6 * 155);
    ASSERT_EQ(Form3->Caption(), "фрундИк");
    Form4->Button10->click();
    EXPECT_EQ(Form3->Caption(), "Фрундик");
    EXPECT_EQ(fake.app.title(), "Фрундик");
    fake.clock.advance(2000);
    EXPECT_EQ(Form3->Caption(), "Фрундик");

    Form4->Button11->click();
    fake.clock.advance(154);
    EXPECT_EQ(Form3->Caption(), "Фрундик");
    fake.clock.advance(1);
    EXPECT_EQ(Form3->Caption(), "фрундиК");
    EXPECT_EQ(fake.app.title(), "фрундиК");
}

TEST_F(Options, TitleOnWhileItRunsKeepsItsRhythm) {
    fake.clock.advance(200);
    const platform::Millis due = Form3->TimerZag.dueAt();
    Form4->Button11->click();
    EXPECT_EQ(Form3->TimerZag.dueAt(), due);
}

TEST_F(Options, PreviewRunsThroughTheSevenSpellingsEvery1085MsHiddenAndWithAPlainTitle) {
    Form4->Button10->click();
    Form4->BitBtn7->click();
    ASSERT_FALSE(Form4->isVisible());
    const QStringList cycle{"Фрундик", "фРундик", "фрУндик", "фруНдик", "фрунДик", "фрундИк", "фрундиК"};
    for (int round = 0; round < 2; ++round) {
        for (const QString& variant : cycle) {
            fake.clock.advance(155);
            EXPECT_EQ(Form4->Button11->text(), variant);
        }
    }
    EXPECT_EQ(Form4->Button10->text(), "Фрундик");
    EXPECT_EQ(Form3->Caption(), "Фрундик");
}

struct WindowLook {
    int options, panel, tips;
    bool key;
};

WindowLook look() {
    EXPECT_EQ(Form3->TransparentColor(), Form4->TransparentColor());
    EXPECT_EQ(Form6->TransparentColor(), Form4->TransparentColor());
    return {Form4->AlphaBlendValue(), Form3->AlphaBlendValue(), Form6->AlphaBlendValue(),
            Form4->TransparentColor()};
}

void expectLook(const WindowLook& want) {
    const WindowLook got = look();
    EXPECT_EQ(got.options, want.options);
    EXPECT_EQ(got.panel, want.panel);
    EXPECT_EQ(got.tips, want.tips);
    EXPECT_EQ(got.key, want.key);
}

TEST_F(Options, PresetsSetTheThreeWindowsOpacitiesAndColourKeys) {
    fake.clock.advance(1000);  // the panel has faded in
    Form4->Button2->click();
    expectLook({255, 255, 255, false});
    Form4->Button3->click();
    expectLook({225, 255, 235, false});
    Form3->setAlphaBlendValue(150);
    Form4->Button4->click();
    expectLook({225, 150, 235, true});
    Form4->Button2->click();
    expectLook({255, 255, 255, false});
}

TEST_F(Options, FullTransparencyNeitherDrawsNorHitsCream) {
    fake.clock.advance(1000);
    Form4->Button4->click();
    struct Spot {
        platform::Form* window;
        QPoint cream, control;  // a cream spot (inside a group box on the options window) and a control
    };
    for (const Spot& s : {Spot{Form4, {200, 44}, Form4->BitBtn7->geometry().center()},
                          Spot{Form3, {100, 145}, Form3->Button9->geometry().center()},
                          Spot{Form6, {200, 4}, Form6->Image1->geometry().center()}}) {
        SCOPED_TRACE(s.window->objectName().toStdString());
        const QRegion shape = s.window->mask();
        if (platform::kSystemKeysFramedWindows) {
            // Windows keys the cream out itself, frame and caption kept: nothing is cut.
            EXPECT_TRUE(shape.isEmpty());
            continue;
        }
        EXPECT_FALSE(shape.contains(s.cream));
        EXPECT_TRUE(shape.contains(s.control));
    }
    Form4->Button2->click();
    EXPECT_TRUE(Form4->mask().isEmpty());
}

TEST_F(Options, OKHidesItAndTheOptionsButtonShowsItWhereItWas) {
    Form4->moveTo(100, 90);
    Form4->BitBtn7->click();
    EXPECT_FALSE(Form4->isVisible());
    Form3->Button19->click();
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), QPoint(100, 90));
}

// A screen as a scale factor of 2 leaves of 1366 x 768 and 1024 x 768, and one that holds the designed place.
struct SmallScreenCase {
    QSize screen;
    QPoint place;
};

class OptionsOnAScreen : public ProgramFixture, public ::testing::WithParamInterface<SmallScreenCase> {
protected:
    void SetUp() override {
        fake.screen.size = GetParam().screen;
        fake.frames.frame = QMargins(3, 19, 3, 3);
        ProgramFixture::SetUp();
        Form3->Button19->click();
    }
};

TEST_P(OptionsOnAScreen, OpensWhereDesignedOrAsNearAsTheScreenHoldsItWhole) {
    const QSize drawn = Form4->drawnSize();
    EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), GetParam().place);
    EXPECT_TRUE(
        QRect(QPoint(), GetParam().screen).contains(QRect(QPoint(Form4->Left(), Form4->Top()), drawn)));
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionsOnAScreen,
                         ::testing::Values(SmallScreenCase{{1024, 768}, {333, 271}},
                                           SmallScreenCase{{683, 384}, {216, 182}},
                                           SmallScreenCase{{512, 384}, {45, 182}}));

TEST_F(Options, AutostartButtonsWriteOnAndOffEachTime) {
    Form4->Button8->click();
    Form4->Button8->click();
    Form4->Button9->click();
    EXPECT_EQ(fake.autostart.written, (std::vector<std::string>{"on", "on", "off"}));
}

struct AutostartFailureCase {
    QPushButton* OptionsWindow::*button;
    const char* failure;
    QString shown;
};

TEST_F(Options, AutostartFailureIsReportedWhileTimersRunAndTheProgramGoesOn) {
    const std::vector<AutostartFailureCase> table{
        {&OptionsWindow::Button8, platform::kCannotCreatePlace, "Failed to create key Run."},
        {&OptionsWindow::Button9, platform::kCannotWriteSetting, "Failed to set data for 'frund.exe'."},
    };
    fake.dialogs.openMs = 310;
    for (const AutostartFailureCase& row : table) {
        fake.dialogs.shown.clear();
        fake.autostart.failWith = row.failure;
        const QString titleBefore = fake.app.title();
        (Form4->*row.button)->click();
        // The box bears the title of the moment it opened; the title ran on while it was up.
        EXPECT_EQ(fake.dialogs.shown, (std::vector<ShownBox>{{titleBefore, row.shown, true}}));
        EXPECT_NE(fake.app.title(), titleBefore);
        EXPECT_TRUE(Form4->isVisible());
        EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), QPoint(333, 271));
    }
    fake.autostart.failWith.reset();
    Form4->Button8->click();
    EXPECT_EQ(fake.autostart.written, std::vector<std::string>{"on"});
    EXPECT_TRUE(Form3->isVisible());
}

}  // namespace
