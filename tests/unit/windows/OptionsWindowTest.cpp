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
        controlPanel->optionsButton->click();
    }
};

TEST_F(Options, GroupBoxesWriteInBoldAndSoDoesEverythingInThemButOK) {
    for (QGroupBox* group : optionsWindow->findChildren<QGroupBox*>()) {
        EXPECT_TRUE(group->font().bold()) << group->objectName().toStdString();
        for (QPushButton* b : group->findChildren<QPushButton*>()) {
            EXPECT_TRUE(b->font().bold()) << b->objectName().toStdString();
        }
    }
    EXPECT_FALSE(optionsWindow->okButton->font().bold());
    EXPECT_EQ(optionsWindow->okButton->font().pixelSize(), 11);
    EXPECT_EQ(optionsWindow->hyperButton->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(optionsWindow->cheetahButton->palette().color(QPalette::ButtonText),
              optionsWindow->autostartOnButton->palette().color(QPalette::ButtonText));
}

TEST_F(Options, EveryCaptionFitsItsButtonBesideItsGlyph) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    for (QPushButton* b : optionsWindow->findChildren<QPushButton*>()) {
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + glyph, b->width() - 2)
            << b->objectName().toStdString();
    }
}

TEST_F(Options, GlyphsLeaveTheirBottomLeftColourSeeThrough) {
    for (QPushButton* b :
         {optionsWindow->hyperButton, optionsWindow->cheetahButton, optionsWindow->tigerButton,
          optionsWindow->normalButton, optionsWindow->turtleButton, optionsWindow->snailButton,
          optionsWindow->okButton}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->icon().isNull());
        const QImage glyph = b->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(glyph.pixelColor(0, 15).alpha(), 0);
        EXPECT_EQ(glyph.pixelColor(8, 8).alpha(), 255);
    }
}

TEST_F(Options, HandOverRhythmAutostartAndTitleButtonsArrowOverTheRest) {
    for (QPushButton* b : optionsWindow->findChildren<QPushButton*>()) {
        const bool hand = b->parentWidget() == optionsWindow->rhythmGroup ||
                          b->parentWidget() == optionsWindow->autostartGroup ||
                          b->parentWidget() == optionsWindow->titleModeGroup;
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
        {&OptionsWindow::hyperButton, 6, 300, 10},     {&OptionsWindow::cheetahButton, 5, 1000, 50},
        {&OptionsWindow::tigerButton, 4, 2500, 100},   {&OptionsWindow::normalButton, 3, 5000, 150},
        {&OptionsWindow::turtleButton, 2, 10000, 200}, {&OptionsWindow::snailButton, 1, 15000, 250}};
    for (const RhythmCase& row : table) {
        (optionsWindow->*row.button)->click();
        EXPECT_EQ(state().Tempo, row.tempo);
        fake.clock.advance(50);
        EXPECT_EQ(controlPanel->meterTimer.Interval(), row.meterMs) << row.tempo;
        EXPECT_EQ(creatureWindow->stepTimer.Interval(), row.characterMs) << row.tempo;
    }
}

TEST_F(Options, RhythmAlreadyCurrentOrClickedTwiceRestartsNoCountdown) {
    fake.clock.advance(1000);
    const platform::Millis meterDue = controlPanel->meterTimer.dueAt();
    optionsWindow->normalButton->click();  // "Норма", the rhythm at start
    fake.clock.advance(100);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), meterDue);

    optionsWindow->hyperButton->click();
    fake.clock.advance(50);
    const platform::Millis hyperDue = controlPanel->meterTimer.dueAt();
    optionsWindow->hyperButton->click();
    fake.clock.advance(50);
    EXPECT_EQ(controlPanel->meterTimer.dueAt(), hyperDue);
}

TEST_F(Options, TitleOffShowsThePlainNameAtOnceAndOnGoesOnFromWhereItStopped) {
    fake.clock.advance(6 * 155);
    ASSERT_EQ(controlPanel->Caption(), "фрундИк");
    optionsWindow->plainTitleButton->click();
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    EXPECT_EQ(fake.app.title(), "Фрундик");
    fake.clock.advance(2000);
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");

    optionsWindow->runningTitleButton->click();
    fake.clock.advance(154);
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    fake.clock.advance(1);
    EXPECT_EQ(controlPanel->Caption(), "фрундиК");
    EXPECT_EQ(fake.app.title(), "фрундиК");
}

TEST_F(Options, TitleOnWhileItRunsKeepsItsRhythm) {
    fake.clock.advance(200);
    const platform::Millis due = controlPanel->titleTimer.dueAt();
    optionsWindow->runningTitleButton->click();
    EXPECT_EQ(controlPanel->titleTimer.dueAt(), due);
}

TEST_F(Options, PreviewRunsThroughTheSevenSpellingsEvery1085MsHiddenAndWithAPlainTitle) {
    optionsWindow->plainTitleButton->click();
    optionsWindow->okButton->click();
    ASSERT_FALSE(optionsWindow->isVisible());
    const QStringList cycle{"Фрундик", "фРундик", "фрУндик", "фруНдик", "фрунДик", "фрундИк", "фрундиК"};
    for (int round = 0; round < 2; ++round) {
        for (const QString& variant : cycle) {
            fake.clock.advance(155);
            EXPECT_EQ(optionsWindow->runningTitleButton->text(), variant);
        }
    }
    EXPECT_EQ(optionsWindow->plainTitleButton->text(), "Фрундик");
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
}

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
    optionsWindow->noTransparencyButton->click();
    expectLook(*program, {255, 255, 255, false});
    optionsWindow->semiTransparencyButton->click();
    expectLook(*program, {225, 255, 235, false});
    controlPanel->setAlphaBlendValue(150);
    optionsWindow->fullTransparencyButton->click();
    expectLook(*program, {225, 150, 235, true});
    optionsWindow->noTransparencyButton->click();
    expectLook(*program, {255, 255, 255, false});
}

TEST_F(Options, FullTransparencyNeitherDrawsNorHitsCream) {
    fake.clock.advance(1000);
    optionsWindow->fullTransparencyButton->click();
    struct Spot {
        platform::Form* window;
        QPoint cream, control;  // a cream spot (inside a group box on the options window) and a control
    };
    for (const Spot& s : {Spot{optionsWindow, {200, 44}, optionsWindow->okButton->geometry().center()},
                          Spot{controlPanel, {100, 145}, controlPanel->aboutButton->geometry().center()},
                          Spot{tipsWindow,
                               {200, 4},
                               tipsWindow->findChild<QWidget*>("creaturePicture")->geometry().center()}}) {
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
    optionsWindow->noTransparencyButton->click();
    EXPECT_TRUE(optionsWindow->mask().isEmpty());
}

TEST_F(Options, OKHidesItAndTheOptionsButtonShowsItWhereItWas) {
    optionsWindow->moveTo(100, 90);
    optionsWindow->okButton->click();
    EXPECT_FALSE(optionsWindow->isVisible());
    controlPanel->optionsButton->click();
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
        fake.screen.size = GetParam().screen;
        fake.frames.frame = QMargins(3, 19, 3, 3);
        ProgramFixture::SetUp();
        controlPanel->optionsButton->click();
    }
};

TEST_P(OptionsOnAScreen, OpensWhereDesignedOrAsNearAsTheScreenHoldsItWhole) {
    const QSize drawn = optionsWindow->drawnSize();
    EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), GetParam().place);
    EXPECT_TRUE(QRect(QPoint(), GetParam().screen)
                    .contains(QRect(QPoint(optionsWindow->Left(), optionsWindow->Top()), drawn)));
}

INSTANTIATE_TEST_SUITE_P(Screens, OptionsOnAScreen,
                         ::testing::Values(SmallScreenCase{{1024, 768}, {333, 271}},
                                           SmallScreenCase{{683, 384}, {216, 182}},
                                           SmallScreenCase{{512, 384}, {45, 182}}));

TEST_F(Options, AutostartButtonsWriteOnAndOffEachTime) {
    optionsWindow->autostartOnButton->click();
    optionsWindow->autostartOnButton->click();
    optionsWindow->autostartOffButton->click();
    EXPECT_EQ(fake.autostart.written, (std::vector<std::string>{"on", "on", "off"}));
}

struct AutostartFailureCase {
    QPushButton* OptionsWindow::*button;
    const char* failure;
    QString shown;
};

TEST_F(Options, AutostartFailureIsReportedWhileTimersRunAndTheProgramGoesOn) {
    const std::vector<AutostartFailureCase> table{
        {&OptionsWindow::autostartOnButton, platform::kCannotCreatePlace, "Failed to create key Run."},
        {&OptionsWindow::autostartOffButton, platform::kCannotWriteSetting,
         "Failed to set data for 'frund.exe'."},
    };
    fake.dialogs.openMs = 310;
    for (const AutostartFailureCase& row : table) {
        fake.dialogs.shown.clear();
        fake.autostart.failWith = row.failure;
        const QString titleBefore = fake.app.title();
        (optionsWindow->*row.button)->click();
        // The box bears the title of the moment it opened; the title ran on while it was up.
        EXPECT_EQ(fake.dialogs.shown, (std::vector<ShownBox>{{titleBefore, row.shown, true}}));
        EXPECT_NE(fake.app.title(), titleBefore);
        EXPECT_TRUE(optionsWindow->isVisible());
        EXPECT_EQ(QPoint(optionsWindow->Left(), optionsWindow->Top()), QPoint(333, 271));
    }
    fake.autostart.failWith.reset();
    optionsWindow->autostartOnButton->click();
    EXPECT_EQ(fake.autostart.written, std::vector<std::string>{"on"});
    EXPECT_TRUE(controlPanel->isVisible());
}

}  // namespace
