#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <ostream>

#include "ControlPanel.h"
#include "CreatureWindow.h"
#include "OptionsWindow.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"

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
        ASSERT_TRUE(panelControl("stealthButton")->isVisible());
    }
    // The pointer moves over the middle of a control, through the panel's own window as the real mouse would.
    void hover(QWidget* w) {
        const QPoint at = w->mapTo(controlPanel, w->rect().center());
        QMouseEvent event(QEvent::MouseMove, at, at, controlPanel->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(controlPanel->windowHandle(), &event);
    }
};

TEST_F(Stealth, EnteringShrinksThePanelToTheFaintButtonAndHandsCareToSelfCare) {
    state().CareMode = CareModeCode::Manual;
    state().Action = ActionCode::EatPorridge;
    panelControl("stealthButton")->click();
    EXPECT_EQ(controlPanel->frame(), platform::Form::Frame::None);
    EXPECT_EQ(outer(controlPanel), QRect(805, 600, 41, 25));
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 150);
    EXPECT_EQ(panelControl("stealthButton")->pos(), QPoint(0, 0));
    EXPECT_EQ(controlPanel->childAt(20, 12), panelControl("stealthButton"));
    EXPECT_FALSE(panelControl("collapseButton")->isVisible());
    EXPECT_EQ(creatureWindow->AlphaBlendValue(), 50);
    EXPECT_FALSE(tipsWindow->isVisible());
    EXPECT_EQ(state().Stealth, 1);
    EXPECT_EQ(state().CareMode, CareModeCode::Watch);
    EXPECT_EQ(state().Action, ActionCode::EatPorridge);
}

TEST_F(Stealth, LeavingDocksTheFullPanelAndSetsTheCreatureWalkingRight) {
    panelControl("stealthButton")->click();
    fake.clock.advance(500);
    state().CareMode = CareModeCode::SeekFood;
    state().Action = ActionCode::EatBurger;
    panelControl("stealthButton")->click();
    EXPECT_EQ(controlPanel->frame(), platform::Form::Frame::ToolWindow);
    EXPECT_EQ(outer(controlPanel), QRect(765, 580, 259, 163));
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
    EXPECT_EQ(panelControl("stealthButton")->pos(), QPoint(40, 0));
    EXPECT_TRUE(panelControl("collapseButton")->isVisible());
    EXPECT_EQ(creatureWindow->AlphaBlendValue(), 255);
    EXPECT_FALSE(tipsWindow->isVisible());  // until the book button shows it
    EXPECT_EQ(state().Stealth, 0);
    EXPECT_EQ(state().CareMode, CareModeCode::SeekFood);
    EXPECT_EQ(state().Action, ActionCode::WalkRight);
}

// Framing the panel anew, a loaded window manager may first report the place the frameless panel had, which
// the guess of a thin frame would take for a move: the real frame, once told, docks the panel all the same.
TEST_F(Stealth, LeavingDocksByTheNewFrameWhateverPlaceIsReportedBeforeIt) {
    panelControl("stealthButton")->click();
    fake.frames.frame = std::nullopt;
    panelControl("stealthButton")->click();
    fake.frames.reportedOrigin = QPoint(765, 580);
    QMoveEvent stale(controlPanel->pos(), controlPanel->pos());
    QCoreApplication::sendEvent(controlPanel, &stale);
    fake.frames.reportedOrigin.reset();
    fake.frames.tell({5, 29, 5, 5}, {controlPanel});
    // Where the dock puts a panel that this frame makes 267 x 176.
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(757, 567));
}

// A window manager may tell the new frame before it has put the panel in it, holding the panel in a frame of
// its own at the screen's corner meanwhile (KWin under load): that place is no move, and the panel stays
// docked by the frame told.
TEST_F(Stealth, LeavingDocksThoughThePanelIsHeldElsewhereWhileFramed) {
    panelControl("stealthButton")->click();
    fake.frames.frame = std::nullopt;
    panelControl("stealthButton")->click();
    fake.frames.framing = true;
    fake.frames.reportedOrigin = QPoint(0, 41);
    fake.frames.tell({0, 41, 0, 0}, {controlPanel});
    QMoveEvent heldAtTheCorner(QPoint(0, 41), controlPanel->pos());
    QCoreApplication::sendEvent(controlPanel, &heldAtTheCorner);
    // Where the dock puts a panel that this frame makes 259 x 183.
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(765, 560));
}

struct PlaceCase {
    const char* what;
    bool collapse;
    QPoint draggedTo;  // null: docked
    QRect stealth;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }
};

// Each row runs as a test of its own with a newly started program, so a collapse or a drag does
// not carry over to the next.
class StealthPlace : public Stealth, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(StealthPlace, TheButtonLandsWhereItWasAndTheFullPanelComesBackDocked) {
    const PlaceCase& c = GetParam();
    if (c.collapse) {
        panelControl("collapseButton")->click();
        ASSERT_EQ(controlPanel->Height(), 47);
    }
    if (!c.draggedTo.isNull()) {
        controlPanel->moveTo(c.draggedTo.x(), c.draggedTo.y());
    }
    panelControl("stealthButton")->click();
    EXPECT_EQ(outer(controlPanel), c.stealth);
    panelControl("stealthButton")->click();
    EXPECT_EQ(outer(controlPanel), QRect(765, 580, 259, 163));
}

INSTANTIATE_TEST_SUITE_P(Places, StealthPlace,
                         ::testing::Values(PlaceCase{"docked", false, {}, {805, 600, 41, 25}},
                                           PlaceCase{"collapsed", true, {}, {805, 600, 41, 25}},
                                           PlaceCase{"dragged", false, {100, 200}, {140, 220, 41, 25}},
                                           PlaceCase{
                                               "collapsed and dragged", true, {3, 0}, {43, 20, 41, 25}}));

TEST_F(Stealth, TheMouseOverTheButtonClosesTheMenusButKeepsItFaint) {
    panelControl("stealthButton")->click();
    panelControl("porridgeButton")->show();
    hover(panelControl("stealthButton"));
    EXPECT_FALSE(panelControl("porridgeButton")->isVisible());
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 150);

    panelControl("stealthButton")->click();
    controlPanel->setAlphaBlendValue(100);
    hover(panelControl("restButton"));
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 255);
}

// The presets that give the panel an opacity give it in stealth mode too, and the mouse over the button
// leaves it so until the mode ends; full transparency leaves the faint button faint.
TEST_F(Stealth, PresetsMakeTheButtonOpaqueUntilTheModeEnds) {
    panelControl("optionsButton")->click();
    panelControl("stealthButton")->click();
    optionsWindow->presetClick(rules::Transparency::Full);
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 150);
    for (const rules::Transparency preset : {rules::Transparency::Semi, rules::Transparency::None}) {
        controlPanel->setAlphaBlendValue(150);
        optionsWindow->presetClick(preset);
        hover(panelControl("stealthButton"));
        EXPECT_EQ(controlPanel->AlphaBlendValue(), 255) << static_cast<int>(preset);
    }
    panelControl("stealthButton")->click();
    panelControl("stealthButton")->click();
    EXPECT_EQ(controlPanel->AlphaBlendValue(), 150);
}

TEST_F(Stealth, TheTimersRunOnAndTheCreatureKeepsWalking) {
    panelControl("stealthButton")->click();
    const int left = creatureWindow->Left();
    const QString caption = controlPanel->Caption();
    fake.clock.advance(600);
    EXPECT_NE(creatureWindow->Left(), left);
    EXPECT_NE(controlPanel->Caption(), caption);
}

}  // namespace
