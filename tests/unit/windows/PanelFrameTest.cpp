#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>

#include "Forms.h"
#include "ProgramFixture.h"
#include "Unit3.h"
#include "Unit6.h"

namespace {

struct FrameCase {
    const char* what;
    QMargins frame;
    QSize client;         // the panel's client area, expanded
    int collapsedHeight;  // and its height collapsed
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

TEST_P(PanelOnFrame, ClientKeepsWhatTheContentNeedsAndTheDockPlaceStays) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(Form3->size(), c.client);
    EXPECT_EQ(QSize(Form3->ClientWidth(), Form3->ClientHeight()), c.client);
    EXPECT_EQ(QSize(Form3->Width(), Form3->Height()), QSize(262, 163));
    expectContentWhole(Form3);

    fake.clock.advance(100);
    EXPECT_EQ(QPoint(Form3->Left(), Form3->Top()), QPoint(765, 580));
    // The client area lies inside the frame drawn from that corner.
    EXPECT_EQ(Form3->geometry().topLeft(), QPoint(765 + c.frame.left(), 580 + c.frame.top()));
    // The tips window still stands on the docked panel's top edge.
    EXPECT_EQ(Form6->Top() + Form6->Height(), 580);
}

TEST_P(PanelOnFrame, CollapseKeepsTheTopBarsButtonsWhole) {
    const FrameCase& c = GetParam();
    Form3->Button11Click();
    EXPECT_EQ(Form3->Height(), 47);
    EXPECT_EQ(Form3->QWidget::height(), c.collapsedHeight);
    for (const QPushButton* b : Form3->Panel1->findChildren<QPushButton*>()) {
        EXPECT_LE(b->geometry().bottom(), Form3->QWidget::height() - 1) << b->objectName().toStdString();
    }
    Form3->Button11Click();
    EXPECT_EQ(Form3->Height(), 163);
    EXPECT_EQ(Form3->size(), c.client);
}

INSTANTIATE_TEST_SUITE_P(Frames, PanelOnFrame,
                         ::testing::Values(FrameCase{"NoFrame", {}, {262, 163}, 47},
                                           FrameCase{"ThinToolWindow", {1, 20, 1, 1}, {260, 142}, 26},
                                           FrameCase{"IceWmDialog", {2, 21, 2, 2}, {260, 142}, 26},
                                           FrameCase{"XfwmToolWindow", {5, 29, 5, 5}, {260, 142}, 26},
                                           FrameCase{"WideBorders", {12, 27, 12, 2}, {260, 142}, 26}));

}  // namespace
