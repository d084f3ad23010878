#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>

#include "ControlPanel.h"
#include "ProgramFixture.h"
#include "TipsWindow.h"

namespace {

struct FrameCase {
    const char* what;
    QMargins frame;
    QSize client;         // the panel's client area, expanded
    int collapsedHeight;  // and its height collapsed
    QPoint docked;        // the panel's outer top-left once docked
    QPoint redocked;      // and docked again on leaving stealth mode, 259 px wide
    friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }
};

// The window set on a 1024 x 768 screen whose window manager draws the case's frame around every framed
// window.
class PanelOnFrame : public ProgramFixture, public ::testing::WithParamInterface<FrameCase> {
protected:
    void SetUp() override {
        fake.frames.frame = GetParam().frame;
        ProgramFixture::SetUp();
    }

    // Every control shown on the panel lies wholly inside its client area.
    static void expectContentWhole(const QWidget* window) {
        for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(window)) {
                EXPECT_TRUE(window->rect().contains(child->geometry())) << child->objectName().toStdString();
            }
        }
    }
};

TEST_P(PanelOnFrame, ClientKeepsWhatTheContentNeedsAndTheDockKeepsItOnTheScreen) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(controlPanel->size(), c.client);
    EXPECT_EQ(QSize(controlPanel->ClientWidth(), controlPanel->ClientHeight()), c.client);
    EXPECT_EQ(QSize(controlPanel->Width(), controlPanel->Height()), QSize(262, 163));
    expectContentWhole(controlPanel);

    fake.clock.advance(100);
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), c.docked);
    // The client area lies inside the frame drawn from that corner.
    EXPECT_EQ(controlPanel->geometry().topLeft(), c.docked + QPoint(c.frame.left(), c.frame.top()));
    // The tips window stands on the docked panel's top edge, flush with the screen's right edge.
    EXPECT_EQ(tipsWindow->Top() + tipsWindow->Height(), c.docked.y());
    EXPECT_EQ(tipsWindow->Left() + tipsWindow->Width(), 1024);
}

TEST_P(PanelOnFrame, CollapseKeepsTheTopBarsButtonsWhole) {
    const FrameCase& c = GetParam();
    controlPanel->collapseClick();
    EXPECT_EQ(controlPanel->Height(), 47);
    EXPECT_EQ(controlPanel->QWidget::height(), c.collapsedHeight);
    for (const QPushButton* b : panelControl<QFrame>("topBar")->findChildren<QPushButton*>()) {
        EXPECT_LE(b->geometry().bottom(), controlPanel->QWidget::height() - 1)
            << b->objectName().toStdString();
    }
    controlPanel->collapseClick();
    EXPECT_EQ(controlPanel->Height(), 163);
    EXPECT_EQ(controlPanel->size(), c.client);
}

// The shrunken panel lands where its button was: 40 px right of the framed panel's outer left edge and 20 px
// below its outer top, however thick the frame it leaves.
TEST_P(PanelOnFrame, EnteringStealthPutsTheButtonByTheFramedPanelsCorner) {
    fake.clock.advance(100);
    controlPanel->stealthClick();
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), GetParam().docked + QPoint(40, 20));
}

// The frame comes back with the caption bar, known at once from the window's earlier showings.
TEST_P(PanelOnFrame, LeavingStealthDocksTheFramedPanel) {
    const FrameCase& c = GetParam();
    fake.clock.advance(100);
    controlPanel->stealthClick();
    controlPanel->stealthClick();
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), c.redocked);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PanelOnFrame,
    ::testing::Values(
        // As designed: the right 3 columns beyond the screen's edge.
        FrameCase{"NoFrame", {}, {262, 163}, 47, {765, 580}, {765, 580}},
        FrameCase{"ThinToolWindow", {1, 20, 1, 1}, {260, 142}, 26, {765, 580}, {765, 580}},
        // Larger on the screen: ends at its right edge and 25 px above its bottom.
        FrameCase{"IceWmDialog", {2, 21, 2, 2}, {260, 142}, 26, {760, 578}, {763, 578}},
        FrameCase{"XfwmToolWindow", {5, 29, 5, 5}, {260, 142}, 26, {754, 567}, {757, 567}},
        FrameCase{"WideBorders", {12, 27, 12, 2}, {260, 142}, 26, {740, 572}, {743, 572}},
        // Only a taller caption: the panel moves up only.
        FrameCase{"TallCaption", {1, 30, 1, 1}, {260, 142}, 26, {765, 570}, {765, 570}}));

// The frame as an X11 window manager tells it: only once the windows are on the screen, after the dock or
// before it, and the panel's before or after the tips window's.
struct LateFrameCase {
    const char* what;
    int dockAfterMs;  // of the windows shown, when the frame is told
    bool tipsFirst;
    friend void PrintTo(const LateFrameCase& c, std::ostream* os) { *os << c.what; }
};

class FrameToldLate : public ProgramFixture, public ::testing::WithParamInterface<LateFrameCase> {
protected:
    void SetUp() override {
        fake.frames.frame = std::nullopt;
        ProgramFixture::SetUp();
    }
    void tellXfwmFrame() {
        const QMargins xfwm{5, 29, 5, 5};
        if (GetParam().tipsFirst) {
            fake.frames.tell(xfwm, {tipsWindow, controlPanel});
        } else {
            fake.frames.tell(xfwm, {controlPanel, tipsWindow});
        }
    }
};

TEST_P(FrameToldLate, ThePanelDocksByTheRealFrameAndTheTipsStandOnIt) {
    fake.clock.advance(GetParam().dockAfterMs);
    tellXfwmFrame();
    fake.clock.advance(100);
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(754, 567));
    EXPECT_EQ(QPoint(tipsWindow->Left() + tipsWindow->Width(), tipsWindow->Top() + tipsWindow->Height()),
              QPoint(1024, 567));
}

TEST_P(FrameToldLate, WindowsMovedMeanwhileStayWhereTheyAre) {
    fake.clock.advance(100);
    controlPanel->moveTo(100, 50);
    tipsWindow->moveTo(300, 200);
    tellXfwmFrame();
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(100, 50));
    EXPECT_EQ(QPoint(tipsWindow->Left(), tipsWindow->Top()), QPoint(300, 200));
}

// KWin holds a window it frames anew at the screen's corner for a moment, before it tells the frame.
TEST_P(FrameToldLate, APlaceReportedBeforeTheFrameIsNotTakenOver) {
    fake.clock.advance(GetParam().dockAfterMs);
    const QPoint panel(controlPanel->Left(), controlPanel->Top());
    controlPanel->QWidget::move(0, 0);
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), panel);
    tellXfwmFrame();
    fake.clock.advance(100);
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(754, 567));
}

INSTANTIATE_TEST_SUITE_P(Orders, FrameToldLate,
                         ::testing::Values(LateFrameCase{"BeforeTheDock", 50, false},
                                           LateFrameCase{"BeforeTheDockTipsFirst", 50, true},
                                           LateFrameCase{"AfterTheDock", 100, false},
                                           LateFrameCase{"AfterTheDockTipsFirst", 100, true}));

// Windows knows a window's frame once the window is on the screen and tells nobody: the panel docks by its
// frame and the tips window, placed while neither frame was known, stands on it all the same.
class FrameKnownOnceShown : public ProgramFixture {
protected:
    void SetUp() override {
        fake.frames.frame = QMargins(3, 19, 3, 3);
        fake.frames.knownOnceShown = true;
        ProgramFixture::SetUp();
    }
};

TEST_F(FrameKnownOnceShown, TheTipsWindowStandsOnTheDockedPanel) {
    program->bringForward();
    fake.clock.advance(50);
    program->bringForward();
    fake.clock.advance(50);
    EXPECT_EQ(QPoint(controlPanel->Left(), controlPanel->Top()), QPoint(758, 579));
    EXPECT_EQ(QPoint(tipsWindow->Left(), tipsWindow->Top()), QPoint(1024 - 223, 579 - 140));
}

// What a window manager does to a window it unmaps: mutter leaves it where its frame began, and openbox also
// takes back what it told of the frame until the window is on the screen again.
struct UnmapCase {
    const char* what;
    bool frameForgotten;
    friend void PrintTo(const UnmapCase& c, std::ostream* os) { *os << c.what; }
};

class ShownAgain : public ProgramFixture, public ::testing::WithParamInterface<UnmapCase> {
protected:
    static constexpr QMargins kFrame{0, 35, 0, 0};
    void SetUp() override {
        fake.frames.frame = kFrame;
        ProgramFixture::SetUp();
        fake.clock.advance(100);
    }
    void unmap(platform::Form* window) {
        window->hide();
        window->QWidget::move(window->pos() - QPoint(kFrame.left(), kFrame.top()));
        if (GetParam().frameForgotten) {
            fake.frames.frame = std::nullopt;
        }
    }
};

TEST_P(ShownAgain, AFramedWindowComesBackWhereItWas) {
    const QRect client = tipsWindow->geometry();
    const QPoint outer(tipsWindow->Left(), tipsWindow->Top());
    for (int time = 1; time <= 3; ++time) {
        unmap(tipsWindow);
        tipsWindow->show();
        EXPECT_EQ(tipsWindow->geometry(), client) << "shown again " << time << " times";
        fake.frames.tell(kFrame, {tipsWindow});
        EXPECT_EQ(QPoint(tipsWindow->Left(), tipsWindow->Top()), outer) << "shown again " << time << " times";
        EXPECT_EQ(tipsWindow->geometry(), client) << "shown again " << time << " times";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ShownAgain,
                         ::testing::Values(UnmapCase{"FrameKept", false}, UnmapCase{"FrameForgotten", true}));

}  // namespace
