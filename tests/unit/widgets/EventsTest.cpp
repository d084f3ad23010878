/*
 * Checks which widget's handler runs when onClick and onMouseMove are attached to a window and its
 * controls. Synthetic mouse events enter at the native window, and Qt's own delivery decides which
 * widget receives them. Handlers run through a Dispatcher, which turns an exception into a dialog
 * recorded by FakeDialogs. Some tests repeat over four kinds of control; others use a table of
 * gestures to tell apart hovering, entering and dragging.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <vector>

#include "FakeApplication.h"
#include "FakeDialogs.h"
#include "VirtualClock.h"
#include "platform/Dispatcher.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpeedButton.h"

using platform::onClick;
using platform::onMouseMove;

namespace {

// A shown window holding one 40 x 40 control at 50,50. Mouse events go to the window's QWindow, so Qt
// itself picks the receiver, grabs the mouse on a press, sends enter events and passes ignored events on
// to parents, as it does for the real mouse.
class WindowEvents : public ::testing::Test {
protected:
    WindowEvents() {
        // The title is what error boxes are expected to carry as their caption, see kReport.
        app.setTitle(QStringLiteral("фрУндик"));
        window.resize(200, 200);
        window.show();
    }

    // Covers 50 to 89 in both directions, so the two kOnControl points fall inside and the two
    // kOnWindow points outside. The explicit show is needed because a child added to a visible
    // window stays hidden until shown. The control's own type is returned.
    template <typename Control>
    Control* place(Control* control) {
        control->setGeometry(50, 50, 40, 40);
        control->show();
        return control;
    }

    // button is the one that caused the event and held the set still down after it: a press has
    // the left button in both, a release only in the first, and a move has no causing button.
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, pos, window.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(window.windowHandle(), &event);
    }
    // The cursor comes into the window from outside.
    void enter(QPoint pos) {
        QEnterEvent event(pos, pos, window.mapToGlobal(pos));
        QApplication::sendEvent(window.windowHandle(), &event);
    }
    void move(QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void press(QPoint pos) { mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
    void release(QPoint pos) { mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }
    void click(QPoint pos) {
        press(pos);
        release(pos);
    }

    // Captures the counter by reference, so the counter must still exist whenever an event can
    // reach the handler.
    static std::function<void()> counting(int& runs) {
        return [&runs] { ++runs; };
    }

    static constexpr QPoint kOnControl{70, 70};
    static constexpr QPoint kOnControlToo{75, 72};
    static constexpr QPoint kOnWindow{10, 10};
    static constexpr QPoint kOnWindowToo{15, 12};

    VirtualClock clock;
    FakeDialogs dialogs{clock};
    FakeApplication app;
    platform::Dispatcher dispatcher{dialogs, app};
    // Declared last so that it is destroyed first, taking the controls and their handlers with it
    // while the dispatcher still exists.
    QWidget window;
};

struct ControlKind {
    const char* name;
    // A plain function pointer; the lambdas below capture nothing and spell out the QWidget*
    // return type so that they convert to it.
    QWidget* (*make)(QWidget* parent);
    // Names the case in test listings and failures.
    friend void PrintTo(const ControlKind& c, std::ostream* os) { *os << c.name; }
};

const ControlKind kPushButton{"PushButton", [](QWidget* p) -> QWidget* { return new QPushButton(p); }};
const ControlKind kSpeedButton{"SpeedButton",
                               [](QWidget* p) -> QWidget* { return new platform::SpeedButton(p); }};
const ControlKind kPictureBox{"PictureBox",
                              [](QWidget* p) -> QWidget* { return new platform::PictureBox(p); }};
const ControlKind kLabel{"Label", [](QWidget* p) -> QWidget* { return new QLabel(QStringLiteral("Ф"), p); }};

std::string kindName(const ::testing::TestParamInfo<ControlKind>& info) {
    return info.param.name;
}

// The box expected for failing(): the text is the exception's message with a full stop added.
const ShownBox kReport{QStringLiteral("фрУндик"), QStringLiteral("Cannot open the file."), true};

void failing() {
    throw std::runtime_error("Cannot open the file");
}

class EachControl : public WindowEvents, public ::testing::WithParamInterface<ControlKind> {
protected:
    // The parameter is set before the fixture is built, so it can be used here. The window owns
    // the control.
    QWidget* control = place(GetParam().make(&window));
};

// The second click shows that the handler still works after throwing, and the click on the bare
// window adds no third report.
TEST_P(EachControl, ClickRunsThroughTheDispatcherAndItsErrorIsReported) {
    onClick(control, dispatcher, failing);
    click(kOnControl);
    click(kOnControl);
    click(kOnWindow);
    EXPECT_EQ(dialogs.shown, (std::vector<ShownBox>{kReport, kReport}));
}

TEST_P(EachControl, MouseMoveRunsThroughTheDispatcherAndItsErrorIsReported) {
    onMouseMove(control, dispatcher, failing);
    move(kOnWindow);
    EXPECT_TRUE(dialogs.shown.empty());
    move(kOnControl);
    // One arrival may run the handler more than once, so the number of boxes is left open. The
    // assertion also protects back() from an empty list.
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back(), kReport);
}

// Both handlers share one counter, so a click or a move that gets through to the disabled control
// is caught.
TEST_P(EachControl, DisabledRunsNothing) {
    int runs = 0;
    onClick(control, dispatcher, counting(runs));
    onMouseMove(control, dispatcher, counting(runs));
    control->setEnabled(false);
    move(kOnControl);
    click(kOnControl);
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachControl,
                         ::testing::Values(kPushButton, kSpeedButton, kPictureBox, kLabel), kindName);

enum class Gesture { EnterWindowOnControl, HoverControl, DragFromControl, DragFromWindowOverControl };

// The last two flags say whether each handler must run at least once or not at all; exact counts
// are not part of the expectation.
struct MoveCase {
    const char* name;
    ControlKind kind;
    bool controlHasHandler;
    Gesture gesture;
    bool controlRuns;
    bool windowRuns;
    // Names the case in test listings and failures.
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

// The window has a mouse-move handler; the control in it may have one too. A drag is checked while the
// button is still held: a release over the control would count as arriving on it.
class MovesOverAControl : public WindowEvents, public ::testing::WithParamInterface<MoveCase> {
protected:
    // Lets go of the button a drag left pressed, so that the mouse grab does not carry over into
    // the next test. This body runs while the counters and the window still exist, so a handler
    // triggered by the release is harmless.
    ~MovesOverAControl() override { release(kOnWindowToo); }

    void perform(Gesture gesture) {
        switch (gesture) {
            case Gesture::EnterWindowOnControl:
                enter(kOnControl);
                move(kOnControl);
                break;
            case Gesture::HoverControl:
                move(kOnControl);
                move(kOnControlToo);
                break;
            case Gesture::DragFromControl:
                move(kOnControl);
                press(kOnControl);
                // The drag starts on the control and leaves it. The control keeps the grab, so the
                // moves at window positions must not reach the window's handler.
                for (QPoint to : {kOnControlToo, kOnWindow, kOnWindowToo}) {
                    move(to, Qt::LeftButton);
                }
                break;
            case Gesture::DragFromWindowOverControl:
                move(kOnWindow);
                press(kOnWindow);
                // Moving onto the window before the press has already run its handler; clearing
                // the count leaves only what the drag itself causes.
                windowRuns = 0;
                for (QPoint to : {kOnControl, kOnControlToo}) {
                    move(to, Qt::LeftButton);
                }

                break;
        }
    }

    int controlRuns = 0;
    int windowRuns = 0;
};

TEST_P(MovesOverAControl, BelongToTheWidgetUnderTheCursorOrHoldingTheButton) {
    const MoveCase& c = GetParam();
    QWidget* control = place(c.kind.make(&window));
    onMouseMove(&window, dispatcher, counting(windowRuns));
    if (c.controlHasHandler) {
        onMouseMove(control, dispatcher, counting(controlRuns));
    }
    perform(c.gesture);
    EXPECT_EQ(controlRuns > 0, c.controlRuns);
    EXPECT_EQ(windowRuns > 0, c.windowRuns);
}

// A control without a handler still keeps its moves from the window: no gesture on a control may
// run the window's handler, whichever kind it is. In the last case the press was on the window, so
// the window gets the moves even over a picture that has a handler.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovesOverAControl,
    ::testing::Values(
        MoveCase{"EnterWindowOnPictureWithout", kPictureBox, false, Gesture::EnterWindowOnControl, false,
                 false},
        MoveCase{"EnterWindowOnPictureWith", kPictureBox, true, Gesture::EnterWindowOnControl, true, false},
        MoveCase{"HoverPictureWithout", kPictureBox, false, Gesture::HoverControl, false, false},
        MoveCase{"HoverPictureWith", kPictureBox, true, Gesture::HoverControl, true, false},
        MoveCase{"HoverLabelWith", kLabel, true, Gesture::HoverControl, true, false},
        MoveCase{"HoverButtonWithout", kPushButton, false, Gesture::HoverControl, false, false},
        MoveCase{"DragPictureWithout", kPictureBox, false, Gesture::DragFromControl, false, false},
        MoveCase{"DragPictureWith", kPictureBox, true, Gesture::DragFromControl, true, false},
        MoveCase{"DragLabelWithout", kLabel, false, Gesture::DragFromControl, false, false},
        MoveCase{"DragButtonWithout", kPushButton, false, Gesture::DragFromControl, false, false},
        MoveCase{"DragSpeedButtonWithout", kSpeedButton, false, Gesture::DragFromControl, false, false},
        MoveCase{"WindowDragOverPictureWith", kPictureBox, true, Gesture::DragFromWindowOverControl, false,
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the cases above: a window that contains a control still gets moves over its
// bare area.
TEST_F(WindowEvents, MovesOverTheWindowItselfRunItsHandler) {
    int runs = 0;
    place(new platform::PictureBox(&window));
    onMouseMove(&window, dispatcher, counting(runs));
    move(kOnWindow);
    move(kOnWindowToo);
    EXPECT_GE(runs, 2);
}

// The label has no click handler, and a plain QLabel passes mouse events on to its parent. The
// click at 110,110 therefore does reach the window as an event, yet must not count as a click on
// it.
TEST_F(WindowEvents, ClickOnAControlIsNotTheWindowsClick) {
    int windowRuns = 0;
    int pictureRuns = 0;
    auto* picture = place(new platform::PictureBox(&window));
    auto* label = new QLabel(QStringLiteral("Ф"), &window);
    label->setGeometry(100, 100, 40, 40);
    label->show();
    onClick(&window, dispatcher, counting(windowRuns));
    onClick(picture, dispatcher, counting(pictureRuns));
    click(kOnControl);
    click({110, 110});
    EXPECT_EQ(pictureRuns, 1);
    EXPECT_EQ(windowRuns, 0);
    click(kOnWindow);
    EXPECT_EQ(windowRuns, 1);
}

// The picture holds the grab from the press, so Qt sends it the release as well, even at 10,10.
// The position of the release has to decide whether it was a click.
TEST_F(WindowEvents, PressOnTheControlAndReleaseOutsideIsNoClick) {
    int runs = 0;
    auto* picture = place(new platform::PictureBox(&window));
    onClick(picture, dispatcher, counting(runs));
    press(kOnControl);
    move(kOnWindow, Qt::LeftButton);
    release(kOnWindow);
    EXPECT_EQ(runs, 0);
}

}  // namespace
