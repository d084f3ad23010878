#pragma once

#include <QWidget>
#include <functional>

#include "platform/Dispatcher.h"

namespace platform {

// Handlers run through the dispatcher, which must outlive the widget. A handler must not delete its widget
// directly (deleteLater is fine). A disabled widget runs none of its handlers.
//
// Each widget answers only for what happens over itself, never over one of its children, as with native
// windows: a child with no handler of its own runs nothing and lets nothing through to its parent, so no
// child needs to be made inert. While a mouse button is held, moves belong to the widget the button went
// down on, wherever the cursor goes.

// Buttons (QAbstractButton, SpeedButton) on their clicked signal; any other widget on a left press and
// release inside it.
void onClick(QWidget* w, const Dispatcher& d, std::function<void()> handler);

// Every mouse movement over the widget, with or without a button held; moving onto it counts as one. Only
// the pointer's own movement counts: a control that appears or vanishes under a still pointer is none, though
// the toolkit tells the widget now under it that the pointer entered. Turns mouse tracking on.
void onMouseMove(QWidget* w, const Dispatcher& d, std::function<void()> handler);

}  // namespace platform
