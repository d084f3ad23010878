#pragma once

class QWidget;

namespace platform {

// For a window about to be shown that never takes the keyboard: it offers the window manager no way to give
// it the focus. Qt's flag says it takes no input, but Qt still offers WM_TAKE_FOCUS, which a window manager
// that honours it (sway's, for one) answers by giving the window the keyboard. Does nothing on other
// platforms, where Qt's flag suffices.
void offerNoFocus(QWidget* window);

}  // namespace platform
