#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <ostream>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit6.h"

namespace {

QRect outer(const platform::Form* f) {
    return {f->Left(), f->Top(), f->Width(), f->Height()};
}

// The window set on a 1024 x 768 screen once the panel has faded in and docked at 765, 580.
class Stealth : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        fake.clock.advance(700);
        ASSERT_TRUE(Form3->Button3->isVisible());
    }
    // The pointer moves over the middle of a control, through the panel's own window as the real mouse would.
    static void hover(QWidget* w) {
        const QPoint at = w->mapTo(Form3, w->rect().center());
        QMouseEvent event(QEvent::MouseMove, at, at, Form3->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Form3->windowHandle(), &event);
    }
};

TEST_F(Stealth, EnteringShrinksThePanelToTheFaintButtonAndHandsCareToSelfCare) {
    state().CareMode = CareModeCode::Manual;
    state().Action = ActionCode::EatPorridge;
    Form3->Button3->click();
    EXPECT_EQ(Form3->frame(), platform::Form::Frame::None);
    EXPECT_EQ(outer(Form3), QRect(805, 600, 41, 25));
    EXPECT_EQ(Form3->AlphaBlendValue(), 150);
    EXPECT_EQ(Form3->Button3->pos(), QPoint(0, 0));
    EXPECT_EQ(Form3->childAt(20, 12), Form3->Button3);
    EXPECT_FALSE(Form3->Button11->isVisible());
    EXPECT_EQ(Form1->AlphaBlendValue(), 50);
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(state().Stealth, 1);
    EXPECT_EQ(state().CareMode, CareModeCode::Watch);
    EXPECT_EQ(state().Action, ActionCode::EatPorridge);
    EXPECT_EQ(Form3->alfa.Interval(), 0);
    EXPECT_FALSE(Form3->alfa.running());
}

TEST_F(Stealth, LeavingDocksTheFullPanelAndSetsTheCreatureWalkingRight) {
    Form3->Button3->click();
    fake.clock.advance(500);
    state().CareMode = CareModeCode::SeekFood;
    state().Action = ActionCode::EatBurger;
    Form3->Button3->click();
    EXPECT_EQ(Form3->frame(), platform::Form::Frame::ToolWindow);
    EXPECT_EQ(outer(Form3), QRect(765, 580, 259, 163));
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
    EXPECT_EQ(Form3->Button3->pos(), QPoint(40, 0));
    EXPECT_TRUE(Form3->Button11->isVisible());
    EXPECT_EQ(Form1->AlphaBlendValue(), 255);
    EXPECT_FALSE(Form6->isVisible());  // until the book button shows it
    EXPECT_EQ(state().Stealth, 0);
    EXPECT_EQ(state().CareMode, CareModeCode::SeekFood);
    EXPECT_EQ(state().Action, ActionCode::WalkRight);
    EXPECT_EQ(Form3->alfa.Interval(), 100);
    EXPECT_FALSE(Form3->alfa.running());
}

// Framing the panel anew, a loaded window manager may first report the place the frameless panel had, which
// the guess of a thin frame would take for a move: the real frame, once told, docks the panel all the same.
TEST_F(Stealth, LeavingDocksByTheNewFrameWhateverPlaceIsReportedBeforeIt) {
    Form3->Button3->click();
    fake.frames.frame = std::nullopt;
    Form3->Button3->click();
    fake.frames.reportedOrigin = QPoint(765, 580);
    QMoveEvent stale(Form3->pos(), Form3->pos());
    QCoreApplication::sendEvent(Form3, &stale);
    fake.frames.reportedOrigin.reset();
    fake.frames.tell({5, 29, 5, 5}, {Form3});
    // Where the dock puts a panel that this frame makes 267 x 176.
    EXPECT_EQ(QPoint(Form3->Left(), Form3->Top()), QPoint(757, 567));
}

struct PlaceCase {
    const char* what;
    bool collapse;
    QPoint draggedTo;  // null: docked
    QRect stealth;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }
};

class StealthPlace : public Stealth, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StealthPlace, TheButtonLandsWhereItWasAndTheFullPanelComesBackDocked) {
    const PlaceCase& c = GetParam();
    if (c.collapse) {
        Form3->Button11->click();
        ASSERT_EQ(Form3->Height(), 47);
    }
    if (!c.draggedTo.isNull()) {
        Form3->moveTo(c.draggedTo.x(), c.draggedTo.y());
    }
    Form3->Button3->click();
    EXPECT_EQ(outer(Form3), c.stealth);
    Form3->Button3->click();
    EXPECT_EQ(outer(Form3), QRect(765, 580, 259, 163));
}

INSTANTIATE_TEST_SUITE_P(Places, StealthPlace,
                         ::testing::Values(PlaceCase{"docked", false, {}, {805, 600, 41, 25}},
                                           PlaceCase{"collapsed", true, {}, {805, 600, 41, 25}},
                                           PlaceCase{"dragged", false, {100, 200}, {140, 220, 41, 25}},
                                           PlaceCase{
                                               "collapsed and dragged", true, {3, 0}, {43, 20, 41, 25}}));

TEST_F(Stealth, TheMouseOverTheButtonClosesTheMenusButKeepsItFaint) {
    Form3->Button3->click();
    Form3->Button5->show();
    hover(Form3->Button3);
    EXPECT_FALSE(Form3->Button5->isVisible());
    EXPECT_EQ(Form3->AlphaBlendValue(), 150);

    Form3->Button3->click();
    Form3->setAlphaBlendValue(100);
    hover(Form3->Button7);
    EXPECT_EQ(Form3->AlphaBlendValue(), 255);
}

// The presets that give the panel an opacity give it in stealth mode too, and the mouse over the button
// leaves it so until the mode ends; full transparency leaves the faint button faint.
TEST_F(Stealth, PresetsMakeTheButtonOpaqueUntilTheModeEnds) {
    Form3->Button19->click();
    Form3->Button3->click();
    Form4->presetClick(rules::Transparency::Full);
    EXPECT_EQ(Form3->AlphaBlendValue(), 150);
    for (const rules::Transparency preset : {rules::Transparency::Semi, rules::Transparency::None}) {
        Form3->setAlphaBlendValue(150);
        Form4->presetClick(preset);
        hover(Form3->Button3);
        EXPECT_EQ(Form3->AlphaBlendValue(), 255) << static_cast<int>(preset);
    }
    Form3->Button3->click();
    Form3->Button3->click();
    EXPECT_EQ(Form3->AlphaBlendValue(), 150);
}

TEST_F(Stealth, TheTimersRunOnAndTheCreatureKeepsWalking) {
    Form3->Button3->click();
    const int left = Form1->Left();
    const QString caption = Form3->Caption();
    fake.clock.advance(600);
    EXPECT_NE(Form1->Left(), left);
    EXPECT_NE(Form3->Caption(), caption);
}

}  // namespace
