#pragma once

#include <QEvent>
#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "FakeDesktop.h"

// The user's mouse, in screen coordinates, delivered as the window system would: to the topmost shown
// window under it, through that window's QWindow, so Qt finds the control under the pointer itself. A
// point that a window's shape leaves out belongs to what lies below. While the button is held, the moves
// and the release go to the window it went down on. The cursor double follows every move.
class Pointer {
public:
    explicit Pointer(FakeCursor& cursor) : cursor_(cursor) {}

    // The windows that can take the mouse, topmost first.
    void setWindows(std::vector<QWidget*> topmostFirst) { windows_ = std::move(topmostFirst); }

    void moveTo(QPoint global);
    void press(QPoint global);
    void release(QPoint global);
    void doubleClick(QPoint global);

    // The window under a screen point, and what there is under it, for the record: "ControlPanel/eatButton".
    QWidget* windowAt(QPoint global) const;
    std::string describe(QPoint global) const;

private:
    void send(QWidget* window, QEvent::Type type, QPoint global, Qt::MouseButton button,
              Qt::MouseButtons held) const;

    FakeCursor& cursor_;
    std::vector<QWidget*> windows_;
    QWidget* grab_ = nullptr;  // the window the button went down on, while it is held
};
