/*
 * Checks the control panel by mouse and by clock. Mouse events are sent to the panel's native
 * window, so a hover or click reaches whatever control lies on top at that spot; the fake clock
 * runs the fade-in, docking, title and meter timers without real waiting. Results are read from
 * the widgets, from the shared program state and from the fakes that record sounds, titles and
 * minimise requests. Visibility carries over from step to step within a test, so the order of
 * moves and clicks matters, and closing the panel needs the event queue to be run.
 */
#include <gtest/gtest.h>

#include <QDir>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <string_view>
#include <vector>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OffscreenFonts.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"
#include "platform/TaskbarEntry.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpeedButton.h"

namespace {

// The whole window set on a 1024 x 768 screen, with the panel shown. The mouse goes to the panel's
// QWindow, so Qt itself picks the control under it, as with the real mouse.
class Panel : public ProgramFixture {
protected:
    // Finds a control by object name whatever its class, which the name tables need because they
    // mix buttons and pictures. An unknown name gives null and the callers do not test for it, so
    // the names in the tables have to match the widgets.
    QWidget* control(const char* name) const {
        return controlPanel->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // The argument button is the one that changed and held the ones down afterwards, which is why
    // a release passes the left button with none held. The panel has to have been shown, or it has
    // no native window to send to. The event is handled before the call returns.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, controlPanel->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(controlPanel->windowHandle(), &event);
    }
    // The pointer arrives on a spot of the control that no other control covers.
    void moveOnto(QWidget* w) {
        // childAt() gives the topmost visible child, so the scan from the top left ends at the
        // first pixel where the control itself would be hit. A hidden or wholly covered control
        // has no such pixel; that is recorded as a failure and the test goes on without a move.
        for (int y = 0; y < w->height(); ++y) {
            for (int x = 0; x < w->width(); ++x) {
                const QPoint at = w->mapTo(controlPanel, QPoint(x, y));
                if (controlPanel->childAt(at) == w) {
                    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                    return;
                }
            }
        }
        ADD_FAILURE() << w->objectName().toStdString() << " is covered all over";
    }
    void moveToBackground(QPoint at = {3, 100}) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void click(QWidget* w) {
        // Unlike moveOnto() this takes the centre without looking whether something lies over it;
        // a covering control would get the click.
        const QPoint at = w->mapTo(controlPanel, w->rect().center());
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

// Has to stand above kHoverCases, whose background row copies it: objects at this level are
// initialised in the order they are defined.
const std::vector<const char*> kItemControls{
    "porridgeButton",  "iceCreamButton",  "burgerButton",  "coffeeButton",
    "colaButton",      "waterButton",     "ballButton",    "playerButton",
    "porridgePicture", "iceCreamPicture", "burgerPicture", "coffeePicture",
    "colaPicture",     "waterPicture",    "ballPicture",   "playerPicture"};

struct HoverCase {
    const char* over;  // the control the mouse moves onto; null: the panel's background
    std::vector<const char*> shows, hides, leaves;
};

// Every item control is named once in each row.
const std::vector<HoverCase> kHoverCases{
    {nullptr, {}, kItemControls, {}},
    {"eatButton",
     {"porridgeButton", "iceCreamButton", "burgerButton"},
     {"coffeeButton", "colaButton", "waterButton", "coffeePicture", "colaPicture", "waterPicture",
      "ballButton", "playerButton", "ballPicture", "playerPicture"},
     {"porridgePicture", "iceCreamPicture", "burgerPicture"}},
    {"drinkButton",
     {"coffeeButton", "colaButton", "waterButton"},
     {"porridgeButton", "iceCreamButton", "burgerButton", "porridgePicture", "iceCreamPicture",
      "burgerPicture", "ballButton", "playerButton", "ballPicture", "playerPicture", "waterPicture"},
     {"coffeePicture", "colaPicture"}},
    {"playButton",
     {"ballButton", "playerButton"},
     {"porridgeButton", "iceCreamButton", "burgerButton", "coffeeButton", "colaButton", "waterButton",
      "porridgePicture", "iceCreamPicture", "burgerPicture", "coffeePicture", "colaPicture", "waterPicture",
      "ballPicture", "playerPicture"},
     {}},
    {"porridgeButton", {"porridgePicture"}, {"iceCreamPicture", "burgerPicture"}, {}},
    {"iceCreamButton", {"iceCreamPicture"}, {"porridgePicture", "burgerPicture"}, {}},
    {"burgerButton", {"burgerPicture"}, {"porridgePicture", "iceCreamPicture"}, {}},
    {"coffeeButton", {"coffeePicture"}, {"colaPicture", "waterPicture"}, {}},
    {"colaButton",
     {"colaPicture"},
     {"coffeePicture", "waterPicture", "porridgeButton", "iceCreamButton", "burgerButton"},
     {}},
    {"waterButton",
     {"waterPicture"},
     {"coffeePicture", "colaPicture", "porridgeButton", "iceCreamButton", "burgerButton"},
     {}},
    {"ballButton", {"ballPicture"}, {"playerPicture"}, {}},
    {"playerButton", {"playerPicture"}, {"ballPicture"}, {}},
};

// What a row does not name it leaves as it was.
TEST_F(Panel, HoverHandlersShowHideAndLeaveTheItemControls) {
    for (const HoverCase& c : kHoverCases) {
        // Both starting states are needed: a control to be shown proves something when it starts
        // hidden, one to be hidden when it starts shown, and one to be left alone when it keeps
        // either.
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(c.over ? c.over : "background") +
                         (before ? " over all shown" : " over none"));
            // The pointer is parked first because reaching the background hides the item controls
            // and would undo the visibility set next. It waits at (3, 140) so that the later move
            // to (3, 100) is still a movement.
            moveToBackground({3, 140});
            for (const char* name : kItemControls) {
                control(name)->setVisible(before);
            }
            if (c.over) {
                // In the round with everything hidden an item button has to be shown before the
                // pointer can land on it. Its own visibility then no longer says anything, so the
                // last branch below leaves it out.
                control(c.over)->show();
            }
            // A low opacity set beforehand, so that the 255 below has to come from the hover.
            controlPanel->setAlphaBlendValue(40);
            if (c.over) {
                moveOnto(control(c.over));
            } else {
                moveToBackground();
            }
            EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
            for (const char* name : kItemControls) {
                // Compares the characters: == on two const char* would compare addresses, and
                // equal literals need not share one.
                const auto named = [name](const std::vector<const char*>& list) {
                    return std::find_if(list.begin(), list.end(), [name](const char* n) {
                               return std::string_view(n) == name;
                           }) != list.end();
                };
                if (named(c.shows)) {
                    EXPECT_TRUE(control(name)->isVisible()) << name;
                } else if (named(c.hides)) {
                    EXPECT_FALSE(control(name)->isVisible()) << name;
                } else if (c.over == nullptr || std::string_view(c.over) != name) {
                    EXPECT_EQ(control(name)->isVisible(), before) << name;
                }
            }
        }
    }
}

TEST_F(Panel, ControlsWithoutHandlerLeaveAnOpenMenuOpen) {
    moveOnto(panelControl("eatButton"));
    moveOnto(panelControl("porridgeButton"));
    ASSERT_TRUE(panelControl<platform::PictureBox>("porridgePicture")->isVisible());
    for (const char* none :
         {"porridgePicture", "versionLabel", "tipsButton", "optionsButton", "comeButton", "runAwayButton"}) {
        moveOnto(control(none));
        EXPECT_TRUE(panelControl("porridgeButton")->isVisible()) << none;
        EXPECT_TRUE(panelControl<platform::PictureBox>("porridgePicture")->isVisible()) << none;
    }
    panelControl<platform::NeedBar>("boredomBar")
        ->setLevel(50);  // the red background shows beside the boredom bar
    for (const char* general : {"thirstLabel", "boredomBar", "hungerLock", "hungerRefill", "meterBackground",
                                "topBar", "aboutButton"}) {
        moveOnto(panelControl("eatButton"));
        moveOnto(control(general));
        EXPECT_FALSE(panelControl("porridgeButton")->isVisible()) << general;
    }
}

TEST_F(Panel, BackgroundKeepsTheStealthOpacity) {
    state().Stealth = 1;
    controlPanel->setAlphaBlendValue(60);
    moveToBackground();
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 60);
    moveOnto(panelControl("eatButton"));
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
}

struct StackCase {
    const char* shown;
    QPoint at;
    const char* onTop;
};

TEST_F(Panel, ItemButtonsCoverTheTopBarAndToyPicturesCoverTheSmallButtons) {
    const std::vector<StackCase> cases{
        {"porridgeButton", {40, 30}, "porridgeButton"},    // the lowest rows of the top bar
        {"ballButton", {160, 28}, "ballButton"},           // and of the menu button above it
        {"porridgePicture", {10, 40}, "porridgePicture"},  // over the sleep label
        {"ballPicture", {135, 50}, "ballPicture"},         // over the plus and lock buttons
        {"coffeePicture", {100, 60}, "coffeePicture"},     // under the ice cream button once it shows
    };
    // Controls shown by earlier rows stay up, so the rows build on one another. The coffee picture
    // has to be checked before the ice cream button is shown, which then takes the same point,
    // (100, 60), from it.
    for (const StackCase& c : cases) {
        control(c.shown)->show();
        EXPECT_EQ(controlPanel->childAt(c.at)->objectName(), c.onTop) << c.shown;
    }
    panelControl("iceCreamButton")->show();
    EXPECT_EQ(controlPanel->childAt(100, 60), panelControl("iceCreamButton"));
    EXPECT_EQ(controlPanel->childAt(190, 10), panelControl("minimiseButton"));
}

TEST_F(Panel, EveryCaptionFitsItsControl) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    for (QPushButton* b : controlPanel->findChildren<QPushButton*>()) {
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2)
            << b->objectName().toStdString();
    }
    for (QLabel* l : controlPanel->findChildren<QLabel*>()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        EXPECT_LE(l->fontMetrics().height(), l->height() + 2) << l->objectName().toStdString();
    }
}

TEST_F(Panel, FadesInInThirteenTicksThenShowsTheStealthButton) {
    // Opacity grows by 20 a tick: 20 x 12 = 240 after 600 ms. The thirteenth step would give 260,
    // past the limit, so it ends at 255, brings the stealth button and stops the timer, which an
    // interval of 0 stands for.
    for (int tick = 1; tick <= 12; ++tick) {
        fake.clock.advance(50);
        EXPECT_EQ(controlPanel->AlphaBlendValue(), 20 * tick);
        EXPECT_FALSE(panelControl("stealthButton")->isVisible());
    }
    fake.clock.advance(50);
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
    EXPECT_TRUE(panelControl("stealthButton")->isVisible());
    EXPECT_EQ(controlPanel->fadeInTimer.Interval(), 0);
}

TEST_F(Panel, HoverDuringTheFadeEndsItAtTheNextTick) {
    // Two ticks have brought the opacity to 40 when the hover lifts it to 255. The next tick finds
    // nothing left to fade and finishes at once, instead of the eleven ticks that would have
    // remained.
    fake.clock.advance(100);
    moveToBackground();
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
    fake.clock.advance(50);
    EXPECT_TRUE(panelControl("stealthButton")->isVisible());
    EXPECT_EQ(controlPanel->fadeInTimer.Interval(), 0);
}

TEST_F(Panel, DocksOnceAtTheBottomRightCorner) {
    fake.clock.advance(100);
    // 765 + 262 = 1027 puts the right 3 columns beyond the 1024 px screen, and 580 + 163 = 743
    // leaves 25 px free at the bottom.
    EXPECT_EQ(controlPanel->Left(), 765);
    EXPECT_EQ(controlPanel->Top(), 580);
    EXPECT_EQ(controlPanel->dockTimer.Interval(), 0);
    controlPanel->moveTo(10, controlPanel->Top());
    fake.clock.advance(500);
    EXPECT_EQ(controlPanel->Left(), 10);
}

TEST_F(Panel, CollapseTogglesBetweenFullAndCaptionHeight) {
    click(panelControl("collapseButton"));
    EXPECT_EQ(controlPanel->Height(), 47);
    EXPECT_EQ(controlPanel->Width(), 262);
    controlPanel->collapseClick();
    EXPECT_EQ(controlPanel->Height(), 163);
    // A height that is neither 163 nor 47 goes to full, as the collapsed one does.
    controlPanel->setHeight(100);
    controlPanel->collapseClick();
    EXPECT_EQ(controlPanel->Height(), 163);
}

TEST_F(Panel, TitleCyclesThroughTheSevenSpellingsIn1085Ms) {
    const QStringList titles{"Фрундик", "фРундик", "фрУндик", "фруНдик",
                             "фрунДик", "фрундИк", "фрундиК", "Фрундик"};
    for (const QString& title : titles) {
        fake.clock.advance(155);
        EXPECT_EQ(controlPanel->Caption(), title);
        EXPECT_EQ(fake.app.title(), title);
    }
    EXPECT_EQ(fake.clock.now(), 1085 + 155);
    // Step 0 is a rest: a tick shows the plain name and does not move on from it.
    state().TitleStep = 0;
    fake.clock.advance(155);
    EXPECT_EQ(controlPanel->Caption(), "Фрундик");
    EXPECT_EQ(state().TitleStep, 0);
}

TEST_F(Panel, ExitPlaysTheGoodbyeWithEveryWindowStillUpThenCloses) {
    fake.sound.lengthMs = 1500;
    click(panelControl("exitButton"));
    EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/2.wav")});
    EXPECT_EQ(state().ProgramDir, QDir::toNativeSeparators("/opt/frund").toStdString());
    EXPECT_TRUE(controlPanel->isVisible());
    EXPECT_TRUE(creatureWindow->isVisible());
    // The close is put off, so the windows are still up when the click returns and the panel goes
    // once the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_FALSE(controlPanel->isVisible());
}

TEST_F(Panel, ExitWithoutTheProgramsFolderPlaysNoFile) {
    // Without a folder the sound is still asked for, with an empty name instead of a path built
    // from nothing.
    fake.app.dir.clear();
    click(panelControl("exitButton"));
    EXPECT_EQ(fake.sound.played, QStringList{QString()});
}

TEST_F(Panel, CloseFromTheFrameSaysGoodbyeLikeExit) {
    // Closes through the close event, as the frame's button would. That first close is held off
    // until the event queue has run.
    controlPanel->QWidget::close();
    EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/2.wav")});
    EXPECT_TRUE(controlPanel->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(controlPanel->isVisible());
}

TEST_F(Panel, ExitWithSoundOffIsSilent) {
    state().SoundOn = 0;
    controlPanel->exitClick();
    EXPECT_TRUE(fake.sound.played.isEmpty());
}

TEST_F(Panel, MinimiseAsksTheApplicationAndHidesOnlyTheFoodButtons) {
    const struct {
        QWidget* control;
        bool hidden;
    } rows[] = {
        {panelControl("porridgeButton"), true},
        {panelControl("iceCreamButton"), true},
        {panelControl("burgerButton"), true},
        {panelControl<platform::PictureBox>("porridgePicture"), false},
        {panelControl("coffeeButton"), false},
    };
    for (const auto& row : rows) {
        row.control->show();
    }
    controlPanel->minimiseClick();
    EXPECT_EQ(fake.app.minimizeCalls, 1);
    for (const auto& row : rows) {
        // isVisibleTo() asks whether the control would show if the panel did, so the answer does
        // not hang on the panel's own state after minimising.
        EXPECT_EQ(row.control->isVisibleTo(controlPanel), !row.hidden)
            << row.control->objectName().toStdString();
    }
}

TEST_F(Panel, OptionsButtonShowsTheOptionsWindow) {
    click(panelControl("optionsButton"));
    EXPECT_TRUE(optionsWindow->isVisible());
    click(panelControl("optionsButton"));
    EXPECT_TRUE(optionsWindow->isVisible());
}

TEST_F(Panel, TaskbarEntryTakesEveryWindowAwayAndBringsBackTheShownOnes) {
    platform::TaskbarEntry entry;
    entry.setWindow(controlPanel);
    entry.minimize();
    EXPECT_TRUE(entry.minimized());
    EXPECT_TRUE(controlPanel->isMinimized()) << "the panel keeps the entry";
    for (QWidget* w : std::initializer_list<QWidget*>{creatureWindow, tipsWindow}) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    fake.clock.advance(1000);  // timers run on meanwhile
    EXPECT_EQ(controlPanel->Left(), 765);

    // The window manager brings the panel back from its icon.
    controlPanel->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(entry.minimized());
    EXPECT_FALSE(optionsWindow->isVisible());  // hidden before, so it stays hidden
    for (QWidget* w : std::initializer_list<QWidget*>{controlPanel, creatureWindow, tipsWindow}) {
        // A minimised window still counts as visible in Qt, so both have to be asked.
        EXPECT_TRUE(w->isVisible() && !w->isMinimized()) << w->objectName().toStdString();
    }
}

struct MeterCase {
    const char* plus;
    const char* bar;
};

TEST_F(Panel, PlusButtonsRefillTo101AndLocksFreezeTheirLevel) {
    const std::vector<MeterCase> rows{{"sleepRefill", "sleepBar"},
                                      {"hungerRefill", "hungerBar"},
                                      {"thirstRefill", "thirstBar"},
                                      {"boredomRefill", "boredomBar"}};
    for (const MeterCase& row : rows) {
        click(control(row.plus));
        EXPECT_EQ(panelControl<platform::NeedBar>(row.bar)->level(), 101) << row.plus;
        EXPECT_EQ(panelControl<platform::NeedBar>(row.bar)->width(), 101) << row.plus;
    }
    click(panelControl<platform::SpeedButton>("hungerLock"));
    EXPECT_EQ(state().LockHunger, 1);
    EXPECT_TRUE(panelControl<platform::SpeedButton>("hungerLock")->isDown());
    // Called directly, with the clock standing still, so exactly one tick falls: sleep drops from
    // 101 to 100 while the locked hunger bar stays at 101.
    controlPanel->tickMeters();
    EXPECT_EQ(panelControl<platform::NeedBar>("sleepBar")->level(), 100);
    EXPECT_EQ(panelControl<platform::NeedBar>("hungerBar")->level(), 101);
    click(panelControl<platform::SpeedButton>("hungerLock"));
    EXPECT_EQ(state().LockHunger, 0);
    EXPECT_FALSE(panelControl<platform::SpeedButton>("hungerLock")->isDown());
}

TEST_F(Panel, MeterTickDrainsTheBarsAtItsPeriod) {
    state().Action = ActionCode::WalkLeft;
    // Self-care and death are switched off and the creature set walking, so that the meter tick
    // alone moves the levels in these 5000 ms, one period of the normal rhythm. The four expected
    // levels differ, which would show a drain applied to the wrong bar.
    controlPanel->selfCareTimer.setEnabled(false);
    controlPanel->deathTimer.setEnabled(false);
    fake.clock.advance(5000);
    EXPECT_EQ(panelControl<platform::NeedBar>("sleepBar")->level(), 99);
    EXPECT_EQ(panelControl<platform::NeedBar>("hungerBar")->level(), 97);
    EXPECT_EQ(panelControl<platform::NeedBar>("thirstBar")->level(), 95);
    EXPECT_EQ(panelControl<platform::NeedBar>("boredomBar")->level(), 98);
}

TEST_F(Panel, ItemClicksSetTheActionAndRearrangeTheMenus) {
    // Opening the drink menu hides the food buttons, so seeing porridge after the click proves
    // that the click itself brought it up.
    moveOnto(panelControl("drinkButton"));
    moveOnto(panelControl("colaButton"));
    // The click hides the button under the still pointer: what comes up beneath it is no movement.
    click(panelControl("colaButton"));
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    EXPECT_EQ(state().CareMode, CareModeCode::Manual);
    EXPECT_TRUE(panelControl("porridgeButton")->isVisible());  // the food buttons come up from the drink menu
    EXPECT_FALSE(panelControl("colaButton")->isVisible());
    EXPECT_TRUE(panelControl("waterButton")->isVisible());

    click(panelControl("porridgeButton"));
    EXPECT_EQ(state().Action, ActionCode::EatPorridge);
    EXPECT_FALSE(panelControl("porridgeButton")->isVisible());
    // The porridge button went away with its own click, so the eat menu has to be opened again
    // first. A second click on the item in progress ends it: the action becomes walking instead of
    // starting the meal again.
    moveOnto(panelControl("eatButton"));
    click(panelControl("porridgeButton"));
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);
}

TEST_F(Panel, MenuButtonsAndSleepRunTheirCommands) {
    // A menu button picks its item by a random draw. The queued 1 gives the burger; the later
    // draws are 0 and give the player and the cola.
    fake.random.queued = {1};
    click(panelControl("eatButton"));
    EXPECT_EQ(state().Action, ActionCode::EatBurger);
    click(panelControl("playButton"));
    EXPECT_EQ(state().Action, ActionCode::Player);  // the scripted draw is 0 once the queue is empty
    click(panelControl("drinkButton"));
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    click(panelControl("sleepButton"));
    EXPECT_EQ(state().Action, ActionCode::Sleep);
}

}  // namespace
