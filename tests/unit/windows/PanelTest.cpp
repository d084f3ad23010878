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

#include "Forms.h"
#include "OffscreenFonts.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit6.h"
#include "platform/TaskbarEntry.h"
#include "platform/widgets/NeedBar.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpeedButton.h"

namespace {

// The whole window set on a 1024 x 768 screen, with the panel shown. The mouse goes to the panel's
// QWindow, so Qt itself picks the control under it, as with the real mouse.
class Panel : public ProgramFixture {
protected:
    QWidget* control(const char* name) const { return Form3->findChild<QWidget*>(QString::fromLatin1(name)); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, at, Form3->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(Form3->windowHandle(), &event);
    }
    // The pointer arrives on a spot of the control that no other control covers.
    void moveOnto(QWidget* w) {
        for (int y = 0; y < w->height(); ++y) {
            for (int x = 0; x < w->width(); ++x) {
                const QPoint at = w->mapTo(Form3, QPoint(x, y));
                if (Form3->childAt(at) == w) {
                    mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                    return;
                }
            }
        }
        ADD_FAILURE() << w->objectName().toStdString() << " is covered all over";
    }
    void moveToBackground(QPoint at = {3, 100}) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void click(QWidget* w) {
        const QPoint at = w->mapTo(Form3, w->rect().center());
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

const std::vector<const char*> kItemControls{
    "Button5", "Button12", "Button13", "Button15", "Button6", "Button21", "Button17", "Button18",
    "Image4",  "Image5",   "Image6",   "Image7",   "Image8",  "Image12",  "Image10",  "Image11"};

struct HoverCase {
    const char* over;  // the control the mouse moves onto; null: the panel's background
    std::vector<const char*> shows, hides, leaves;
};

// Every item control is named once in each row.
const std::vector<HoverCase> kHoverCases{
    {nullptr, {}, kItemControls, {}},
    {"Button14",
     {"Button5", "Button12", "Button13"},
     {"Button15", "Button6", "Button21", "Image7", "Image8", "Image12", "Button17", "Button18", "Image10",
      "Image11"},
     {"Image4", "Image5", "Image6"}},
    {"Button16",
     {"Button15", "Button6", "Button21"},
     {"Button5", "Button12", "Button13", "Image4", "Image5", "Image6", "Button17", "Button18", "Image10",
      "Image11", "Image12"},
     {"Image7", "Image8"}},
    {"Button8",
     {"Button17", "Button18"},
     {"Button5", "Button12", "Button13", "Button15", "Button6", "Button21", "Image4", "Image5", "Image6",
      "Image7", "Image8", "Image12", "Image10", "Image11"},
     {}},
    {"Button5", {"Image4"}, {"Image5", "Image6"}, {}},
    {"Button12", {"Image5"}, {"Image4", "Image6"}, {}},
    {"Button13", {"Image6"}, {"Image4", "Image5"}, {}},
    {"Button15", {"Image7"}, {"Image8", "Image12"}, {}},
    {"Button6", {"Image8"}, {"Image7", "Image12", "Button5", "Button12", "Button13"}, {}},
    {"Button21", {"Image12"}, {"Image7", "Image8", "Button5", "Button12", "Button13"}, {}},
    {"Button17", {"Image10"}, {"Image11"}, {}},
    {"Button18", {"Image11"}, {"Image10"}, {}},
};

// What a row does not name it leaves as it was.
TEST_F(Panel, HoverHandlersShowHideAndLeaveTheItemControls) {
    for (const HoverCase& c : kHoverCases) {
        for (bool before : {true, false}) {
            SCOPED_TRACE(std::string(c.over ? c.over : "background") +
                         (before ? " over all shown" : " over none"));
            moveToBackground({3, 140});
            for (const char* name : kItemControls) {
                control(name)->setVisible(before);
            }
            if (c.over) {
                control(c.over)->show();
            }
            Form3->setAlphaBlendValue(40);
            if (c.over) {
                moveOnto(control(c.over));
            } else {
                moveToBackground();
            }
            EXPECT_EQ(Form3->AlphaBlendValue(), 255);
            for (const char* name : kItemControls) {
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
    moveOnto(Form3->Button14);
    moveOnto(Form3->Button5);
    ASSERT_TRUE(Form3->Image4->isVisible());
    for (const char* none : {"Image4", "Label4", "SpeedButton5", "Button19", "Button20", "Button23"}) {
        moveOnto(control(none));
        EXPECT_TRUE(Form3->Button5->isVisible()) << none;
        EXPECT_TRUE(Form3->Image4->isVisible()) << none;
    }
    Form3->Image9->setLevel(50);  // the red background shows beside the boredom bar
    for (const char* general : {"Label3", "Image9", "SB2", "SpeedButton3", "Shape1", "Panel1", "Button9"}) {
        moveOnto(Form3->Button14);
        moveOnto(control(general));
        EXPECT_FALSE(Form3->Button5->isVisible()) << general;
    }
}

TEST_F(Panel, BackgroundKeepsTheStealthOpacity) {
    Form3->alfa.setInterval(0);
    Form3->setAlphaBlendValue(60);
    moveToBackground();
    EXPECT_EQ(Form3->AlphaBlendValue(), 60);
    moveOnto(Form3->Button14);
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
}

struct StackCase {
    const char* shown;
    QPoint at;
    const char* onTop;
};

TEST_F(Panel, ItemButtonsCoverTheTopBarAndToyPicturesCoverTheSmallButtons) {
    const std::vector<StackCase> cases{
        {"Button5", {40, 30}, "Button5"},     // the lowest rows of the top bar
        {"Button17", {160, 28}, "Button17"},  // and of the menu button above it
        {"Image4", {10, 40}, "Image4"},       // over the sleep label
        {"Image10", {135, 50}, "Image10"},    // over the plus and lock buttons
        {"Image7", {100, 60}, "Image7"},      // under the ice cream button once it shows
    };
    for (const StackCase& c : cases) {
        control(c.shown)->show();
        EXPECT_EQ(Form3->childAt(c.at)->objectName(), c.onTop) << c.shown;
    }
    Form3->Button12->show();
    EXPECT_EQ(Form3->childAt(100, 60), Form3->Button12);
    EXPECT_EQ(Form3->childAt(190, 10), Form3->Button10);
}

TEST_F(Panel, EveryCaptionFitsItsControl) {
    SKIP_WITHOUT_OFFSCREEN_FONTS();
    for (QPushButton* b : Form3->findChildren<QPushButton*>()) {
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2)
            << b->objectName().toStdString();
    }
    for (QLabel* l : Form3->findChildren<QLabel*>()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        EXPECT_LE(l->fontMetrics().height(), l->height() + 2) << l->objectName().toStdString();
    }
}

TEST_F(Panel, FadesInInThirteenTicksThenShowsTheStealthButton) {
    for (int tick = 1; tick <= 12; ++tick) {
        fake.clock.advance(50);
        EXPECT_EQ(Form3->AlphaBlendValue(), 20 * tick);
        EXPECT_FALSE(Form3->Button3->isVisible());
    }
    fake.clock.advance(50);
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
    EXPECT_TRUE(Form3->Button3->isVisible());
    EXPECT_EQ(Form3->Timer11.Interval(), 0);
}

TEST_F(Panel, HoverDuringTheFadeEndsItAtTheNextTick) {
    fake.clock.advance(100);
    moveToBackground();
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
    fake.clock.advance(50);
    EXPECT_TRUE(Form3->Button3->isVisible());
    EXPECT_EQ(Form3->Timer11.Interval(), 0);
}

TEST_F(Panel, DocksOnceAtTheBottomRightCorner) {
    fake.clock.advance(100);
    EXPECT_EQ(Form3->Left(), 765);
    EXPECT_EQ(Form3->Top(), 580);
    EXPECT_EQ(Form3->Timer5.Interval(), 0);
    Form3->moveTo(10, Form3->Top());
    fake.clock.advance(500);
    EXPECT_EQ(Form3->Left(), 10);
}

TEST_F(Panel, CollapseTogglesBetweenFullAndCaptionHeight) {
    click(Form3->Button11);
    EXPECT_EQ(Form3->Height(), 47);
    EXPECT_EQ(Form3->Width(), 262);
    Form3->Button11Click();
    EXPECT_EQ(Form3->Height(), 163);
    Form3->setHeight(100);
    Form3->Button11Click();
    EXPECT_EQ(Form3->Height(), 163);
}

TEST_F(Panel, TitleCyclesThroughTheSevenSpellingsIn1085Ms) {
    const QStringList titles{"Фрундик", "фРундик", "фрУндик", "фруНдик",
                             "фрунДик", "фрундИк", "фрундиК", "Фрундик"};
    for (const QString& title : titles) {
        fake.clock.advance(155);
        EXPECT_EQ(Form3->Caption(), title);
        EXPECT_EQ(fake.app.title(), title);
    }
    EXPECT_EQ(fake.clock.now(), 1085 + 155);
    state().TitleStep = 0;
    fake.clock.advance(155);
    EXPECT_EQ(Form3->Caption(), "Фрундик");
    EXPECT_EQ(state().TitleStep, 0);
}

TEST_F(Panel, ExitPlaysTheGoodbyeWithEveryWindowStillUpThenCloses) {
    fake.sound.lengthMs = 1500;
    click(Form3->Button1);
    EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/2.wav")});
    EXPECT_EQ(state().ProgramDir, QDir::toNativeSeparators("/opt/frund").toStdString());
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(Panel, ExitWithoutTheProgramsFolderPlaysNoFile) {
    fake.app.dir.clear();
    click(Form3->Button1);
    EXPECT_EQ(fake.sound.played, QStringList{QString()});
}

TEST_F(Panel, CloseFromTheFrameSaysGoodbyeLikeExit) {
    Form3->QWidget::close();
    EXPECT_EQ(fake.sound.played, QStringList{QDir::toNativeSeparators("/opt/frund/2.wav")});
    EXPECT_TRUE(Form3->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(Panel, ExitWithSoundOffIsSilent) {
    state().SoundOn = 0;
    Form3->Button1Click();
    EXPECT_TRUE(fake.sound.played.isEmpty());
}

TEST_F(Panel, MinimiseAsksTheApplicationAndHidesOnlyTheFoodButtons) {
    const struct {
        QWidget* control;
        bool hidden;
    } rows[] = {
        {Form3->Button5, true}, {Form3->Button12, true},  {Form3->Button13, true},
        {Form3->Image4, false}, {Form3->Button15, false},
    };
    for (const auto& row : rows) {
        row.control->show();
    }
    Form3->Button10Click();
    EXPECT_EQ(fake.app.minimizeCalls, 1);
    for (const auto& row : rows) {
        EXPECT_EQ(row.control->isVisibleTo(Form3), !row.hidden) << row.control->objectName().toStdString();
    }
}

TEST_F(Panel, OptionsButtonShowsTheOptionsWindow) {
    click(Form3->Button19);
    EXPECT_TRUE(Form4->isVisible());
    click(Form3->Button19);
    EXPECT_TRUE(Form4->isVisible());
}

TEST_F(Panel, TaskbarEntryTakesEveryWindowAwayAndBringsBackTheShownOnes) {
    platform::TaskbarEntry entry;
    entry.setWindow(Form3);
    entry.minimize();
    EXPECT_TRUE(entry.minimized());
    EXPECT_TRUE(Form3->isMinimized()) << "the panel keeps the entry";
    for (QWidget* w : std::initializer_list<QWidget*>{Form1, Form6}) {
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    fake.clock.advance(1000);  // timers run on meanwhile
    EXPECT_EQ(Form3->Left(), 765);

    // The window manager brings the panel back from its icon.
    Form3->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(entry.minimized());
    EXPECT_FALSE(Form4->isVisible());  // hidden before, so it stays hidden
    for (QWidget* w : std::initializer_list<QWidget*>{Form3, Form1, Form6}) {
        EXPECT_TRUE(w->isVisible() && !w->isMinimized()) << w->objectName().toStdString();
    }
}

struct MeterCase {
    const char* plus;
    platform::NeedBar* TForm3::*bar;
};

TEST_F(Panel, PlusButtonsRefillTo101AndLocksFreezeTheirLevel) {
    const std::vector<MeterCase> rows{{"SpeedButton4", &TForm3::Image1},
                                      {"SpeedButton3", &TForm3::Image2},
                                      {"SpeedButton2", &TForm3::Image3},
                                      {"SpeedButton1", &TForm3::Image9}};
    for (const MeterCase& row : rows) {
        click(control(row.plus));
        EXPECT_EQ((Form3->*row.bar)->level(), 101) << row.plus;
        EXPECT_EQ((Form3->*row.bar)->width(), 101) << row.plus;
    }
    click(Form3->SB2);
    EXPECT_EQ(state().LockHunger, 1);
    EXPECT_TRUE(Form3->SB2->isDown());
    Form3->Timer1Timer();
    EXPECT_EQ(Form3->Image1->level(), 100);
    EXPECT_EQ(Form3->Image2->level(), 101);
    click(Form3->SB2);
    EXPECT_EQ(state().LockHunger, 0);
    EXPECT_FALSE(Form3->SB2->isDown());
}

TEST_F(Panel, MeterTickDrainsTheBarsAtItsPeriod) {
    state().Action = ActionCode::WalkLeft;
    Form3->Timer2.setEnabled(false);
    Form3->Timer3.setEnabled(false);
    fake.clock.advance(5000);
    EXPECT_EQ(Form3->Image1->level(), 99);
    EXPECT_EQ(Form3->Image2->level(), 97);
    EXPECT_EQ(Form3->Image3->level(), 95);
    EXPECT_EQ(Form3->Image9->level(), 98);
}

TEST_F(Panel, ItemClicksSetTheActionAndRearrangeTheMenus) {
    moveOnto(Form3->Button16);
    moveOnto(Form3->Button6);
    // The click hides the button under the still pointer: what comes up beneath it is no movement.
    click(Form3->Button6);
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    EXPECT_EQ(state().CareMode, CareModeCode::Manual);
    EXPECT_TRUE(Form3->Button5->isVisible());  // the food buttons come up from the drink menu
    EXPECT_FALSE(Form3->Button6->isVisible());
    EXPECT_TRUE(Form3->Button21->isVisible());

    click(Form3->Button5);
    EXPECT_EQ(state().Action, ActionCode::EatPorridge);
    EXPECT_FALSE(Form3->Button5->isVisible());
    moveOnto(Form3->Button14);
    click(Form3->Button5);
    EXPECT_EQ(state().Action, ActionCode::WalkLeft);
}

TEST_F(Panel, MenuButtonsAndSleepRunTheirCommands) {
    fake.random.queued = {1};
    click(Form3->Button14);
    EXPECT_EQ(state().Action, ActionCode::EatBurger);
    click(Form3->Button8);
    EXPECT_EQ(state().Action, ActionCode::Player);  // the scripted draw is 0 once the queue is empty
    click(Form3->Button16);
    EXPECT_EQ(state().Action, ActionCode::DrinkCola);
    click(Form3->Button4);
    EXPECT_EQ(state().Action, ActionCode::Sleep);
}

}  // namespace
