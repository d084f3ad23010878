/*
 * Drives the options window by clicking its buttons and checks what comes of it elsewhere: tempo
 * and timer periods, the running title, the opacities and masks of three windows, the autostart
 * setting. The fixtures open the window through the panel's options button once the base fixture
 * has set up the program around fakes for the clock, screen, dialogs and autostart. A test then
 * clicks, moves the fake clock on by a chosen number of milliseconds and reads widgets, timers or
 * fakes.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRegion>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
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
        panelControl("optionsButton")->click();
    }
};

// findChildren() searches at any depth, so nested buttons are covered too. The OK button has to
// stay outside the group boxes: inside one, the loop and the check after it would contradict each
// other.
TEST_F(Options, GroupBoxesWriteInBoldAndSoDoesEverythingInThemButOK) {
    for (QGroupBox* group : optionsWindow->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(group->font().bold()) << group->objectName().toStdString();
        for (QPushButton* b : group->findChildren<QPushButton*>()) {
            EXPECT_TRUE(b->font().bold()) << b->objectName().toStdString();
        }
    }
    EXPECT_FALSE(optionsControl("okButton")->font().bold());
    EXPECT_EQ(optionsControl("okButton")->font().pixelSize(), 11);
    EXPECT_EQ(optionsControl("hyperButton")->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(optionsControl("cheetahButton")->palette().color(QPalette::ButtonText),
              optionsControl("autostartOnButton")->palette().color(QPalette::ButtonText));
}

TEST_F(Options, EveryCaptionFitsItsButtonBesideItsGlyph) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    for (QPushButton* b : optionsWindow->findChildren<QPushButton*>()) {
        // A glyph costs its icon width plus 4 px of gap. With a 16 px icon that is 20, so a button
        // 80 px wide leaves 78 - 20 = 58 px for its caption; without an icon the whole 78 px are
        // free.
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + glyph, b->width() - 2)
            << b->objectName().toStdString();
    }
}

TEST_F(Options, GlyphsLeaveTheirBottomLeftColourSeeThrough) {
    for (QPushButton* b :
         {optionsControl("hyperButton"), optionsControl("cheetahButton"), optionsControl("tigerButton"),
          optionsControl("normalButton"), optionsControl("turtleButton"), optionsControl("snailButton"),
          optionsControl("okButton")}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->icon().isNull());
        const QImage glyph = b->icon().pixmap(16, 16).toImage();
        // Rows count downwards, so (0, 15) is the bottom left pixel of the 16 x 16 glyph. The
        // check near the middle catches a glyph that was made transparent altogether.
        EXPECT_EQ(glyph.pixelColor(0, 15).alpha(), 0);
        EXPECT_EQ(glyph.pixelColor(8, 8).alpha(), 255);
    }
}

TEST_F(Options, HandOverRhythmAutostartAndTitleButtonsArrowOverTheRest) {
    for (QPushButton* b : optionsWindow->findChildren<QPushButton*>()) {
        const bool hand = b->parentWidget() == optionsControl<QGroupBox>("rhythmGroup") ||
                          b->parentWidget() == optionsControl<QGroupBox>("autostartGroup") ||
                          b->parentWidget() == optionsControl<QGroupBox>("titleModeGroup");
        EXPECT_EQ(b->cursor().shape(), hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << b->objectName().toStdString();
    }
}

struct RhythmCase {
    const char* button;
    int tempo, meterMs, characterMs;
};

TEST_F(Options, RhythmButtonsSetTheTempoAndThePollTheTicks) {
    const std::vector<RhythmCase> table{{"hyperButton", 6, 300, 10},     {"cheetahButton", 5, 1000, 50},
                                        {"tigerButton", 4, 2500, 100},   {"normalButton", 3, 5000, 150},
                                        {"turtleButton", 2, 10000, 200}, {"snailButton", 1, 15000, 250}};
    for (const RhythmCase& row : table) {
        optionsControl(row.button)->click();
        EXPECT_EQ(state().Tempo, row.tempo);
        // The click is checked on the tempo alone. The timers are read 50 ms later, because they
        // take their periods from a poll of the state and not from the click itself.
        fake.clock.advance(50);
        EXPECT_EQ(controlPanel->meterTimer.Interval(), row.meterMs) << row.tempo;
        EXPECT_EQ(creatureWindow->stepTimer.Interval(), row.characterMs) << row.tempo;
    }
}

TEST_F(Options, RhythmAlreadyCurrentOrClickedTwiceRestartsNoCountdown) {
    fake.clock.advance(1000);
    // The due time shows a restart that the period would hide: setting 5000 ms again leaves
    // Interval() the same but would put the next tick off by the time already run.
    const platform::Millis meterDue = controlPanel->meterTimer.dueAt();
    optionsControl("normalButton")->click();  // "Норма", the rhythm at start
    fake.clock.advance(100);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), meterDue);

    optionsControl("hyperButton")->click();
    // The first wait lets the new period reach the timer before its due time is noted. Both waits
    // together make 100 ms, well under the 300 ms of this rhythm, so no ordinary tick comes
    // between the two readings and moves the due time.
    fake.clock.advance(50);
    const platform::Millis hyperDue = controlPanel->meterTimer.dueAt();
    optionsControl("hyperButton")->click();
    fake.clock.advance(50);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), hyperDue);
}

TEST_F(Options, TitleOffShowsThePlainNameAtOnceAndOnGoesOnFromWhereItStopped) {
    fake.clock.advance(6 * 155);
    ASSERT_EQ(controlPanel->Caption(), "фрундИк");
    optionsControl("plainTitleButton")->click();
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    EXPECT_EQ(fake.app.title(), "Фрундик");
    fake.clock.advance(2000);
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");

    optionsControl("runningTitleButton")->click();
    // Switching on starts a full new period, and the seventh spelling follows the sixth. Had the
    // old beat run on underneath, the clock would stand at 930 + 2000 = 2930 at the click and the
    // next multiple of 155, 2945, would come after only 15 ms.
    fake.clock.advance(154);
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    fake.clock.advance(1);
    EXPECT_EQ(controlPanel->Caption(), "фрундиК");
    EXPECT_EQ(fake.app.title(), "фрундиК");
}

TEST_F(Options, TitleOnWhileItRunsKeepsItsRhythm) {
    // 200 ms lies between the steps at 155 and 310, so a restart at the click would show as a due
    // time of 355 instead of 310.
    fake.clock.advance(200);
    const platform::Millis due = controlPanel->titleTimer.dueAt();
    optionsControl("runningTitleButton")->click();
    EXPECT_EQ(controlPanel->titleTimer.dueAt(), due);
}

TEST_F(Options, PreviewRunsThroughTheSevenSpellingsEvery1085MsHiddenAndWithAPlainTitle) {
    optionsControl("plainTitleButton")->click();
    optionsControl("okButton")->click();
    ASSERT_FALSE(optionsWindow->isVisible());
    const QStringList cycle{"Фрундик", "фРундик", "фрУндик", "фруНдик", "фрунДик", "фрундИк", "фрундиК"};
    for (int round = 0; round < 2; ++round) {
        for (const QString& variant : cycle) {
            fake.clock.advance(155);
            EXPECT_EQ(optionsControl("runningTitleButton")->text(), variant);
        }
    }
    EXPECT_EQ(optionsControl("plainTitleButton")->text(), "Фрундик");
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
}

// The opacities of the three windows, from 0 to 255, and whether the colour key is on. One flag is
// enough because look() checks that the three windows agree on it.
struct WindowLook {
    int options, panel, tips;
    bool key;
};

WindowLook look(Program& program) {
    const platform::Form& options = program.optionsWindow();
    const platform::Form& panel = program.controlPanel();
    const platform::Form& tips = program.tipsWindow();
    EXPECT_EQ(panel.TransparentColor(), options.TransparentColor());
    EXPECT_EQ(tips.TransparentColor(), options.TransparentColor());
    return {options.AlphaBlendValue(), panel.AlphaBlendValue(), tips.AlphaBlendValue(),
            options.TransparentColor()};
}

void expectLook(Program& program, const WindowLook& want) {
    const WindowLook got = look(program);
    EXPECT_EQ(got.options, want.options);
    EXPECT_EQ(got.panel, want.panel);
    EXPECT_EQ(got.tips, want.tips);
    EXPECT_EQ(got.key, want.key);
}

TEST_F(Options, PresetsSetTheThreeWindowsOpacitiesAndColourKeys) {
    fake.clock.advance(1000);  // the panel has faded in
    optionsControl("noTransparencyButton")->click();
    expectLook(*program, {255, 255, 255, false});
    optionsControl("semiTransparencyButton")->click();
    expectLook(*program, {225, 255, 235, false});
    // An opacity that no preset uses marks the panel. Full transparency has to leave the 150 alone
    // while it switches the colour key on; the preset without transparency then has to put 255
    // back and take the key off.
    controlPanel->setAlphaBlendValue(150);
    optionsControl("fullTransparencyButton")->click();
    expectLook(*program, {225, 150, 235, true});
    optionsControl("noTransparencyButton")->click();
    expectLook(*program, {255, 255, 255, false});
}

TEST_F(Options, FullTransparencyNeitherDrawsNorHitsCream) {
    fake.clock.advance(1000);
    optionsControl("fullTransparencyButton")->click();
    struct Spot {
        platform::Form* window;
        QPoint cream, control;  // a cream spot (inside a group box on the options window) and a control
    };
    for (const Spot& s : {Spot{optionsWindow, {200, 44}, optionsControl("okButton")->geometry().center()},
                          Spot{controlPanel, {100, 145}, panelControl("aboutButton")->geometry().center()},
                          Spot{tipsWindow,
                               {200, 4},
                               tipsWindow->findChild<QWidget*>("creaturePicture")->geometry().center()}}) {
        SCOPED_TRACE(s.window->objectName().toStdString());
        // Qt reports an empty region for a window without a mask, so empty means whole here and
        // not cut away entirely.
        const QRegion shape = s.window->mask();
        if (platform::kSystemKeysFramedWindows) {
            // Windows keys the cream out itself, frame and caption kept: nothing is cut.
            EXPECT_TRUE(shape.isEmpty());
            continue;
        }
        EXPECT_FALSE(shape.contains(s.cream));
        EXPECT_TRUE(shape.contains(s.control));
    }
    optionsControl("noTransparencyButton")->click();
    EXPECT_TRUE(optionsWindow->mask().isEmpty());
}

TEST_F(Options, OKHidesItAndTheOptionsButtonShowsItWhereItWas) {
    optionsWindow->moveTo(100, 90);
    optionsControl("okButton")->click();
    EXPECT_FALSE(optionsWindow->isVisible());
    panelControl("optionsButton")->click();
    EXPECT_TRUE(optionsWindow->isVisible());
    EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), QPoint(100, 90));
}

// A screen as a scale factor of 2 leaves of 1366 x 768 and 1024 x 768, and one that holds the designed place.
struct SmallScreenCase {
    QSize screen;
    QPoint place;
};

class OptionsOnAScreen : public ProgramFixture, public ::testing::WithParamInterface<SmallScreenCase> {
protected:
    void SetUp() override {
        // Screen and frame have to be set before the windows are built and placed.
        fake.screen.size = GetParam().screen;
        fake.frames.frame = QMargins(3, 19, 3, 3);
        ProgramFixture::SetUp();
        panelControl("optionsButton")->click();
    }
};

TEST_P(OptionsOnAScreen, OpensWhereDesignedOrAsNearAsTheScreenHoldsItWhole) {
    const QSize drawn = optionsWindow->drawnSize();
    EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), GetParam().place);
    EXPECT_TRUE(QRect(QPoint(), GetParam().screen)
                    .contains(QRect(QPoint(optionsWindow->Left(), optionsWindow->Top()), drawn)));
}

// The two small screens leave the same room from the expected corner: 683 - 216 and 512 - 45 both
// give 467 px across, 384 - 182 gives 202 px down. From the designed place that room would reach
// to 333 + 467 = 800 and 271 + 202 = 473, which fits 1024 x 768 but neither small screen.
INSTANTIATE_TEST_SUITE_P(Screens, OptionsOnAScreen,
                         ::testing::Values(SmallScreenCase{{1024, 768}, {333, 271}},
                                           SmallScreenCase{{683, 384}, {216, 182}},
                                           SmallScreenCase{{512, 384}, {45, 182}}));

TEST_F(Options, AutostartButtonsWriteOnAndOffEachTime) {
    optionsControl("autostartOnButton")->click();
    optionsControl("autostartOnButton")->click();
    optionsControl("autostartOffButton")->click();
    EXPECT_EQ(fake.autostart.written, (std::vector<std::string>{"on", "on", "off"}));
}

struct AutostartFailureCase {
    const char* button;
    const char* failure;
    QString shown;
};

TEST_F(Options, AutostartFailureIsReportedWhileTimersRunAndTheProgramGoesOn) {
    const std::vector<AutostartFailureCase> table{
        {"autostartOnButton", platform::kCannotCreatePlace, "Failed to create key Run."},
        {"autostartOffButton", platform::kCannotWriteSetting, "Failed to set data for 'frund.exe'."},
    };
    // The box stays up for two title steps of 155 ms. Two steps along a cycle of seven never end
    // on the same spelling, so the title is bound to differ from the one before the click.
    fake.dialogs.openMs = 310;
    for (const AutostartFailureCase& row : table) {
        fake.dialogs.shown.clear();
        fake.autostart.failWith = row.failure;
        const QString titleBefore = fake.app.title();
        optionsControl(row.button)->click();
        // The box bears the title of the moment it opened; the title ran on while it was up.
        EXPECT_EQ(fake.dialogs.shown, (std::vector<ShownBox>{{titleBefore, row.shown, true}}));
        EXPECT_NE(fake.app.title(), titleBefore);
        EXPECT_TRUE(optionsWindow->isVisible());
        EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), QPoint(333, 271));
    }
    fake.autostart.failWith.reset();
    optionsControl("autostartOnButton")->click();
    // Only the last click appears, so the failed attempts left no entry in the list.
    EXPECT_EQ(fake.autostart.written, std::vector<std::string>{"on"});
    EXPECT_TRUE(controlPanel->isVisible());
}

}  // namespace
