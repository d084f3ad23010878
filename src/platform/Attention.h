#pragma once

class QByteArray;
class QWidget;

namespace platform {

// A window that never takes the focus never asks for the user's attention either. A window manager that maps
// such a window without the focus over the focused one flags it as asking (mutter, KWin), which a desktop
// shell shows on its dash or task bar: called with each of the window's native events, this takes the flag
// back as soon as it is set.
void declineAttention(QWidget* window, const QByteArray& eventType, const void* message);

}  // namespace platform
