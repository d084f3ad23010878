#pragma once

class QByteArray;
class QWidget;

namespace platform {

// A window that never takes the focus, or has no task-bar entry, never asks for the user's attention either.
// A window manager that maps such a window without the focus over the focused one (mutter, KWin), or is asked
// to bring it to the front (IceWM, at a second start), flags it as asking, which a desktop shell shows on its
// dash or task bar, IceWM as an entry of its own: called with each of the window's native events, this takes
// the flag back as soon as it is set.
void declineAttention(QWidget* window, const QByteArray& eventType, const void* message);

}  // namespace platform
